#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "useradmin/UserAdminSupport.h"

#include "app/LanguageSetting.h"

#include <QTranslator>

// A logout never cuts the chain of the logger in hand: it waits for the chain's log row, then
// happens, and the audit trail says why it came late. A production waiting for its next logger
// stops at the logout, and says so in the interface's language.
class LogoutDuringProductionTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { RemoveUserFolder(); }

    void automaticLogoutWaitsForTheLogRow()
    {
        Line line(server, 18);
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");

        line.Plug();
        QVERIFY(line.RunTo(910));
        admin->logoutCountdown = 1;
        line.Unplug();
        QVERIFY(admin->logoutRequest);
        QVERIFY(line.RunTo(920));
        QCOMPARE(answerer.Pending(), 1);
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        line.Tick();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(12), QString("YES"));
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        const QString postponed = "\nAuto Logout postponed until the end of the production\n";
        QCOMPARE(trail.count(postponed), 1);
        QVERIFY2(trail.indexOf("\nAuto Logout\n") > trail.indexOf(postponed), qPrintable(trail));
        QVERIFY(!admin->logoutRequest);
    }

    void logoutStopsProductionAndSaysWhy_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("automatic");
        const char *const names[kLanguageCount] = {
            "Chinese", "Danish", "German",     "English",  "French",  "Dutch",
            "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::addRow("automatic logout, %s", names[language]) << language << true;
        QTest::newRow("Logout action, Vietnamese") << kLanguageVietnamese << false;
    }
    void logoutStopsProductionAndSaysWhy()
    {
        QFETCH(int, language);
        QFETCH(bool, automatic);
        QTranslator catalogue;
        if (language != kLanguageEnglish) {
            QVERIFY(catalogue.load(TranslationResource(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        const char *const reason =
            automatic ? "Production stopped: the user was logged out automatically."
                      : "Production stopped: the user logged out.";
        const QString translated = catalogue.translate("CProduction", reason);
        Line line(server, 18);
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");

        // Production runs, waiting for a logger.
        QVERIFY(ProductionOption::IsSet(line.app->settings.prodStatus,
                                        ProductionOption::StressTestEnable));
        if (automatic) {
            admin->logoutCountdown = 1;
            line.app->Timer1Sec();
        } else {
            line.ui->m_actionUserAdminLogout->trigger();
        }
        line.Tick();
        const QString status = line.Status();
        const QStringList boxes = answerer.texts;
        QCoreApplication::removeTranslator(&catalogue);

        const QString expected = language == kLanguageEnglish ? QString(reason) : translated;
        QVERIFY(!expected.isEmpty());
        if (language != kLanguageEnglish)
            QVERIFY2(expected != reason, qPrintable(expected));
        QCOMPARE(boxes, QStringList{expected});
        QCOMPARE(status, expected);
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        QVERIFY(!ProductionOption::IsSet(line.app->settings.prodStatus,
                                         ProductionOption::StressTestEnable));
        QCOMPARE(line.app->currentTemplateButton, -1);
        QVERIFY(line.LogRows().isEmpty());
    }
};

TALVERIN_TEST(LogoutDuringProductionTest)
#include "LogoutDuringProductionTest.moc"
