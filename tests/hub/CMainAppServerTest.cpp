/*
 * Drives the main application against a local HTTP test server and checks how it handles each kind
 * of server reply: the update check's version text (at start or from the debug tab), calibration
 * files, coefficient files, calibration certificates and replies that never end. Each test tells
 * the shared server what to serve, refuse or hold for a path, starts a main window through the
 * server support, then either sends a request on the application's request table or lets the start
 * or poll send one. It waits on the downloader's reply count, then compares the outcome taken by
 * ticket, the dialog texts the answerer recorded and the status line. One server instance is
 * started once in initTestCase and used by every test.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"
#include "loggers/CoTub.h"
#include "loggers/ImageBytes.h"
#include "production/DebugTab.h"
#include "ui_ConfigForm.h"
#include "ui_DebugTab.h"
#include "ui_MainWindow.h"

#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Path under which the server is given the upgrade tool; the tests serve a script there and expect
// no request for it.
const char *const kToolPath = "/app/Windows/vUpgrade.exe";

// Builds a bare record whose file path lies under /volumes/<serial> and whose data is marked
// valid; for example, serial TK2A0042 gives /volumes/TK2A0042/LOG.VXL.
LoggerRecord Record(const QString &serial)
{
    LoggerRecord record;
    record.serial = serial;
    record.filePath = "/volumes/" + serial + "/LOG.VXL";
    record.dataValid = 1;
    return record;
}

// A logger in the application's list for which a request is sent, and a second logger after it
// that is the current one, so a reply acting on the current logger instead of its own shows; the
// poll, which would find no volume for either, is stopped.
RecordKey AddLogger(CMainApp &app, const QString &serial)
{
    app.timer1Sec->stop();
    const LoggerRecord record = Record(serial);
    app.loggers.append(record);
    app.loggers.append(Record("TK9Z0999"));
    // The index of the last record, the second one just appended, becomes current, so the asker is
    // never the current logger.
    app.MakeCurrent(app.loggers.size() - 1);
    // The key comes from the local copy of the first record, so it names the asker, not the
    // current logger.
    return RecordKey::Of(record);
}

} // namespace

// Test class whose private slots QtTest runs in declaration order, after initTestCase has run
// once.
class CMainAppServerTest : public QObject
{
    Q_OBJECT

private:
    // The one server every test configures; paths are set per test before the window starts.
    TestHttpServer server;

    // checkUpdate chooses whether the update check runs at start; the tests that pass true then
    // wait for the version reply.
    std::unique_ptr<MainWindow> Start(bool checkUpdate = false)
    {
        return StartWithServer(server, checkUpdate);
    }

    // Where the upgrade tool would land if fetched: vUpgrade.exe in the application's upgrade
    // folder, which the tests expect to stay absent.
    static QString ToolPath() { return QDir(CMainApp::UpgradeFolder()).filePath("vUpgrade.exe"); }

private slots:
    void initTestCase()
    {
        // If the server cannot listen, the whole case fails here, before any test runs.
        QVERIFY(server.Start());
        // The slow calibration path is held for the whole run; the timeout rows of later tests
        // rely on it never answering.
        server.Stall("/bramo/calCert/slow.ini");
    }

    void noRequestAtStartWhenAutomaticUpgradeIsOff()
    {
        const auto window = Start(false);
        // With the update check off at start, no request may be in flight once the window is up.
        QVERIFY(!HasRequestInFlight(*PartsOf(*window).mainApp));
    }

    void updateOfferedForOtherVersions_data()
    {
        // Each row pairs a version text with whether a dialog offers it; the running version is
        // 1.20.10, as the expected texts show.
        QTest::addColumn<QByteArray>("versionText");
        QTest::addColumn<bool>("offered");
        QTest::newRow("same version") << QByteArray("Ver=1.20.10\nNotes") << false;
        QTest::newRow("newer") << QByteArray("Ver=1.21.0\nNotes") << true;
        QTest::newRow("older") << QByteArray("Ver=1.19.9\n") << true;
        QTest::newRow("line ends with CR") << QByteArray("Ver=1.21.0\r\nNotes") << true;
        // A first line with no line break after it is expected to offer nothing.
        QTest::newRow("one line") << QByteArray("Ver=1.21.0") << false;
        QTest::newRow("no Ver=") << QByteArray("Version=1.21.0\nNotes") << false;
        // Only two numbers, 1.21, do not count as a version here.
        QTest::newRow("two numbers") << QByteArray("Ver=1.21\nNotes") << false;
        // The explicit length of 10 keeps the trailing zero bytes that a C string would cut off.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false;
    }
    // Any other version is offered; an older one as older, never as new.
    void updateOfferedForOtherVersions()
    {
        QFETCH(QByteArray, versionText);
        QFETCH(bool, offered);
        server.Serve(kVersionPath, versionText);
        DialogAnswerer answerer;
        // Cancel answers every dialog, so no upgrade is accepted; the answerer keeps each dialog's
        // text.
        answerer.PressAlways(QMessageBox::Cancel);
        const auto window = Start(true);
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        // Exactly one reply, the version text, must arrive before the dialogs are checked.
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts.size(), offered ? 1 : 0);
        if (offered) {
            // Takes the first line and drops the four characters of Ver=; for the CR row,
            // Ver=1.21.0\r becomes 1.21.0 after trimming.
            const QString version =
                QString::fromUtf8(versionText).section('\n', 0, 0).mid(4).trimmed();
            // Among the offered rows only 1.19.9 is older than 1.20.10, so it alone gets the
            // older-version question.
            QCOMPARE(answerer.texts.first(),
                     version == "1.19.9"
                         ? "The server offers version 1.19.9, older than this version 1.20.10.\n"
                           "Do you want to change to the older version?"
                         : "This new version is available: " + version +
                               "\n Do you want this upgrade ?");
        }
        // The last path the server saw is the version text, so nothing was fetched after it.
        QCOMPARE(server.targets.last(), QString(kVersionPath));
    }

    // Each answer to the update check at start is told once, for what it is: nothing answered
    // (the server silent or refusing the connection), an error status, no HTTP reply, a version
    // text that names no version, another version older or newer; this very version tells
    // nothing. (An error status and a text without a version were told nothing, an answer that
    // is no HTTP was told as cut short, and an older version was offered as new.)
    void updateCheckAnswerIsToldForWhatItIs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("told");
        // %1 stands for the server address and is filled in by the test; the silent and refused
        // rows both expect this text.
        const QString unreachable =
            "The server %1 cannot be reached: neither updates nor the calibration certificates of "
            "the loggers plugged can be fetched. To work without the server, tick File > "
            "Preferences... > General > Auto. Upgrade Disable.";
        const QString status = "The update check at the server %1 failed: HTTP status ";
        QTest::newRow("nothing answered") << "silent" << unreachable;
        QTest::newRow("connection refused") << "refused" << unreachable;
        QTest::newRow("403") << "403" << status + "403.";
        QTest::newRow("500") << "500" << status + "500.";
        // No %1 here: the text names the reply, not the server.
        QTest::newRow("no HTTP reply")
            << "garbage"
            << "Reply TalverinUpdate.txt: The server's answer was no HTTP reply and was dropped.";
        QTest::newRow("no version in the text")
            << "Version 1.21.0"
            << "The update check failed: the server's version text %1" + QString(kVersionPath) +
                   " names no version.";
        QTest::newRow("older") << "Ver=1.19.9\n"
                               << "The server offers version 1.19.9, older than this version "
                                  "1.20.10.\nDo you want to change to the older version?";
        QTest::newRow("newer") << "Ver=1.21.0\n"
                               << "This new version is available: 1.21.0\n Do you want this "
                                  "upgrade ?";
        // An empty expectation means neither a dialog nor a status message.
        QTest::newRow("this version") << "Ver=1.20.10\n" << QString();
    }
    void updateCheckAnswerIsToldForWhatItIs()
    {
        QFETCH(QString, answer);
        QFETCH(QString, told);
        QString address = server.BaseUrl();
        if (answer == "refused") {
            // A local listener on a free port; it is destroyed at the end of this branch, so the
            // port then refuses connections.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QString("http://127.0.0.1:%1").arg(closed.serverPort());
        } else if (answer == "silent") {
            // An empty raw body for the version path stands for a server that answers nothing.
            server.ServeRaw(kVersionPath, QByteArray());
        } else if (answer == "garbage") {
            server.ServeRaw(kVersionPath, "garbage");
        } else if (answer.toInt() != 0) {
            server.Serve(kVersionPath, "Ver=1.21.0\nNotes", answer.toInt());
        } else {
            server.Serve(kVersionPath, answer.toUtf8());
        }
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Cancel);
        // The serverUrl setting points the application at the chosen address, including the
        // refused port.
        const auto window = StartWithServer(server, true, {{"serverUrl", address}});
        CMainApp *app = PartsOf(*window).mainApp;
        // The poll is stopped so no other status message reaches the spy.
        app->timer1Sec->stop();
        // The spy starts after the window is built, so messages shown while starting are not
        // counted.
        QSignalSpy news(window->statusBar(), &QStatusBar::messageChanged);
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        QStringList texts = answerer.texts;
        // Dialog texts and non-empty status messages go into one list; clearing the status line
        // emits an empty message, which is skipped.
        for (const QList<QVariant> &message : news)
            if (!message.first().toString().isEmpty())
                texts << message.first().toString();
        // Only texts containing %1 take the address; the others are compared as they stand.
        const QString expected = told.contains("%1") ? told.arg(address) : told;
        // Exactly one message is expected, or none for the running version.
        QCOMPARE(texts, expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    void versionTextThatFailsIsIgnored()
    {
        // A newer version behind a 500 status must not be offered, even though any dialog would be
        // answered Ok.
        server.Serve(kVersionPath, "Ver=1.21.0\nNotes", 500);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const auto window = Start(true);
        ReplyCounter replies(PartsOf(*window).mainApp->downloader);
        QVERIFY(replies.WaitFor(1));
        QVERIFY(answerer.texts.isEmpty());
    }

    // Each reply is matched to its own request: an update check gives up no logger's request.
    void checkUpdateKeepsTheLoggersRequests()
    {
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        // Only the built-in case runs here, so the logger's key comes from the helper directly.
        const RecordKey logger = AddLogger(*app, "TK2A0042");
        // A calibration-file request for the logger is recorded as open before the check starts.
        app->requests->Opened(Request::CalFile, 1000, logger);
        // A stale line shows that the check clears earlier update lines.
        app->updateLines = QStringList{"old"};
        app->CheckUpdate();
        // The update check must leave that logger's request open.
        QVERIFY(app->requests->IsOpen(Request::CalFile, logger));
        QVERIFY(app->updateLines.isEmpty());
    }

    // A newer version is told, and how to get it; the upgrade tool the server offers under its
    // old name is neither fetched nor started, whatever the answer.
    void updateCheckFetchesAndStartsNothing_data()
    {
        QTest::addColumn<bool>("fromDebugTab");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        const QString question =
            "This new version is available: 1.21.0\n Do you want this upgrade ?";
        const QString howToGetIt =
            "To upgrade to version 1.21.0, install it from your distribution's packages or from "
            "the project's release. The program does not download or start an upgrade itself.";
        // Only accepted rows get the second text on how to get the version; declining shows the
        // question alone.
        QTest::newRow("at start, accepted")
            << false << int(QMessageBox::Ok) << QStringList{question, howToGetIt};
        QTest::newRow("at start, declined")
            << false << int(QMessageBox::Cancel) << QStringList{question};
        QTest::newRow("debug tab, accepted")
            << true << int(QMessageBox::Ok) << QStringList{question, howToGetIt};
    }
    void updateCheckFetchesAndStartsNothing()
    {
        QFETCH(bool, fromDebugTab);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        QTemporaryDir folder;
        // A marker the served script would create if it were ever run.
        const QString started = folder.filePath("started.txt");
        server.Serve(kVersionPath, "Ver=1.21.0\nNew graph colours");
        // The tool path serves a shell script that touches the marker; neither a request for it
        // nor the marker may appear.
        server.Serve(kToolPath, "#!/bin/sh\ntouch '" + started.toUtf8() + "'\n");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::StandardButton(answer));
        // For the debug-tab row the check at start is off, so the button press makes the only
        // version request.
        const auto window = Start(!fromDebugTab);
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        if (fromDebugTab)
            PartsOf(*window).debugTab->Form()->m_pushButtonDebugCHeckUpgrade->click();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts, texts);
        QVERIFY(!HasRequestInFlight(*app));
        QVERIFY(server.targets.contains(kVersionPath));
        // No request path containing vUpgrade reached the server.
        QCOMPARE(server.targets.filter("vUpgrade"), QStringList());
        // One reply in all: the version text.
        QCOMPARE(replies.count, 1);
        QVERIFY(!QFile::exists(ToolPath()));
        QVERIFY(!QFile::exists(started));
    }

    void leftoverToolIsRemovedAtStart()
    {
        // An empty tool file is left in the upgrade folder before starting; starting must delete
        // it.
        QVERIFY(QDir().mkpath(CMainApp::UpgradeFolder()));
        QFile tool(ToolPath());
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        const auto window = Start();
        QVERIFY(!QFile::exists(ToolPath()));
    }

    // A calibration file's reply is the outcome of its own request, which the one awaiting it
    // takes; only a file found goes to the calibration tab's record it was asked for.
    void calibrationFileReplies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("statusText");
        // Outcomes go into the table as int and are compared as int below.
        const int found = int(ServerRequests::Outcome::Found);
        const int missing = int(ServerRequests::Outcome::NotFound);
        const int failed = int(ServerRequests::Outcome::Failed);
        const QString notDownloaded =
            "The calibration file for TK2A0042 could not be downloaded: %1.";
        const QString notRead = "The calibration file for TK2A0042 could not be read.";
        const QString absent =
            "Calibration file not found on the server: TK2A0042 (HTTP status %1).";
        QTest::newRow("file") << "good"
                              << QByteArray("[Settings]\nsensorId=TK2A0042\ncalNbPoint=0\n") << 200
                              << found << QString();
        // Status 0 means nothing is served for the path, so the server answers 404, as the
        // expected text names.
        QTest::newRow("HTTP 404") << "absent" << QByteArray() << 0 << missing << absent.arg(404);
        // A 200 page whose body says 404 counts as not found, and the text names status 200.
        QTest::newRow("page saying 404")
            << "page" << QByteArray("<h1>404 Not Found</h1>\nsensorId=X") << 200 << missing
            << absent.arg(200);
        // The explicit length of 12 keeps the bytes after sensorId=; an unreadable body is Failed,
        // not NotFound.
        QTest::newRow("garbage") << "garbage" << QByteArray("sensorId=\x01\xff\xfe", 12) << 200
                                 << failed
                                 << notDownloaded.arg("HTTP status 200, not what was asked for");
        QTest::newRow("no sensor id")
            << "nosensor" << QByteArray("[Settings]\ncalNbPoint=3\n") << 200 << failed << notRead;
        // A sensor id of ../x must be refused as invalid.
        QTest::newRow("unsafe sensor id")
            << "unsafe" << QByteArray("[Settings]\nsensorId=../x\n") << 200 << failed
            << "The calibration file for TK2A0042 names no valid sensor id.";
        // Eight points exceed the seven a logger holds, so the file fails.
        QTest::newRow("eight points")
            << "eight" << QByteArray("[Settings]\nsensorId=S8\ncalNbPoint=8\n") << 200 << failed
            << "Calibration ERROR for TK2A0042: 8 points, a logger holds at most 7.";
        QTest::newRow("server error") << "error" << QByteArray("sensorId=A") << 500 << failed
                                      << notDownloaded.arg("HTTP status 500");
        QTest::newRow("forbidden") << "forbidden" << QByteArray("Forbidden") << 403 << failed
                                   << notDownloaded.arg("HTTP status 403");
        // The held slow path gives no answer within the 300 ms timeout set below.
        QTest::newRow("timeout") << "slow" << QByteArray() << 0 << failed
                                 << notDownloaded.arg("no answer");
        QTest::newRow("connection refused")
            << "refused" << QByteArray() << 0 << failed << notDownloaded.arg("connection refused");
    }
    void calibrationFileReplies()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, outcome);
        QFETCH(QString, statusText);
        const QString path = "/bramo/calCert/" + name + ".ini";
        // Rows with status 0 serve nothing, so their path gets the server's default answer.
        if (status != 0)
            server.Serve(path, body, status);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        // Only the stalled reply waits for the deadline; a loaded machine may answer slowly.
        app->downloader->SetTimeout(name == "slow" ? 300 : 60000);
        // A copy of the tab's record, to show a failed reply leaves it as it was and a found one
        // changes its sensor id.
        const CalibrationRecord before = app->settings.cal;
        const RecordKey logger = AddLogger(*app, "TK2A0042");
        // A port that was listened on and closed again refuses the connection.
        QString address = server.BaseUrl();
        if (name == "refused") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QString("http://127.0.0.1:%1").arg(closed.serverPort());
        }
        // The ticket returned by Send is how the test takes this request's outcome below.
        const quint64 ticket =
            app->requests->Send(address + path, Request::CalFile, logger,
                                ServerRequests::ShowCalibration | ServerRequests::Awaited);
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        // No calibration-file request stays open once its reply arrives, whatever the outcome.
        QVERIFY(!app->requests->IsOpen(Request::CalFile));
        CalibrationRecord calibration;
        QCOMPARE(int(app->requests->TakeOutcome(ticket, &calibration)), outcome);
        // An outcome is taken only once: a second take of the same ticket reports GivenUp.
        QCOMPARE(int(app->requests->TakeOutcome(ticket)), int(ServerRequests::Outcome::GivenUp));
        QCOMPARE(StatusText(*window), statusText);
        // No dialog appears; every outcome is told in the status line only.
        QVERIFY(answerer.texts.isEmpty());
        const bool loaded = outcome == int(ServerRequests::Outcome::Found);
        // A found file fills the caller's record and the tab's sensor id, while the tab's point
        // count stays as before.
        QCOMPARE(calibration.sensorId, loaded ? QString("TK2A0042") : QString());
        QCOMPARE(app->settings.cal.sensorId, loaded ? QString("TK2A0042") : before.sensorId);
        QCOMPARE(app->settings.cal.calNbPoint, before.calNbPoint);
    }

    void coefficientReplies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("found");
        // A complete coefficient file: dates written month/day/year, two points, first coefficient
        // 0.5.
        const QByteArray file = "[Settings]\nsensorId=S1\ncalDate=06/15/2020\ncalDue=06/15/2021\n"
                                "calNbPoint=2\ncalCoeff0=0.5\n";
        QTest::newRow("coefficients") << "good" << file << 200 << true;
        // A single leading line break is enough to reject the file.
        QTest::newRow("not starting with [Settings]") << "late"
                                                      << "\n" + file << 200 << false;
        // Two trailing bytes, one of them zero, turn an otherwise good file into garbage.
        QTest::newRow("garbage") << "garbage" << file + QByteArray("\0\xff", 2) << 200 << false;
        QTest::newRow("no sensor id")
            << "anonymous" << QByteArray("[Settings]\ncalNbPoint=2\n") << 200 << false;
        // With nothing served the path is a 404, yet the expected outcome is Failed, not NotFound.
        QTest::newRow("HTTP 404") << "absent" << QByteArray() << 0 << false;
        QTest::newRow("timeout") << "slow" << QByteArray() << 0 << false;
    }
    // The coefficients are the outcome of their own request; the calibration tab's record is no
    // buffer for them.
    void coefficientReplies()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, found);
        const QString path = "/Talverin/calCoef/" + name + ".ini";
        if (status != 0)
            server.Serve(path, body, status);
        // The slow coefficient path is held so the timeout row gets no answer within 300 ms.
        server.Stall("/Talverin/calCoef/slow.ini");
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        app->downloader->SetTimeout(name == "slow" ? 300 : 60000);
        // A marker in the tab's record that every row must leave unchanged.
        app->settings.cal.sensorId = "before";
        const quint64 ticket =
            app->requests->Send(server.BaseUrl() + path, Request::CalCoef,
                                AddLogger(*app, "OT000001"), ServerRequests::Awaited);
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        QVERIFY(!app->requests->IsOpen(Request::CalCoef));
        CalibrationRecord calibration;
        QCOMPARE(app->requests->TakeOutcome(ticket, &calibration),
                 found ? ServerRequests::Outcome::Found : ServerRequests::Outcome::Failed);
        QCOMPARE(app->settings.cal.sensorId, QString("before"));
        QCOMPARE(calibration.sensorId, found ? QString("S1") : QString());
        // Failed rows leave the caller's record at its defaults: coefficient 0.0 and a null due
        // date.
        QCOMPARE(calibration.calCoeff[0], found ? 0.5 : 0.0);
        QCOMPARE(calibration.calDue, found ? QDate(2021, 6, 15) : QDate());
    }

    // A coefficient reply that is dropped says so in the status line, naming its reply and the
    // logger it was asked for, whatever the reason.
    void droppedCoefficientRepliesNameTheirLogger_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("why");
        // Served as text/html, so despite [Settings] in the body it is no calibration file.
        QTest::newRow("a web page") << QByteArray("<html><body>[Settings]</body></html>")
                                    << QByteArray("text/html") << "is no calibration file";
        QTest::newRow("binary data")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
            << QByteArray("application/octet-stream") << "is no calibration file";
        QTest::newRow("text that is not UTF-8")
            << QByteArray("[Settings]\nsensorId=\xff\xfe\n") << QByteArray("text/plain")
            << "is no calibration file";
        // Over 300 KB, past the 256 KB limit the message names.
        QTest::newRow("larger than a text reply may be")
            << "[Settings]\n" + QByteArray(300 * 1024, 'x') << QByteArray("text/plain")
            << "larger than 256 KB";
        // An empty content type marks this row to be served as a 500 error page instead.
        QTest::newRow("an error page") << QByteArray() << QByteArray() << "could not be downloaded";
    }
    void droppedCoefficientRepliesNameTheirLogger()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, why);
        // The file name the status text must name when a body was received but rejected.
        const QString file = "0000ABCD0000EF01.ini";
        const QString path = "/Talverin/calCoef/" + file;
        if (contentType.isEmpty())
            server.Serve(path, "<html>Internal error</html>", 500);
        else
            server.ServeTyped(path, body, contentType);
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        const quint64 ticket =
            app->requests->Send(server.BaseUrl() + path, Request::CalCoef,
                                AddLogger(*app, "OT000001"), ServerRequests::Awaited);
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(app->requests->TakeOutcome(ticket), ServerRequests::Outcome::Failed);
        const QString status = StatusText(*window);
        QVERIFY2(status.contains("OT000001") && status.contains(why), qPrintable(status));
        // A failed download need not name the file; only rejected bodies are checked for it.
        if (why != "could not be downloaded")
            QVERIFY2(status.contains(file), qPrintable(status));
    }

    // A reply to a request given up, or that nobody asked for, changes nothing and says so.
    void replyToARequestGivenUpIsDropped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logger"); // the logger the text names
        QTest::newRow("given up") << "given up"
                                  << "absent.ini"
                                  << "TK2A0042";
        // slow.ini is held, so this given-up request ends at the 300 ms deadline instead of with a
        // 404.
        QTest::newRow("given up, then timed out") << "given up"
                                                  << "slow.ini"
                                                  << "TK2A0042";
        QTest::newRow("logger gone") << "logger gone"
                                     << "absent.ini"
                                     << "TK2A0042";
        QTest::newRow("logger read afresh") << "logger read afresh"
                                            << "absent.ini"
                                            << "TK2A0042";
        // Nothing asked for it, so the text names an empty logger.
        QTest::newRow("never asked") << "never asked"
                                     << "absent.ini" << QString();
    }
    void replyToARequestGivenUpIsDropped()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        QFETCH(QString, logger);
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        // A 300 ms deadline lets the held slow.ini request end quickly.
        app->downloader->SetDeadline(300);
        const RecordKey asker = AddLogger(*app, "TK2A0042");
        const QString url = server.BaseUrl() + "/bramo/calCert/" + name;
        const quint64 ticket =
            how == "never asked"
                ? app->downloader->Download(url, Request::CalFile)
                : app->requests->Send(url, Request::CalFile, asker, ServerRequests::Awaited);
        if (how == "given up")
            app->requests->Forget(ticket);
        if (how.startsWith("logger"))
            app->RemoveRecord(0);
        // The same unit, or one with its serial on its volume, read again: another record.
        if (how == "logger read afresh")
            app->loggers.append(Record("TK2A0042"));
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        // Every way ends with GivenUp for the ticket.
        QCOMPARE(app->requests->TakeOutcome(ticket), ServerRequests::Outcome::GivenUp);
        const QString dropped =
            "The server's reply " + name + " for logger " + logger + " was dropped: ";
        if (how == "logger gone")
            QCOMPARE(StatusText(*window), dropped + "that logger was disconnected or closed.");
        else if (how == "logger read afresh")
            QCOMPARE(StatusText(*window),
                     dropped + "it was asked for before that logger was read afresh, and the "
                               "unit read since gets nothing of it.");
        else
            QCOMPARE(StatusText(*window), DroppedText(name, logger));
    }

    // Whatever the server sends, every kind of request ends, at its limit or at its deadline,
    // and the status line names the reply, the logger it was asked for and why it was dropped;
    // a request for another logger asked for meanwhile gets its reply. All kinds at once.
    void endlessRepliesAreDroppedAndTold_data()
    {
        QTest::addColumn<bool>("slowly");
        QTest::newRow("header without end") << false;
        QTest::newRow("header without end, slowly") << true;
    }
    void endlessRepliesAreDroppedAndTold()
    {
        QFETCH(bool, slowly);
        const QString tooLarge = "The server's reply was larger than %1 KB and was dropped.";
        const QString late = "The server's reply did not arrive in time and was dropped.";
        // Each kind of request with its target, the prefix its status text uses and its size limit
        // in KB; the certificate alone allows 16384.
        const struct
        {
            Request kind;
            QString target;
            QString told;
            QString limit;
        } kinds[] = {
            {Request::VersionText, kVersionPath, "Reply TalverinUpdate.txt: ", "256"},
            {Request::CalCertRecord,
             "/update.php?set=PATH=/var/www/html/Talverin/calCert/ SERIAL=TK2A0042 GET",
             "Logger TK2A0042, reply update.php: ", "256"},
            {Request::CalCertUpdate,
             "/update.php?set=AwKx%PLUS%y/==", "Logger TK2A0042, reply update.php: ", "256"},
            {Request::CalFile, "/bramo/calCert/TK2A0042.ini",
             "Logger TK2A0042, reply TK2A0042.ini: ", "256"},
            {Request::CalCertificate, "/bramo/calCert/CalCert_TK2A0042_Latest.pdf",
             "Logger TK2A0042, reply CalCert_TK2A0042_Latest.pdf: ", "16384"},
            {Request::CalCoef, "/Talverin/calCoef/0000ABCD0000EF01.ini",
             "Logger TK2A0042, reply 0000ABCD0000EF01.ini: ", "256"},
        };
        // A file for the current logger, which must still be found while every other request
        // hangs.
        server.Serve("/bramo/calCert/TK9Z0999.ini", "[Settings]\nsensorId=TK9Z0999\n");
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        // Slowly: a 300 ms deadline so the trickling header ends late; otherwise a long deadline,
        // so the header ends at its size limit.
        app->downloader->SetDeadline(slowly ? 300 : 120000);
        const RecordKey logger = AddLogger(*app, "TK2A0042");
        // The second record AddLogger appended, which is the current logger.
        const RecordKey other = RecordKey::Of(app->loggers.last());
        QStringList told;
        // Collects every routine status text for the check at the end.
        connect(app, &CMainApp::RoutineStatus, this,
                [&told](const QString &text) { told.append(text); });
        // The server answers from this thread: the test waits in an event loop, never asleep.
        QEventLoop waiting;
        int replies = 0;
        // Quits once all six kinds and the second request have replied, seven replies in all.
        connect(app->downloader, &CDownloader::ReplyArrived, &waiting, [&]() {
            if (++replies == int(std::size(kinds)) + 1)
                waiting.quit();
        });
        // A 60 s guard ends the loop if replies are missing; the count check then fails.
        QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
        for (const auto &kind : kinds) {
            // Only the URL's path is held open; the query of the update.php targets is not part of
            // it.
            server.SendEndlessHeader(QUrl(kind.target).path(), false, slowly ? 5 : 0);
            app->requests->Send(server.BaseUrl() + kind.target, kind.kind,
                                kind.kind == Request::VersionText ? RecordKey() : logger,
                                ServerRequests::Awaited);
        }
        const quint64 second =
            app->requests->Send(server.BaseUrl() + "/bramo/calCert/TK9Z0999.ini", Request::CalFile,
                                other, ServerRequests::Awaited);
        waiting.exec();
        // Disconnects the lambdas that capture locals before those locals go out of scope.
        disconnect(app, nullptr, this, nullptr);
        QCOMPARE(replies, int(std::size(kinds)) + 1);
        QCOMPARE(app->requests->TakeOutcome(second), ServerRequests::Outcome::Found);
        QVERIFY(!HasRequestInFlight(*app));
        for (const auto &kind : kinds) {
            // The expected text is the kind's prefix plus the late text or the size text with its
            // limit, e.g. "Logger TK2A0042, reply TK2A0042.ini: The server's reply was larger than
            // 256 KB and was dropped."
            const QString text = kind.told + (slowly ? late : tooLarge.arg(kind.limit));
            QVERIFY2(told.contains(text), qPrintable(text + "\n" + told.join('\n')));
        }
    }

    void certificateReplies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("found") << "CalCert_TK1_Latest.pdf" << QString();
        QTest::newRow("missing") << "CalCert_TK2_Latest.pdf"
                                 << "The calibration certificate of TK1 could not be downloaded: "
                                    "HTTP status 404.";
    }
    void certificateReplies()
    {
        QFETCH(QString, name);
        QFETCH(QString, statusText);
        // Only the TK1 certificate is served, so the TK2 name gets a 404, and the text names the
        // asking logger TK1.
        server.Serve("/bramo/calCert/CalCert_TK1_Latest.pdf",
                     "Calibrated (15-06-2020) (15-06-2021)");
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        // Sent without flags; the test checks only that the request closes and what the status
        // line says.
        app->requests->Send(server.BaseUrl() + "/bramo/calCert/" + name, Request::CalCertificate,
                            AddLogger(*app, "TK1"));
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        QVERIFY(!app->requests->IsOpen(Request::CalCertificate));
        QCOMPARE(StatusText(*window), statusText);
    }

    // A plugged TakLcdMu asks for its latest certificate, whose dates the configuration tab shows.
    void pluggedLoggerAsksForItsCertificate_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("asked");
        // Model numbers 18, 16 and 17; only 18 is expected to ask.
        QTest::newRow("TakLcdMu") << quint16(18) << "TakLcdMu" << true;
        QTest::newRow("TakMu") << quint16(16) << "TakMu" << false;
        QTest::newRow("TakLcd") << quint16(17) << "TakLcd" << false;
    }
    void pluggedLoggerAsksForItsCertificate()
    {
        QFETCH(quint16, model);
        QFETCH(QString, label);
        QFETCH(bool, asked);
        server.Serve("/bramo/calCert/CalCert_CC123456_Latest.pdf", Certificate());
        FakeVolumes volumes;
        // A volume labelled with the model's name holds a logger file with serial CC123456.
        volumes.Plug(label, "LOG.VXL", OnVolume(LoggerFile(model, "CC123456")));
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        // Automatic upgrade on and calibration update mode 0 are the settings under which the
        // request is expected.
        app->settings.flagAutoUpgradeDisable = false;
        app->settings.modeCalUpdateEnable = 0;
        // One poll tick and one window tick run by hand in place of the stopped timers.
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(HasRequestInFlight(*app), asked);
        if (!asked)
            return;
        ReplyCounter replies(app->downloader);
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/CalCert_CC123456_Latest.pdf"));
        // The configuration tab shows the dates taken from the served certificate.
        QCOMPARE(ConfigOf(window->Form())->m_dateEditConfCalDate->date(), QDate(2025, 6, 15));
        QCOMPARE(ConfigOf(window->Form())->m_dateEditConfCalDue->date(), QDate(2026, 6, 15));
    }

    // A plugged oTub without a calibration asks for its coefficients by its sensor id; they go
    // into its image (points at byte 120, coefficients from byte 136), not into the calibration
    // tab's record.
    void oTubCoefficientsArriveThroughThePoll()
    {
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2026\ncalNbPoint=2\ncalCoeff0=0.5\ncalCoeff1=1.25\n");
        FakeVolumes volumes;
        VxlBuilder file = LoggerFileBuilder(33, "OT000001");
        // Byte 120 set to zero means no points; bytes 128 and 132 hold the two halves of the
        // sensor id that the request path names in hex.
        file.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678);
        volumes.Plug("oTub", "LOG.VXL", OnVolume(file.Bytes()));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const auto window = Start();
        CMainApp *app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        ReplyCounter replies(app->downloader);
        // A single manual poll finds the volume and sends the coefficient request.
        app->Timer1Sec();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(server.targets.last(), QString("/Talverin/calCoef/0000ABCD12345678.ini"));
        const QByteArray image = app->loggers.first().ModelAs<CoTub>()->image;
        // The point count 2 comes from calNbPoint, written at byte 120; the coefficients 0.5 and
        // 1.25 are 32-bit floats at 136 and 140, four bytes apart.
        QCOMPARE(int(quint8(image.at(120))), 2);
        QCOMPARE(ImageBytes::F32(image, 136), 0.5f);
        QCOMPARE(ImageBytes::F32(image, 140), 1.25f);
        // The tab's record stays empty; the coefficients went into the image only.
        QCOMPARE(app->settings.cal.sensorId, QString());
        QCOMPARE(answerer.texts.size(), 1);
        // The one dialog tells the new calibration date in day/month/year order.
        QVERIFY(answerer.texts.first().contains("The new calibration date is: 15/06/2025\n"));
    }
};

// Registers the class with the test runner; the moc include below provides the meta-object code
// Q_OBJECT needs in a .cpp file.
TALVERIN_TEST(CMainAppServerTest)
#include "CMainAppServerTest.moc"
