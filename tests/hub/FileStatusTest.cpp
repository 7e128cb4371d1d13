#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "mainwindow/StatusMessages.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Trip 3 of the TakLcdMu "AB123456"; another trip number gives a recording that does not
// replace it.
QByteArray TakLcdMuTripNumbered(quint16 trip)
{
    return LoggerFileBuilder(18, "AB123456").U16(4, trip).Bytes();
}

const QString kKept =
    "The saved files AB123456_0003 were kept; this download was saved as AB123456_0003 (2).";
const QString kNoCertificate =
    "The calibration certificate of TakLcdMu AB123456 could not be downloaded: HTTP status 404.";

} // namespace

// What the status bar says about the user's files stays readable while the server answers.
class FileStatusTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    // A TakLcdMu download saved beside the kept files of another trip, on a window 1,600
    // pixels wide, while the server has no certificate for the logger: the message about the
    // files stands whole for its time, beside the progress bar, and the server's failure follows
    // it.
    void keptFilesOutlastAServerFailure()
    {
        QTemporaryDir home;
        QVERIFY(!WriteFileIn(home, "AB123456_0003.vxl", TakLcdMuTripNumbered(2)).isEmpty());
        FakeVolumes volumes;
        const auto window = StartWithServer(server, true);
        CMainApp &app = *PartsOf(*window).mainApp;
        PartsOf(*window).statusMessages->secondLength = 500;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = 0x02;
        window->resize(1600, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ReplyCounter replies(app.downloader);
        QVERIFY(replies.WaitFor(1));

        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(TakLcdMuTripNumbered(3)));
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        window->Timer();
        QCOMPARE(StatusText(*window), kKept);
        const QStatusBar *bar = window->statusBar();
        const QProgressBar *progress = bar->findChild<QProgressBar *>();
        QVERIFY(progress != nullptr);
        QVERIFY2(progress->x() > bar->fontMetrics().horizontalAdvance(kKept) + 8,
                 qPrintable(QString("the progress bar starts at %1").arg(progress->x())));
        QVERIFY(replies.WaitFor(2));
        QVERIFY(server.targets.last().startsWith("/bramo/calCert/CalCert_AB123456"));
        QCOMPARE(StatusText(*window), kKept);
        QVERIFY(QTest::qWaitFor([&] { return StatusText(*window) == kNoCertificate; }, 20000));
    }
};

TALVERIN_TEST(FileStatusTest)
#include "FileStatusTest.moc"
