/*
 * Drives the calibration and certificate downloads against the local test server, and checks where
 * each reply ends up: in the settings and calibration tab, in a logger's image, or in the data
 * file on a fake volume. Tests serve files under paths built from the logger's serial or sensor
 * id, and often stall them to hold a request in flight. Replies are counted with a ReplyCounter
 * made just before the click or release, so each wait covers only the replies asked for.
 * CalibrationBench tests run with the poll timer stopped, while PluggedDesk tests keep the
 * window's timers running and pick loggers by clicking the device tree, so a reply can arrive
 * while another logger is shown.
 */
#include "CalibrationFixture.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "loggers/ImageBytes.h"
#include "production/CalibrationActs.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// The three Tak coefficients expected in an image that no calibration reached.
const QList<float> kNoCoefficients{0.0f, 0.0f, 0.0f};

} // namespace

class CalibrationServerTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // Coefficient i is i + 1, so in a Tak image, where coefficients go in last first, the float at
    // byte 120 equals the point count: 3.0 for three points and 4.0 for four.
    static QByteArray CalibrationFile(const QByteArray &idLine, int points)
    {
        QByteArray file = "[Settings]\r\n" + idLine +
                          "\r\ncalDate=02/03/2026\r\n"
                          "calDue=02/03/2027\r\ncalNbPoint=" +
                          QByteArray::number(points) + "\r\n";
        for (int i = 0; i < points; ++i)
            file += "calCoeff" + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\r\n";
        return file;
    }

    // Asks for the current logger's calibration file with the tab's Match button and waits for
    // the reply.
    static void Fetch(CalibrationBench &bench)
    {
        // Made before the click, so the one reply it waits for is the one the click asks for.
        ReplyCounter replies(bench.app->downloader);
        bench.Tab()->m_pushButtonCalMatch->click();
        QVERIFY(replies.WaitFor(1));
    }

    // A window on the test server that has read the plugged logger and shows it, ready to
    // configure it without a start or stop time.
    std::unique_ptr<MainWindow> ReadPluggedLogger(const QTemporaryDir &home)
    {
        std::unique_ptr<MainWindow> window = StartWithServer(server);
        // With the timer stopped, the test itself drives one poll tick and one window tick, so the
        // logger is read and shown at a known moment.
        PartsOf(*window).mainApp->timer1Sec->stop();
        PartsOf(*window).mainApp->settings.HomePath = home.path();
        // The home path is set before the poll so that this read uses the test's temporary folder.
        PartsOf(*window).mainApp->Timer1Sec();
        window->Timer();
        ConfigOf(window->Form())->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(window->Form())->m_checkBoxConfStopTime->setChecked(false);
        return window;
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void fileFromServerIsLoadedAndLeavesNothingBehind()
    {
        // The bench's default serial LMG30007 names the file asked for.
        server.Serve("/bramo/calCert/LMG30007.ini", CalibrationFile("sensorId=1234567", 3));
        CalibrationBench bench(server, 18);
        // Cleared so that the file name compared below can only come from this fetch.
        bench.app->settings.calFileName.clear();
        Fetch(bench);
        const CalibrationRecord &cal = bench.app->settings.cal;
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/LMG30007.ini"));
        QCOMPARE(cal.sensorId, QString("1234567"));
        QCOMPARE(cal.calNbPoint, 3);
        QCOMPARE(cal.calCoeff[2], 3.0);
        QCOMPARE(bench.app->settings.calFileName, QString("1234567.ini"));
        // The downloaded file is named after the sensor id, but no copy of it is left in the home
        // folder.
        QVERIFY(!QFile::exists(QDir::home().filePath("1234567.ini")));
    }

    void refusedReplies_data()
    {
        QTest::addColumn<QByteArray>("idLine");
        QTest::addColumn<int>("points");
        // Each row is refused for its sensor id: a path part, an absolute path, 33 characters or
        // an inner blank. The last row is refused for eight points, one more than a Tak image
        // holds.
        QTest::newRow("path in sensor id") << QByteArray("sensorId=../../etc/x") << 3;
        QTest::newRow("absolute path") << QByteArray("sensorId=/tmp/evil") << 3;
        QTest::newRow("33 characters") << QByteArray("sensorId=" + QByteArray(33, 'A')) << 3;
        QTest::newRow("blank inside") << QByteArray("sensorId=AB CD") << 3;
        QTest::newRow("eight points") << QByteArray("sensorId=S8") << 8;
    }
    void refusedReplies()
    {
        QFETCH(QByteArray, idLine);
        QFETCH(int, points);
        server.Serve("/bramo/calCert/TK9.ini", CalibrationFile(idLine, points));
        CalibrationBench bench(server, 17, "TK9");
        const QByteArray image = bench.Image();
        // Marker values that a refused reply must leave in place.
        bench.app->settings.cal.sensorId = "kept";
        bench.app->settings.calFileName = "before";
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // Checked beforehand so that the check below shows a refused reply unchecks it.
        bench.Tab()->m_pushButtonCalSet->setChecked(true);
        ReplyCounter replies(bench.app->downloader);
        bench.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        QVERIFY(replies.WaitFor(1));
        QVERIFY(!bench.Tab()->m_pushButtonCalSet->isChecked());
        QCOMPARE(bench.app->settings.cal.sensorId, QString("kept"));
        QCOMPARE(bench.app->settings.calFileName, QString("before"));
        QCOMPARE(bench.Image(), image);
        // A refusal shows no dialog, and it writes no .ini file into the home folder.
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(QDir::home().entryList({"*.ini"}, QDir::Files).isEmpty());
    }

    void cloudActionPutsTheFileIntoTheLogger()
    {
        // A sensor id with a dash and an underscore is accepted.
        server.Serve("/bramo/calCert/TK5.ini", CalibrationFile("sensorId=TK5-a_1", 3));
        CalibrationBench bench(server, 17, "TK5");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        ReplyCounter replies(bench.app->downloader);
        bench.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith("New calibration coeficient have been"));
        // Three points put coefficient 3 first, at byte 120, and set bit 0x80 of byte 119.
        QCOMPARE(ImageBytes::F32(bench.Image(), 120), 3.0f);
        QVERIFY(ImageBytes::U8(bench.Image(), 119) & 0x80);
    }

    // A calibration file taken for its record does what its request asked: the calibration tab
    // shows it, or the window writes it into the logger; for a record read afresh since, neither
    // happens, and the status line says so once.
    void arrivedFileDoesWhatItsRequestAsked_data()
    {
        QTest::addColumn<int>("followUps");
        QTest::addColumn<bool>("readAfresh");
        for (const bool readAfresh : {false, true}) {
            const char *record = readAfresh ? ", record read afresh" : "";
            QTest::addRow("shown%s", record) << int(ServerRequests::ShowCalibration) << readAfresh;
            QTest::addRow("written%s", record)
                << int(ServerRequests::ApplyCalibration) << readAfresh;
        }
    }
    void arrivedFileDoesWhatItsRequestAsked()
    {
        QFETCH(int, followUps);
        QFETCH(bool, readAfresh);
        CalibrationBench bench(server, 17, "TK20");
        RecordKey key = RecordKey::Of(bench.app->loggers[0]);
        // A record read afresh gets a new generation, so a key taken with the old one no longer
        // matches the current record.
        if (readAfresh)
            ++key.generation;
        CalibrationRecord arrived;
        arrived.sensorId = "S20";
        arrived.calNbPoint = 3;
        arrived.calCoeff[0] = 1;
        arrived.calCoeff[1] = 2;
        arrived.calCoeff[2] = 3;
        bench.app->settings.cal.sensorId = "kept";
        bench.app->settings.calFileName = "before";
        const QByteArray image = bench.Image();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QSignalSpy statuses(bench.window->statusBar(), &QStatusBar::messageChanged);
        // The arrival is emitted directly, so no server is involved. processEvents then lets any
        // queued handling run before the checks.
        emit bench.app->CalibrationFileArrived(key, arrived, ServerRequests::FollowUps(followUps));
        QCoreApplication::processEvents();
        // Only a current key acts, and only as its follow-up asks: ShowCalibration changes the
        // settings, and ApplyCalibration writes the image and shows one dialog.
        const bool shown = !readAfresh && followUps == ServerRequests::ShowCalibration;
        const bool written = !readAfresh && followUps == ServerRequests::ApplyCalibration;
        QCOMPARE(bench.app->settings.cal.sensorId, QString(shown ? "S20" : "kept"));
        QCOMPARE(bench.app->settings.calFileName, QString(shown ? "S20.ini" : "before"));
        QCOMPARE(TakCoefficients(bench.Image()),
                 written ? QList<float>({1, 2, 3}) : TakCoefficients(image));
        QCOMPARE(answerer.texts.size(), written ? 1 : 0);
        const QString gone = "TK20 was disconnected or closed: nothing was written to it.";
        const auto told = std::count_if(statuses.cbegin(), statuses.cend(),
                                        [&gone](const QList<QVariant> &message) {
                                            return message.value(0).toString() == gone;
                                        });
        // A stale key changes nothing, and the status bar gives the disconnected message exactly
        // once.
        QCOMPARE(int(told), readAfresh ? 1 : 0);
    }

    void getSetSequenceSetsOnlyALoadedCalibration_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("file on server") << "TK6" << true;
        QTest::newRow("file missing") << "TK404" << false;
    }
    void getSetSequenceSetsOnlyALoadedCalibration()
    {
        QFETCH(QString, serial);
        QFETCH(bool, loaded);
        // Only TK6 has a file on the server, so the TK404 row gets no calibration.
        server.Serve("/bramo/calCert/TK6.ini", CalibrationFile("sensorId=S6", 4));
        CalibrationBench bench(server, 17, serial.toLatin1());
        bench.Tab()->m_pushButtonCalGetSetConf->click();
        // Right after the click the sequence is in its asking step. The wait below lets it reach
        // Idle whether the file is found or missing.
        QCOMPARE(PartsOf(*bench.window).calibrationTab->SequenceStep(), CalibrationStep::Asking);
        QVERIFY(QTest::qWaitFor(
            [&bench] {
                return PartsOf(*bench.window).calibrationTab->SequenceStep() ==
                       CalibrationStep::Idle;
            },
            10000));
        QCOMPARE(bench.Tab()->m_pushButtonCalSet->isChecked(), loaded);
        // A loaded file of four points puts 4.0 at byte 120 and leaves the Set button checked. A
        // missing one leaves the slot at zero and the button unchecked.
        QCOMPARE(ImageBytes::F32(bench.Image(), 120), loaded ? 4.0f : 0.0f);
    }

    // The get-set sequence ends by configuring the plugged logger with the calibration.
    void getSetSequenceConfiguresThePluggedLogger()
    {
        server.Serve("/bramo/calCert/TK7.ini", CalibrationFile("sensorId=S7", 3));
        FakeVolumes volumes;
        VxlBuilder file = LoggerFileBuilder(17, "TK7");
        const QString dataFile =
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(file.U8(8, 0x02).U16(6, 0xFFFF).Bytes()));
        QTemporaryDir home;
        std::unique_ptr<MainWindow> window = ReadPluggedLogger(home);
        PartsOf(*window).calibrationTab->Form()->m_pushButtonCalGetSetConf->click();
        QVERIFY(QTest::qWaitFor(
            [&window] {
                return PartsOf(*window).calibrationTab->SequenceStep() == CalibrationStep::Idle;
            },
            10000));
        // The data file is read from the volume itself, so these checks show that the sequence
        // configured the plugged logger and did not only change the image in memory.
        const QByteArray image = ReadWholeFile(dataFile);
        QCOMPARE(ImageBytes::F32(image, 120), 3.0f);
        QVERIFY(ImageBytes::U8(image, 119) & 0x80);
    }

    // Two loggers' calibration files asked for with the cloud action and answered at the same
    // moment, the window's timers running: each file reaches its own logger, the one the server
    // lacks is named. Repeated, in both orders.
    void cloudRepliesAnsweredTogetherReachTheirOwnLoggers_data()
    {
        QTest::addColumn<bool>("firstMissing");
        QTest::addColumn<bool>("secondReleasedFirst");
        // Six plain rounds alternate which stalled reply is released first. The last two rows make
        // the first logger's file a 404.
        for (int round = 1; round <= 6; ++round)
            QTest::addRow("round %d", round) << false << (round % 2 == 0);
        QTest::newRow("first missing") << true << false;
        QTest::newRow("first missing, answered last") << true << true;
    }
    void cloudRepliesAnsweredTogetherReachTheirOwnLoggers()
    {
        QFETCH(bool, firstMissing);
        QFETCH(bool, secondReleasedFirst);
        const QString first = "/bramo/calCert/TKA00006.ini";
        const QString second = "/bramo/calCert/TKB00006.ini";
        if (firstMissing)
            server.Serve(first, "<h1>404 Not Found</h1>", 404);
        else
            server.Serve(first, CoefficientFile("TKA00006", {1, 2, 3}));
        server.Serve(second, CoefficientFile("TKB00006", {7, 8, 9}));
        // Both requests are held by the server, so they are both in flight before either is
        // answered.
        server.Stall(first);
        server.Stall(second);
        // The guard releases both paths even when a check fails early, so no stall outlives the
        // test.
        const auto release = qScopeGuard([&] {
            server.Release(first);
            server.Release(second);
        });
        PluggedDesk desk(server);
        QVERIFY(desk.Plug("TakLcd", LoggerFile(17, "TKA00006"), "TKA00006"));
        QVERIFY(desk.Plug("TakLcdMu", LoggerFile(18, "TKB00006"), "TKB00006"));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // Each logger is picked by a click on its row before its cloud action, so each request
        // names its own logger.
        QVERIFY(ClickLoggerRow(*desk.window, "TKA00006"));
        desk.Trigger("m_actionGetCalibrationFromCloud");
        QVERIFY(ClickLoggerRow(*desk.window, "TKB00006"));
        desk.Trigger("m_actionGetCalibrationFromCloud");
        ReplyCounter replies(desk.app->downloader);
        server.Release(secondReleasedFirst ? second : first);
        server.Release(secondReleasedFirst ? first : second);
        QVERIFY(replies.WaitFor(2));
        // The dialogs may come after both replies are counted, so this compare retries. A missing
        // file shows no dialog.
        QTRY_COMPARE(answerer.texts.size(), firstMissing ? 1 : 2);
        QCOMPARE(TakCoefficients(desk.Image("TKA00006")),
                 firstMissing ? kNoCoefficients : QList<float>({1, 2, 3}));
        QCOMPARE(TakCoefficients(desk.Image("TKB00006")), QList<float>({7, 8, 9}));
        // The found file is told with a status message naming its logger. The missing one is told
        // with the 404 status, and no set message names it.
        QVERIFY(desk.Shown("Set Calibration to the logger: TKB00006"));
        QCOMPARE(desk.Shown("Set Calibration to the logger: TKA00006"), !firstMissing);
        QCOMPARE(
            desk.Shown(
                "Calibration file not found on the server: TakLcd TKA00006 (HTTP status 404)."),
            firstMissing);
    }

    // The certificate a TakLcdMu fetches by itself when it is read, and the same one asked for
    // with Get Calibration Dates while the first is out, are one request that does what both
    // asked: its dates reach the logger and the configuration tab (replacing a date edited there,
    // as the user's asks), told once, and no reply is told as dropped, whichever comes first. A
    // second logger's certificate asked for meanwhile reaches that logger.
    void certificateAskedTwiceIsToldOnce_data()
    {
        // Both sends for the own certificate reach the server; ReleaseOne answers the one at this
        // index first.
        QTest::addColumn<int>("first"); // the send answered first: 0 the logger's own, 1 the user's
        QTest::newRow("the logger's own reply first") << 0;
        QTest::newRow("Get Calibration Dates' reply first") << 1;
    }
    void certificateAskedTwiceIsToldOnce()
    {
        QFETCH(int, first);
        const QString own = "/bramo/calCert/CalCert_LMC00001_Latest.pdf";
        const QString other = "/bramo/calCert/CalCert_TKC00002_Latest.pdf";
        server.Serve(own, Certificate());
        server.Serve(other, OtherCertificate());
        server.Stall(own);
        server.Stall(other);
        const auto release = qScopeGuard([&] {
            server.Release(own);
            server.Release(other);
        });
        // Cleared so that the path counts below include only this test's requests.
        server.targets.clear();
        PluggedDesk desk(server);
        desk.app->settings.flagAutoUpgradeDisable = false;
        desk.app->settings.modeCalUpdateEnable = 0;
        // The dates are asked for TakMu TKC00002 while it is the logger shown. Plugging the
        // TakLcdMu then sends its own certificate request, because of the two settings above.
        QVERIFY(desk.Plug("TakMu", ReadyLoggerFile(16, "TKC00002"), "TKC00002"));
        desk.Trigger("m_actionGetCalibrationDates");
        QVERIFY(desk.Plug("TakLcdMu", ReadyLoggerFile(18, "LMC00001"), "LMC00001"));
        // A date the user edited: the dates asked for replace it, whichever reply answers.
        Ui_ConfigForm *form = ConfigOf(desk.window->Form());
        form->m_dateEditConfCalDate->setFocus();
        const QDate shown = form->m_dateEditConfCalDate->date();
        // Key_Up on the focused edit changes the shown calibration date, which the verify below
        // confirms. This is the user's edit that the arriving dates must replace.
        QTest::keyClick(form->m_dateEditConfCalDate, Qt::Key_Up);
        QVERIFY(form->m_dateEditConfCalDate->date() != shown);
        desk.Trigger("m_actionGetCalibrationDates");
        // The own path is asked twice, once as the logger is read and once by Get Calibration
        // Dates. The other path is asked once.
        QTRY_COMPARE(server.targets.filter(QUrl(server.BaseUrl() + own).path()).size(), 2);
        QTRY_COMPARE(server.targets.filter(QUrl(server.BaseUrl() + other).path()).size(), 1);

        ReplyCounter replies(desk.app->downloader);
        // Each wait releases exactly one more reply: first the chosen own send, then the rest of
        // own, then the other logger's certificate.
        server.ReleaseOne(own, first);
        QVERIFY(replies.WaitFor(1));
        server.Release(own);
        QVERIFY(replies.WaitFor(2));
        server.Release(other);
        QVERIFY(replies.WaitFor(3));

        for (const QList<QVariant> &message : desk.statuses)
            QVERIFY2(!message.value(0).toString().contains("dropped"),
                     qPrintable(message.value(0).toString()));
        // Once all replies are in, no certificate request is left open.
        QVERIFY(!desk.app->requests->IsOpen(CDownloader::Request::CalCertificate));
        QCOMPARE(form->m_dateEditConfCalDate->date(), QDate(2025, 6, 15));
        QCOMPARE(form->m_dateEditConfCalDue->date(), QDate(2026, 6, 15));
        // Showing TKC00002 again brings its own certificate's dates, not the TakLcdMu's.
        QVERIFY(ClickLoggerRow(*desk.window, "TKC00002"));
        QCOMPARE(form->m_dateEditConfCalDate->date(), QDate(2024, 2, 1));
        QCOMPARE(form->m_dateEditConfCalDue->date(), QDate(2025, 2, 1));
    }

    // A calibration asked for one logger and answered while another is shown goes into the
    // first one's image and ends its statement mark; the shown logger keeps its own mark, also
    // when it is configured.
    void replyForAnotherLoggerKeepsTheShownStatementMark()
    {
        const QString path = "/bramo/calCert/TKA00007.ini";
        server.Serve(path, CoefficientFile("TKA00007", {1, 2, 3}));
        server.Stall(path);
        const auto release = qScopeGuard([&] { server.Release(path); });
        PluggedDesk desk(server);
        VxlBuilder first = LoggerFileBuilder(17, "TKA00007");
        // Byte 118 is 0x21 in the first logger and 0xA1 in the second. The second one's is shown
        // through the statement checkbox.
        QVERIFY(desk.Plug("TakLcd", first.U8(118, 0x21).Bytes(), "TKA00007"));
        VxlBuilder second = LoggerFileBuilder(18, "TKB00007");
        // The 300 at byte 288 and the 0xA1 at 118 are part of the shown logger's state that
        // configuring must carry over.
        second.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300).U8(118, 0xA1);
        QVERIFY(desk.Plug("TakLcdMu", second.Bytes(), "TKB00007"));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QVERIFY(ClickLoggerRow(*desk.window, "TKA00007"));
        desk.Trigger("m_actionGetCalibrationFromCloud");
        QVERIFY(ClickLoggerRow(*desk.window, "TKB00007"));
        QCheckBox *mark = ConfigOf(desk.window->Form())->m_checkBoxConfStatementOfAccuracy;
        QVERIFY(mark->isChecked());
        ReplyCounter replies(desk.app->downloader);
        server.Release(path);
        QVERIFY(replies.WaitFor(1));
        // The reply goes to TKA00007 while TKB00007 is shown: the shown mark stays checked, the
        // coefficients land in TKA00007's image, and its byte 118 goes from 0x21 to 0x01.
        QVERIFY(mark->isChecked());
        QCOMPARE(TakCoefficients(desk.Image("TKA00007")), QList<float>({1, 2, 3}));
        QCOMPARE(int(ImageBytes::U8(desk.Image("TKA00007"), 118)), 0x01);

        desk.NoStartOrStopTime();
        QTest::mouseClick(ConfigOf(desk.window->Form())->m_pushButtonConfigureLogger,
                          Qt::LeftButton);
        // Configuring the shown logger writes its own 0xA1 back to the volume, not the other
        // logger's cleared mark.
        QCOMPARE(int(ImageBytes::U8(desk.VolumeFile("TakLcdMu"), 118)), 0xA1);
    }

    // The certificate that a dates update waits for configures its own logger, and only while
    // the window shows it; another logger's certificate, arriving first, configures nothing.
    void datesUpdateConfiguresOnlyItsOwnLogger_data()
    {
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("another logger shown") << false;
        QTest::newRow("shown again") << true;
    }
    void datesUpdateConfiguresOnlyItsOwnLogger()
    {
        QFETCH(bool, shownAgain);
        const QString own = "/bramo/calCert/CalCert_TKB00003_Latest.pdf";
        // The dates update posts to update.php before it asks for the certificate, so both are
        // served.
        server.Serve("/update.php", "OK");
        server.Serve(own, Certificate());
        server.Serve("/bramo/calCert/CalCert_TKC00003_Latest.pdf", OtherCertificate());
        server.Stall(own);
        const auto release = qScopeGuard([&] { server.Release(own); });
        PluggedDesk desk(server);
        desk.app->settings.flagAutoUpgradeDisable = false;
        desk.app->settings.modeCalUpdateEnable = 0;
        desk.app->settings.modeCalDateUpdateEnable = 1;
        QVERIFY(desk.Plug("TakLcd", ReadyLoggerFile(17, "TKB00003"), "TKB00003"));
        // The button is enabled only once the plugged logger has been read, hence the retry.
        QTRY_VERIFY(ConfigOf(desk.window->Form())->m_pushButtonCalDateUpdate->isEnabled());
        // A snapshot taken before any certificate arrives: what the logger must still hold when
        // nothing is configured.
        const QByteArray asPlugged = desk.VolumeFile("TakLcd");
        ConfigOf(desk.window->Form())->m_pushButtonCalDateUpdate->click();
        QTRY_VERIFY(desk.Shown("Calibration Certificate Dates updated:TKB00003"));
        QTRY_VERIFY(server.targets.contains(own));

        VxlBuilder other = LoggerFileBuilder(18, "TKC00003", {2100, 2110, 2120, 2130, 2140});
        other.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        ReplyCounter replies(desk.app->downloader);
        // Plugging TKC00003 fetches its own certificate, the first reply. The compare after it
        // shows that this reply configures neither logger.
        QVERIFY(desk.Plug("TakLcdMu", other.Bytes(), "TKC00003"));
        const QByteArray otherPlugged = desk.VolumeFile("TakLcdMu");
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(desk.VolumeFile("TakLcdMu"), otherPlugged);

        // In the shownAgain row the owning logger is picked again before its stalled certificate
        // is released.
        if (shownAgain)
            QVERIFY(ClickLoggerRow(*desk.window, "TKB00003"));
        desk.NoStartOrStopTime();
        server.Release(own);
        QVERIFY(replies.WaitFor(2));
        QCOMPARE(desk.VolumeFile("TakLcdMu"), otherPlugged);
        const QByteArray after = desk.VolumeFile("TakLcd");
        if (shownAgain) {
            // The certificate's 15/06/2025 and 15/06/2026 are written as day, month and year minus
            // 2000: 0x0f, 0x06, 0x19 and then 0x0f, 0x06, 0x1a.
            QCOMPARE(after.mid(153, 6), QByteArray::fromHex("0f06190f061a"));
        } else {
            QCOMPARE(after, asPlugged);
            // When another logger is shown, the volume stays as plugged and the status bar says
            // why.
            QVERIFY(desk.Shown("TakLcd TKB00003 is not the logger shown: nothing was configured."));
        }
    }

    // While the calibration tab's get, set and configure waits for its logger's file, another
    // logger's reply of each kind arrives: its logger gets its own calibration, or nothing when
    // the server has none for it.
    void getSetSequenceTakesOnlyItsOwnReply_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("ownFound");
        for (const QString other :
             {"calibration file", "not found", "certificate", "coefficients"}) {
            QTest::newRow(qPrintable(other + ", own found")) << other << true;
            QTest::newRow(qPrintable(other + ", own missing")) << other << false;
        }
    }
    void getSetSequenceTakesOnlyItsOwnReply()
    {
        QFETCH(QString, other);
        QFETCH(bool, ownFound);
        const QString own = "/bramo/calCert/TKA00005.ini";
        server.Serve(own,
                     ownFound ? CoefficientFile("TKA00005", {1, 2, 3})
                              : QByteArray("<h1>404 Not Found</h1>"),
                     ownFound ? 200 : 404);
        server.Serve("/bramo/calCert/TMB00005.ini", CoefficientFile("TMB00005", {7, 8, 9}));
        server.Serve("/bramo/calCert/CalCert_TKC00005_Latest.pdf", OtherCertificate());
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2026\ncalNbPoint=2\ncalCoeff0=4\ncalCoeff1=5\n");
        // The own file is stalled so that the sequence is still waiting when the other reply
        // arrives.
        server.Stall(own);
        const auto release = qScopeGuard([&] { server.Release(own); });
        PluggedDesk desk(server);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QVERIFY(desk.Plug("TakLcd", ReadyLoggerFile(17, "TKA00005"), "TKA00005"));
        const QByteArray asPlugged = desk.VolumeFile("TakLcd");
        PartsOf(*desk.window).calibrationTab->Form()->m_pushButtonCalGetSetConf->click();
        QTRY_VERIFY(server.targets.contains(own));

        ReplyCounter replies(desk.app->downloader);
        if (other == "calibration file" || other == "not found") {
            const QByteArray serial = other == "not found" ? "TMN00005" : "TMB00005";
            QVERIFY(desk.Plug("TakMu", ReadyLoggerFile(16, serial), serial));
            QVERIFY(ClickLoggerRow(*desk.window, serial));
            desk.Trigger("m_actionGetCalibrationFromCloud");
        } else if (other == "certificate") {
            desk.app->settings.flagAutoUpgradeDisable = false;
            desk.app->settings.modeCalUpdateEnable = 0;
            QVERIFY(desk.Plug("TakLcdMu", ReadyLoggerFile(18, "TKC00005"), "TKC00005"));
        } else {
            VxlBuilder oTub = LoggerFileBuilder(33, "OT000005");
            // The two words at 128 and 132 name the coefficient file 0000ABCD12345678.ini served
            // above.
            oTub.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678);
            QVERIFY(desk.Plug("oTub", oTub.Bytes(), "OT000005"));
        }
        QVERIFY(replies.WaitFor(1));
        // The other reply leaves the sequence waiting for its own file.
        QCOMPARE(PartsOf(*desk.window).calibrationTab->SequenceStep(), CalibrationStep::Awaiting);

        // The owning logger is shown again, and the tab is set to write no start or stop time,
        // before its file is released, so the sequence can end by configuring it.
        QVERIFY(ClickLoggerRow(*desk.window, "TKA00005"));
        desk.NoStartOrStopTime();
        server.Release(own);
        QVERIFY(replies.WaitFor(2));
        QTRY_COMPARE(PartsOf(*desk.window).calibrationTab->SequenceStep(), CalibrationStep::Idle);
        const QByteArray after = desk.VolumeFile("TakLcd");
        // A found file's three coefficients reach the volume. A 404 leaves the plugged file byte
        // for byte as it was.
        if (ownFound)
            QCOMPARE(TakCoefficients(after), QList<float>({1, 2, 3}));
        else
            QCOMPARE(after, asPlugged);
    }

    // A value a reply writes as a serialised object is not decoded: the reply is refused and
    // the logger keeps its calibration.
    void serialisedValuesInAReplyAreNotTaken_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A double, 0.5, as QDataStream writes it behind its type number 6.
        QTest::newRow("serialised number")
            << QByteArray("calCoeff0=@Variant(\\0\\0\\0\\x6?\\xe0\\0\\0\\0\\0\\0\\0)");
        // A list (type number 9) claiming 2^31 - 1 entries.
        QTest::newRow("serialised list")
            << QByteArray("calCoeff0=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
    }
    void serialisedValuesInAReplyAreNotTaken()
    {
        QFETCH(QByteArray, line);
        // Only calCoeff0 carries the serialised value. The other lines are plain, so a refusal can
        // only come from that line.
        server.Serve("/bramo/calCert/TK13.ini", "[Settings]\r\nsensorId=S13\r\ncalNbPoint=3\r\n" +
                                                    line + "\r\ncalCoeff1=2\r\ncalCoeff2=3\r\n");
        CalibrationBench bench(server, 17, "TK13");
        const QByteArray image = bench.Image();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        ReplyCounter replies(bench.app->downloader);
        bench.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        QVERIFY(replies.WaitFor(1));
        // The whole reply is refused: the image is unchanged and no dialog appears.
        QCOMPARE(bench.Image(), image);
        QVERIFY(answerer.texts.isEmpty());
    }

    void certificateCountdownAsksForTheLatestCertificate()
    {
        // The slash in the serial LM/1 is turned into an underscore in the certificate path.
        CalibrationBench bench(server, 18, "LM/1");
        PartsOf(*bench.window)
            .calibrationActs->CountDatesUpdate(RecordKey::Of(*bench.app->CurrentRecord()), 2);
        bench.window->Timer1s();
        QVERIFY(server.targets.isEmpty() || !server.targets.last().contains("CalCert_"));
        ReplyCounter replies(bench.app->downloader);
        bench.window->Timer1s();
        // The request is open for the logger's current record key while its reply is awaited.
        QVERIFY(bench.app->requests->IsOpen(CDownloader::Request::CalCertificate,
                                            RecordKey::Of(bench.app->loggers[0])));
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/CalCert_LM_1_Latest.pdf"));
    }

    // The latest certificate's dates go to the configuration tab; after a dates update they are
    // configured into the logger (image bytes 153..158: day, month, year - 2000, twice). A reply
    // without two readable dates, the due one later, changes nothing and says so.
    void certificateDatesReachTheLogger_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<QByteArray>("dates");
        const QByteArray june = QByteArray::fromHex("0f06190f061a");
        // The first two rows use one certificate, only showing its dates or also configuring them.
        // The rest configure, and the failing ones are rejected.
        QTest::newRow("dates shown") << Certificate() << false << june;
        QTest::newRow("dates configured") << Certificate() << true << june;
        QTest::newRow("single digits")
            << QByteArray("(5-6-2025)(5-6-2026)") << true << QByteArray::fromHex("05061905061a");
        QTest::newRow("one date") << QByteArray("(15-06-2025)") << true << QByteArray();
        // A day that does not exist, a due date before the calibration date, a single date and
        // text without dates all fail the same way.
        QTest::newRow("invalid day")
            << QByteArray("(31-02-2025) (15-06-2026)") << true << QByteArray();
        QTest::newRow("due before")
            << QByteArray("(15-06-2026) (15-06-2025)") << true << QByteArray();
        QTest::newRow("garbage") << QByteArray("<html>404</html>") << true << QByteArray();
    }
    void certificateDatesReachTheLogger()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, configure);
        QFETCH(QByteArray, dates);
        server.Serve("/bramo/calCert/CalCert_TK8_Latest.pdf", reply);
        FakeVolumes volumes;
        const QString dataFile =
            volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(ReadyLoggerFile(18, "TK8")));
        QTemporaryDir home;
        std::unique_ptr<MainWindow> window = ReadPluggedLogger(home);
        Ui_MainWindow *ui = window->Form();
        const QDate shownDate = ConfigOf(ui)->m_dateEditConfCalDate->date();
        const QByteArray before = ReadWholeFile(dataFile);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        ReplyCounter replies(PartsOf(*window).mainApp->downloader);
        // ConfigureAfterDates also writes the dates to the logger. Empty follow-ups only show them
        // in the configuration tab.
        PartsOf(*window).mainApp->RequestCalCertificate(
            *PartsOf(*window).mainApp->CurrentRecord(),
            configure ? ServerRequests::ConfigureAfterDates : ServerRequests::FollowUps());
        QVERIFY(replies.WaitFor(1));
        const QByteArray after = ReadWholeFile(dataFile);
        if (dates.isEmpty()) {
            // An unreadable reply shows this single dialog, and it leaves both the tab's date and
            // the data file as they were.
            QCOMPARE(answerer.texts,
                     QStringList{
                         "The calibration dates of TakLcdMu TK8 from the server cannot be read."});
            QCOMPARE(ConfigOf(ui)->m_dateEditConfCalDate->date(), shownDate);
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(answerer.texts.isEmpty());
        const auto date = [&dates](int at) {
            // Reads one day, month and year-offset triple of the expected bytes: at 0 the
            // calibration date, at 3 the due date.
            return QDate(2000 + dates.at(at + 2), dates.at(at + 1), dates.at(at));
        };
        QCOMPARE(ConfigOf(ui)->m_dateEditConfCalDate->date(), date(0));
        QCOMPARE(ConfigOf(ui)->m_dateEditConfCalDue->date(), date(3));
        if (configure)
            QCOMPARE(after.mid(153, 6), dates);
        else
            QCOMPARE(after, before);
    }

    // The coefficients downloaded for a plugged oTub go into its image with the file's point
    // count and dates, and its next configuration writes them; plugged again, it asks nothing.
    void oTubCoefficientsReachTheLoggerOnce()
    {
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2040\ncalNbPoint=2\ncalCoeff0=0.5\ncalCoeff1=1.25\n");
        FakeVolumes volumes;
        VxlBuilder file = LoggerFileBuilder(33, "OT000001");
        file.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300);
        file.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678);
        const QString dataFile = volumes.Plug("oTub", "LOG.VXL", OnVolume(file.Bytes()));
        // The volume gets a SYSTEM folder next to its data file before it is read.
        QVERIFY(QDir().mkpath(volumes.Root("oTub") + "SYSTEM"));
        QTemporaryDir home;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        std::unique_ptr<MainWindow> window = StartWithServer(server);
        CMainApp *app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        app->settings.HomePath = home.path();
        ReplyCounter replies(app->downloader);
        // This one poll tick reads the oTub and fetches its coefficients, whose arrival shows a
        // dialog with the due date.
        app->Timer1Sec();
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains("The due calibration date is: 15/06/2040"));
        window->Timer();
        Ui_MainWindow *ui = window->Form();
        ConfigOf(ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(ui)->m_checkBoxConfStopTime->setChecked(false);
        QVERIFY(ConfigOf(ui)->m_pushButtonConfigureLogger->isEnabled());
        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        const QByteArray image = ReadWholeFile(dataFile);
        // Byte 120 takes the file's point count of 2. The dates follow at 121 to 126, as day,
        // month and year minus 2000: 15/06/2025 and 15/06/2040 (0x28).
        QCOMPARE(int(quint8(image.at(120))), 2);
        QVERIFY(quint8(image.at(119)) & 0x80);
        QCOMPARE(image.mid(121, 6), QByteArray::fromHex("0f06190f0628"));
        // The two coefficients go in as floats at 136 and 140, in file order.
        QCOMPARE(ImageBytes::F32(image, 136), 0.5f);
        QCOMPARE(ImageBytes::F32(image, 140), 1.25f);

        // Renaming the volume root makes the logger disappear for one tick, and renaming it back
        // plugs it again.
        QVERIFY(QDir().rename(volumes.Root("oTub"), volumes.Path() + "/away"));
        app->Timer1Sec();
        QVERIFY(app->loggers.isEmpty());
        QVERIFY(QDir().rename(volumes.Path() + "/away", volumes.Root("oTub")));
        const int asked = server.targets.size();
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(!HasRequestInFlight(*app));
        // Plugged again, the logger is read without a new request or a new dialog.
        QCOMPARE(server.targets.size(), asked);
        QCOMPARE(answerer.texts.size(), 1);
    }
};

TALVERIN_TEST(CalibrationServerTest)
#include "CalibrationServerTest.moc"
