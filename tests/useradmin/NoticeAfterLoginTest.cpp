#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"

#include "app/SettingsBits.h"
#include "mainwindow/NoticeBar.h"
#include "mainwindow/StatusMessages.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// An address on this computer where nothing answers.
QString AddressNobodyAnswers()
{
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        return QString();
    return QString("http://127.0.0.1:%1").arg(closed.serverPort());
}

MainWindow *TheMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

// With user administration on, what the program tells before anybody logged in (the server that
// cannot be reached, found by the update check while the login box is open) is read by the user
// who logs in, after the login: in the status line, where a line too narrow for it cuts it with
// an ellipsis, whole in the line's tool tip, naming where its preference is set. Each login
// hears it once: a plug of the same login says nothing more, the next login's plug says it again.
// A download saved right after the login does not drop it: it is told again after the save's
// line.
class NoticeAfterLoginTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    FakeVolumes volumes;

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { RemoveUserFolder(); }
    void cleanupTestCase()
    {
        RemoveUserFolder();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void serverNoticeReachesWhoLogsIn()
    {
        const QString nobody = AddressNobodyAnswers();
        QVERIFY(!nobody.isEmpty());
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1")});
        TestSupport::ClearSettingsStore();
        StoreUserAdminSettings(home.path());
        TestSupport::StoreSetting("serverUrl", nobody);
        TestSupport::StoreSetting("flagAutoUpgradeDisable", false);
        const QString notice =
            "The server " + nobody +
            " cannot be reached: neither updates nor the calibration certificates of the loggers "
            "plugged can be fetched. To work without the server, tick File > Preferences... > "
            "General > Auto. Upgrade Disable.";

        DialogAnswerer answerer;
        bool checked = false;
        QString shownBehindTheLogin = "not looked at";
        answerer.Next<CUserAdminPass>([&](CUserAdminPass *dialog) {
            // The update check's reply is handled while the login box waits.
            MainWindow *window = TheMainWindow();
            checked = QTest::qWaitFor(
                [window] { return PartsOf(*window).mainApp->downloader->InFlight().isEmpty(); },
                10000);
            QCoreApplication::sendPostedEvents();
            shownBehindTheLogin = window->statusBar()->currentMessage();
            dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("ann");
            dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Secret1");
            dialog->accept();
        });
        auto window = std::make_unique<MainWindow>();
        CMainApp &app = *PartsOf(*window).mainApp;
        app.timer1Sec->stop();
        app.settings.automtion = 0;
        QVERIFY(checked);
        QCOMPARE(shownBehindTheLogin, QString());
        QCOMPARE(StatusText(*window), notice);

        window->resize(1366, window->height());
        QCoreApplication::processEvents();
        auto *bar = qobject_cast<NoticeBar *>(window->statusBar());
        QVERIFY(bar != nullptr);
        const QString shown = bar->ShownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(notice.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(bar->toolTip(), notice);

        QSignalSpy told(&app, &CMainApp::ServerUnreachable);
        ReplyCounter replies(app.downloader);
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "LM000001")));
        app.Timer1Sec();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(told.count(), 0);

        AnswerLogin(answerer, "admin", "Admin12");
        window->Form()->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(PartsOf(*window).userAdmin->GetUserName(), QString("admin"));
        window->Timer();
        app.Timer1Sec();
        window->Timer();
        app.Timer1Sec();
        QVERIFY(replies.WaitFor(2));
        QCOMPARE(told.count(), 1);
        QCOMPARE(StatusText(*window), notice);
        volumes.Unplug("TakLcdMu");
    }

    // The update check refused at start, a logger plugged behind the login box: after the login
    // the refusal shows, the logger's download saved replaces it, and it comes back once the
    // save's line has stood its time.
    void refusedUpdateCheckOutlivesTheFirstSave_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("403") << 403;
        QTest::newRow("500") << 500;
    }
    void refusedUpdateCheckOutlivesTheFirstSave()
    {
        QFETCH(int, status);
        server.Serve(kVersionPath, "refused", status);
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        // A folder of its own: a trip saved once is not saved again.
        QTemporaryDir output;
        TestSupport::ClearSettingsStore();
        StoreUserAdminSettings(output.path());
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        TestSupport::StoreSetting("flagAutoUpgradeDisable", false);
        TestSupport::StoreSetting("automtion", int(Automation::SaveVxl));
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        const QString refusal = QString("The update check at the server %1 failed: HTTP status %2.")
                                    .arg(server.BaseUrl())
                                    .arg(status);

        DialogAnswerer answerer;
        bool checked = false;
        answerer.Next<CUserAdminPass>([&](CUserAdminPass *dialog) {
            MainWindow *window = TheMainWindow();
            checked = QTest::qWaitFor(
                [window] { return PartsOf(*window).mainApp->downloader->InFlight().isEmpty(); },
                10000);
            QCoreApplication::sendPostedEvents();
            dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
            dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Admin12");
            dialog->accept();
        });
        auto window = std::make_unique<MainWindow>();
        CMainApp &app = *PartsOf(*window).mainApp;
        app.timer1Sec->stop();
        PartsOf(*window).statusMessages->secondLength = 10;
        QVERIFY(checked);
        QCOMPARE(StatusText(*window), refusal);

        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        window->Timer();
        QVERIFY2(StatusText(*window).startsWith("The download was saved as"),
                 qPrintable(StatusText(*window)));
        QTRY_COMPARE_WITH_TIMEOUT(StatusText(*window), refusal, 10000);
        volumes.Unplug("TakLcd");
    }
};

TALVERIN_TEST(NoticeAfterLoginTest)
#include "NoticeAfterLoginTest.moc"
