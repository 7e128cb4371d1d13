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

    // User administration on, with "maker", who may configure, logged in; the answerer confirms
    // every box and logs "maker" in again at the next login.
    static CUserAdmin *LogInMaker(Line &line, DialogAnswerer &answerer)
    {
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");
        return admin;
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { RemoveUserFolder(); }

    void automaticLogoutWaitsForTheLogRow()
    {
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);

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

    // In every language for the automatic logout, in one for the Logout action.
    void logoutStopsProductionAndSaysWhy()
    {
        const char *const names[kLanguageCount] = {
            "Chinese", "Danish", "German",     "English",  "French",  "Dutch",
            "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        QList<std::pair<int, bool>> cases;
        for (int language = 0; language < kLanguageCount; ++language)
            cases.append({language, true});
        cases.append({kLanguageVietnamese, false});
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);
        for (const auto &[language, automatic] : cases) {
            const QString name =
                QString(names[language]) + (automatic ? ", automatic logout" : ", Logout action");
            QTranslator catalogue;
            if (language != kLanguageEnglish) {
                QVERIFY(catalogue.load(TranslationResource(language)));
                QCoreApplication::installTranslator(&catalogue);
            }
            const char *const reason =
                automatic ? "Production stopped: the user was logged out automatically."
                          : "Production stopped: the user logged out.";
            const QString expected =
                language == kLanguageEnglish ? reason : catalogue.translate("CProduction", reason);
            // Production runs, waiting for a logger.
            ProductionOption::Set(line.app->settings.prodStatus, ProductionOption::StressTestEnable,
                                  true);
            answerer.texts.clear();
            if (automatic) {
                admin->logoutCountdown = 1;
                line.app->Timer1Sec();
            } else {
                line.ui->m_actionUserAdminLogout->trigger();
            }
            line.Tick();
            const QString status = line.Status();
            QCoreApplication::removeTranslator(&catalogue);

            QVERIFY2(!expected.isEmpty() && (language == kLanguageEnglish || expected != reason),
                     qPrintable(name));
            QVERIFY2(answerer.texts == QStringList{expected},
                     qPrintable(name + ": " + answerer.texts.join(" | ")));
            QVERIFY2(status == expected, qPrintable(name + ": " + status));
            QVERIFY2(answerer.Pending() == 0 && admin->currentUser == 0, qPrintable(name));
            QVERIFY2(!ProductionOption::IsSet(line.app->settings.prodStatus,
                                              ProductionOption::StressTestEnable),
                     qPrintable(name));
            AnswerLogin(answerer, "maker", "Maker12");
        }
        QCOMPARE(line.app->currentTemplateButton, -1);
        QVERIFY(line.LogRows().isEmpty());
    }
};

TALVERIN_TEST(LogoutDuringProductionTest)
#include "LogoutDuringProductionTest.moc"
