/*
 * Checks, one data row per server reply, that the text the program tells about a reply names the
 * logger the request was made for, and not the logger on show. Each row of kCases gives the path
 * the local test server answers, the reply body and HTTP status, the request to make, and whether
 * the text goes to a message box or the status line. The test plugs the asked-for logger first and
 * a TakMu second, and polls after each plug so that the TakMu becomes current. It then asks on
 * behalf of the first record, waits for one reply, and compares the text told with the row's text,
 * "%1" replaced by device name and serial. Every message box is answered Ok, so boxes never block
 * the run.
 */
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include <QTemporaryDir>
#include <functional>

namespace {

// The calibration file and certificate paths carry the TakLcdMu's serial AB123456, which the row's
// text must show as "TakLcdMu AB123456".
const char *const kCalibrationFile = "/bramo/calCert/AB123456.ini";
const char *const kCertificate = "/bramo/calCert/CalCert_AB123456_Latest.pdf";
// The file name is the hex of the two 32-bit words that OTubWithoutCoefficients writes at offsets
// 128 and 132, so the oTub's own read asks for this path.
const char *const kCoefficients = "/Talverin/calCoef/0000ABCD12345678.ini";
const char *const kUpdate = "/update.php";

// What a row asks of the server for the logger it names (never the one shown).
using Ask = std::function<void(MainWindow &, const LoggerRecord &)>;

// A reply of the server and what the program says of it, "%1" standing for the name of the
// logger it was asked for: a TakLcdMu, or an oTub that asks for its coefficients itself as it
// is read. A TakMu is plugged after it and shown. The texts of an update of the certificate
// follow its serial alone, as they always have.
struct ReplyCase
{
    const char *name;
    // Chooses the logger plugged first and the name put in for "%1": false gives "TakLcdMu
    // AB123456", true gives "oTub OT000001".
    bool oTub;
    const char *path;
    QByteArray body;
    int status;
    // Called with the first logger's record once both loggers are read; oTub rows pass AskNothing,
    // since the read itself sends the request.
    Ask ask;
    // Told in a message box rather than the status line.
    bool box;
    const char *text;
};

void AskCalibrationFile(MainWindow &window, const LoggerRecord &record)
{
    PartsOf(window).mainApp->RequestCalibrationFile(record);
}

Ask AskCertificate(ServerRequests::FollowUps followUps)
{
    // Captures followUps by value, so each row keeps its own flags; {} asks for the certificate
    // alone.
    return [followUps](MainWindow &window, const LoggerRecord &record) {
        PartsOf(window).mainApp->RequestCalCertificate(record, followUps);
    };
}

void AskDatesUpdate(MainWindow &window, const LoggerRecord &record)
{
    PartsOf(window).mainApp->UpdateCalCertDates(record, 0);
}

void AskDescriptionUpdate(MainWindow &window, const LoggerRecord &record)
{
    PartsOf(window).mainApp->UpdateCalCertDescription(record);
}

void AskNothing(MainWindow &, const LoggerRecord &) {}

const QByteArray kGoodFile = "[Settings]\nsensorId=AB123456\ncalNbPoint=0\n";
// The dates are month first here, while the expected text shows them day first: 06/15/2025 is told
// as 15/06/2025.
const QByteArray kCoefficientFile = "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                                    "calDue=06/15/2026\ncalNbPoint=2\ncalCoeff0=0.5\n";

// In the "too large" row, 300 * 1024 bytes exceeds the 256 KB limit the expected text gives, so
// the reply is dropped before it is parsed.
const ReplyCase kCases[] = {
    {"no calibration file", false, kCalibrationFile, "", 404, AskCalibrationFile, false,
     "Calibration file not found on the server: %1 (HTTP status 404)."},
    {"calibration file not downloaded", false, kCalibrationFile, "error", 500, AskCalibrationFile,
     false, "The calibration file for %1 could not be downloaded: HTTP status 500."},
    {"calibration file unread", false, kCalibrationFile, "[Settings]\ncalNbPoint=3\n", 200,
     AskCalibrationFile, false, "The calibration file for %1 could not be read."},
    {"unsafe sensor id", false, kCalibrationFile, "[Settings]\nsensorId=../x\n", 200,
     AskCalibrationFile, false, "The calibration file for %1 names no valid sensor id."},
    {"too many points", false, kCalibrationFile, "[Settings]\nsensorId=S8\ncalNbPoint=8\n", 200,
     AskCalibrationFile, false, "Calibration ERROR for %1: 8 points, a logger holds at most 7."},
    {"calibration file too large", false, kCalibrationFile,
     "[Settings]\n" + QByteArray(300 * 1024, 'x'), 200, AskCalibrationFile, false,
     "Logger %1, reply AB123456.ini: The server's reply was larger than 256 KB and was dropped."},
    {"calibration put into the image", false, kCalibrationFile, kGoodFile, 200,
     [](MainWindow &window, const LoggerRecord &record) {
         PartsOf(window).mainApp->RequestCalibrationFile(record, ServerRequests::ApplyCalibration);
     },
     true,
     "New calibration coeficient have been downloaded and will be transfered into the logger "
     "during the next configuration.\nLogger: %1"},
    {"certificate not downloaded", false, kCertificate, "error", 500, AskCertificate({}), false,
     "The calibration certificate of %1 could not be downloaded: HTTP status 500."},
    {"certificate unread", false, kCertificate, "%PDF-1.4\n", 200, AskCertificate({}), true,
     "The calibration dates of %1 from the server cannot be read."},
    {"configuration after the dates", false, kCertificate, Certificate(), 200,
     AskCertificate(ServerRequests::ConfigureAfterDates), false,
     "%1 is not the logger shown: nothing was configured."},
    {"certificate not updated", false, kUpdate, "error", 500, AskDatesUpdate, false,
     "The calibration certificate of %1 could not be updated: HTTP status 500."},
    {"certificate dates updated", false, kUpdate, "OK", 200, AskDatesUpdate, false,
     "Calibration Certificate Dates updated:AB123456"},
    {"certificate description updated", false, kUpdate, "OK", 200, AskDescriptionUpdate, false,
     "Calibration Certificate Description updated:AB123456 Cold room 4"},
    {"coefficients not downloaded", true, kCoefficients, "error", 500, AskNothing, false,
     "The calibration coefficients for %1 could not be downloaded: HTTP status 500."},
    {"no coefficient file", true, kCoefficients, "sensorId=1", 200, AskNothing, false,
     "The server's reply 0000ABCD12345678.ini for %1 is no calibration file (plain text starting "
     "with [Settings]) and was dropped."},
    {"coefficients put into the image", true, kCoefficients, kCoefficientFile, 200, AskNothing,
     true,
     "New calibration coeficient have been downloaded and will be transfered into the uJar "
     "during the next configuration.\nThe new calibration date is: 15/06/2025\nThe due "
     "calibration date is: 15/06/2026\nLogger: %1"},
};

// An oTub whose coefficients are due: it asks for them as it is read.
QByteArray OTubWithoutCoefficients()
{
    VxlBuilder file = LoggerFileBuilder(33, "OT000001");
    return file.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678).Bytes();
}

} // namespace

// Every text told of a server reply that concerns a logger names that logger, by its device
// name and serial, whichever logger is shown.
class ReplyTextsTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    // Started once for all rows; each row swaps in its own reply with Serve.
    void initTestCase() { QVERIFY(server.Start()); }
    // Wipes the store that the windows of every row wrote into.
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void textsNameTheirLogger_data()
    {
        QTest::addColumn<int>("row");
        // The row carries only an index into kCases, and the case name tags the row.
        for (int row = 0; row < int(std::size(kCases)); ++row)
            QTest::newRow(kCases[row].name) << row;
    }
    void textsNameTheirLogger()
    {
        QFETCH(int, row);
        const ReplyCase &reply = kCases[row];
        server.Serve(reply.path, reply.body, reply.status);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        FakeVolumes volumes;
        QTemporaryDir home;
        const auto window = StartWithServer(server);
        CMainApp &app = *PartsOf(*window).mainApp;
        // Stops the 1 s timer, so polls happen only at the explicit Timer1Sec calls and the first
        // plugged logger stays at index 0.
        app.timer1Sec->stop();
        // Points the home path at a temporary folder, so anything downloaded lands there.
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        // Counts the downloader's replies; WaitFor(1) below returns once the one reply this row
        // provokes has been handled.
        ReplyCounter replies(app.downloader);
        const QString asked = reply.oTub ? "oTub OT000001" : "TakLcdMu AB123456";
        volumes.Plug(
            reply.oTub ? "oTub" : "TakLcdMu", "LOG.VXL",
            OnVolume(reply.oTub
                         ? OTubWithoutCoefficients()
                         : LoggerFileBuilder(18, "AB123456").Text(198, "Cold room 4").Bytes()));
        app.Timer1Sec();
        volumes.Plug("TakMu", "LOG.VXL", OnVolume(LoggerFile(16, "TMU00004")));
        app.Timer1Sec();
        window->Timer();
        // Two loggers with index 1 current means the TakMu is on show, so a text that named the
        // shown logger would carry TMU00004 and fail.
        QCOMPARE(app.loggers.size(), 2);
        QCOMPARE(app.CurrentIndex(), 1);
        reply.ask(*window, app.loggers.first());
        QVERIFY(replies.WaitFor(1));

        // For example, "certificate not downloaded" expects "The calibration certificate of
        // TakLcdMu AB123456 could not be downloaded: HTTP status 500."
        const QString expected = QString(reply.text).replace("%1", asked);
        // Takes the last box text; value() yields an empty string when no box came, so a missing
        // box fails the comparison rather than crashing.
        const QString told =
            reply.box ? answerer.texts.value(answerer.texts.size() - 1) : StatusText(*window);
        QCOMPARE(told, expected);
        QVERIFY(!told.contains("TMU00004"));
    }
};

TALVERIN_TEST(ReplyTextsTest)
#include "ReplyTextsTest.moc"
