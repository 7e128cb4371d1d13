/*
 * Drives CProduction's state machine through whole production runs on a Line: a fake logger volume
 * is plugged, each Tick calls the production and window timers, and the test HTTP server answers
 * the calibration file and certificate requests. A run that resets the logger waits at state 910
 * until the volume is unplugged and at 920 until it is plugged back, and it ends at state 0. The
 * tests then read the logger's image, CMD.TXT, the status label, the message boxes DialogAnswerer
 * caught and the production log's rows. Failure lists the steps that the failing-case table breaks
 * one at a time, and tables whose rows share one window keep it in sharedLine.
 */
#include "ProductionLine.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "app/LanguageSetting.h"
#include "dialogs/CFirmware.h"
#include "loggers/ImageBytes.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "production/TemplateTab.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <functional>

using namespace ProductionOption;

namespace {

// Where the chain of a failing case goes wrong.
enum Failure
{
    // Numbering starts at 1, and each value, padded to four digits, ends the logger serial in
    // failingStepEndsInError: CalibrationTimesOut (10) gives LSF30010. Inserting a value renumbers
    // the serials of all that follow.
    WrongVersion = 1,
    NoSerial,
    SensorOutOfLimits,
    SensorSilent,
    ClockWrong,
    TemplateUnreadable,
    TemplateOfOtherFamily,
    CalibrationMissing,
    CalibrationSilent,
    CalibrationTimesOut,
    ConfigurationFails,
    ResetIgnored,
    NeverRestarts,
    OtherConfiguration,
    OtherReport,
    TurnOffFails,
    LogUnwritable,
    SerialsUsedUp,
    CalibrationForbidden,
    CalibrationNotHttp,
    CalibrationBrokenOff,
    CalibrationClosed,
    CertificateForbidden,
    CertificateWithoutDates,
    CalibrationLoggerRenamed,
};

} // namespace

class ProductionSequencerTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;
    // The line the rows of one table share, and which table it is.
    std::unique_ptr<Line> sharedLine;
    // rows.LaterRow() is false on a table's first row, where
    // checkTimeReadsTheClockOnEveryVolumeLabel builds the shared line afresh.
    TableRows rows;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    // The shared line holds a reference to server, so it is dropped here once the last table using
    // it has run.
    void cleanupTestCase() { sharedLine.reset(); }

    // nextSerial is the production serial after the run, one past the LSG30041 or LMG30041 that
    // the Line starts from.
    void wholeChainConfiguresLogsAndMovesTheSerialOn_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("nextSerial");
        QTest::newRow("TakLcd") << 17 << false << "Done...T=21.5 Double Check: OK"
                                << "LSG30042";
        QTest::newRow("TakLcdMu") << 18 << false << "Done...T=21.5 H=45 Double Check: OK"
                                  << "LMG30042";
        QTest::newRow("TakLcd saved at download") << 17 << true << "Done...T=21.5 Double Check: OK"
                                                  << "LSG30042";
    }
    void wholeChainConfiguresLogsAndMovesTheSerialOn()
    {
        QFETCH(int, model);
        QFETCH(bool, autoSave);
        QFETCH(QString, result);
        QFETCH(QString, nextSerial);
        Line line(server, quint16(model));
        // The autoSave row sets 0x02 in automtion and expects the same outcome as the row without
        // it.
        line.app->settings.automtion = autoSave ? 0x02 : 0;
        // Added to kChainOptions, which already saves the VXL and the logger PDF.
        line.app->settings.prodStatus |=
            (1 << SaveTxt) | (1 << SaveCsv) | (1 << SavePdf) | (1 << SaveJpg);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.RunChain();

        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(line.Status(), result);
        const QString serial = model == 17 ? "LSG30041" : "LMG30041";
        const QByteArray image = line.Image();
        // The production serial is written at 181 and the template's description at 198; the U32
        // at 12 is the 300 that the template set.
        QCOMPARE(ImageBytes::Text(image, 181, 17), serial);
        QCOMPARE(ImageBytes::Text(image, 198, 17), QString("Cold room"));
        QCOMPARE(ImageBytes::U32(image, 12), 300u);
        // Coefficients from CalibrationFile: calCoeff2 at 120 and calCoeff0 at 128.
        QCOMPARE(ImageBytes::F32(image, 120), -0.75f);
        QCOMPARE(ImageBytes::F32(image, 128), 0.5f);
        QVERIFY(ImageBytes::U8(image, 119) & 0x80);
        // The certificate's dates: day, month and year - 2000 of calibration and due date.
        QCOMPARE(image.mid(153, 6), QByteArray::fromHex("0f06190f061a"));
        // CMD.TXT ends holding the chain's last command, no longer the sensor reply it held when
        // plugged.
        QCOMPARE(ReadWholeFile(line.volumes.Root(line.label) + "CMD.TXT"), QByteArray(".04\r\n"));
        // Both files are asked for under the serial the logger was plugged with, not under the
        // production serial.
        QVERIFY(server.targets.contains("/bramo/calCert/" + line.loggerSerial + ".ini"));
        QVERIFY(
            server.targets.contains("/bramo/calCert/CalCert_" + line.loggerSerial + "_Latest.pdf"));

        // One row under the new serial, whose Results field equals the status text.
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(2), serial);
        QCOMPARE(rows.at(0).value(11), result);
        QCOMPARE(rows.at(0).value(12), QString("YES"));
        QCOMPARE(line.app->settings.prodSerial, nextSerial);
        // The next serial is also stored under a key ending in the family's serial beginning.
        QCOMPARE(
            TestSupport::StoredSetting(model == 17 ? "latestProdSerialLS" : "latestProdSerialLM")
                .toString(),
            nextSerial);
        // Five files start with the new serial: the four saved formats and the logger's PDF marked
        // _logger_. The data report carries the old serial instead.
        const QStringList saved = QDir(line.folder.path()).entryList({serial + "_*"}, QDir::Files);
        QCOMPARE(saved.size(), 5);
        for (const char *extension : {"vxl", "txt", "csv", "jpg"})
            QCOMPARE(saved
                         .filter(QRegularExpression("^" + serial + "_\\d{8}_\\d{6}\\." + extension +
                                                    "$"))
                         .size(),
                     1);
        QVERIFY(saved.filter(QRegularExpression("_logger_\\d{8}_\\d{6}\\.pdf$")).size() == 1);
        // The data report names itself by the logger's serial when it was saved.
        QCOMPARE(QDir(line.folder.path()).entryList({line.loggerSerial + "_*.pdf"}).size(), 1);
        // QDir::home() is the real home, not the HomePath that the Line sets, and no temp.pdf may
        // be left there.
        QVERIFY(!QFile::exists(QDir::home().filePath("temp.pdf")));
    }

    // A logger of factory serial (its last six figures zeros) takes the template's serial as Load
    // Template gives it: the chain keeps the logger in hand under that serial, writes the
    // production serial to it and ends in one "YES" row.
    void factorySerialLoggerKeepsItsChain()
    {
        Line line(server, 18, "00000000");
        Set(line.app->settings.prodStatus, GetCalibration, false);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.RunChain();

        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(line.Status(), QString("Done...T=21.5 H=45 Double Check: OK"));
        // The image carries the production serial although the logger was plugged under the
        // factory one.
        QCOMPARE(ImageBytes::Text(line.Image(), 181, 17), QString("LMG30041"));
        QCOMPARE(ImageBytes::Text(line.Image(), 198, 17), QString("Cold room"));
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(12), QString("YES"));
    }

    void humidityIsCheckedOnlyWhenRecorded_data()
    {
        // layout is written at offset 11 of the logger file; going by the row names, 0x04 records
        // humidity and 0x01 temperature only.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("humidity recorded") << 0x04 << QStringList{"Humidity ERROR = 45%"};
        QTest::newRow("temperature only") << 0x01 << QStringList();
    }
    void humidityIsCheckedOnlyWhenRecorded()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, boxes);
        Line line(server, 18);
        // A maximum of 44.9 puts the sensor reply's 45% out of limits.
        line.app->settings.prodHumMax = "44.9";
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.Plug(QDateTime::currentDateTimeUtc(), quint8(layout));
        // Stops at state 0 or at 720, whichever the chain reaches first.
        QVERIFY(line.Run([&line] { return QList<int>{0, 720}.contains(line.production->state); }));
        // A box appears only when humidity is recorded, yet the 45% reading is kept either way.
        QCOMPARE(answerer.texts, boxes);
        QCOMPARE(line.production->lastHumidity, 45.0);
    }

    void stopCommandIsFollowedByFourSeconds()
    {
        Line line(server, 17);
        // The stop step: state 110 writes .2000 to CMD.TXT and shows the production device name
        // TakLcdSu that the Line set.
        Set(line.app->settings.prodStatus, StopLogger, true);
        line.Plug();
        QVERIFY(line.RunTo(110));
        QCOMPARE(line.Status(), QString("Stop TakLcdSu..."));
        QCOMPARE(ReadWholeFile(line.volumes.Root(line.label) + "CMD.TXT"), QByteArray(".2000\r\n"));
        // Each Tick calls the production timer once; the wait after the stop command lasts exactly
        // 40 of them before state 200.
        int ticks = 0;
        while (line.production->state == 110 && ticks < 100) {
            line.Tick();
            ++ticks;
        }
        QCOMPARE(ticks, 40);
        QCOMPARE(line.production->state, 200);
    }

    // A logger that leaves the chain before its end still gets its one row, marked as an error.
    void loggerLeavingTheChainGetsAnErrorRow_data()
    {
        // reason is how both the row's Results field and the status end.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unplugged") << "unplug"
                                   << "Logger removed at Save TXT";
        QTest::newRow("production stopped") << "stop"
                                            << "Production stopped";
    }
    void loggerLeavingTheChainGetsAnErrorRow()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        Line line(server, 17);
        line.Plug();
        // State 300 is the step the unplugged row's reason names, Save TXT.
        QVERIFY(line.RunTo(300));
        // Clearing StressTestEnable while a logger is in hand stops production, the second way
        // out.
        if (how == "unplug")
            line.Unplug();
        else
            Set(line.app->settings.prodStatus, StressTestEnable, false);
        // One tick is enough for the row to be written and the state to return to 0.
        line.Tick();
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(1), QString("TakLcd"));
        QCOMPARE(rows.first().value(2), line.loggerSerial);
        QVERIFY2(rows.first().value(11).endsWith(reason), qPrintable(rows.first().value(11)));
        QCOMPARE(rows.first().value(12), QString("ERROR"));
        QVERIFY2(line.Status().contains(reason), qPrintable(line.Status()));
        QCOMPARE(line.production->state, 0);
        // Further ticks neither write a second row nor overwrite the status.
        for (int tick = 0; tick < 3; ++tick)
            line.Tick();
        QVERIFY2(line.Status().contains(reason), qPrintable(line.Status()));
        QCOMPARE(line.LogRows().size(), 1);
    }

    void barcodeSerialIsAwaitedAndUsedOnce()
    {
        Line line(server, 17);
        // With BarcodeReader on, plugging empties prodSerial and waits at state 2 for a typed
        // serial.
        Set(line.app->settings.prodStatus, BarcodeReader, true);
        line.Plug();
        QCOMPARE(line.Status(), QString("Wait for Barcode Serial #"));
        QVERIFY(line.app->settings.prodSerial.isEmpty());
        // Seven and nine characters are refused, and the state stays 2.
        for (const char *typed : {"LSG3004", "LSG300411"}) {
            line.app->settings.prodSerial = typed;
            line.Tick();
            QCOMPARE(line.production->state, 2);
        }
        // The eight-character serial moves the chain on to state 10.
        line.app->settings.prodSerial = "LSG30041";
        line.Tick();
        QCOMPARE(line.production->state, 10);
        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        QCOMPARE(ImageBytes::Text(line.Image(), 181, 17), QString("LSG30041"));
        QCOMPARE(line.LogRows().value(0).value(12), QString("YES"));
        // The typed serial is used once: it is emptied after the run instead of moving on to the
        // next one.
        QVERIFY(line.app->settings.prodSerial.isEmpty());
    }

    // A selected template button configures every logger of its family and is applied again
    // once the finished logger is unplugged.
    void templateButtonConfiguresTheLoggerOfItsFamily()
    {
        Line line(server, 17);
        SettingsRecord &settings = line.app->settings;
        // Button 4 points at the Line's template; UpdateTemplateButtons applies it, setting the
        // device name and the options checked below.
        settings.templateButtons[4] = {1, "Cold room", QString(), settings.prodTemplate};
        PartsOf(*line.window).templateTab->UpdateTemplateButtons(4);
        QCOMPARE(settings.prodDeviceName, QString("TakLcd"));
        QCOMPARE(settings.prodStatus & ~kUnavailable, (1 << StressTestEnable) | (1 << Configure) |
                                                          (1 << GetCalibration) | (1 << CheckTime));
        // With calibration and the clock check off, neither step runs.
        Set(settings.prodStatus, GetCalibration, false);
        Set(settings.prodStatus, CheckTime, false);
        line.Plug();
        // Under the button's options this run stops at state 1010, showing "Done...".
        QVERIFY(line.RunTo(1010));
        QCOMPARE(ImageBytes::Text(line.Image(), 198, 17), QString("Cold room"));
        QCOMPARE(line.Status(), QString("Done..."));
        // The template button's device name is outside the log's names: the row still names
        // the logger.
        const QStringList row = line.LogRows().value(0);
        // The row keeps the plugged serial, since no serial step ran, and the firmware as plain
        // 1.20.
        QCOMPARE(row.mid(1, 5), (QStringList{"TakLcd", line.loggerSerial, "Cold room", "1.20",
                                             settings.prodTemplate}));
        // SaveVxl is off under the button, so nothing is saved.
        QVERIFY(QDir(line.folder.path()).entryList({"LSG*"}, QDir::Files).isEmpty());
        // Changes made by hand are undone when the unplug applies button 4 again: SaveVxl is
        // cleared and the device name returns to TakLcd.
        Set(settings.prodStatus, SaveVxl, true);
        settings.prodDeviceName = "TakLcdSu";
        line.Unplug();
        QVERIFY(line.RunTo(0));
        QCOMPARE(line.app->currentTemplateButton, 4);
        QVERIFY(!IsSet(settings.prodStatus, SaveVxl));
        QCOMPARE(settings.prodDeviceName, QString("TakLcd"));
    }

    // Every failing step ends its logger in one "ERROR" and names what happened, the same on
    // the tab, on the status bar's progress bar and in the log's Results column (its commas as
    // blanks). (A failed calibration read "ERROR... ERROR: Calibration file could not be
    // downloaded... (no answer)" although the server had answered: its reply was dropped since
    // the logger was renamed.) status: the tab's text, or how it begins; %1 the logger's serial.
    void failingStepEndsInError_data()
    {
        QTest::addColumn<int>("failure");
        // box is how the one expected message box begins, empty for none; success is the log row's
        // last field, empty where no row is written.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("success");
        QTest::newRow("wrong firmware version") << int(WrongVersion) << ""
                                                << "Firmware version: ERROR "
                                                << "ERROR";
        QTest::newRow("no serial number left") << int(NoSerial) << ""
                                               << "ERROR...T=n/a Save VXL"
                                               << "ERROR";
        QTest::newRow("sensor out of limits")
            << int(SensorOutOfLimits) << "Temperature ERROR = 21.5°C"
            << "ERROR...T=21.5 Read Sensor"
            << "ERROR";
        QTest::newRow("sensor silent") << int(SensorSilent) << "Temperature ERROR = n/a°C"
                                       << "ERROR...T=n/a Read Sensor"
                                       << "ERROR";
        QTest::newRow("logger clock wrong") << int(ClockWrong) << "Logger's Date and Time="
                                            << "ERROR...T=21.5 Check Time ("
                                            << "ERROR";
        QTest::newRow("template unreadable") << int(TemplateUnreadable) << ""
                                             << "ERROR...T=21.5 Load Template"
                                             << "ERROR";
        QTest::newRow("template of another family")
            << int(TemplateOfOtherFamily) << "Logger Type Error. Template=TakLcdMu"
            << "ERROR...T=21.5 Logger Type Error. Template=TakLcdMu Logger=TakLcd %1"
            << "ERROR";
        QTest::newRow("calibration not on the server")
            << int(CalibrationMissing) << ""
            << "ERROR...T=21.5 Get Calibration (not found: HTTP status 404)"
            << "ERROR";
        QTest::newRow("calibration server times out")
            << int(CalibrationTimesOut) << ""
            << "ERROR...T=21.5 Get Calibration (no answer)"
            << "ERROR";
        // Each answer of the server is named for what it is.
        QTest::newRow("calibration file forbidden")
            << int(CalibrationForbidden) << ""
            << "ERROR...T=21.5 Get Calibration (HTTP status 403)"
            << "ERROR";
        QTest::newRow("calibration answer no HTTP")
            << int(CalibrationNotHttp) << ""
            << "ERROR...T=21.5 Get Calibration (no HTTP reply)"
            << "ERROR";
        QTest::newRow("calibration reply broken off")
            << int(CalibrationBrokenOff) << ""
            << "ERROR...T=21.5 Get Calibration (reply broken off)"
            << "ERROR";
        QTest::newRow("calibration connection closed unanswered")
            << int(CalibrationClosed) << ""
            << "ERROR...T=21.5 Get Calibration (no answer)"
            << "ERROR";
        // The reply came, and was dropped: the logger was renamed while it was awaited (the
        // production serial the chain gave it, finished in the configuration tab).
        QTest::newRow("calibration reply dropped, logger renamed")
            << int(CalibrationLoggerRenamed) << ""
            << "ERROR...T=21.5 Get Calibration (the logger was renamed LSG30041 since it was "
               "asked for; its reply is dropped)"
            << "ERROR";
        // A certificate whose dates did not come is configured all the same, and ends in ERROR
        // naming why, without a box.
        QTest::newRow("certificate forbidden")
            << int(CertificateForbidden) << ""
            << "ERROR...T=21.5 Double Check: OK Get Calibration Dates (HTTP status 403)"
            << "ERROR";
        QTest::newRow("certificate without dates")
            << int(CertificateWithoutDates) << ""
            << "ERROR...T=21.5 Double Check: OK Get Calibration Dates (HTTP status 200, not what "
               "was asked for)"
            << "ERROR";
        QTest::newRow("calibration server silent") << int(CalibrationSilent) << ""
                                                   << "ERROR...T=21.5 Get Calibration (time-out)"
                                                   << "ERROR";
        QTest::newRow("configuration not written") << int(ConfigurationFails) << ""
                                                   << "ERROR...T=21.5 Configure Logger"
                                                   << "ERROR";
        QTest::newRow("logger ignores the reset") << int(ResetIgnored) << ""
                                                  << "ERROR...T=21.5 Reset Logger (time-out)"
                                                  << "ERROR";
        QTest::newRow("logger never restarts") << int(NeverRestarts) << ""
                                               << "ERROR...T=21.5 Double Check (no restart in time)"
                                               << "ERROR";
        QTest::newRow("restarted with another configuration")
            << int(OtherConfiguration) << "Double Check (VXL) ERROR"
            << "ERROR...T=21.5 Double Check (VXL)"
            << "ERROR";
        QTest::newRow("restarted with another report")
            << int(OtherReport) << "Double Check (PDF) ERROR"
            << "ERROR...T=21.5 Double Check (PDF)"
            << "ERROR";
        QTest::newRow("turn-off command not written")
            << int(TurnOffFails) << ""
            << "ERROR...T=21.5 Double Check: OK Turn OFF Logger"
            << "ERROR";
        QTest::newRow("production log not written")
            << int(LogUnwritable) << ""
            << "Production log: ERROR, TakLcd %1 was not configured. "
            << "";
        QTest::newRow("month's serials used up")
            << int(SerialsUsedUp) << ""
            << "Done...T=21.5 Double Check: OK Serial Number ERROR: no serial number is left for "
               "this month."
            << "YES";
    }
    void failingStepEndsInError()
    {
        QFETCH(int, failure);
        QFETCH(QString, box);
        QFETCH(QString, status);
        QFETCH(QString, success);
        // Each row's own serial gives it calibration and certificate paths of its own, so one
        // row's served answers and stalls do not reach another; failure 8 gives LSF30008.
        Line line(server, 17, QString("LSF3%1").arg(failure, 4, 10, QChar('0')));
        SettingsRecord &settings = line.app->settings;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // The same paths the Line's constructor already served, overridden below for each failure.
        const QString calibrationPath = "/bramo/calCert/" + line.loggerSerial + ".ini";
        const QString certificatePath =
            "/bramo/calCert/CalCert_" + line.loggerSerial + "_Latest.pdf";
        switch (failure) {
        case WrongVersion:
            // The logger reports 1.20.
            settings.prodVersion = "1.21";
            break;
        case NoSerial:
            settings.prodSerial.clear();
            break;
        case SensorOutOfLimits:
            // Below the 21.5 that the sensor reply reads.
            settings.prodTempMax = "21.4";
            break;
        case TemplateUnreadable:
            // Cut to 100 bytes.
            QVERIFY(QFile::resize(settings.prodTemplate, 100));
            break;
        case TemplateOfOtherFamily:
            // A model 18 template against the model 17 logger.
            QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(settings.prodTemplate));
            break;
        case CalibrationMissing:
            server.Serve(calibrationPath, "", 404);
            break;
        case CalibrationSilent:
            // With the downloader's timeout left as it is the expected status is "time-out"; with
            // the 300 set below it is "no answer".
            server.Stall(calibrationPath);
            break;
        case CalibrationTimesOut:
            server.Stall(calibrationPath);
            line.app->downloader->SetTimeout(300);
            break;
        case LogUnwritable:
            // A folder at the log's path keeps the log from being written.
            QVERIFY(QDir().mkpath(CProduction::LogPath(settings, QDate::currentDate())));
            break;
        case SerialsUsedUp:
            // No serial follows this one, so the run ends YES with prodSerial emptied.
            settings.prodSerial = "LSG39999";
            break;
        case CalibrationForbidden:
            server.Serve(calibrationPath, "Forbidden", 403);
            break;
        case CalibrationNotHttp:
            // A body with no status line.
            server.ServeRaw(calibrationPath, "[Settings]\nsensorId=LSF3\n");
            break;
        case CalibrationBrokenOff:
            // Promises 100 bytes but sends fewer.
            server.ServeRaw(calibrationPath, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"
                                             "[Settings]\n");
            break;
        case CalibrationClosed:
            // Nothing is sent before the connection closes.
            server.ServeRaw(calibrationPath, QByteArray());
            break;
        case CertificateForbidden:
            server.Serve(certificatePath, "Forbidden", 403);
            break;
        case CertificateWithoutDates:
            // A PDF from which no dates can be read.
            server.Serve(certificatePath, "%PDF-1.4\n");
            break;
        case CalibrationLoggerRenamed:
            server.Stall(calibrationPath);
            break;
        }
        // Runs on every return, a failed QVERIFY's included, so a stalled request is not left held
        // for later rows.
        const auto release = qScopeGuard([&] { server.Release(calibrationPath); });
        // ClockWrong plugs a logger 600 s behind.
        line.Plug(QDateTime::currentDateTimeUtc().addSecs(failure == ClockWrong ? -600 : 0));
        // Kept to check below that failures before configuration leave the data file as it was.
        const QByteArray before = ReadWholeFile(line.dataFile);
        // An empty reply gives no reading, which shows as T=n/a.
        if (failure == SensorSilent)
            line.ChangeFile("CMD.TXT", [](QByteArray &bytes) { bytes.clear(); });
        // A read-only data file makes writing the configuration fail.
        if (failure == ConfigurationFails)
            QVERIFY(QFile::setPermissions(line.dataFile, QFile::ReadOwner));
        // server.Stall, unlike Line::Stall, does not add the path to line.stalled, so awaiting
        // replies would wait out qWaitFor's 10 s on every tick for the held request.
        const bool awaitReplies =
            failure != CalibrationSilent && failure != CalibrationLoggerRenamed;
        if (failure == CalibrationLoggerRenamed) {
            // While the file is awaited the operator finishes the configuration tab's serial
            // field, which shows the production serial the chain gave the logger: the logger
            // goes by that serial from then on.
            QVERIFY(line.RunTo(ProductionState::WaitForCalibrationFile, awaitReplies));
            // Return in the configuration tab's serial field renames the logger to the production
            // serial shown there.
            QTest::keyClick(ConfigOf(line.ui)->m_lineEditConfDeviceSerial, Qt::Key_Return);
            QCOMPARE(line.app->loggers.first().serial, QString("LSG30041"));
        }
        // Stops at 0 where the chain ended early, or at 910 where it awaits the unplug after the
        // reset.
        QVERIFY(line.Run(
            [&line] {
                return QList<int>{0, 910}.contains(line.production->state);
            },
            awaitReplies));
        // ResetIgnored is left plugged at 910, so the reset's wait runs out.
        if (line.production->state == 910 && failure != ResetIgnored) {
            line.Unplug();
            QVERIFY(line.RunTo(920));
            // Byte 198, where the family's description starts, is changed while the logger is
            // unplugged.
            if (failure == OtherConfiguration)
                line.ChangeFile("LOG.VXL", [](QByteArray &bytes) { bytes[198] = 'X'; });
            // A trailing blank makes the report differ from the one kept.
            if (failure == OtherReport)
                line.ChangeFile("LOG.PDF", [](QByteArray &bytes) { bytes.append(" "); });
            // NeverRestarts is never plugged back, so the double check's wait ends the run.
            if (failure != NeverRestarts)
                line.PlugAgain();
            // CMD.TXT is made read-only after the restart, so the turn-off command cannot be
            // written.
            if (failure == TurnOffFails)
                QVERIFY(QFile::setPermissions(line.volumes.Root(line.label) + "CMD.TXT",
                                              QFile::ReadOwner));
        }
        QVERIFY(line.RunTo(0, awaitReplies));

        QCOMPARE(answerer.texts.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QVERIFY2(answerer.texts.first().startsWith(box), qPrintable(answerer.texts.first()));
        const QString told = line.Status();
        QVERIFY2(told.startsWith(status.arg(line.loggerSerial)), qPrintable(told));
        // Whatever failed, "ERROR" appears exactly once.
        QCOMPARE(told.count("ERROR"), 1);
        // A logger whose chain ran; one refused at its start is only told on the tab.
        if (!success.isEmpty())
            QCOMPARE(PartsOf(*line.window).progressBar->format(), told);
        if (failure == CalibrationLoggerRenamed) {
            // The held reply is released only now, after the chain has ended, and the window's
            // status says where it went.
            ReplyCounter replies(line.app->downloader);
            server.Release(calibrationPath);
            QVERIFY(replies.WaitFor(1));
            QCOMPARE(StatusText(*line.window),
                     "The server's reply " + line.loggerSerial + ".ini for logger " +
                         line.loggerSerial +
                         " was dropped: that logger was renamed LSG30041 since it was asked for, "
                         "and gets nothing of it.");
        }
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), success.isEmpty() ? 0 : 1);
        if (!success.isEmpty()) {
            QCOMPARE(rows.first().last(), success);
            // The status, with its commas made blanks, begins with the Results field.
            QVERIFY2(line.Status().replace(',', ' ').startsWith(rows.first().value(11)),
                     qPrintable(rows.first().value(11)));
        }
        // A log that cannot be written starts no chain: the logger is left as it is.
        const QList<int> configuredAfterAll = {OtherConfiguration,   OtherReport,
                                               TurnOffFails,         SerialsUsedUp,
                                               CertificateForbidden, CertificateWithoutDates};
        // These fail after the configuration is written. Except for NeverRestarts and
        // ResetIgnored, which also get past configuring to 910, every other failure must leave the
        // data file byte for byte.
        const bool configured = configuredAfterAll.contains(failure);
        if (!configured && failure != NeverRestarts && failure != ResetIgnored)
            QCOMPARE(ReadWholeFile(line.dataFile), before);
        const QString serial = failure == NoSerial ? "" : "LSG30041";
        // LSG30042 for OtherConfiguration, OtherReport and the two certificate failures, empty for
        // NoSerial and SerialsUsedUp, and LSG30041 otherwise.
        const QString next = QList<int>{OtherConfiguration, OtherReport, CertificateForbidden,
                                        CertificateWithoutDates}
                                     .contains(failure)
                                 ? "LSG30042"
                             : failure == SerialsUsedUp ? ""
                                                        : serial;
        QCOMPARE(settings.prodSerial, next);
        QVERIFY(!QFile::exists(QDir::home().filePath("temp.pdf")));
    }

    // Check Time reads the logger's clock from the PDF beside its data file on every volume
    // label, the twin line's ".WYL" files included (which gave no time before, so that a sound
    // logger was recorded ERROR). The oTub's clock is read from no PDF: its check fails, said so.
    void checkTimeReadsTheClockOnEveryVolumeLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("dataFile");
        // Each row pairs a volume label with the model its data file is built as and that file's
        // name.
        const struct
        {
            const char *label;
            int model;
            const char *dataFile;
        } volumes[] = {
            {"TakLcd", 17, "LOG.VXL"},   {"RulLcd", 17, "LOG.WYL"},   {"Pendra", 17, "LOG.VXL"},
            {"TakLcdMu", 18, "LOG.VXL"}, {"RulLcdMu", 18, "LOG.WYL"}, {"Qv7-ML", 18, "LOG.VXL"},
            {"TakMu", 16, "LOG.VXL"},    {"RulMu", 16, "LOG.WYL"},    {"PendraMu", 16, "LOG.VXL"},
            {"Qv7-M", 16, "LOG.VXL"},    {"oTub", 33, "LOG.VXL"},     {"uJar", 33, "LOG.VXL"}};
        for (const auto &volume : volumes)
            QTest::newRow(volume.label) << volume.label << volume.model << volume.dataFile;
    }
    void checkTimeReadsTheClockOnEveryVolumeLabel()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(QString, dataFile);
        // On the table's first row the line is built; later rows reuse its window and the log it
        // writes.
        if (!rows.LaterRow())
            sharedLine = std::make_unique<Line>(server, 18);
        Line &line = *sharedLine;
        // Only the clock check runs, so each row is written without configuring the logger.
        line.app->settings.prodStatus = (1 << StressTestEnable) | (1 << CheckTime);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        // Counts the rows already in the shared log, so the run waits for exactly one more.
        const int logged = line.LogRows().size();
        const QDateTime clock = QDateTime::currentDateTimeUtc();
        // Unplug works on line.label, so the label must follow this row's volume.
        line.label = label;
        line.volumes.Plug(label, "LOG.PDF", LoggerPdf(clock));
        // The model the file is built as sets its layout; only the label and the file name vary
        // between rows.
        line.volumes.Plug(label, dataFile,
                          OnVolume(LoggerFileBuilder(quint16(model), "LX000001").Bytes()));
        line.app->Timer1Sec();
        QVERIFY(line.Run([&] { return line.LogRows().size() == logged + 1; }));
        const QString measured = line.prod->m_lineEditProdCheckTime->text();
        const QStringList row = line.LogRows().last();
        // Moves this volume to "away", replacing the previous row's, so the next row's logger is
        // the only one plugged.
        line.Unplug();

        if (model == 33) {
            // Model 33 gets no time from its PDF: n/a for both the time and the offset.
            QCOMPARE(measured, QString("n/a, n/as"));
            QCOMPARE(answerer.texts, QStringList{"Logger's Date and Time cannot be read: its PDF "
                                                 "gives no creation time."});
            QCOMPARE(row.value(12), QString("ERROR"));
            return;
        }
        // The logger's time as its PDF gives it, and how far behind it is, a second or two more
        // where they went by meanwhile.
        QVERIFY2(measured.contains(QRegularExpression(
                     "^" + QRegularExpression::escape(clock.toString("dd/MM/yy hh:mm:ss")) +
                     ", [0-2]s$")),
                 qPrintable(measured));
        QCOMPARE(answerer.texts, QStringList());
        // The Logger Time column holds the PDF's time in the log's own format.
        QCOMPARE(row.value(10), clock.toString("hh:mm:ss dd/MM/yyyy"));
        QCOMPARE(row.mid(11), (QStringList{"Done...", "YES"}));
    }

    // A template button's production with the clock option: every row names the check that
    // failed. A logger of the template's family whose PDF gives no time fails the clock check,
    // said so; one of another family is told as the wrong type first, whatever its clock, as
    // without the option. (The first row read "ERROR... n/a  n/as", the other logger was stopped
    // by the clock box and its row said nothing.)
    void clockCheckRowNamesTheFailedCheck_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("clockOption");
        QTest::addColumn<QString>("clock"); // "none": the logger's PDF gives no time
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("result");
        const QString noTime =
            "Logger's Date and Time cannot be read: its PDF gives no creation time.";
        const QString typeError = "Logger Type Error. Template=TakLcdMu Logger=TakLcd LSF30007";
        QTest::newRow("its family, no time in its PDF")
            << 18 << true << "none" << noTime
            << "ERROR... Check Time (the logger's PDF gives no creation time)";
        QTest::newRow("its family, 20 minutes behind") << 18 << true << "-1200"
                                                       << "Logger's Date and Time="
                                                       << "ERROR... Check Time (";
        QTest::newRow("another family, no time in its PDF")
            << 17 << true << "none" << typeError << "ERROR... " + typeError;
        QTest::newRow("another family, 20 minutes behind")
            << 17 << true << "-1200" << typeError << "ERROR... " + typeError;
        QTest::newRow("another family, without the option")
            << 17 << false << "none" << typeError << "ERROR... " + typeError;
    }
    void clockCheckRowNamesTheFailedCheck()
    {
        QFETCH(int, model);
        QFETCH(bool, clockOption);
        QFETCH(QString, clock);
        QFETCH(QString, box);
        QFETCH(QString, result);
        Line line(server, quint16(model));
        SettingsRecord &settings = line.app->settings;
        // A model 18 template, so the model 17 rows meet a template of another family.
        QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(settings.prodTemplate));
        // The status is replaced whole, so only configuration and, in the rows that ask for it,
        // the clock check run.
        settings.prodStatus = (1 << StressTestEnable) | (1 << Configure);
        Set(settings.prodStatus, CheckTime, clockOption);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // clock "-1200" puts the logger 20 minutes behind.
        line.PlugLogger(line.label, line.loggerSerial,
                        clock == "none" ? now : now.addSecs(clock.toInt()));
        // Replaced by a PDF with no creation time.
        if (clock == "none")
            line.volumes.Plug(line.label, "LOG.PDF", "%PDF-1.4\n%%EOF\n");
        line.app->Timer1Sec();
        QVERIFY(line.Run([&line] { return line.LogRows().size() == 1; }));

        // Exactly one box: for another family the type error comes instead of any clock box.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().startsWith(box), qPrintable(answerer.texts.first()));
        const QStringList row = line.LogRows().first();
        // For family 18 with a clock, the field is checked in full below: 1200 s off plus up to 9
        // s elapsed, after two blanks.
        QVERIFY2(row.value(11).startsWith(result), qPrintable(row.value(11)));
        // The logger's time and how far off it is, a second more where one went by meanwhile.
        if (clock != "none" && model == 18)
            QVERIFY2(row.value(11).contains(QRegularExpression(
                         "^ERROR\\.\\.\\. Check Time \\("
                         "\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  120\\ds\\)$")),
                     qPrintable(row.value(11)));
        QCOMPARE(row.value(12), QString("ERROR"));
        QVERIFY2(line.Status().replace(',', ' ').contains(row.value(11)),
                 qPrintable(line.Status()));
    }

    // The box and the status line that stop a run on a template of another family speak the
    // interface's language and name the logger on the bench; the production log keeps its
    // English. (The status line spoke English before.)
    void otherFamilyTemplateToldInTheLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(TranslationResource(kLanguageGerman)));
        QCoreApplication::installTranslator(&german);
        // The same serial, LSF30007, that the failing-case table gives TemplateOfOtherFamily.
        Line line(server, 17, QString("LSF3%1").arg(int(TemplateOfOtherFamily), 4, 10, QChar('0')));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(line.app->settings.prodTemplate));
        line.Plug(QDateTime::currentDateTimeUtc());
        // ended is kept so that the translator is removed before QVERIFY can leave the test, and
        // no later test runs in German.
        const bool ended = line.RunTo(0);
        QCoreApplication::removeTranslator(&german);
        QVERIFY(ended);
        const QString told =
            "Falscher Loggertyp. Vorlage=TakLcdMu Logger=TakLcd " + line.loggerSerial;
        QCOMPARE(answerer.texts, QStringList{told});
        QVERIFY2(line.Status().contains(told), qPrintable(line.Status()));
        // The German status carries no English ERROR; the red colour marks the failure.
        QVERIFY2(!line.Status().contains("ERROR"), qPrintable(line.Status()));
        QCOMPARE(line.prod->m_labelProdInfo->styleSheet(), QString("color: rgb(200, 0, 0);"));
        const QStringList row = line.LogRows().value(0);
        // The log keeps the English text.
        QVERIFY2(row.value(11).endsWith("Logger Type Error. Template=TakLcdMu Logger=TakLcd " +
                                        line.loggerSerial),
                 qPrintable(row.value(11)));
    }

    // The version is read again from the restarted logger once the upgrade dialog has closed;
    // the poll's call for the restarted logger does not restart the chain meanwhile.
    void upgradeIsCheckedByTheVersionAfterIt_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("success");
        QTest::newRow("logger upgraded") << true << "Done...T=21.5 Double Check: OK"
                                         << "YES";
        QTest::newRow("logger not upgraded") << false << "Firmware version: ERROR "
                                             << "ERROR";
    }
    void upgradeIsCheckedByTheVersionAfterIt()
    {
        QFETCH(bool, upgraded);
        QFETCH(QString, result);
        QFETCH(QString, success);
        Line line(server, 17);
        // Version 1.21 against the logger's 1.20, with upgrading on, so the chain opens the
        // firmware dialog.
        line.app->settings.prodVersion = "1.21";
        line.app->settings.prodStatus |= 1 << UpgradeFirmware;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        int stateDuringUpgrade = -1;
        // Handles the upgrade dialog. When upgraded, and only the first time, it sets the firmware
        // byte that PlugLogger writes at offset 3 to 0x15, restarts the logger by unplugging it
        // and plugging it back, and notes the state meanwhile; either way it closes the dialog by
        // rejecting it.
        answerer.Next<CFirmware>([&](CFirmware *dialog) {
            if (upgraded && stateDuringUpgrade < 0) {
                line.ChangeFile("LOG.VXL", [](QByteArray &bytes) { bytes[3] = 0x15; });
                line.Unplug();
                line.PlugAgain();
                stateDuringUpgrade = line.production->state;
            }
            dialog->reject();
        });
        line.Plug();
        QVERIFY(line.Run([&line] { return QList<int>{0, 910}.contains(line.production->state); }));
        // The dialog was opened and handled.
        QCOMPARE(answerer.Pending(), 0);
        if (upgraded) {
            // The poll saw the restarted logger while the dialog was open and started no chain.
            QCOMPARE(stateDuringUpgrade, 0);
            // The version read again after the dialog is 1.21.
            QCOMPARE(ConfigOf(line.ui)->m_lineEditConfFirmwareVersion->text(), QString("1.21"));
            // The chain then goes on to its reset and double check.
            line.Unplug();
            QVERIFY(line.RunTo(920));
            line.PlugAgain();
            QVERIFY(line.RunTo(0));
        }
        // Without the upgrade the version stays 1.20 and the run ends in the version error.
        QCOMPARE(line.Status(), result);
        QCOMPARE(line.LogRows().value(0).value(12), success);
    }
};

TALVERIN_TEST(ProductionSequencerTest)
#include "ProductionSequencerTest.moc"
