#include "ProductionLine.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "useradmin/UserAdminSupport.h"

#include "app/LanguageSetting.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "ui_ConfigForm.h"
#include "ui_TemplateTab.h"

#include <QStatusBar>
#include <QTest>
#include <QTranslator>

// A production log that can no longer be written once a chain has started (its folder moved away
// while the logger is being configured, the year's log replaced by a folder) loses the logger's
// row: the end of the chain says so first, in red, wherever the user looks (the production tab,
// the template tab, the status line on any other tab), and the next logger plugged is told and
// left as it is.
class ProductionLogLossTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // What production tells on the page shown.
    static QString Told(Line &line, const QString &page)
    {
        if (page == "production")
            return line.Status();
        if (page == "template")
            return TemplateOf(line.ui)->m_labelTemplateButtonInfo->text();
        return line.window->statusBar()->currentMessage();
    }

    // The audit trail's line of a chain whose row was lost to its folder moved away, with user
    // administration on and "maker" logged in, the interface in language; what the production
    // tab told.
    QString LostRowAudited(int language, QString &told)
    {
        RemoveUserFolder();
        QTranslator catalogue;
        if (language != kLanguageEnglish) {
            [&] { QVERIFY(catalogue.load(TranslationResource(language))); }();
            QCoreApplication::installTranslator(&catalogue);
        }
        Line line(server, 18);
        SettingsRecord &settings = line.app->settings;
        settings.language = language;
        settings.prodPath = line.folder.filePath("production");
        ProductionOption::Set(settings.prodStatus, ProductionOption::GetCalibration, false);
        ProductionOption::Set(settings.prodStatus, ProductionOption::DoubleCheck, false);
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        [&] {
            QVERIFY(QDir().mkpath(settings.prodPath));
            line.Plug();
            QVERIFY(line.RunTo(ProductionState::Configured));
            QVERIFY(QDir().rename(settings.prodPath, line.folder.filePath("production.gone")));
            QVERIFY(line.RunTo(ProductionState::Idle));
        }();
        QCoreApplication::removeTranslator(&catalogue);
        // The runs differ by their folders alone.
        const QString folder = QDir::toNativeSeparators(line.folder.path());
        told = line.Status().replace(folder, "<folder>");
        const QStringList ended = AuditTexts(admin).filter("Production of ");
        QString audited = ended.size() == 1 ? ended.first() : ended.join("\n---\n");
        return audited.replace(folder, "<folder>");
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void lostRowIsToldFirstWhereverTheUserLooks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("loss");
        QTest::newRow("production tab, folder moved away") << "production"
                                                           << "moved";
        QTest::newRow("template tab, folder moved away") << "template"
                                                         << "moved";
        QTest::newRow("configure tab, folder moved away") << "configure"
                                                          << "moved";
        QTest::newRow("configure tab, the year's log a folder") << "configure"
                                                                << "log";
    }
    void lostRowIsToldFirstWhereverTheUserLooks()
    {
        QFETCH(QString, page);
        QFETCH(QString, loss);
        Line line(server, 18);
        SettingsRecord &settings = line.app->settings;
        settings.prodPath = line.folder.filePath("production");
        QVERIFY(QDir().mkpath(settings.prodPath));
        ProductionOption::Set(settings.prodStatus, ProductionOption::GetCalibration, false);
        ProductionOption::Set(settings.prodStatus, ProductionOption::DoubleCheck, false);
        Ui_MainWindow *ui = line.ui;
        if (page == "template")
            ui->m_tabWidget->insertTab(0, TemplatePageOf(ui), "Template");
        ui->m_tabWidget->setCurrentWidget(page == "template"    ? TemplatePageOf(ui)
                                          : page == "configure" ? ConfigPageOf(ui)
                                                                : line.tab);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.Plug();
        QVERIFY(line.RunTo(ProductionState::Configured));
        const QString log = CProduction::LogPath(settings, QDate::currentDate());
        const QString gone = line.folder.filePath("production.gone");
        if (loss == "moved")
            QVERIFY(QDir().rename(settings.prodPath, gone));
        else
            QVERIFY(QDir().mkpath(log));
        QVERIFY(line.RunTo(ProductionState::Idle));

        const QString told = Told(line, page);
        QVERIFY2(told.startsWith("Production log: ERROR, the row of TakLcdMu LMG30041 (formerly "
                                 "LMF30007) was not written. "),
                 qPrintable(told));
        const QString reason = loss == "moved"
                                   ? QDir::toNativeSeparators(settings.prodPath) + " does not exist"
                                   : QDir::toNativeSeparators(log) + " cannot be written";
        QVERIFY2(told.contains(reason) && told.contains("Done..."), qPrintable(told));
        QCOMPARE(line.prod->m_labelProdInfo->styleSheet(), QString("color: rgb(200, 0, 0);"));
        // The logger was configured; no row anywhere (the files saved before the move stay), and
        // the folder is not made again.
        QVERIFY(line.VolumeFiles() != line.plugged);
        if (loss == "moved") {
            QVERIFY(!QFileInfo::exists(settings.prodPath));
            QCOMPARE(QDir(gone).entryList({"*.csv"}, QDir::AllEntries | QDir::System),
                     QStringList());
        } else {
            QVERIFY(QFileInfo(log).isDir());
        }

        // The next logger is told by its model and serial, and left as it is.
        line.Unplug();
        const QString second = line.PlugLogger("Qv7-ML", "LMF30008");
        const QMap<QString, QByteArray> secondFiles = FilesIn(line.volumes.Root("Qv7-ML"));
        line.app->Timer1Sec();
        for (int tick = 0; tick < 5; ++tick)
            line.Tick();
        const QString toldSecond = Told(line, page);
        QVERIFY2(toldSecond.startsWith("Production log: ERROR, TakLcdMu LMF30008 was not "
                                       "configured.") &&
                     toldSecond.contains(reason),
                 qPrintable(toldSecond));
        QVERIFY(!line.production->HasLoggerInHand());
        QCOMPARE(FilesIn(line.volumes.Root("Qv7-ML")), secondFiles);
        QVERIFY(answerer.texts.isEmpty());
    }

    // The audit trail keeps the end of the chain in English whatever the interface's language,
    // the reason its row was lost too, which the screen tells in the user's language. (The
    // reason went into the trail in the interface's language before.)
    void lostRowIsAuditedInEnglishInEveryLanguage()
    {
        QString toldInEnglish;
        const QString english = LostRowAudited(kLanguageEnglish, toldInEnglish);
        QString toldInFrench;
        const QString french = LostRowAudited(kLanguageFrench, toldInFrench);
        QVERIFY2(english.startsWith("Production of TakLcdMu LMG30041 (formerly LMF30007) ended: "
                                    "Production log: ERROR, the row of TakLcdMu LMG30041 "
                                    "(formerly LMF30007) was not written. The production folder "
                                    "<folder>/production does not exist. Done..."),
                 qPrintable(english));
        QCOMPARE(french, english);
        QVERIFY2(toldInFrench.contains("n'existe pas") && toldInFrench != toldInEnglish,
                 qPrintable(toldInFrench));
    }
};

TALVERIN_TEST(ProductionLogLossTest)
#include "ProductionLogLossTest.moc"
