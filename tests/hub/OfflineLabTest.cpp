#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "dialogs/CSettings.h"
#include "platform/ServerAddress.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTcpServer>

namespace {

const char *const kUnreachable = "The server %1 cannot be reached: neither updates nor the "
                                 "calibration certificates of the loggers plugged can be "
                                 "fetched. To work without the server, tick File > "
                                 "Preferences... > General > Auto. Upgrade Disable.";

// An address on this computer where nothing answers.
QString ClosedAddress()
{
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        return QString();
    return QString("http://127.0.0.1:%1").arg(closed.serverPort());
}

} // namespace

// A lab without a server: one preference stops every request the loggers send when they are
// plugged, and a server that cannot be reached is told once, not at every plug.
class OfflineLabTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    FakeVolumes volumes;

    // A TakLcdMu logger plugged (again) and read by the poll.
    static void PlugTakLcdMu(FakeVolumes &volumes, CMainApp &app, const QByteArray &serial)
    {
        volumes.Unplug("TakLcdMu");
        app.Timer1Sec();
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, serial)));
        app.Timer1Sec();
    }
    static QStringList Texts(const QSignalSpy &spy)
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : spy)
            texts << arguments.at(0).toString();
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        server.Serve("/bramo/calCert/CalCert_LM000001_Latest.pdf", Certificate());
    }
    void cleanup() { volumes.Unplug("TakLcdMu"); }

    // "Auto. Upgrade Disable" ticked in the preferences: nothing is asked of the server, at the
    // next start or at any plug.
    void preferenceStopsTheRequests()
    {
        {
            auto window = StartWithServer(server, true);
            QVERIFY(QTest::qWaitFor([&] { return !server.targets.isEmpty(); }, 10000));
            DialogAnswerer answerer;
            answerer.Next<CSettings>([](CSettings *dialog) {
                dialog->findChild<QCheckBox *>("m_checkBoxAutoUpgradeDisable")->click();
                dialog->accept();
            });
            window->Form()->m_actionPreferences->trigger();
            QCOMPARE(answerer.Pending(), 0);
        }
        QCOMPARE(TestSupport::StoredSetting("flagAutoUpgradeDisable").toBool(), true);
        server.targets.clear();

        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        for (const QByteArray serial : {"LM000001", "LM000002", "LM000001"})
            PlugTakLcdMu(volumes, app, serial);
        QCOMPARE(app.loggers.size(), 1);
        QVERIFY(!HasRequestInFlight(app));
        QCoreApplication::processEvents();
        QCOMPARE(server.targets, QStringList());
    }

    // Without the preference the loggers ask a server that cannot be reached: the status line
    // says so once, until the server answers again.
    void unreachableServerIsToldOnce()
    {
        const QString closed = ClosedAddress();
        QVERIFY(!closed.isEmpty());
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("serverUrl", closed);
        TestSupport::StoreSetting("flagAutoUpgradeDisable", false);
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        QSignalSpy news(&app, &CMainApp::RoutineStatus);
        QSignalSpy unreachable(&app, &CMainApp::ServerUnreachable);
        ReplyCounter replies(app.downloader);
        // The update check at start, then three plugs.
        QVERIFY(replies.WaitFor(1));
        for (int plug = 1; plug <= 3; ++plug) {
            PlugTakLcdMu(volumes, app, plug == 2 ? "LM000002" : "LM000001");
            QVERIFY(replies.WaitFor(1 + plug));
        }
        QCOMPARE(Texts(unreachable), QStringList{closed});
        QCOMPARE(window.statusBar()->currentMessage(), QString(kUnreachable).arg(closed));

        // The server answers again, then is gone once more: told once more.
        ServerAddress::Set(server.BaseUrl());
        PlugTakLcdMu(volumes, app, "LM000001");
        QVERIFY(replies.WaitFor(5));
        QCOMPARE(server.targets.count("/bramo/calCert/CalCert_LM000001_Latest.pdf"), 1);
        ServerAddress::Set(closed);
        for (int plug = 6; plug <= 7; ++plug) {
            PlugTakLcdMu(volumes, app, "LM000002");
            QVERIFY(replies.WaitFor(plug));
        }
        QCOMPARE(Texts(unreachable), QStringList({closed, closed}));
        QCOMPARE(Texts(news).filter("could not be downloaded"), QStringList());
    }
};

TALVERIN_TEST(OfflineLabTest)
#include "OfflineLabTest.moc"
