#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const char *const kUpdateCheck = "/app/Windows/TalverinUpdate.txt";
const char *const kOwnCertificate = "/bramo/calCert/CalCert_LM000071_Latest.pdf";

const char *const kLargerThanText = "The server's reply was larger than 256 KB and was dropped.";
const char *const kLargerThanCertificate =
    "The server's reply was larger than 16384 KB and was dropped.";
const char *const kUnreadableReply =
    "The server's reply came in a form that cannot be read and was dropped.";
const char *const kBrokenOffReply = "The server's reply broke off before its end and was dropped.";
const char *const kNotHttpReply = "The server's answer was no HTTP reply and was dropped.";
const char *const kLateReply = "The server's reply did not arrive in time and was dropped.";

// How the test server answers: "raw" sends the bytes given and closes, "drip" sends a header and
// then a byte now and then, "stall" sends nothing.
struct Hostile
{
    const char *how;
    QByteArray raw;
};

} // namespace

Q_DECLARE_METATYPE(Hostile)

// A reply the program refused (too large, unreadable, broken off, late) is told by its reason
// alone, naming the reply and the logger it was asked for; that the server cannot be reached is
// told only when nothing answered. Both for the update check at the start and for the
// certificate a TakLcdMu asks for by itself when it is read, through the real request.
class RefusedRepliesTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    FakeVolumes volumes;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void cleanup() { volumes.Unplug("TakLcdMu"); }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void refusedReplyIsToldByItsReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Hostile>("hostile");
        QTest::addColumn<QString>("told");
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QString update = "Reply TalverinUpdate.txt: ";
        const QString certificate = "Logger TakLcdMu LM000071, reply CalCert_LM000071_Latest.pdf: ";
        QTest::newRow("update check, too large")
            << kUpdateCheck << Hostile{"raw", ok + "Content-Length: 300000\r\n\r\nVer="}
            << update + kLargerThanText;
        QTest::newRow("update check, no HTTP reply")
            << kUpdateCheck << Hostile{"raw", "Ver=1.20.11\n\n"} << update + kNotHttpReply;
        QTest::newRow("update check, no HTTP reply without a line end")
            << kUpdateCheck << Hostile{"raw", "garbage"} << update + kNotHttpReply;
        QTest::newRow("update check, unreadable")
            << kUpdateCheck << Hostile{"raw", ok + "Transfer-Encoding: gzip\r\n\r\nVer="}
            << update + kUnreadableReply;
        QTest::newRow("update check, broken off")
            << kUpdateCheck << Hostile{"raw", ok + "Content-Length: 50\r\n\r\nVer=1.20.11\n"}
            << update + kBrokenOffReply;
        QTest::newRow("certificate, too large")
            << kOwnCertificate << Hostile{"raw", ok + "Content-Length: 17000000\r\n\r\n%PDF"}
            << certificate + kLargerThanCertificate;
        QTest::newRow("certificate, unreadable")
            << kOwnCertificate
            << Hostile{"raw", ok + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\n%PDF"}
            << certificate + kUnreadableReply;
        QTest::newRow("certificate, broken off")
            << kOwnCertificate << Hostile{"raw", ok + "Content-Length: 500\r\n\r\n%PDF-1.4\n"}
            << certificate + kBrokenOffReply;
        QTest::newRow("certificate, late")
            << kOwnCertificate << Hostile{"drip", QByteArray()} << certificate + kLateReply;
        QTest::newRow("certificate, nothing answered")
            << kOwnCertificate << Hostile{"stall", QByteArray()}
            << "The server " + server.BaseUrl() +
                   " cannot be reached: neither updates nor the calibration certificates of the "
                   "loggers plugged can be fetched. To work without the server, tick File > "
                   "Preferences... > General > Auto. Upgrade Disable.";
    }
    void refusedReplyIsToldByItsReason()
    {
        QFETCH(QString, path);
        QFETCH(Hostile, hostile);
        QFETCH(QString, told);
        server.Serve(kUpdateCheck, "Ver=1.20.10\n");
        if (QByteArray(hostile.how) == "raw")
            server.ServeRaw(path, hostile.raw);
        else if (QByteArray(hostile.how) == "drip")
            server.Drip(path, 1000, 50);
        else
            server.Stall(path);
        // Without "Auto. Upgrade Disable" the program checks for an update at the start and a
        // TakLcdMu asks for its certificate when it is read.
        const auto window = StartWithServer(server, true);
        CMainApp &app = *PartsOf(*window).mainApp;
        app.timer1Sec->stop();
        app.settings.automtion = 0;
        // The late and the unanswered request end at a short deadline and time-out; a reply sent
        // whole at once keeps the usual ones, so that a busy machine does not end it first.
        if (QByteArray(hostile.how) != "raw") {
            app.downloader->SetDeadline(500);
            app.downloader->SetTimeout(300);
        }
        QSignalSpy unreachable(&app, &CMainApp::ServerUnreachable);
        QSignalSpy news(window->statusBar(), &QStatusBar::messageChanged);
        ReplyCounter replies(app.downloader);
        QVERIFY(replies.WaitFor(1));
        if (path != kUpdateCheck) {
            volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "LM000071")));
            app.Timer1Sec();
            QVERIFY(replies.WaitFor(2));
        }
        server.Release(path);

        QCOMPARE(StatusText(*window), told);
        QCOMPARE(unreachable.count(), told.contains("cannot be reached") ? 1 : 0);
        for (const QList<QVariant> &message : news) {
            const QString text = message.first().toString();
            QVERIFY2(text == told || !text.contains("cannot be reached"), qPrintable(text));
            QVERIFY2(!text.contains("could not be downloaded"), qPrintable(text));
        }
    }
};

TALVERIN_TEST(RefusedRepliesTest)
#include "RefusedRepliesTest.moc"
