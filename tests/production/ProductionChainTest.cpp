/*
 * Drives the production chain through a simulated line, with its volumes and a test HTTP server,
 * to check that each run acts only on the logger it took. A logger unplugged or replaced mid-step
 * ends its own chain in one ERROR row. A late or repeated server reply is dropped or shared, with
 * the status line saying which. Every other connected logger keeps its files and recording. Most
 * tests Plug the line's logger, RunTo a step number, interfere, then unplug at 910, plug again at
 * 920 and run back to 0. Log rows carry the model in column 1, the serial in 2, the outcome text
 * in 11 and YES or ERROR in 12.
 */
#include "CalibrationFixture.h"
#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/Meddler.h"
#include "common/TestRegistry.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "useradmin/CUserAdmin.h"

#include <QAbstractButton>
#include <QAction>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using namespace ProductionOption;

namespace {

using Files = QMap<QString, QByteArray>;

// A calibration file and a certificate other than those of the line's loggers.
QByteArray OtherCalibrationFile()
{
    // Sensor id, dates and coefficients that differ from those served for the line's loggers. When
    // this file is served for the logger that gave up, its values showing up in the next logger's
    // image would mean a stale reply reached that logger.
    return "[Settings]\r\nsensorId=S-01\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.11\r\ncalCoeff1=2.22\r\ncalCoeff2=-3.33\r\n";
}

// A TakMu with a recording of four readings, plugged and read while production is off, which
// stays plugged beside the line; its files as plugged.
Files PlugBystander(Line &line)
{
    // Production is off while the bystander is read, so the chain never takes it. The option is
    // switched back on before returning, and tests that need production armed rely on that.
    Set(line.app->settings.prodStatus, StressTestEnable, false);
    // The recording holds four readings; BystanderKept later checks that count to show the record
    // was neither re-read empty nor replaced.
    line.volumes.Plug("TakMu", "LOG.VXL",
                      OnVolume(LoggerFileBuilder(16, "TMU00004", {2150, 2160, 2170, 2180})
                                   .U8(8, 0x02)
                                   .U16(6, 0xFFFF)
                                   .Bytes()));
    line.volumes.Plug("TakMu", "CMD.TXT", "idle");
    // One timer pass and one tick let the program find and read the new volume while production is
    // still off, so the record exists before any chain starts.
    line.app->Timer1Sec();
    line.Tick();
    Set(line.app->settings.prodStatus, StressTestEnable, true);
    // The snapshot is taken as plugged and read. Tests compare it against the volume at the end to
    // prove the chain wrote nothing to the bystander.
    return FilesIn(line.volumes.Root("TakMu"));
}

// The image held for the bystander; empty when it is gone.
QByteArray BystanderImage(Line &line)
{
    // The record is found by serial on every call instead of keeping a pointer or index into
    // loggers. The result is empty when no record has that serial.
    for (LoggerRecord &record : line.app->loggers) {
        if (record.serial == "TMU00004")
            return *ModelImage(record);
    }
    return QByteArray();
}

// The bystander is still connected with its recording.
bool BystanderKept(const Line &line)
{
    // Both conditions must hold: a record with the serial still exists, and it still holds the
    // four readings it was plugged with. No record at all gives false.
    for (const LoggerRecord &record : line.app->loggers) {
        if (record.serial == "TMU00004")
            return record.recordCount == 4;
    }
    return false;
}

// The row of the logger in hand, once written.
bool RowWritten(const Line &line)
{
    // Exactly one row, so a second row for the same logger, or a chain that has already started
    // again, makes this false.
    return line.LogRows().size() == 1;
}

} // namespace

// The chain acts on the logger that entered it, found by its serial and volume, whatever other
// logger is connected or current, and server replies reach only the request they answer.
class ProductionChainTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    // step is the state to reach before unplugging. option is a production option that brings the
    // chain through that step, or -1 for none. held is a server path stalled so the step waits on
    // it. late says whether the held reply is released after the chain ended. name is the step
    // named in the error. serial is the serial the row must name.
    void loggerUnpluggedInAStepEndsItsChainAlone_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        // Paths served for the line's default logger LMF30007; the rows at steps 812 and 814 stall
        // one of them so the step is still waiting when the logger goes.
        const QString calibration = CalibrationPath("LMF30007");
        const QString certificate = CertificatePath("LMF30007");
        QTest::newRow("barcode awaited")
            << 2 << int(BarcodeReader) << QString() << false << "Wait for Barcode Serial"
            << "LMF30007";
        QTest::newRow("after the stop command")
            << 110 << int(StopLogger) << QString() << false << "Stop Logger"
            << "LMF30007";
        QTest::newRow("saving the text") << 300 << int(SaveTxt) << QString() << false << "Save TXT"
                                         << "LMF30007";
        QTest::newRow("asking for the calibration")
            << 810 << -1 << QString() << false << "Get Calibration"
            << "LMF30007";
        QTest::newRow("calibration file awaited")
            << 812 << -1 << calibration << false << "Get Calibration"
            << "LMF30007";
        QTest::newRow("calibration file late")
            << 812 << -1 << calibration << true << "Get Calibration"
            << "LMF30007";
        QTest::newRow("certificate awaited")
            << 814 << -1 << certificate << false << "Get Calibration Dates"
            << "LMF30007";
        QTest::newRow("certificate late")
            << 814 << -1 << certificate << true << "Get Calibration Dates"
            << "LMF30007";
        QTest::newRow("configuring") << 850 << -1 << QString() << false << "Configure Logger"
                                     << "LMF30007";
        // Configured: the logger holds the production serial.
        QTest::newRow("resetting") << 900 << -1 << QString() << false << "Reset Logger"
                                   << "LMG30041";
    }
    void loggerUnpluggedInAStepEndsItsChainAlone()
    {
        QFETCH(int, step);
        QFETCH(int, option);
        QFETCH(QString, held);
        QFETCH(bool, late);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        // The guard releases the held path even when a check returns early, so no request stays
        // stalled on the server shared by every row and test.
        const auto release = qScopeGuard([this, held] {
            if (!held.isEmpty())
                server.Release(held);
        });
        Line line(server, 18);
        // Bit turns the option into its mask within prodStatus; rows with -1 change nothing.
        if (option >= 0)
            Set(line.app->settings.prodStatus, Bit(option), true);
        // The bystander is plugged before the line's logger, so it is the only record when the
        // count is checked next.
        const Files bystander = PlugBystander(line);
        QCOMPARE(line.app->loggers.size(), 1);
        // The path is stalled before Plug, so the request the step sends is held from its first
        // send.
        if (!held.isEmpty())
            line.Stall(held);
        line.Plug();
        QVERIFY(line.RunTo(step));

        // Ticks run past CProduction::kWaitTicks by ten, so any step wait has run out before the
        // checks. The chain must then have ended, whether it noticed the unplug at once or only
        // when the wait expired.
        line.Unplug();
        for (int tick = 0; tick < CProduction::kWaitTicks + 10; ++tick)
            line.Tick();
        QString status;
        // For late rows the held reply comes only after the chain has ended. The status text is
        // taken right after that reply arrives, and the ticks that follow check that the dropped
        // reply starts nothing.
        if (late) {
            // The counter exists before Release, so the reply cannot arrive uncounted.
            ReplyCounter replies(line.app->downloader);
            line.Release(held);
            QVERIFY(replies.WaitFor(1));
            status = StatusText(*line.window);
            for (int tick = 0; tick < 10; ++tick)
                line.Tick();
        }

        QCOMPARE(FilesIn(line.volumes.Root("TakMu")), bystander);
        QVERIFY(BystanderKept(line));
        // State 0 is the chain back at its start, with nothing left in hand.
        QCOMPARE(line.production->state, 0);
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        // mid(1, 2) takes the model and serial columns together.
        QCOMPARE(rows.first().mid(1, 2), (QStringList{"TakLcdMu", serial}));
        QVERIFY2(rows.first().value(11).endsWith("Logger removed at " + name),
                 qPrintable(rows.first().value(11)));
        QCOMPARE(rows.first().value(12), QString("ERROR"));
        if (late)
            QCOMPARE(status, "The server's reply " + held.section('/', -1) + " for logger " +
                                 serial + " was dropped: that logger was disconnected or closed.");
    }

    // A unit with the same serial put on the volume of the logger in hand within one poll tick
    // is another logger: the chain of the one in hand ends with its error row and writes nothing
    // to the new unit, whose request, held for the one in hand, reaches it not (the status line
    // says why); the new unit then goes through a chain of its own.
    void loggerReplacedInAStepEndsItsChainAlone_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("name");
        QTest::newRow("asking for the calibration") << 810 << QString() << "Get Calibration";
        QTest::newRow("calibration file awaited")
            << 812 << CalibrationPath("LMF30007") << "Get Calibration";
        QTest::newRow("configuring") << 850 << QString() << "Configure Logger";
    }
    void loggerReplacedInAStepEndsItsChainAlone()
    {
        QFETCH(int, step);
        QFETCH(QString, held);
        QFETCH(QString, name);
        const auto release = qScopeGuard([this, held] {
            if (!held.isEmpty())
                server.Release(held);
        });
        Line line(server, 18);
        if (!held.isEmpty())
            line.Stall(held);
        line.Plug();
        QVERIFY(line.RunTo(step));

        // Removing the whole volume and plugging a fresh unit with the same serial on the same
        // label swaps the unit without any Unplug in between.
        QVERIFY(QDir(line.volumes.Root(line.label)).removeRecursively());
        line.PlugLogger(line.label, line.loggerSerial);
        // Changing one byte in LOG.VXL makes the new unit's data file differ from the one the
        // chain read, so the two cannot be confused when the files are compared.
        line.ChangeFile("LOG.VXL", [](QByteArray &bytes) { bytes[64] = 2; });
        // This snapshot of the new unit is what must still be there once the old chain has ended.
        const Files replaced = line.VolumeFiles();
        // Two timer passes let the program read the replaced volume afresh before any held reply
        // is released.
        line.app->Timer1Sec();
        line.app->Timer1Sec();
        QString status;
        if (!held.isEmpty()) {
            ReplyCounter replies(line.app->downloader);
            line.Release(held);
            QVERIFY(replies.WaitFor(1));
            status = StatusText(*line.window);
        }
        // Run keeps the line going until the predicate holds, and fails if it never does.
        QVERIFY(line.Run([&line] { return RowWritten(line); }));

        // Nothing from the old chain reached the new unit: its files are exactly as they were
        // plugged.
        QCOMPARE(line.VolumeFiles(), replaced);
        const QStringList row = line.LogRows().first();
        QCOMPARE(row.mid(1, 2), (QStringList{"TakLcdMu", "LMF30007"}));
        QVERIFY2(row.value(11).endsWith("Logger removed at " + name), qPrintable(row.value(11)));
        QCOMPARE(row.value(12), QString("ERROR"));
        if (!held.isEmpty())
            QCOMPARE(status, "The server's reply LMF30007.ini for logger LMF30007 was dropped: it "
                             "was asked for before that logger was read afresh, and the unit read "
                             "since gets nothing of it.");
        // The new unit then runs its own chain: unplugged at 910, plugged again at 920 and back to
        // 0. That gives a second row, a YES naming the production serial LMG30041.
        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        QCOMPARE(line.LogRows().size(), 2);
        QCOMPARE(line.LogRows().last().mid(2, 1), QStringList{"LMG30041"});
        QCOMPARE(line.LogRows().last().value(12), QString("YES"));
    }

    void doubleCheckWithAnotherLoggerConnectedEndsInOneYesRow()
    {
        Line line(server, 18);
        const Files bystander = PlugBystander(line);
        // RunChain takes the line's logger through the whole chain while the bystander stays
        // connected.
        line.RunChain();
        QCOMPARE(FilesIn(line.volumes.Root("TakMu")), bystander);
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(2), QString("LMG30041"));
        QCOMPARE(rows.first().value(11), QString("Done...T=21.5 H=45 Double Check: OK"));
        QCOMPARE(rows.first().value(12), QString("YES"));
        // The configured serial is read back from the image as 17 bytes of text at offset 181.
        QCOMPARE(ImageBytes::Text(line.Image(), 181, 17), QString("LMG30041"));
        QVERIFY(BystanderKept(line));
    }

    // A logger found while another is in the chain waits until that one's row is written.
    void loggerFoundMeanwhileWaitsItsTurn()
    {
        Line line(server, 18);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.Plug();
        // At step 300 the line's logger is in the chain when the TakMu appears.
        QVERIFY(line.RunTo(300));
        line.volumes.Plug("TakMu", "LOG.VXL", OnVolume(LoggerFile(16, "TMU00004")));
        line.volumes.Plug("TakMu", "LOG.PDF", LoggerPdf(QDateTime::currentDateTimeUtc()));
        // The literal is split so that the \xB0 escape ends before the C; written as one literal,
        // the C would be read as a further hex digit of the escape.
        line.volumes.Plug("TakMu", "CMD.TXT",
                          "21.5\xB0"
                          "C 45%");
        line.app->Timer1Sec();
        // The TakMu is read and recorded while the first logger's chain carries on.
        QCOMPARE(line.app->loggers.size(), 2);
        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.Run([&line] { return line.LogRows().size() == 1; }));
        QCOMPARE(line.LogRows().first().value(2), QString("LMG30041"));
        QCOMPARE(line.LogRows().first().value(12), QString("YES"));
        // No dialog was shown during the first logger's run.
        QVERIFY(answerer.texts.isEmpty());

        // The TakMu is then taken from the start; the template is not of its family.
        QVERIFY(line.Run([&line] { return line.LogRows().size() == 2; }));
        // The second row is the TakMu's, and it ends in ERROR because the template does not match
        // its family.
        const QStringList row = line.LogRows().last();
        QCOMPARE(row.value(2), QString("TMU00004"));
        QCOMPARE(row.value(12), QString("ERROR"));
    }

    // The failed logger is named in its row; the one plugged while its box was open is taken
    // from the start once the box has closed.
    void loggerSwappedWhileAnErrorBoxIsOpenWaitsItsTurn()
    {
        // The line starts with LSF30001. The calibration and certificate served for LSF30002 let
        // the replacement unit's calibration succeed.
        Line line(server, 17, "LSF30001");
        server.Serve(CalibrationPath("LSF30002"), CalibrationFile());
        server.Serve(CertificatePath("LSF30002"), Certificate());
        // A maximum of 21.4 against the 21.5 reading makes the first logger fail the temperature
        // check, which opens the error box answered below.
        line.app->settings.prodTempMax = "21.4";
        DialogAnswerer answerer;
        // While that box is open, the handler swaps in LSF30002 and raises prodTempMax to 25 so
        // the new unit passes. Testing the serial first makes the swap happen on the first box
        // only; every box is then closed with Ok.
        answerer.Next<QMessageBox>([&line](QMessageBox *box) {
            if (line.loggerSerial == "LSF30001") {
                line.Unplug();
                line.loggerSerial = "LSF30002";
                line.app->settings.prodTempMax = "25";
                line.Plug();
            }
            box->button(QMessageBox::Ok)->click();
        });
        line.Plug();
        QVERIFY(line.Run([&line] { return line.LogRows().size() == 1; }));
        // Only one box was shown, so the swapped unit raised none.
        QCOMPARE(answerer.texts, QStringList{"Temperature ERROR = 21.5°C"});
        QCOMPARE(line.LogRows().first().value(2), QString("LSF30001"));
        QCOMPARE(line.LogRows().first().value(12), QString("ERROR"));

        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 2);
        // The swapped unit's YES row carries the production serial LSG30041, not its own.
        QCOMPARE(rows.last().value(2), QString("LSG30041"));
        QCOMPARE(rows.last().value(11), QString("Done...T=21.5 Double Check: OK"));
        QCOMPARE(rows.last().value(12), QString("YES"));
        QCOMPARE(answerer.texts.size(), 1);
    }

    // A reply that comes after its logger's chain gave up on it reaches no other logger: the
    // next logger gets its own coefficients and dates.
    void lateReplyOfAGivenUpRequestIsDropped_data()
    {
        QTest::addColumn<bool>("certificate");
        QTest::newRow("calibration file") << false;
        QTest::newRow("certificate") << true;
    }
    void lateReplyOfAGivenUpRequestIsDropped()
    {
        QFETCH(bool, certificate);
        // Each row stalls one of the two files: the certificate or the calibration file.
        const auto path = [certificate](const QString &serial) {
            return certificate ? CertificatePath(serial) : CalibrationPath(serial);
        };
        // Both loggers' paths are released on exit, whichever checks have run.
        const auto release = qScopeGuard([this, &path] {
            server.Release(path("LSF30001"));
            server.Release(path("LSF30002"));
        });
        Line line(server, 17, "LSF30001");
        // LSF30001 is served other coefficients and dates. If its late reply leaked into
        // LSF30002's chain, the image checked at the end would show them.
        server.Serve(CalibrationPath("LSF30001"), OtherCalibrationFile());
        server.Serve(CertificatePath("LSF30001"), OtherCertificate());
        server.Serve(CalibrationPath("LSF30002"), CalibrationFile());
        server.Serve(CertificatePath("LSF30002"), Certificate());
        // The first logger's file is stalled and never released in time, so its chain times out;
        // the row must end with that step's time-out.
        line.Stall(path("LSF30001"));
        line.Plug();
        QVERIFY(line.RunTo(0));
        QCOMPARE(line.LogRows().size(), 1);
        QVERIFY2(line.LogRows().first().value(11).endsWith(certificate
                                                               ? " Get Calibration Dates (time-out)"
                                                               : " Get Calibration (time-out)"),
                 qPrintable(line.LogRows().first().value(11)));
        line.Unplug();

        line.loggerSerial = "LSF30002";
        // The second logger's own file is also held, so its chain is waiting at 812 or 814 when
        // the stale reply arrives.
        line.Stall(path("LSF30002"));
        line.Plug();
        // 814 is the certificate wait and 812 the calibration-file wait, matching the stalled
        // path.
        QVERIFY(line.RunTo(certificate ? 814 : 812));
        ReplyCounter replies(line.app->downloader);
        // The first logger's reply is released only now, after its chain gave up, while the second
        // chain waits on the same kind of file.
        line.Release(path("LSF30001"));
        QVERIFY(replies.WaitFor(1));
        const QString status = StatusText(*line.window);
        line.Release(path("LSF30002"));
        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));

        const QByteArray image = line.Image();
        // The three coefficients at offsets 120, 124 and 128 are not OtherCalibrationFile's 0.11,
        // 2.22 and -3.33, so the late reply did not reach this image.
        QCOMPARE(ImageBytes::F32(image, 120), -0.75f);
        QCOMPARE(ImageBytes::F32(image, 124), 1.25f);
        QCOMPARE(ImageBytes::F32(image, 128), 0.5f);
        // The six bytes at offset 153 must equal those expected from the second logger's own
        // certificate, as the certificate test below also checks.
        QCOMPARE(image.mid(153, 6), QByteArray::fromHex("0f06190f061a"));
        QCOMPARE(line.LogRows().size(), 2);
        QCOMPARE(line.LogRows().last().value(12), QString("YES"));
        // The status text names the released file and the first logger as the ones whose reply was
        // dropped.
        QCOMPARE(status, DroppedText(path("LSF30001").section('/', -1), "LSF30001"));
    }
    // The certificate the chain awaits, asked for again with Get Calibration Dates while it is
    // out, is one request: the chain takes its dates and ends "Done...", and no reply is told as
    // dropped, whichever comes first. (The chain's request was given up for the user's, and its
    // row said ERROR.)
    void certificateAskedAgainMeanwhileReachesTheChain_data()
    {
        QTest::addColumn<int>("first"); // the send answered first: 0 the chain's, 1 the user's
        QTest::newRow("the chain's reply first") << 0;
        QTest::newRow("the user's reply first") << 1;
    }
    void certificateAskedAgainMeanwhileReachesTheChain()
    {
        QFETCH(int, first);
        Line line(server, 18);
        const QString certificate = CertificatePath(line.loggerSerial);
        // Release goes through line, and the guard runs it even when a check returns early.
        const auto release = qScopeGuard([&] { line.Release(certificate); });
        line.Stall(certificate);
        // The spy records every status message, so the end of the test can show that no reply was
        // ever reported as dropped.
        QSignalSpy statuses(line.window->statusBar(), &QStatusBar::messageChanged);
        // Clearing targets first makes the count of two below count only this test's requests for
        // the certificate.
        server.targets.clear();
        line.Plug();
        QVERIFY(line.RunTo(ProductionState::WaitForCalibrationDates));
        // The user's action asks for the certificate again while the chain's own request is still
        // held.
        line.window->findChild<QAction *>("m_actionGetCalibrationDates")->trigger();
        // QTRY waits until both sends have reached the server before either is answered.
        QTRY_COMPARE(server.targets.filter(certificate).size(), 2);
        ReplyCounter replies(line.app->downloader);
        // Only the send chosen by first is answered here. The other stays held until Release, so
        // the two replies arrive one at a time in the row's order.
        server.ReleaseOne(certificate, first);
        QVERIFY(replies.WaitFor(1));
        line.Release(certificate);
        QVERIFY(replies.WaitFor(2));
        QVERIFY(line.RunTo(910));
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));

        // mid(11) keeps columns 11 and 12, the outcome text and YES.
        QCOMPARE(line.LogRows().value(0).mid(11),
                 (QStringList{"Done...T=21.5 H=45 Double Check: OK", "YES"}));
        QCOMPARE(line.Image().mid(153, 6), QByteArray::fromHex("0f06190f061a"));
        for (const QList<QVariant> &message : statuses)
            QVERIFY2(!message.value(0).toString().contains("dropped"),
                     qPrintable(message.value(0).toString()));
    }

    // The configuration step lets events through; whatever happens meanwhile, the logger in hand
    // gets its own configuration or nothing, and every other logger stays as it was.
    void configureStepUnderMeddlingWritesOnlyItsLogger_data()
    {
        QTest::addColumn<Meddler::Meddling>("meddling");
        // One row for each entry of Meddler::kAll, named with Meddler::Name.
        for (Meddler::Meddling meddling : Meddler::kAll)
            QTest::addRow("%s", qPrintable(Meddler::Name(meddling))) << meddling;
    }
    void configureStepUnderMeddlingWritesOnlyItsLogger()
    {
        QFETCH(Meddler::Meddling, meddling);
        Line line(server, 18);
        // With GetCalibration off, the chain reaches 850 without asking the server for
        // calibration.
        Set(line.app->settings.prodStatus, GetCalibration, false);
        PlugBystander(line);
        // The window is sized and shown, so the meddler's actions have a visible window to work
        // in.
        line.window->resize(1200, 800);
        line.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(*line.window, line.volumes, server, answerer);
        line.Plug();
        QVERIFY(line.RunTo(850));

        // The meddler acts on the line's label and drives the chain through the callback, one tick
        // at a time.
        meddler.Run(meddling, line.label, [&line] { line.Tick(); });
        const QString meddled = meddler.done.join(", ");
        // The test fails when Missed reports that a meddling could not be done; the names in done
        // go into every failure message.
        QVERIFY2(!meddler.Missed(), qPrintable(meddled));
        // Only UnplugInHand takes the logger in hand away. With every other meddling that logger
        // finishes through the unplug at 910 and the plug at 920.
        const bool gone = meddling == Meddler::UnplugInHand;
        if (!gone) {
            QVERIFY2(line.RunTo(910), qPrintable(meddled));
            line.Unplug();
            QVERIFY(line.RunTo(920));
            line.PlugAgain();
        }
        QVERIFY2(line.Run([&line] { return RowWritten(line); }), qPrintable(meddled));

        // Every volume other than the logger in hand must still match the meddler's snapshot.
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        const QStringList row = line.LogRows().first();
        QCOMPARE(row.mid(1, 2), (QStringList{"TakLcdMu", gone ? "LMF30007" : "LMG30041"}));
        QCOMPARE(row.value(12), QString(gone ? "ERROR" : "YES"));
        if (gone) {
            // The step names the run's own reason.
            QVERIFY2(row.value(11).endsWith(" Configure Logger (TakLcdMu LMF30007 was disconnected "
                                            "or closed: nothing was written to it.)"),
                     qPrintable(row.value(11)));
            return;
        }
        const QByteArray image = line.Image();
        // Model, serial and description are read as text at offsets 164, 181 and 198 of the image,
        // the description being 33 bytes long.
        QCOMPARE(ImageBytes::Text(image, 164, 17), QString("TakLcdMu"));
        QCOMPARE(ImageBytes::Text(image, 181, 17), QString("LMG30041"));
        QCOMPARE(ImageBytes::Text(image, 198, 33), QString("Cold room"));
    }

    // The logger in hand restarts on its own volume while another of its family waits or was
    // read meanwhile: the double check finds it by its identity, the serial moves on, and the
    // other logger then gets the next serial.
    void restartIsFoundWhateverElseOfItsFamilyIsConnected_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("otherLabel");
        QTest::newRow("TakLcd") << 17 << "Pendra";
        QTest::newRow("TakLcdMu") << 18 << "Qv7-ML";
    }
    void restartIsFoundWhateverElseOfItsFamilyIsConnected()
    {
        QFETCH(int, model);
        QFETCH(QString, otherLabel);
        // Line takes the model as quint16, so the int from the data row is narrowed here.
        Line line(server, quint16(model));
        Set(line.app->settings.prodStatus, GetCalibration, false);
        // Model 17 serials begin with LS and model 18 with LM, so the other logger, F30008, is of
        // the same family.
        const QString prefix = model == 17 ? "LS" : "LM";
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.Plug();
        // At 910 the line's logger is waiting to be unplugged. Another unit of its family is
        // plugged first, so it is read while the first is still in hand.
        QVERIFY(line.RunTo(910));
        const QString other = line.PlugLogger(otherLabel, prefix + "F30008");
        line.app->Timer1Sec();
        // Unplugging with a timer pass on each side leaves only the other logger recorded, and the
        // checks below confirm that.
        line.Unplug();
        line.app->Timer1Sec();
        QCOMPARE(line.app->loggers.size(), 1);
        QCOMPARE(line.app->loggers.first().filePath, other);
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.Run([&line] { return RowWritten(line); }));

        const QStringList row = line.LogRows().first();
        // The restarted logger's row carries the G30041 serial, and prodSerial has moved on to
        // G30042.
        QCOMPARE(row.value(2), prefix + "G30041");
        QVERIFY2(row.value(11).endsWith("Double Check: OK"), qPrintable(row.value(11)));
        QCOMPARE(row.value(12), QString("YES"));
        QCOMPARE(line.app->settings.prodSerial, prefix + "G30042");
        // The other logger then runs its own chain; by 910 its file holds the next serial, for
        // example LSG30042 for model 17.
        QVERIFY(line.RunTo(910));
        QCOMPARE(ImageBytes::Text(ReadWholeFile(other), 181, 17), prefix + "G30042");
    }

    // A TakMu runs the whole chain with each serial form it reads: its data file storing "LS…"
    // (read as "1M…") or "1M…", given a production serial stored either way, or keeping its own.
    // The configuration is written, and the logger back from its reset is found and holds it.
    void takMuRunsTheChainInEitherSerialForm_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("production");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unit LS, production 1M") << "LSF30007"
                                                << "1MG30041"
                                                << "1MG30041";
        QTest::newRow("unit 1M, production 1M") << "1MF30007"
                                                << "1MG30041"
                                                << "1MG30041";
        QTest::newRow("unit 1M, production LS") << "1MF30007"
                                                << "LSG30041"
                                                << "LSG30041";
        // Without a production serial the unit keeps its own. Read from the LS form, LSF30007, it
        // is stored as 1MF30007.
        QTest::newRow("unit LS, its own serial") << "LSF30007" << QString() << "1MF30007";
    }
    void takMuRunsTheChainInEitherSerialForm()
    {
        QFETCH(QString, unit);
        QFETCH(QString, production);
        QFETCH(QString, stored);
        Line line(server, 16, unit);
        Set(line.app->settings.prodStatus, GetCalibration, false);
        // The serial option is on only when the row gives a production serial.
        Set(line.app->settings.prodStatus, SerialNumber, !production.isEmpty());
        line.app->settings.prodSerial = production;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.RunChain();

        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().value(11).endsWith("Double Check: OK"),
                 qPrintable(rows.first().join(';')));
        QCOMPARE(rows.first().value(12), QString("YES"));
        // For this model the serial is read as 17 bytes of text at offset 261.
        QCOMPARE(ImageBytes::Text(line.Image(), 261, 17), stored);
    }

    // A row names the logger as it is: one whose configuration could not be written keeps its
    // own serial, whatever the chain had loaded into its record.
    void errorRowNamesTheLoggerAsItIs()
    {
        Line line(server, 17);
        Set(line.app->settings.prodStatus, GetCalibration, false);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.Plug();
        // A read-only data file makes the configuration write fail; write permission is restored
        // once the row is written.
        QVERIFY(QFile::setPermissions(line.dataFile, QFile::ReadOwner));
        QVERIFY(line.Run([&line] { return RowWritten(line); }));
        QFile::setPermissions(line.dataFile, QFile::ReadOwner | QFile::WriteOwner);
        const QStringList row = line.LogRows().first();
        // Both the row and the image keep LSF30007, the unit's own serial.
        QCOMPARE(row.value(2), QString("LSF30007"));
        QCOMPARE(row.value(12), QString("ERROR"));
        QCOMPARE(ImageBytes::Text(line.Image(), 181, 17), QString("LSF30007"));
    }

    // A step that waits for a family match the logger never gives ends in one error row after
    // the wait, and the chain goes on with the next logger.
    void noFamilyMatchEndsInOneErrorRow_data()
    {
        QTest::addColumn<bool>("stopLogger");
        QTest::addColumn<QString>("failure");
        QTest::newRow("template of its family") << false << "ERROR... Load Template (time-out)";
        QTest::newRow("stop command") << true << "ERROR... Stop Logger (time-out)";
    }
    void noFamilyMatchEndsInOneErrorRow()
    {
        QFETCH(bool, stopLogger);
        QFETCH(QString, failure);
        Line line(server, 18);
        SettingsRecord &settings = line.app->settings;
        Set(settings.prodStatus, CheckTime, false);
        Set(settings.prodStatus, GetCalibration, false);
        Set(settings.prodStatus, StopLogger, stopLogger);
        // The line's template is saved here so it can be restored for the second half of the test.
        const QByteArray lineTemplate = ReadWholeFile(settings.prodTemplate);
        // The template is rewritten as a model 33 file, the model of the oTub plugged next.
        QVERIFY(LoggerFileBuilder(33, "OT000000").WriteTo(settings.prodTemplate));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.volumes.Plug("oTub", "LOG.VXL", OnVolume(ReadyLoggerFile(33, "OT000007")));
        QDir().mkpath(line.volumes.Root("oTub") + "SYSTEM");
        line.app->Timer1Sec();
        QVERIFY(line.Run([&line] { return RowWritten(line); }, false));
        const QStringList row = line.LogRows().first();
        QCOMPARE(row.value(12), QString("ERROR"));
        // The whole outcome text must be exactly the time-out of the step the row chose.
        QCOMPARE(row.value(11), failure);
        QCOMPARE(line.production->state, 0);

        // With StopLogger off and the line's template back, the line's own logger can run.
        // WriteFileIn must return the prodTemplate path itself.
        Set(settings.prodStatus, StopLogger, false);
        QVERIFY(WriteFileIn(line.folder, "template.vxl", lineTemplate) == settings.prodTemplate);
        line.Plug();
        // The line's logger reaches 910, so the chain went on after the error row.
        QVERIFY(line.Run([&line] { return line.production->state == 910; }, false));
    }

    // A production folder among the program's own files is refused: the chain ends in an error
    // naming the folder and writes nothing there, neither the logger's files nor its log row.
    void productionFolderOfTheProgramsOwnIsRefused_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("fileSteps");
        QTest::newRow("the user folder, files saved") << "user" << true;
        QTest::newRow("the user folder, log row only") << "user" << false;
        QTest::newRow("inside the user folder") << "user/production" << true;
        QTest::newRow("a link to the user folder") << "link" << true;
    }
    void productionFolderOfTheProgramsOwnIsRefused()
    {
        QFETCH(QString, place);
        QFETCH(bool, fileSteps);
        Line line(server, 18);
        const QString userFolder = line.app->userStore->uaDir;
        // The production subfolder serves the row placed inside the user folder.
        QVERIFY(QDir().mkpath(userFolder + "/production"));
        // The link in line.folder points at the user folder, for the row that reaches it through a
        // link.
        QVERIFY(QFile::link(userFolder, line.folder.filePath("link")));
        SettingsRecord &settings = line.app->settings;
        // Places starting with "user" append their tail to the user folder: "user" gives the
        // folder itself and "user/production" gives userFolder + "/production". "link" goes
        // through line.folder.
        settings.prodPath =
            place.startsWith("user") ? userFolder + place.mid(4) : line.folder.filePath(place);
        Set(settings.prodStatus, GetCalibration, false);
        // With configuration and the double check off, only the file steps the row asks for and
        // the log row are left for the chain to write.
        Set(settings.prodStatus, Configure, false);
        Set(settings.prodStatus, DoubleCheck, false);
        Set(settings.prodStatus, SaveVxl, fileSteps);
        Set(settings.prodStatus, SaveLoggerPdf, fileSteps);
        // These snapshots are compared at the end to show that nothing was written to either
        // folder.
        const Files before = FilesIn(userFolder);
        const Files inside = FilesIn(userFolder + "/production");
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        line.Plug();
        QVERIFY(line.RunTo(0));

        // The status names the user folder in native separators, followed by " holds".
        QVERIFY2(line.Status().contains(QDir::toNativeSeparators(userFolder) + " holds"),
                 qPrintable(line.Status()));
        QVERIFY(line.Status().contains("ERROR"));
        QCOMPARE(FilesIn(userFolder), before);
        QCOMPARE(FilesIn(userFolder + "/production"), inside);
        QVERIFY(answerer.texts.isEmpty());
    }

    // A production log that cannot be written (no folder set, its folder's name mistyped, a file
    // in the folder's place, the year's log a folder) is told when production is armed and at every
    // logger plugged, each by its model and serial; no chain starts, so nothing is written to
    // a logger and no row anywhere, for a second logger of the family and a same-serial twin too.
    void logThatCannotBeWrittenStartsNoChain_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("named");
        QTest::newRow("no folder set") << "none"
                                       << "No production folder is set";
        QTest::newRow("a folder that does not exist") << "missing"
                                                      << "productoin";
        QTest::newRow("a file in the folder's place") << "file"
                                                      << "production.txt";
        QTest::newRow("the year's log a folder") << "log"
                                                 << "Talverin Manager Admin_";
    }
    void logThatCannotBeWrittenStartsNoChain()
    {
        QFETCH(QString, place);
        QFETCH(QString, named);
        Line line(server, 18);
        SettingsRecord &settings = line.app->settings;
        // "none" clears the path, "missing" uses a misspelt name, and "file" puts a file where the
        // folder should be. The last case creates a folder at this year's log path, so the log
        // file itself cannot be created.
        if (place == "none")
            settings.prodPath.clear();
        else if (place == "missing")
            settings.prodPath = line.folder.filePath("productoin");
        else if (place == "file")
            settings.prodPath = WriteFileIn(line.folder, "production.txt", "notes\n");
        else
            QVERIFY(QDir().mkpath(CProduction::LogPath(settings, QDate::currentDate())));
        // The snapshot of the whole test folder shows at the end that no row or folder was written
        // anywhere in it.
        const Files folder = FilesIn(line.folder.path());
        // Production is cleared and then armed through its checkbox, so the arming goes through
        // the UI, which must name the problem in a red info label.
        Set(settings.prodStatus, StressTestEnable, false);
        line.window->RefreshUi();
        line.prod->m_checkBoxProdStressTestEnable->click();
        QVERIFY(IsSet(settings.prodStatus, StressTestEnable));
        QVERIFY2(line.Status().contains(named), qPrintable(line.Status()));
        QCOMPARE(line.prod->m_labelProdInfo->styleSheet(), QString("color: rgb(200, 0, 0);"));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);

        // Five ticks, then success only when no logger is in hand, the state is 0, and the status
        // names the model and serial, the reason and ERROR.
        const auto toldOf = [&line, &named](const QString &serial) {
            for (int tick = 0; tick < 5; ++tick)
                line.Tick();
            const QString status = line.Status();
            return !line.production->HasLoggerInHand() && line.production->state == 0 &&
                   status.contains("TakLcdMu " + serial) && status.contains(named) &&
                   status.contains("ERROR");
        };
        line.Plug();
        QVERIFY2(toldOf("LMF30007"), qPrintable(line.Status()));
        QCOMPARE(line.VolumeFiles(), line.plugged);
        line.Unplug();
        // A second logger of the same family is plugged on another label, so it is read with the
        // line's logger already gone.
        const QString second = line.PlugLogger("Qv7-ML", "LMF30008");
        const Files secondFiles = FilesIn(line.volumes.Root("Qv7-ML"));
        line.app->Timer1Sec();
        QVERIFY2(toldOf("LMF30008"), qPrintable(line.Status()));
        QCOMPARE(FilesIn(line.volumes.Root("Qv7-ML")), secondFiles);
        // The second volume is removed and forgotten before the same-serial unit is plugged again
        // on the line's label.
        QVERIFY(QDir(line.volumes.Root("Qv7-ML")).removeRecursively());
        line.app->Timer1Sec();
        line.Plug();
        QVERIFY2(toldOf("LMF30007"), qPrintable(line.Status()));

        QCOMPARE(line.VolumeFiles(), line.plugged);
        QCOMPARE(FilesIn(line.folder.path()), folder);
        // No folder was created under the misspelt name.
        QVERIFY(!QFileInfo::exists(line.folder.filePath("productoin")));
        QVERIFY(answerer.texts.isEmpty());
    }

    // The double check's reference lives in the program's private folder: a file of the user's
    // named temp.pdf in the home folder, or a link there, is never written, followed or removed.
    void referencePdfLeavesTheUsersFileAlone_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("configure");
        QTest::newRow("user's file") << false << true;
        QTest::newRow("symbolic link") << true << true;
        QTest::newRow("chain without configuration") << false << false;
    }
    void referencePdfLeavesTheUsersFileAlone()
    {
        QFETCH(bool, link);
        QFETCH(bool, configure);
        // A file of the user's own, temp.pdf in the home folder, is what the chain must leave
        // alone.
        const QString users = QDir::home().filePath("temp.pdf");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target.pdf");
        QVERIFY(WriteFileIn(elsewhere, "target.pdf", "%PDF-1.4 the user's own\n") == target);
        // The link row makes temp.pdf a symbolic link to the target; the other rows make it a
        // copy.
        if (link)
            QVERIFY(QFile::link(target, users));
        else
            QVERIFY(QFile::copy(target, users));
        // The guard removes temp.pdf from the home folder; for the link row that removes the link,
        // not the target.
        const auto remove = qScopeGuard([users] { QFile::remove(users); });
        Line line(server, 18);
        Set(line.app->settings.prodStatus, GetCalibration, false);
        // Configure and DoubleCheck go on or off together. Without them the chain runs to 0 after
        // one Plug, with no unplug at 910 or plug at 920.
        Set(line.app->settings.prodStatus, Configure, configure);
        Set(line.app->settings.prodStatus, DoubleCheck, configure);
        if (configure) {
            line.RunChain();
        } else {
            line.Plug();
            QVERIFY(line.RunTo(0));
        }

        // temp.pdf is still a link exactly when it was made one, and both it and the target keep
        // their original contents.
        QCOMPARE(QFileInfo(users).isSymLink(), link);
        QCOMPARE(ReadWholeFile(users), QByteArray("%PDF-1.4 the user's own\n"));
        QCOMPARE(ReadWholeFile(target), QByteArray("%PDF-1.4 the user's own\n"));
        const QStringList row = line.LogRows().value(0);
        QCOMPARE(row.value(12), QString("YES"));
        if (configure)
            QVERIFY2(row.value(11).endsWith("Double Check: OK"), qPrintable(row.value(11)));
        // No production-* folder is left behind in LoggerVolume::TemporaryFolder.
        QVERIFY(QDir(LoggerVolume::TemporaryFolder()).entryList({"production-*"}).isEmpty());
    }

    // After the chain's own calibration reply, and before its next step, another logger's
    // request of each kind is sent and answered; or both replies come at the same moment, the
    // timers running. The chain goes on with its own outcome alone: its own coefficients, or an
    // error row when the server has none for it; the other logger gets what was asked for it.
    void chainTakesOnlyItsOwnCalibration_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("ownFound");
        QTest::addColumn<bool>("atOnce");
        // Each kind of other request is run with the chain's own file found and then missing. Six
        // more rows release both replies at once, repeated to catch timing.
        for (const QString other :
             {"calibration file", "not found", "coefficients", "certificate"}) {
            QTest::newRow(qPrintable(other + ", own found")) << other << true << false;
            QTest::newRow(qPrintable(other + ", own missing")) << other << false << false;
        }
        for (int round = 1; round <= 6; ++round)
            QTest::addRow("at once, round %d", round) << "calibration file" << true << true;
    }
    void chainTakesOnlyItsOwnCalibration()
    {
        QFETCH(QString, other);
        QFETCH(bool, ownFound);
        QFETCH(bool, atOnce);
        Line line(server, 17, "LSF30011");
        const QString own = CalibrationPath("LSF30011");
        const QString bystanderFile = CalibrationPath("TMU00004");
        // A 404 for its own file makes the chain end with the HTTP-status error checked at the
        // end.
        if (!ownFound)
            server.Serve(own, "<h1>404 Not Found</h1>", 404);
        // The bystander's file is either a 404 or coefficients 9, 8 and 7, which later show
        // whether it got its own reply.
        if (other == "not found")
            server.Serve(bystanderFile, "<h1>404 Not Found</h1>", 404);
        else
            server.Serve(bystanderFile, CoefficientFile("TMU00004", {9, 8, 7}));
        // These two are served for the certificate and coefficients rows. The oTub built below
        // carries 0x0000ABCD and 0x12345678 at offsets 128 and 132, matching the coefficient
        // file's name.
        server.Serve("/bramo/calCert/CalCert_LMX00011_Latest.pdf", OtherCertificate());
        server.Serve("/Talverin/calCoef/0000ABCD12345678.ini",
                     "[Settings]\nsensorId=0000ABCD12345678\ncalDate=06/15/2025\n"
                     "calDue=06/15/2026\ncalNbPoint=3\ncalCoeff0=4\ncalCoeff1=5\ncalCoeff2=6\n");
        const auto release = qScopeGuard([&] {
            server.Release(own);
            server.Release(bystanderFile);
        });
        line.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        const Files bystander = PlugBystander(line);
        line.Stall(own);
        line.Plug();
        // The chain is held at 812, waiting for its own stalled file.
        QVERIFY(line.RunTo(812));

        ReplyCounter replies(line.app->downloader);
        // The bystander's file is stalled as well and the user asks for it. The chain's timer is
        // started, so timers run while both replies are released together.
        if (atOnce) {
            line.Stall(bystanderFile);
            QVERIFY(ClickLoggerRow(*line.window, "TMU00004"));
            line.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
            line.production->timer->start();
            line.Release(own);
            line.Release(bystanderFile);
            QVERIFY(replies.WaitFor(2));
            // QTRY waits until the chain leaves 812; the timer is then stopped so the records stay
            // still for the checks.
            QTRY_VERIFY(line.production->state != 812);
            line.production->timer->stop();
            // The record in the chain is found by its serial, since the position of records in
            // loggers is not relied on.
            const LoggerRecord *inChain = nullptr;
            for (const LoggerRecord &record : line.app->loggers)
                if (record.serial == "LSF30011")
                    inChain = &record;
            QVERIFY(inChain != nullptr);
            QCOMPARE(TakCoefficients(inChain->ModelAs<CTakLcd>()->image),
                     QList<float>({0.5, 1.25, -0.75}));
            QCOMPARE(TakCoefficients(BystanderImage(line)), QList<float>({9, 8, 7}));
            return;
        }
        // In the other rows the chain's own reply comes first, and the other request is sent only
        // after it.
        line.Release(own);
        QVERIFY(replies.WaitFor(1));
        if (other == "calibration file" || other == "not found") {
            QVERIFY(ClickLoggerRow(*line.window, "TMU00004"));
            line.window->findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        } else if (other == "coefficients") {
            VxlBuilder oTub = LoggerFileBuilder(33, "OT000011");
            oTub.U8(120, 0).U32(128, 0x0000ABCD).U32(132, 0x12345678);
            line.volumes.Plug("oTub", "LOG.VXL", OnVolume(oTub.Bytes()));
            line.app->Timer1Sec();
        } else {
            // The certificate row sets these two settings and plugs a ready TakLcdMu, LMX00011;
            // the second reply awaited below answers that logger's request.
            line.app->settings.flagAutoUpgradeDisable = false;
            line.app->settings.modeCalUpdateEnable = 0;
            line.volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(ReadyLoggerFile(18, "LMX00011")));
            line.app->Timer1Sec();
        }
        QVERIFY(replies.WaitFor(2));

        // Only a chain that found its own file goes on to configuration, and so to the unplug at
        // 910 and the plug at 920.
        if (ownFound) {
            QVERIFY(line.RunTo(910));
            line.Unplug();
            QVERIFY(line.RunTo(920));
            line.PlugAgain();
        }
        QVERIFY(line.RunTo(0));
        const QStringList row = line.LogRows().value(0);
        QCOMPARE(row.value(12), QString(ownFound ? "YES" : "ERROR"));
        if (ownFound)
            QCOMPARE(TakCoefficients(line.Image()), QList<float>({0.5, 1.25, -0.75}));
        else
            QVERIFY2(row.value(11).endsWith(" Get Calibration (not found: HTTP status 404)"),
                     qPrintable(row.value(11)));
        QCOMPARE(FilesIn(line.volumes.Root("TakMu")), bystander);
        // Only the calibration-file row gives the bystander coefficients to check, and they must
        // be its own 9, 8 and 7.
        if (other == "calibration file")
            QCOMPARE(TakCoefficients(BystanderImage(line)), QList<float>({9, 8, 7}));
    }
};

TALVERIN_TEST(ProductionChainTest)
#include "ProductionChainTest.moc"
