/*
 * Drives the firmware dialog through its upgrade states against loggers on fake volumes, and
 * checks what reaches the data file, the upload file, the backup, the status line and the audit
 * trail. Most tests build a Bench, plug a logger and open a SteppedDialog whose own timers are
 * stopped. They then alternate Step with Plug and Unplug, so each change of state happens at a
 * known point; the states asserted (5, 6, 7, 10, 15, 30, 40, 50, then 0) trace the sequence.
 * RestartingLogger instead plays the unit's restarts from its own 5 ms timer, for tests that run
 * every timer and open the dialog through the menu action. The remaining tests cover refusals:
 * damaged files, an output folder that is off limits, twins of the serial, a changed backup, a
 * timeout and a dialog whose logger has gone.
 */
#include "FirmwareBench.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/Meddler.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "useradmin/UserAdminSupport.h"

#include "dialogs/CFirmware.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/FirmwareFile.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "mainwindow/MainWindow.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Plays the restarts of the logger on the volume "TakLcdMu" while the upgrade runs with its own
// timers: a configuration holding the upgrade request (byte 11, bit 6) sends it into its upgrade
// mode, the firmware beside its data file ("LOG.TXT") into the new firmware (1.16b, the
// configuration written kept, the request with it until a configuration clears it). Each time its
// volume leaves and comes back: at once, or only once comeBack says so.
class RestartingLogger
{
public:
    // comeBack is asked on every 5 ms tick while the unit is away, so a test can keep the unit off
    // its volume until some condition of the dialog or the poll holds; a comeBack that returns
    // true at once gives a restart with no tick in between.
    RestartingLogger(FakeVolumes &volumes, std::function<bool()> comeBack)
        : volumes(volumes), comeBack(std::move(comeBack))
    {
        // The lambda captures this, and the connection ends with the timer member, so no tick
        // reaches a destroyed object; the object must stay where it was built because the capture
        // is by address.
        QObject::connect(&timer, &QTimer::timeout, [this] { Play(); });
        // Play runs only while the event loop turns, for example inside QTest::qWaitFor; the tests
        // that use this class start the app's poll at 20 ms, so Play looks at the volume several
        // times between two poll ticks.
        timer.start(5);
    }
    // The restarts played: 1 in the upgrade mode, 2 with the new firmware.
    int restarts = 0;
    // What else the new firmware's unit holds: another unit's configuration where set.
    std::function<void(QByteArray &)> afterUpgrade;

private:
    // One tick: when away, asks comeBack and replugs; otherwise looks in what the dialog wrote for
    // the sign of the next restart and, if it is there, stores the bytes the unit will return
    // with, takes the volume away and asks comeBack once straight away.
    void Play()
    {
        // The root is taken by label, so the unit always restarts on the "TakLcdMu" volume,
        // whichever volume the dialog or the window last read.
        const QString root = volumes.Root("TakLcdMu");
        // While away nothing is read from disk: the volume is unplugged, and back already holds
        // what the unit returns with.
        if (away) {
            if (comeBack()) {
                // Replugs with the bytes prepared at the leaving tick, so anything the dialog
                // writes after that tick never reaches the returning unit.
                volumes.Plug("TakLcdMu", "LOG.VXL", back);
                away = false;
            }
            return;
        }
        // The size test on the next line keeps at(11) in range whenever the read returns fewer
        // than 12 bytes.
        const QByteArray data = ReadWholeFile(root + "LOG.VXL");
        // First restart: only once the dialog has written a configuration with bit 6 of byte 11
        // set; byte 11 = 0x41 passes, 0x01 does not. The unit comes back with the same bytes,
        // request still set, as the stepped tests replug it by hand.
        if (restarts == 0 && data.size() > 11 && (data.at(11) & kUpgradeRequest) != 0) {
            back = data;
        } else if (restarts == 1 && QFile::exists(root + "LOG.TXT")) {
            back = data;
            // Byte 3 set to 0x10 and the letter at 286 set to 'b' give 1.16b, with the major byte
            // 2 left at 1 as the plugged files have it; this is the version kNewVersion names.
            back[3] = 0x10;
            back[286] = 'b';
            // The hook sees the returning bytes only, after the version is set, so a test can
            // reset settings or change the calibration of the unit that comes back.
            if (afterUpgrade)
                afterUpgrade(back);
        } else {
            // Nothing to act on yet; every tick after the second restart ends here too, because
            // neither branch matches restarts == 2.
            return;
        }
        // Counted before the unplug; the tests compare restarts with 2 after the dialog has
        // closed, which shows both restarts were played.
        ++restarts;
        volumes.Unplug("TakLcdMu");
        away = true;
        // Asks comeBack in the same tick: when it says yes at once, the unplug and the replug
        // happen with no event-loop turn between them.
        Play();
    }

    // Held by reference: the Bench's FakeVolumes must outlive this object, and the tests build the
    // Bench first, so it is destroyed after.
    FakeVolumes &volumes;
    std::function<bool()> comeBack;
    QTimer timer;
    // True from a leaving tick until comeBack allows the replug.
    bool away = false;
    // The data file the unit returns with, prepared when it leaves.
    QByteArray back;
};

// Runs a started upgrade of the TakLcdMu "AB123456" through the upload and its restart, up to
// the wait for the logger to come back.
void RunToReturn(Bench &bench, SteppedDialog &stepped)
{
    // Precondition: the dialog was started on a logger whose request bit was already set, which
    // takes it straight to 10 with no reboot step.
    QCOMPARE(stepped.dialog.state, 10);
    // The upload: Step returns 15 while the volume is still there.
    QCOMPARE(stepped.Step(), 15);
    // The volume leaving is the restart after the upload; Unplug also runs one poll tick, so the
    // app sees the logger gone.
    bench.Unplug("TakLcdMu");
    // Ends at 30, the wait for the unit to come back; the caller plugs whatever returns.
    QCOMPARE(stepped.Step(), 30);
}

} // namespace

// The firmware upgrade on fake logger volumes: backup, upgrade mode, upload, the logger leaving
// and coming back, restore and reconfiguration, and the ways it is refused.
class FirmwareUpgradeTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function of the class; each test then builds its own Bench, and
    // with it a fresh window, home folder and firmware folder.
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    // Two ways into the same upgrade: the file picked through the file button and Upgrade clicked,
    // or the file set and the upgrade started in one call with the dialog shown, as production
    // does.
    void upgradeStepByStep_data()
    {
        QTest::addColumn<bool>("production");
        QTest::newRow("file chosen in the dialog") << false;
        QTest::newRow("started by production") << true;
    }

    // Walks every state of an upgrade of a TakLcdMu without the request bit. After each Step it
    // checks the state, status line, progress and what was written: 5 reboot asked, 6 request
    // written, 7 waiting for the reboot, 10 prepare, 15 upload, 30 waiting for the unit, 40
    // reconfigure, 50 written back, 0 done.
    void upgradeStepByStep()
    {
        QFETCH(bool, production);
        Bench bench;
        // No request bit in byte 11, so the upgrade must first ask for the reboot into the upgrade
        // mode.
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QByteArray original = ReadWholeFile(dataFile);
        // The name differs from the backup's, which is the serial plus ".vxl", so the backup
        // checked below is not this file.
        QVERIFY(
            bench.app.loggers[0].ModelAs<CTakLcdMu>()->WriteFile(bench.home.filePath("saved.vxl")));
        const QString hex = WriteFileIn(bench.files, "FW_1_16.hex", TakLcdMuHex());
        SteppedDialog stepped(bench);
        // The current version 1.20 comes from the plugged file, whose bytes 2 and 3 hold 1 and
        // 0x14, as failedUploadLeavesTheVersion also asserts.
        QCOMPARE(stepped.Text("m_lineEditLoggerType"), QString("TakLcdMu"));
        QCOMPARE(stepped.Text("m_lineEditCurrentFirmwareVersion"), QString("1.20"));
        // No firmware file is chosen yet, so Upgrade stays disabled.
        QVERIFY(!stepped.Upgrade()->isEnabled());

        if (production) {
            stepped.dialog.show();
            stepped.Start(hex);
        } else {
            // The answerer picks hex in the file dialog the button opens; Pending() of 0 proves
            // that dialog was opened and answered.
            DialogAnswerer answers;
            answers.ChooseFile(hex);
            stepped.dialog.findChild<QPushButton *>("m_pushButtonFirmwareFile")->click();
            QCOMPARE(answers.Pending(), 0);
            QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.16b"));
            QVERIFY(stepped.Upgrade()->isEnabled());
            stepped.Upgrade()->click();
        }
        // The backup is the logger's configuration saved in the home folder under its serial.
        const QString backup = bench.Backup("AB123456");
        // The start writes the backup and stops at 5, asking for the reboot, before anything is
        // written to the logger.
        QCOMPARE(stepped.dialog.state, 5);
        QCOMPARE(stepped.Info(), QString("Reboot Logger"));
        QCOMPARE(stepped.Progress(), 0);
        QVERIFY(!stepped.Upgrade()->isEnabled());
        const QByteArray saved = ReadWholeFile(backup);
        // The backup already carries the new version (1.16 in bytes 2 and 3, 'b' at 286) while its
        // type text at 164 is the original's: this is what will be written back after the upgrade.
        QCOMPARE(saved.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(saved.at(286), 'b');
        QCOMPARE(saved.mid(164, 9), original.mid(164, 9));

        // Step writes the configuration with the request bit and a command file beginning ".31",
        // then waits at 6 for the volume to leave; a second Step with the volume still there stays
        // at 6.
        QCOMPARE(stepped.Step(), 6);
        const QByteArray requested = ReadWholeFile(dataFile);
        QVERIFY(requested.at(11) & kUpgradeRequest);
        QVERIFY(ReadWholeFile(LoggerCommand::CommandFilePath(dataFile)).startsWith(".31"));
        QCOMPARE(stepped.Step(), 6);

        // The volume leaving is the reboot into the upgrade mode; 7 waits for it to come back, and
        // a Step while it is away changes nothing.
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 7);
        QCOMPARE(stepped.Info(), QString("Wait for Logger to reboot..."));
        QCOMPARE(stepped.Step(), 7);
        // The unit returns with the bytes written before it left, request still set, and the
        // dialog takes it as its logger in the upgrade mode.
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 10);
        QCOMPARE(stepped.Info(), QString("Prepare Firmware Upgrade"));

        // The upload: the whole image, made from the hex file, is written as LOG.TXT on the volume
        // with the command ".FD". The firmware folder keeps only the hex file, so no converted
        // copy is left beside it.
        QCOMPARE(stepped.Step(), 15);
        QCOMPARE(stepped.Progress(), 10);
        QCOMPARE(stepped.Info(), QString("Upload Firmware..."));
        QCOMPARE(stepped.dialog.firmwareFile, hex);
        QCOMPARE(QDir(bench.files.path()).entryList(QDir::Files), QStringList{"FW_1_16.hex"});
        QCOMPARE(ReadWholeFile(bench.volumes.Root("TakLcdMu") + "LOG.TXT"), FirmwareImage(18));
        QCOMPARE(ReadWholeFile(LoggerCommand::CommandFilePath(dataFile)), QByteArray(".FD\r\n"));
        // A second Step with the volume present stays at 15, the wait for the restart after the
        // upload.
        QCOMPARE(stepped.Step(), 15);

        // The restart after the upload: 30 waits for the unit with the new firmware, at progress
        // 20.
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 30);
        QCOMPARE(stepped.Progress(), 20);
        QCOMPARE(stepped.Info(), QString("Wait for Logger to reboot..."));
        QCOMPARE(stepped.Step(), 30);

        // Back with the new firmware, the configuration written with the request kept, and the
        // new firmware's own LCD menu (word 148), which the backup gives back.
        QByteArray returning = requested;
        // The returning unit as the new firmware leaves it: version 1.16b and the word at 148
        // zeroed, so the later check that 148 matches the original shows the backup was written
        // back.
        returning[3] = 0x10;
        returning[286] = 'b';
        returning[148] = 0;
        returning[149] = 0;
        bench.Plug("TakLcdMu", returning);
        QVERIFY(bench.app.loggers[0].ModelAs<CTakLcdMu>()->WriteFile(
            bench.home.filePath("returned.vxl")));
        // The unit is taken back at 40 and a Refresh follow-up for it is queued in the window;
        // Step stays at 40 until the window's tick below runs that follow-up and the tab shows
        // 1.16b.
        QCOMPARE(stepped.Step(), 40);
        QCOMPARE(stepped.Progress(), 30);
        QCOMPARE(stepped.Info(), QString("Reconfigure the logger..."));
        QVERIFY(
            PartsOf(bench.window).followUps.Waiting(bench.app.loggers.first(), FollowUps::Refresh));
        QCOMPARE(stepped.Step(), 40);
        bench.window.Timer();
        QCOMPARE(ConfigOf(bench.window.Form())->m_lineEditConfFirmwareVersion->text(),
                 QString("1.16b"));

        // 50 writes the backup back: version 1.16, request bit cleared, type text and the word at
        // 148 from the original, serial at 181, with a PDF report and a ".31" command beside the
        // data file.
        QCOMPARE(stepped.Step(), 50);
        const QByteArray reconfigured = ReadWholeFile(dataFile);
        QCOMPARE(reconfigured.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(reconfigured.at(11) & kUpgradeRequest, 0);
        QCOMPARE(reconfigured.mid(164, 9), original.mid(164, 9));
        QCOMPARE(reconfigured.mid(148, 2), original.mid(148, 2));
        QCOMPARE(reconfigured.mid(181, 9), QByteArray("AB123456\0", 9));
        QVERIFY(ReadWholeFile(LoggerPdfFile::ReportPath(dataFile)).startsWith("%PDF"));
        QVERIFY(ReadWholeFile(LoggerCommand::CommandFilePath(dataFile)).startsWith(".31"));

        // 0 ends the upgrade: progress 50, the status names the logger, the backup is removed and
        // the current version field shows 1.16b.
        QCOMPARE(stepped.Step(), 0);
        QCOMPARE(stepped.Progress(), 50);
        QCOMPARE(stepped.Info(), QString("Upgrade done... TakLcdMu AB123456"));
        QVERIFY(!QFile::exists(backup));
        QCOMPARE(stepped.Text("m_lineEditCurrentFirmwareVersion"), QString("1.16b"));
        // Hidden in both rows: the production row showed the dialog and the end hides it; the
        // other row never showed it.
        QCOMPARE(stepped.dialog.isVisible(), false);
    }

    // The configuration written back is the one of the tab as the upgrade started: another
    // logger clicked in the tree between the dialog's steps takes nothing from it and gives it
    // nothing.
    void writeBackTakesTheTabAsTheUpgradeStarted()
    {
        // The HTTP server is needed by Meddler only, which is built with it below.
        TestHttpServer server;
        QVERIFY(server.Start());
        Bench bench;
        // The request bit is already set, so the click below takes the dialog straight to 10 with
        // no reboot step.
        const QString dataFile = bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        // A second logger whose file must come out of the whole upgrade unchanged byte for byte.
        bench.Plug("TakMu", ReadyLogger(16, "TMU00004").Bytes());
        bench.window.resize(1200, 800);
        bench.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
        QTreeWidget *tree = bench.window.Form()->m_treeWidgetLogger;
        // The first listed logger is made current, so the description is typed into the tab of the
        // logger the dialog then opens for.
        tree->setCurrentItem(tree->topLevelItem(0));
        QLineEdit *description = ConfigOf(bench.window.Form())->m_lineEditConfDeviceDescription;
        description->setFocus();
        description->selectAll();
        // Typed without leaving the field: the configuration written back at 50 must hold this
        // text, so the dialog has to take the tab as it stands at the start.
        QTest::keyClicks(description, "Typed 7");
        SteppedDialog stepped(bench);
        auto *fileEdit = stepped.dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
        fileEdit->setText(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        // The signal is emitted by a plain call, as TypeFirmwareFile does with emit, which makes
        // the dialog read the file.
        fileEdit->editingFinished();
        stepped.Upgrade()->click();
        QCOMPARE(stepped.dialog.state, 10);
        DialogAnswerer answerer;
        // Any message box the meddling raises is answered Ok, so no modal box stalls a step.
        answerer.PressAlways(QMessageBox::Ok);
        // Around each step the meddler clicks another logger in the tree; neither the bystander
        // nor the upgraded logger may gain or lose anything from those clicks.
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        const QByteArray bystander = ReadWholeFile(bench.volumes.Root("TakMu") + "LOG.VXL");
        // The dialog's steps are ticks of its timer, with event-loop turns between them.
        const auto step = [&] {
            int state = 0;
            meddler.Run(Meddler::ClickOther, "TakLcdMu", [&] {
                QCoreApplication::processEvents();
                state = stepped.Step();
            });
            return state;
        };

        QCOMPARE(step(), 15);
        bench.Unplug("TakLcdMu");
        // With the meddler around the steps, the unit's leaving passes through 20 before the wait
        // at 30.
        QCOMPARE(step(), 20);
        QCOMPARE(step(), 30);
        // Back with its readings, which a firmware that keeps them still shows at their place.
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        QCOMPARE(step(), 40);
        // The window's tick runs the Refresh follow-up that 40 waits for; without it the next step
        // would not reach 50.
        bench.window.Timer();
        QCOMPARE(step(), 50);

        QCOMPARE(stepped.Info(), QString("Reconfigure the logger..."));
        const QByteArray reconfigured = ReadWholeFile(dataFile);
        QCOMPARE(reconfigured.mid(2, 2), QByteArray("\x01\x10"));
        // Type text and serial are the logger's own, and the description is the one typed before
        // the start, though other loggers were clicked between the steps.
        QCOMPARE(reconfigured.mid(164, 9), QByteArray("TakLcdMu\0", 9));
        QCOMPARE(reconfigured.mid(181, 9), QByteArray("AB123456\0", 9));
        QCOMPARE(reconfigured.mid(198, 8), QByteArray("Typed 7\0", 8));
        QCOMPARE(ReadWholeFile(bench.volumes.Root("TakMu") + "LOG.VXL"), bystander);
        // Missed reports meddling that could not be carried out; done lists what was carried out,
        // for the failure message.
        QVERIFY2(!meddler.Missed(), qPrintable(meddler.done.join(", ")));
    }

    // The automatic logout falls due while the dialog waits for the logger's restart: the upgrade
    // goes on to its end, then the logout closes the dialog and asks for a login; the audit trail
    // tells why the logout came late.
    void automaticLogoutWaitsForTheUpgrade()
    {
        // User administration starts from an empty user folder, with one administrator set up.
        RemoveUserFolder();
        Bench bench;
        CUserAdmin *admin =
            TurnOnUserAdmin(bench.window, {MakeUser("admin", UserRecord::Admin, "Admin12")}, 0);
        const QString dataFile = bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.dialog.show();
        auto *fileEdit = stepped.dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
        fileEdit->setText(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        fileEdit->editingFinished();
        stepped.Upgrade()->click();
        QCOMPARE(stepped.Step(), 15);
        // A countdown of 1 makes the logout fall due on the poll tick that Unplug runs, which
        // logoutRequest confirms.
        admin->logoutCountdown = 1;
        bench.Unplug("TakLcdMu");
        QVERIFY(admin->logoutRequest);
        // Two window ticks while the dialog waits: the dialog stays open and currentUser keeps its
        // value, so the logout is held back.
        bench.window.Timer();
        bench.window.Timer();
        QVERIFY(stepped.dialog.isVisible());
        QCOMPARE(admin->currentUser, 0);

        // The upgrade goes on to its end while the logout waits; after 0 the dialog is still open
        // and the backup is gone.
        QCOMPARE(stepped.Step(), 30);
        // Back with its readings, which a firmware that keeps them still shows at their place.
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        QCOMPARE(stepped.Step(), 40);
        bench.window.Timer();
        QCOMPARE(stepped.Step(), 50);
        QCOMPARE(stepped.Step(), 0);
        QCOMPARE(stepped.Info(), QString("Upgrade done... TakLcdMu AB123456"));
        QCOMPARE(ReadWholeFile(dataFile).mid(2, 2), QByteArray("\x01\x10"));
        QVERIFY(!QFile::exists(bench.Backup("AB123456")));
        QVERIFY(stepped.dialog.isVisible());
        QCOMPARE(admin->currentUser, 0);

        // The login the logout will ask for is queued; one window tick closes the dialog, and
        // Pending() of 0 after the second tick shows the login was asked for and answered.
        DialogAnswerer answers;
        AnswerLogin(answers, "admin", "Admin12");
        bench.window.Timer();
        QVERIFY(!stepped.dialog.isVisible());
        bench.window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        // The audit trail holds the postponement exactly once, with the Auto Logout line after it;
        // both the request and postponed flags are cleared at the end.
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        const QString postponed = "\nAuto Logout postponed until the end of the firmware upgrade\n";
        QCOMPARE(trail.count(postponed), 1);
        QVERIFY2(trail.indexOf("\nAuto Logout\n") > trail.indexOf(postponed), qPrintable(trail));
        QVERIFY(!admin->logoutRequest && !admin->logoutPostponed);
    }

    // The audit trail tells how an upgrade ended, once it has ended, in one line: done, or failed
    // and why (a unit of another calibration back from the restart, the dialog closed during the
    // wait).
    void auditTrailTellsHowTheUpgradeEnded_data()
    {
        // Each row gives how the upgrade ends and the single audit line expected for that ending.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("line");
        QTest::newRow("done") << "done"
                              << "Firmware upgrade: AB123456 FW.vxf";
        QTest::newRow("another unit back")
            << "another unit"
            << "Firmware upgrade failed: AB123456 FW.vxf: the unit read back from its restart is "
               "another unit";
        QTest::newRow("dialog closed")
            << "closed"
            << "Firmware upgrade failed: AB123456 FW.vxf: the dialog was closed before the "
               "upgrade ended";
    }
    // No firmware line reaches the audit trail while the upgrade runs, and exactly one does once
    // it has ended, whichever way it ended.
    void auditTrailTellsHowTheUpgradeEnded()
    {
        QFETCH(QString, ending);
        QFETCH(QString, line);
        RemoveUserFolder();
        Bench bench;
        CUserAdmin *admin =
            TurnOnUserAdmin(bench.window, {MakeUser("admin", UserRecord::Admin, "Admin12")}, 0);
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.dialog.show();
        TypeFirmwareFile(&stepped.dialog, WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        QTest::mouseClick(stepped.Upgrade(), Qt::LeftButton);
        QCOMPARE(stepped.Step(), 15);
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 30);
        // The audit texts that mention the firmware upgrade, read afresh at each call.
        const auto firmwareLines = [admin] { return AuditTexts(admin).filter("Firmware upgrade"); };
        QCOMPARE(firmwareLines(), QStringList());

        if (ending == "closed") {
            // Closing the dialog during the wait at 30 is itself an ending, and it writes the
            // failed line.
            stepped.dialog.close();
        } else {
            QByteArray back = LoggerInUpgradeMode("AB123456");
            // Four bytes at 120 replaced: by the test comment these hold the calibration, so the
            // returning unit is another unit of the same serial.
            if (ending == "another unit")
                back.replace(120, 4, QByteArray::fromHex("0000c03f"));
            bench.Plug("TakLcdMu", back);
            // Steps until idle and checks at each state that no line is written early; the window
            // tick runs the Refresh follow-up the reconfiguration waits for.
            while (stepped.Step() != 0) {
                QCOMPARE(firmwareLines(), QStringList());
                bench.window.Timer();
            }
        }

        QCOMPARE(firmwareLines(), QStringList{line});
        // The backup stays whenever the upgrade failed and goes only when it was done.
        QCOMPARE(QFile::exists(bench.Backup("AB123456")), ending != "done");
    }

    // An upgrade keeps the file it started with ("FW.vxf", 1.16b): at each of its waits the file
    // button, the file field typed into and a drop of another file (1.31z) change nothing. What is
    // uploaded, the version written back and the audit line are the first file's; once the
    // upgrade has ended, a file can be chosen again.
    void fileStaysAsTheUpgradeTookIt()
    {
        // Same user setup as the audit test, so the single firmware line can be read at the end.
        RemoveUserFolder();
        Bench bench;
        CUserAdmin *admin =
            TurnOnUserAdmin(bench.window, {MakeUser("admin", UserRecord::Admin, "Admin12")}, 0);
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QString first = WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18));
        const QString other =
            WriteFileIn(bench.files, "FW_1_31.vxf", FirmwareImageBytes(18, {1, 31, 'z'}));
        SteppedDialog stepped(bench);
        stepped.dialog.show();
        auto *fileEdit = stepped.dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
        auto *fileButton = stepped.dialog.findChild<QPushButton *>("m_pushButtonFirmwareFile");
        TypeFirmwareFile(&stepped.dialog, first);
        QTest::mouseClick(stepped.Upgrade(), Qt::LeftButton);
        QCOMPARE(stepped.dialog.state, 5);
        QStringList meddled;
        // Tries every way to change the file while the upgrade runs: the file button with a picker
        // answer queued, typing into the field, and a drag-enter and drop of the other file. Any
        // sign of a change records the current state: the picker opened, the drag accepted, the
        // dialog's file or the field changed, either control enabled, or the version shown
        // changed.
        const auto meddle = [&] {
            DialogAnswerer picker;
            picker.ChooseFile(other);
            QTest::mouseClick(fileButton, Qt::LeftButton);
            QTest::keyClick(fileEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(fileEdit, other);
            emit fileEdit->editingFinished();
            QMimeData dropped;
            dropped.setUrls({QUrl::fromLocalFile(other)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(&stepped.dialog, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(&stepped.dialog, &drop);
            // Pending() of 0 would mean the file dialog was opened; the answer must stay pending,
            // proving the button did nothing.
            if (picker.Pending() == 0 || enter.isAccepted() ||
                stepped.dialog.firmwareFile != first || fileEdit->text() != first ||
                fileEdit->isEnabled() || fileButton->isEnabled() ||
                stepped.Text("m_lineEditNewFirmwareVersion") != "1.16b")
                meddled << QString::number(stepped.dialog.state);
        };

        // Meddling runs at 5, 6, 7, 15, 30 and 40, the states that wait for the logger or the
        // user.
        meddle();
        QCOMPARE(stepped.Step(), 6);
        meddle();
        const QByteArray requested = ReadWholeFile(dataFile);
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 7);
        meddle();
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 10);
        QCOMPARE(stepped.Step(), 15);
        // The upload is read straight after 15, before the meddling, so it is the file the upgrade
        // started with.
        const QByteArray uploaded = ReadWholeFile(bench.volumes.Root("TakLcdMu") + "LOG.TXT");
        meddle();
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 30);
        meddle();
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 40);
        meddle();
        bench.window.Timer();
        QCOMPARE(stepped.Step(), 50);
        QCOMPARE(stepped.Step(), 0);

        // No meddling took effect in any state, and the upload, the version and the audit line are
        // all the first file's.
        QCOMPARE(meddled, QStringList());
        QCOMPARE(uploaded, FirmwareImage(18));
        const QByteArray written = ReadWholeFile(dataFile);
        QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(written.at(286), 'b');
        QCOMPARE(AuditTexts(admin).filter("Firmware upgrade"),
                 QStringList{"Firmware upgrade: AB123456 FW.vxf"});
        QCOMPARE(stepped.Info(), QString("Upgrade done... TakLcdMu AB123456"));
        // After the end the controls are enabled again, and the other file shows its own version.
        QVERIFY(fileEdit->isEnabled() && fileButton->isEnabled());
        TypeFirmwareFile(&stepped.dialog, other);
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.31z"));
    }

    // The upgrade's firmware is the file as it stood at Upgrade: the file replaced while the
    // logger waits in its upgrade mode, by another version (1.31z), by the same version with two
    // bytes changed (its checksum word made good), or by bytes of no firmware, is not read again.
    // What reaches the logger is the file as the upgrade took it, the version written back its.
    void fileChangedDuringTheUpgradeIsNotUploaded_data()
    {
        // One column: the bytes the firmware file is replaced with during the wait.
        QTest::addColumn<QByteArray>("changed");
        QByteArray sameVersion = FirmwareImage(18);
        const FirmwareImageLayout layout = FirmwareImageLayoutOf(18);
        // Two bytes are changed inside the image, then the checksum word is rebuilt so the file
        // still passes the checksum.
        sameVersion[0x100] = char(0x12);
        sameVersion[0x101] = char(0x34);
        // Sums every byte before the checksum offset; the word makes the 16-bit total come to
        // zero. A sum ending in 0x1234 gives 0x10000 - 0x1234 = 0xEDCC, and 0x1234 + 0xEDCC =
        // 0x10000; a sum ending in 0x0000 gives 0x10000, which quint16 turns into 0.
        quint32 sum = 0;
        for (int i = 0; i < layout.checksum; ++i)
            sum += quint8(sameVersion.at(i));
        const quint16 word = quint16(0x10000 - (sum & 0xFFFF));
        // Stored high byte first, at the checksum offset and the byte after it.
        sameVersion[layout.checksum] = char(word >> 8);
        sameVersion[layout.checksum + 1] = char(word & 0xFF);
        QTest::newRow("another version") << FirmwareImageBytes(18, {1, 31, 'z'});
        QTest::newRow("the same version, two bytes changed") << sameVersion;
        QTest::newRow("no firmware") << QByteArray("garbage");
    }
    // The file is replaced while the logger is away at 7; the upload at 15 and the backup still
    // carry the image read at the start.
    void fileChangedDuringTheUpgradeIsNotUploaded()
    {
        QFETCH(QByteArray, changed);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        SteppedDialog stepped(bench);
        const QString firmware = WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18));
        stepped.Start(firmware);
        QCOMPARE(stepped.Step(), 6);
        const QByteArray requested = ReadWholeFile(dataFile);
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 7);
        // Overwrites the same path the dialog took, so the upload compared below shows the file
        // was not read again.
        WriteFileIn(bench.files, "FW.vxf", changed);
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 10);
        QCOMPARE(stepped.Step(), 15);

        QCOMPARE(ReadWholeFile(bench.volumes.Root("TakLcdMu") + "LOG.TXT"), FirmwareImage(18));
        QCOMPARE(ReadWholeFile(bench.Backup("AB123456")).mid(2, 2), QByteArray("\x01\x10"));
    }

    // The version is the file's as it stands at Upgrade: a file chosen (1.31z), then replaced by
    // 1.16b before Upgrade, is upgraded as 1.16b, its backup and the configuration written back
    // saying so.
    void versionIsTheFilesAtUpgrade()
    {
        // The version shown when the file is chosen is not kept: the file is read again at the
        // start.
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        SteppedDialog stepped(bench);
        const QString firmware =
            WriteFileIn(bench.files, "FW.vxf", FirmwareImageBytes(18, {1, 31, 'z'}));
        TypeFirmwareFile(&stepped.dialog, firmware);
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.31z"));
        // Same path, now holding 1.16b, replaced after choosing and before the start.
        WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18));
        stepped.dialog.RunUpgrade(true);
        QCOMPARE(stepped.dialog.state, 5);
        // The version field, the backup and later the write-back all say 1.16b.
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.16b"));
        QCOMPARE(ReadWholeFile(bench.Backup("AB123456")).mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(stepped.Step(), 6);
        const QByteArray requested = ReadWholeFile(dataFile);
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 7);
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 10);
        QCOMPARE(stepped.Step(), 15);
        QCOMPARE(ReadWholeFile(bench.volumes.Root("TakLcdMu") + "LOG.TXT"), FirmwareImage(18));
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 30);
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 40);
        bench.window.Timer();
        QCOMPARE(stepped.Step(), 50);
        QCOMPARE(stepped.Step(), 0);
        QCOMPARE(stepped.Info(), QString("Upgrade done... TakLcdMu AB123456"));
        const QByteArray written = ReadWholeFile(dataFile);
        QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(written.at(286), 'b');
    }

    // Covers the ways a file is chosen and the conditions under which Upgrade is enabled.
    void choosingTheFile()
    {
        Bench bench;
        bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QString good = WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18));
        const QString zero =
            WriteFileIn(bench.files, "ZERO.vxf", FirmwareImageBytes(18, {1, 0, 'b'}));
        SteppedDialog stepped(bench);
        auto *fileEdit = stepped.dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareFile");
        auto *versionEdit = stepped.dialog.findChild<QLineEdit *>("m_lineEditNewFirmwareVersion");

        // Two files are dropped at once: the first, good, is taken, and the second is ignored.
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(good), QUrl::fromLocalFile(zero)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&stepped.dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&stepped.dialog, &drop);
        QCOMPARE(stepped.dialog.firmwareFile, good);
        QCOMPARE(fileEdit->text(), good);
        QCOMPARE(versionEdit->text(), QString("1.16b"));
        QVERIFY(stepped.Upgrade()->isEnabled());

        // The picker's filters are read and the picker is cancelled, which leaves the file chosen
        // before.
        QStringList filters;
        {
            DialogAnswerer answers;
            answers.Next<QFileDialog>([&](QFileDialog *picker) {
                filters = picker->nameFilters();
                picker->reject();
            });
            stepped.dialog.findChild<QPushButton *>("m_pushButtonFirmwareFile")->click();
            QCOMPARE(answers.Pending(), 0);
        }
        // The first filter accepts both .hex and .vxf names.
        QCOMPARE(filters.value(0), QString("Talverin Manager (*.hex *.vxf)"));
        QCOMPARE(stepped.dialog.firmwareFile, good);
        QVERIFY(stepped.Upgrade()->isEnabled());

        stepped.dialog.show();
        // One tick with the dialog shown must not show any label with "Connected:" text, and
        // Upgrade stays enabled.
        stepped.Tick1s();
        for (QLabel *label : stepped.dialog.findChildren<QLabel *>())
            QVERIFY2(!label->isVisible() || !label->text().contains("Connected:"),
                     qPrintable(label->text()));
        QVERIFY(stepped.Upgrade()->isEnabled());

        // A missing file disables Upgrade and the version field, which keeps the last version
        // read.
        fileEdit->setText(bench.files.filePath("missing.vxf"));
        fileEdit->editingFinished();
        QVERIFY(!stepped.Upgrade()->isEnabled());
        QVERIFY(!versionEdit->isEnabled());
        QCOMPARE(versionEdit->text(), QString("1.16b"));

        // A readable file of version 1.00b shows its version yet leaves Upgrade disabled.
        fileEdit->setText(zero);
        fileEdit->editingFinished();
        QCOMPARE(versionEdit->text(), QString("1.00b"));
        QVERIFY(!stepped.Upgrade()->isEnabled());

        // Back to a good file; then the logger unplugged disables Upgrade on the next one-second
        // tick.
        stepped.dialog.SetFirmwareFile(good);
        QVERIFY(stepped.Upgrade()->isEnabled());
        bench.Unplug("TakLcdMu");
        stepped.Tick1s();
        QVERIFY(!stepped.Upgrade()->isEnabled());
    }

    // Per family and version, the state the start leads to and its status line; minor goes into
    // byte 3 and flags into byte 11. TakLcd with minor 0x0E goes to 10 with "...", with 0x0F to 5
    // with "Reboot Logger"; a TakMu whose byte 11 is 0x41 goes to 10, with 0x01 to 5.
    void firstStepByFamily_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("info");
        QTest::newRow("TakLcd 1.14") << "TakLcd" << 17 << 0x0E << 0 << 10 << "...";
        QTest::newRow("TakLcd 1.15") << "TakLcd" << 17 << 0x0F << 0 << 5 << "Reboot Logger";
        QTest::newRow("TakLcdMu requested")
            << "TakLcdMu" << 18 << 0x14 << 0x41 << 10 << "Reboot Logger";
        QTest::newRow("TakMu") << "TakMu" << 16 << 0x14 << 0x01 << 5 << "Reboot Logger";
        QTest::newRow("TakMu requested") << "TakMu" << 16 << 0x14 << 0x41 << 10 << "...";
        QTest::newRow("oTub") << "oTub" << 33 << 0x14 << 0 << 10 << "Prepare Firmware Upgrade";
    }

    void firstStepByFamily()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, minor);
        QFETCH(int, flags);
        QFETCH(int, next);
        QFETCH(QString, info);
        Bench bench;
        VxlBuilder file = ReadyLogger(quint16(model), "CD000001");
        file.U8(3, quint8(minor));
        // The oTub's file keeps byte 11 as the builder made it.
        if (model != 33)
            file.U8(11, quint8(flags));
        bench.Plug(label, file.Bytes());
        const QString vxf = WriteFileIn(bench.files, "FW.vxf", FirmwareImage(quint16(model)));
        SteppedDialog stepped(bench);
        stepped.dialog.SetFirmwareFile(vxf);
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.16b"));
        stepped.dialog.RunUpgrade(true);
        QCOMPARE(stepped.dialog.state, next);
        QCOMPARE(stepped.Info(), info);
        // Whatever the first state, the start has written the backup.
        QVERIFY(QFile::exists(bench.Backup("CD000001")));
    }

    // The status line says why a chosen file is refused, and so does a start that does not wait
    // for the Upgrade button (production).
    void damagedFirmwareIsRefusedBeforeAnythingIsWritten_data()
    {
        // Each row gives a file name, its content and part of the refusal reason. In the ".vxf
        // random bytes" row the length passes the size check, so it is the checksum that refuses
        // the file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QByteArray badChecksum = FirmwareImage(18);
        // One byte is changed inside the image without rebuilding the checksum word.
        badChecksum[100] = 0x12;
        QTest::newRow("checksum") << "FW.vxf" << badChecksum << "checksum does not match";
        // Cut to 0x10000 bytes, which the size check refuses.
        QTest::newRow("truncated")
            << "FW.vxf" << FirmwareImage(18).left(0x10000) << "wrong size for a firmware image";
        QTest::newRow("other model") << "FW.vxf" << FirmwareImage(17) << "for another logger model";
        QTest::newRow("Intel HEX named .vxf")
            << "FW.vxf" << TakLcdMuHex() << "wrong size for a firmware image";
        QTest::newRow("Intel HEX without data")
            << "FW.hex" << QByteArray(":00000001FF\r\n") << "holds no firmware version";
        QTest::newRow("Intel HEX of another model")
            << "FW.hex" << FirmwareHex(17, kNewVersion) << "holds no firmware version";
        // The HEX end record with its record checksum changed.
        QTest::newRow("Intel HEX record checksum")
            << "FW.hex" << TakLcdMuHex().replace(":00000001FF", ":00000001FE")
            << "checksum does not match";
        QTest::newRow("not Intel HEX")
            << "FW.hex" << QByteArray("firmware\r\n") << "not a valid Intel HEX file";
        QTest::newRow("upper-case text")
            << "NOTES.HEX" << QByteArray("Release notes\r\n") << "not a valid Intel HEX file";
        QTest::newRow("empty Intel HEX") << "FW.HEX" << QByteArray() << "is empty";
        QTest::newRow("empty image") << "FW.vxf" << QByteArray() << "is empty";
        const QByteArray random = RandomBytes(0x1F800, 99);
        QTest::newRow(".vxf random bytes") << "FW.VXF" << random << "checksum does not match";
        QTest::newRow("other name")
            << "FW.bin" << FirmwareImage(18) << "neither an Intel HEX file (.hex) nor";
    }

    // The file is refused as soon as it is set: no version shown, Upgrade disabled, the reason in
    // the status line. Starting anyway ends at 0 with the same reason and writes nothing: no
    // backup, no change to the data file, no command file, nothing new in the firmware folder.
    void damagedFirmwareIsRefusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QByteArray original = ReadWholeFile(dataFile);
        const QString file = WriteFileIn(bench.files, name, content);
        SteppedDialog stepped(bench);
        stepped.dialog.SetFirmwareFile(file);
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString());
        QVERIFY(!stepped.Upgrade()->isEnabled());
        QVERIFY(stepped.Info().startsWith("The firmware file " + file + " "));
        QVERIFY2(stepped.Info().contains(reason), qPrintable(stepped.Info()));

        stepped.dialog.RunUpgrade(true);
        QCOMPARE(stepped.dialog.state, 0);
        QVERIFY2(stepped.Info().contains(reason), qPrintable(stepped.Info()));
        QVERIFY(!QFile::exists(bench.Backup("AB123456")));
        QCOMPARE(ReadWholeFile(dataFile), original);
        QVERIFY(!QFile::exists(LoggerCommand::CommandFilePath(dataFile)));
        QCOMPARE(QDir(bench.files.path()).entryList(QDir::Files), QStringList{name});
    }

    // The configuration's copy is never saved into the user folder nor onto a logger's volume:
    // with the output folder set to one, the upgrade stops before anything is written, naming
    // the folder, or the copy refused once.
    void configurationCopyKeepsOffTheUserFolder_data()
    {
        // The output folder is set either to the user admin folder or to a folder on the logger's
        // own volume.
        QTest::addColumn<bool>("userFolder");
        QTest::newRow("the user folder") << true;
        QTest::newRow("the logger's volume") << false;
    }
    void configurationCopyKeepsOffTheUserFolder()
    {
        QFETCH(bool, userFolder);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QString output = userFolder ? PartsOf(bench.window).userAdmin->uaDir
                                          : bench.volumes.Root("TakLcdMu") + "copies";
        QVERIFY(QDir().mkpath(output));
        bench.app.settings.HomePath = output;
        const QByteArray original = ReadWholeFile(dataFile);
        const QMap<QString, QByteArray> before = FilesIn(output);
        SteppedDialog stepped(bench);

        // Started directly, as production does; the dialog must stop at 0 before writing the
        // backup.
        stepped.Start(WriteFileIn(bench.files, "FW_1_16.hex", TakLcdMuHex()));

        QCOMPARE(stepped.dialog.state, 0);
        const QString info = stepped.Info();
        const QString shown = QDir::toNativeSeparators(output);
        if (userFolder) {
            QVERIFY2(info.contains(shown + " holds"), qPrintable(info));
        } else {
            // Takes the text from the shown folder up to the next space, which is the path the
            // message refuses; that path must be followed by the reason and named only once.
            const QString refused = info.mid(info.indexOf(shown)).section(' ', 0, 0);
            QVERIFY2(info.contains(refused + " lies on the logger volume") &&
                         info.count(refused) == 1,
                     qPrintable(info));
        }
        // Nothing written in the output folder, to the data file or as a command file.
        QCOMPARE(FilesIn(output), before);
        QCOMPARE(ReadWholeFile(dataFile), original);
        QVERIFY(!QFile::exists(LoggerCommand::CommandFilePath(dataFile)));
    }

    // The version block (prefix, major, minor, letter) gives the version shown, enables Upgrade
    // and goes into image bytes 2, 3 and the letter byte of the configuration.
    void versionBlockGivesTheNewVersion_data()
    {
        // Per family: the hex file and the offset at which the configuration keeps the version
        // letter; the TakLcd row uses a literal record instead of FirmwareHex.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("letterOffset");
        QTest::newRow("TakLcd") << "TakLcd" << 17
                                << QByteArray(":04FBFA00560110623E\r\n:00000001FF\r\n") << 286;
        QTest::newRow("TakLcdMu") << "TakLcdMu" << 18 << FirmwareHex(18, {1, 16, 'b'}) << 286;
        QTest::newRow("TakMu") << "TakMu" << 16 << FirmwareHex(16, {1, 16, 'b'}) << 328;
        QTest::newRow("oTub") << "oTub" << 33 << FirmwareHex(33, {1, 16, 'b'}) << 566;
    }

    void versionBlockGivesTheNewVersion()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(QByteArray, hex);
        QFETCH(int, letterOffset);
        Bench bench;
        bench.Plug(label, ReadyLogger(quint16(model), "CD000001").Bytes());
        const QString file = WriteFileIn(bench.files, "FW_1_16.hex", hex);
        SteppedDialog stepped(bench);
        DialogAnswerer answers;
        answers.ChooseFile(file);
        stepped.dialog.findChild<QPushButton *>("m_pushButtonFirmwareFile")->click();
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.16b"));
        // One one-second tick runs before Upgrade is checked as enabled.
        stepped.Tick1s();
        QVERIFY(stepped.Upgrade()->isEnabled());
        QCOMPARE(QDir(bench.files.path()).entryList(QDir::Files), QStringList{"FW_1_16.hex"});

        // The click writes the backup with the file's version in bytes 2 and 3 and the letter at
        // the family's offset.
        stepped.Upgrade()->click();
        const QByteArray backup = ReadWholeFile(bench.Backup("CD000001"));
        QCOMPARE(backup.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(backup.at(letterOffset), 'b');
    }

    // The name's case does not matter: the file is read, shown and uploaded as any other.
    void namesInAnyCaseAreUploaded_data()
    {
        // Upper-case and mixed-case extensions, each with content matching its kind.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("GOOD.HEX") << "GOOD.HEX" << TakLcdMuHex();
        QTest::newRow("Good.Vxf") << "Good.Vxf" << FirmwareImage(18);
    }

    void namesInAnyCaseAreUploaded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        Bench bench;
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.dialog.SetFirmwareFile(WriteFileIn(bench.files, name, content));
        QCOMPARE(stepped.Text("m_lineEditNewFirmwareVersion"), QString("1.16b"));
        // The request bit is set, so the click goes straight to 10 and the next step uploads the
        // whole image, converted for .hex; the firmware folder keeps only the file under its own
        // name.
        QCOMPARE(stepped.Info(), QString("..."));
        stepped.Tick1s();
        QVERIFY(stepped.Upgrade()->isEnabled());

        stepped.Upgrade()->click();
        QCOMPARE(stepped.dialog.state, 10);
        QCOMPARE(stepped.Step(), 15);
        QCOMPARE(ReadWholeFile(bench.volumes.Root("TakLcdMu") + "LOG.TXT"), FirmwareImage(18));
        QCOMPARE(QDir(bench.files.path()).entryList(QDir::Files), QStringList{name});
    }

    // A unit of another serial comes back after the upload: the upgrade ends at 0 naming the
    // backup with progress short of 50, and neither the backup nor the returning unit's file is
    // changed.
    void restoreRefusedKeepsTheBackup()
    {
        Bench bench;
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        RunToReturn(bench, stepped);
        const QString backup = bench.Backup("AB123456");
        const QByteArray backupBytes = ReadWholeFile(backup);
        const QByteArray returning = ReadyLogger(18, "ZZ999999").Bytes();
        // OnVolume(returning), compared below, is what Plug put on the volume, so the comparison
        // shows nothing was written.
        const QString dataFile = bench.Plug("TakLcdMu", returning);

        QCOMPARE(stepped.Step(), 0);
        QVERIFY(stepped.Info().contains(backup));
        QVERIFY(stepped.Progress() != 50);
        QCOMPARE(ReadWholeFile(backup), backupBytes);
        QCOMPARE(ReadWholeFile(dataFile), OnVolume(returning));
        // No Refresh follow-up waits, and the listed logger is the new unit.
        QVERIFY(!PartsOf(bench.window).followUps.Waiting(FollowUps::Refresh));
        QCOMPARE(bench.app.loggers.first().serial, QString("ZZ999999"));
    }

    // A unit of the logger's serial in its place, on the volume the upgrade wrote to, is not the
    // logger unless it holds the recording the upgrade left there: a TakLcd below 1.15 (no
    // upgrade request) its readings, one asked into its upgrade mode the configuration written,
    // no reading since. The twin gets nothing, even with the request bit set, and the backup
    // stays.
    void twinInTheLoggersPlaceGetsNothing_data()
    {
        // Each row gives the volume, the logger plugged, the twin that comes back in its place,
        // and the wait at which it comes: 6 before the upgrade mode, 15 after the upload. The
        // first row's twin holds the builder's four readings; the last row's twin holds none.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("logger");
        QTest::addColumn<QByteArray>("twin");
        QTest::addColumn<int>("awayAt");
        QTest::newRow("TakLcd 1.10, back from the new firmware")
            << "TakLcd" << ReadyLogger(17, "DUP00001").U8(3, 0x0A).Text(198, "First unit").Bytes()
            << LoggerFileBuilder(17, "DUP00001", {1500, 1510, 1520, 1530})
                   .U8(3, 0x0A)
                   .Text(198, "Other unit")
                   .Bytes()
            << 15;
        QTest::newRow("TakLcdMu in its upgrade mode, the twin holding a request")
            << "TakLcdMu" << ReadyLogger(18, "DUP00001").Text(198, "First unit").Bytes()
            << ReadyLogger(18, "DUP00001")
                   .U8(11, 0x01 | kUpgradeRequest)
                   .Text(198, "Other unit")
                   .Bytes()
            << 6;
        QTest::newRow("TakLcdMu in its upgrade mode, an empty twin holding a request")
            << "TakLcdMu" << ReadyLogger(18, "DUP00001").Text(198, "First unit").Bytes()
            << LoggerFileBuilder(18, "DUP00001", {})
                   .U8(11, 0x01 | kUpgradeRequest)
                   .Text(198, "Other unit")
                   .Bytes()
            << 6;
    }

    // The model is byte 1 of the logger's file, so the firmware image matches it.
    void twinInTheLoggersPlaceGetsNothing()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, logger);
        QFETCH(QByteArray, twin);
        QFETCH(int, awayAt);
        Bench bench;
        const quint16 model = quint8(logger.at(1));
        bench.Plug(label, logger);
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(model)));
        // Steps to the row's wait without ending; one more Step stays there while the volume is
        // present.
        while (stepped.dialog.state != awayAt)
            QVERIFY(stepped.Step() != 0);
        QVERIFY(stepped.Step() == awayAt);
        bench.Unplug(label);
        // Leaving at 15 leads to the wait at 30, leaving at 6 to the wait at 7.
        QCOMPARE(stepped.Step(), awayAt == 15 ? 30 : 7);
        bench.Plug(label, twin);
        const QMap<QString, QByteArray> twinFiles = FilesIn(bench.volumes.Root(label));

        // The twin is refused at once: the status names the backup, the twin's files are
        // untouched, the backup stays and the listed logger is the twin.
        QCOMPARE(stepped.Step(), 0);
        QVERIFY(stepped.Info().startsWith("The logger read from"));
        QVERIFY(stepped.Info().contains(bench.Backup("DUP00001")));
        QCOMPARE(FilesIn(bench.volumes.Root(label)), twinFiles);
        QVERIFY(QFile::exists(bench.Backup("DUP00001")));
        QCOMPARE(bench.app.loggers.first().description, QString("Other unit"));
    }

    // With every timer running, the unit back on the logger's volume after the new firmware: the
    // logger with its settings reset (its interval 300 s, its description emptied, its upgrade
    // request gone) gets its configuration back; a twin of its serial holding the configuration
    // the upgrade wrote but another calibration (f32 at 120) gets nothing of the write-back, the
    // dialog names it, and the backup stays.
    void unitAfterTheNewFirmwareUnderTheTimers_data()
    {
        // offsetAndBytes holds the calibration bytes for the twin row and is empty for the logger
        // row.
        QTest::addColumn<QByteArray>("offsetAndBytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the logger, its settings reset") << QByteArray() << true;
        QTest::newRow("a twin of another calibration") << QByteArray::fromHex("0000c03f") << false;
    }
    void unitAfterTheNewFirmwareUnderTheTimers()
    {
        QFETCH(QByteArray, offsetAndBytes);
        QFETCH(bool, taken);
        Bench bench;
        const QString dataFile =
            bench.Plug("TakLcdMu", ReadyLogger(18, "DUP00001").Text(198, "First unit").Bytes());
        const QByteArray plugged = ReadWholeFile(dataFile);
        const QString firmware = WriteFileIn(bench.files, "FW_1_16.hex", TakLcdMuHex());
        // The unit returns at once after each restart; the dialog's own timers and a 20 ms poll
        // drive everything else.
        RestartingLogger logger(bench.volumes, [] { return true; });
        // For the logger row the returning unit has its interval bytes at 12 reset, 33 description
        // bytes at 198 cleared and the request bit dropped, the reset the test comment describes.
        // For the twin row only the four bytes at 120 change.
        logger.afterUpgrade = [&](QByteArray &bytes) {
            if (!taken) {
                bytes.replace(120, offsetAndBytes.size(), offsetAndBytes);
                return;
            }
            bytes.replace(12, 4, QByteArray::fromHex("2c010000"));
            bytes.replace(198, 33, QByteArray(33, '\0'));
            bytes[11] = char(bytes.at(11) & ~kUpgradeRequest);
        };
        bench.app.timer1Sec->start(20);
        QString status;
        QMap<QString, QByteArray> unit;
        DialogAnswerer answers;
        answers.Next<CFirmware>([&](CFirmware *dialog) {
            TypeFirmwareFile(dialog, firmware);
            QTest::mouseClick(dialog->findChild<QPushButton *>("m_pushButtonUpgrade"),
                              Qt::LeftButton);
            // Waits up to 60 s for the dialog to go idle; if it never does, status stays empty and
            // the checks below fail.
            if (QTest::qWaitFor([&] { return dialog->state == CFirmware::Step::Idle; }, 60000))
                status = StatusOf(dialog);
            // The volume's files as the upgrade left them, compared below with the volume after
            // the dialog has closed.
            unit = FilesBelow(bench.volumes.Root("TakLcdMu"));
            dialog->close();
        });

        // Opens the dialog for the current logger; the answerer drives it and closes it.
        bench.window.Form()->m_actionFirmware->trigger();

        QCOMPARE(answers.Pending(), 0);
        // Both restarts were played, and the backup is removed only when the unit was taken back.
        QCOMPARE(logger.restarts, 2);
        QCOMPARE(QFile::exists(bench.Backup("DUP00001")), !taken);
        if (taken) {
            QCOMPARE(status, QString("Upgrade done... TakLcdMu DUP00001"));
            const QByteArray written = ReadWholeFile(dataFile);
            // The written configuration undoes the reset: interval and description are back as
            // plugged, and the version is 1.16.
            QCOMPARE(written.mid(12, 4), plugged.mid(12, 4));
            QCOMPARE(written.mid(198, 11), QByteArray("First unit\0", 11));
            QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
            return;
        }
        QVERIFY2(status.startsWith("The logger read from "), qPrintable(status));
        QVERIFY(status.contains("is not TakLcdMu DUP00001 back from its restart"));
        // The twin kept its own calibration bytes, and its volume was not written after the
        // refusal.
        QCOMPARE(unit.value("LOG.VXL").mid(120, 4), offsetAndBytes);
        QCOMPARE(FilesBelow(bench.volumes.Root("TakLcdMu")), unit);
    }

    // The backup never takes the name of a file the user keeps in the output folder: it goes
    // beside it, as a copy " (2)", and only the backup goes when the upgrade is done.
    void backupGoesBesideTheUsersFile()
    {
        // The user's file already takes the name serial plus ".vxl" in the output folder.
        Bench bench;
        const QString users = WriteFileIn(bench.home, "AB123456.vxl", "the user's own");
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        // The backup lands beside it with " (2)" added and carries the new version.
        const QString backup = bench.home.filePath("AB123456 (2).vxl");
        QCOMPARE(ReadWholeFile(backup).mid(2, 2), QByteArray("\x01\x10"));
        RunToReturn(bench, stepped);
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        QCOMPARE(stepped.Step(), 40);
        bench.window.Timer();
        QCOMPARE(stepped.Step(), 50);
        QCOMPARE(stepped.Step(), 0);

        QCOMPARE(stepped.Info(), QString("Upgrade done... TakLcdMu AB123456"));
        QCOMPARE(ReadWholeFile(users), QByteArray("the user's own"));
        // The user's file is untouched, and only the backup is removed at the end.
        QVERIFY(!QFile::exists(backup));
    }

    // What goes back into the logger is its configuration as backed up: another unit's file put
    // in the backup's place while the logger restarts gives it nothing, and is left as it is.
    void backupChangedMeanwhileIsNotWritten()
    {
        // The logger is already in its upgrade mode, with a description that tells it apart from
        // the other unit.
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456")
                                                            .U8(11, 0x01 | kUpgradeRequest)
                                                            .Text(198, "First unit")
                                                            .Bytes());
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        RunToReturn(bench, stepped);
        const QByteArray other = ReadyLogger(18, "CC000007").Text(198, "Other unit").Bytes();
        // While the dialog waits at 30, another unit's file replaces the backup.
        const QString backup = WriteFileIn(bench.home, "AB123456.vxl", other);
        bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456")
                                   .U8(11, 0x01 | kUpgradeRequest)
                                   .Text(198, "First unit")
                                   .Bytes());
        QCOMPARE(stepped.Step(), 40);
        bench.window.Timer();
        QCOMPARE(stepped.Step(), 50);
        QCOMPARE(stepped.Step(), 0);

        // What is written back is the first unit's configuration as backed up, not the file now in
        // the backup's place; that file is left alone, and the status adds that the backup
        // changed.
        const QByteArray written = ReadWholeFile(dataFile);
        QCOMPARE(written.mid(181, 9), QByteArray("AB123456\0", 9));
        QCOMPARE(written.mid(198, 11), QByteArray("First unit\0", 11));
        QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(ReadWholeFile(backup), other);
        QCOMPARE(stepped.Info(), "Upgrade done... TakLcdMu AB123456 The configuration backup " +
                                     QDir::toNativeSeparators(backup) +
                                     " was changed or removed during the upgrade: the "
                                     "configuration written back is the one backed up, and the "
                                     "file was left as it is.");
    }

    // With a zero timeout the first wait, at 6, ends the upgrade on the next step; the status
    // names 0 s and the backup, which stays.
    void waitEndsAfterItsTimeOut()
    {
        Bench bench;
        bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        stepped.dialog.waitTimeoutMs = 0;
        QCOMPARE(stepped.Step(), 6);

        QCOMPARE(stepped.Step(), 0);
        QVERIFY(stepped.Info().startsWith("The logger did not answer within 0 s."));
        QVERIFY(stepped.Info().contains(bench.Backup("AB123456")));
        QVERIFY(QFile::exists(bench.Backup("AB123456")));
    }

    // The debug button pressed during the upload's wait returns the dialog to 0 at once, enables
    // Upgrade again and keeps the backup.
    void restartReturnsToIdle()
    {
        Bench bench;
        bench.Plug("TakLcdMu", LoggerInUpgradeMode("AB123456"));
        SteppedDialog stepped(bench);
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18)));
        QCOMPARE(stepped.Step(), 15);
        stepped.dialog.findChild<QPushButton *>("m_pushButtonUpgradeDebug")->click();
        QCOMPARE(stepped.dialog.state, 0);
        QVERIFY(stepped.Upgrade()->isEnabled());
        QVERIFY(QFile::exists(bench.Backup("AB123456")));
    }

    // The upgrade with the dialog's timers and the poll's, a unit of the same serial on another
    // volume ("Qv7-ML", which the poll reads before "TakLcdMu"): read as soon as the logger has
    // left for its restart (and closed with File > Close, then read again, while it waits), or
    // never, the logger being back first. Only the unit back on the volume the upgrade wrote to,
    // carrying its request, is taken back: it gets the firmware and its configuration, and
    // "Upgrade done..." names it; the twin gets nothing and is named while the upgrade waits.
    // The status line never says that the logger back from its restart waits for the twin.
    void upgradeTakesBackOnlyItsOwnUnit_data()
    {
        // backFirst: the logger returns at once, before the poll reads the twin. closeTwin: the
        // twin is closed once and read again while the upgrade waits.
        QTest::addColumn<bool>("backFirst");
        QTest::addColumn<bool>("closeTwin");
        QTest::newRow("twin read while the logger restarts") << false << false;
        QTest::newRow("twin read, closed and read again") << false << true;
        QTest::newRow("logger back before the poll's next tick") << true << false;
    }

    void upgradeTakesBackOnlyItsOwnUnit()
    {
        QFETCH(bool, backFirst);
        QFETCH(bool, closeTwin);
        Bench bench;
        const QString dataFile =
            bench.Plug("TakLcdMu", ReadyLogger(18, "DUP00001").Text(198, "First unit").Bytes());
        // The twin has the same model and serial, type text "Twin" at 164 and description
        // "Second", on a volume the poll reads before the logger's.
        const QString twinFile = bench.volumes.Plug(
            "Qv7-ML", "LOG.VXL",
            OnVolume(ReadyLogger(18, "DUP00001").Text(164, "Twin").Text(198, "Second").Bytes()));
        const QMap<QString, QByteArray> twin = FilesIn(bench.volumes.Root("Qv7-ML"));
        const QString firmware = WriteFileIn(bench.files, "FW_1_16.hex", TakLcdMuHex());
        QPointer<QDialog> shown;
        QStringList statuses;
        bool twinRead = false;
        const auto twinListed = [&] {
            return std::any_of(
                bench.app.loggers.cbegin(), bench.app.loggers.cend(),
                [&](const LoggerRecord &listed) { return listed.filePath == twinFile; });
        };
        bool twinClosed = false;
        // Decides when the logger returns. With backFirst it returns at once. Otherwise it returns
        // only after the dialog's status names the twin. With closeTwin the twin is first closed
        // once through File > Close while it is current, and the logger returns only when the twin
        // is listed again.
        RestartingLogger logger(bench.volumes, [&] {
            if (backFirst)
                return true;
            if (!shown || !StatusOf(shown).contains("Twin DUP00001"))
                return false;
            if (closeTwin && !twinClosed && bench.app.CurrentRecord()->filePath == twinFile) {
                twinClosed = true;
                bench.window.Form()->m_actionCloseCurrentFile->trigger();
            }
            return twinListed();
        });
        QTimer watch;
        // Every 5 ms notes whether the twin was ever listed and records each new status line of
        // the dialog.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            twinRead = twinRead || twinListed();
            if (shown && statuses.value(statuses.size() - 1) != StatusOf(shown))
                statuses << StatusOf(shown);
        });
        watch.start(5);
        QStringList told;
        // Collects every action status the app reports, to check that none says the logger waits.
        QObject::connect(&bench.app, &CMainApp::ActionStatus,
                         [&](const QString &text, int) { told << text; });
        bench.app.timer1Sec->start(20);
        DialogAnswerer answers;
        // The first call takes the dialog, chooses the hex file and clicks Upgrade; later calls
        // record the last status and close the dialog once it is idle.
        answers.Next<CFirmware>([&](CFirmware *dialog) {
            if (!shown) {
                shown = dialog;
                TypeFirmwareFile(dialog, firmware);
                QTest::mouseClick(dialog->findChild<QPushButton *>("m_pushButtonUpgrade"),
                                  Qt::LeftButton);
            } else if (dialog->state == CFirmware::Step::Idle) {
                statuses << StatusOf(dialog);
                dialog->close();
            }
        });

        bench.window.Form()->m_actionFirmware->trigger();

        QCOMPARE(answers.Pending(), 0);
        // The twin's volume is unchanged, both restarts were played and the upgrade ended done.
        QCOMPARE(FilesIn(bench.volumes.Root("Qv7-ML")), twin);
        QCOMPARE(logger.restarts, 2);
        QCOMPARE(statuses.last(), QString("Upgrade done... TakLcdMu DUP00001"));
        const QByteArray upgraded = ReadWholeFile(dataFile);
        // The logger got 1.16b, its request cleared and its own description back, and the backup
        // is gone.
        QCOMPARE(upgraded.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(upgraded.at(286), 'b');
        QCOMPARE(upgraded.at(11) & kUpgradeRequest, 0);
        QCOMPARE(upgraded.mid(198, 11), QByteArray("First unit\0", 11));
        QVERIFY(!QFile::exists(bench.Backup("DUP00001")));
        // The twin was read only when the logger was not back first, and the refusal naming it
        // appears in exactly those rows.
        QCOMPARE(twinRead, !backFirst);
        QCOMPARE(twinClosed, closeTwin);
        const QString refused = "Twin DUP00001 on " +
                                QDir::toNativeSeparators(bench.volumes.Root("Qv7-ML")).chopped(1) +
                                " is another unit with the same serial number: nothing is written "
                                "to it.";
        QCOMPARE(statuses.filter(refused).isEmpty(), backFirst);
        const QString loggerWaits =
            "The logger on " + QDir::toNativeSeparators(bench.volumes.Root("TakLcdMu")).chopped(1) +
            " waits";
        // No action status says that the logger on its own volume waits.
        QCOMPARE(told.filter(loggerWaits).join('\n'), QString());
    }

    // The dialog stays with the logger it was opened for, whichever logger the window shows.
    // Once that logger has gone (unplugged, closed, a unit of its serial read in its place) and
    // another of its family is shown, the dialog says so, Upgrade is disabled and an upgrade asked
    // all the same writes nothing anywhere; another logger shown beside it changes nothing.
    void idleDialogStaysWithItsLogger_data()
    {
        QTest::addColumn<QString>("meddling");
        QTest::addColumn<bool>("stays");
        QTest::newRow("unplugged, another plugged") << "unplug" << false;
        QTest::newRow("closed, another plugged") << "close" << false;
        QTest::newRow("a unit of its serial read in its place") << "twin" << false;
        QTest::newRow("its volume swapped within a tick") << "swap" << false;
        QTest::newRow("another logger plugged and shown beside it") << "beside" << true;
    }

    void idleDialogStaysWithItsLogger()
    {
        QFETCH(QString, meddling);
        QFETCH(bool, stays);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QByteArray original = ReadWholeFile(dataFile);
        const QString firmware = WriteFileIn(bench.files, "FW.vxf", FirmwareImage(18));
        const QByteArray other = ReadyLogger(18, "LMC00003").U8(3, 0x15).Bytes();
        const QByteArray twin = ReadyLogger(18, "AB123456").Text(198, "Twin").Bytes();
        QString otherLabel = "Qv7-ML";
        // Runs two app ticks and then a window tick, between the meddling and the checks.
        const auto poll = [&bench] {
            bench.app.Timer1Sec();
            bench.app.Timer1Sec();
            bench.window.Timer();
        };
        QMap<QString, QMap<QString, QByteArray>> others;
        QString status;
        bool enabledBefore = false;
        bool enabledAfter = true;
        DialogAnswerer answers;
        bool answered = false;
        answers.Next<CFirmware>([&](CFirmware *dialog) {
            // Answered once: a check that fails leaves the dialog to the next call, which closes
            // it.
            if (std::exchange(answered, true)) {
                dialog->close();
                return;
            }
            // Upgrade is enabled for the logger before any meddling.
            TypeFirmwareFile(dialog, firmware);
            auto *upgrade = dialog->findChild<QPushButton *>("m_pushButtonUpgrade");
            enabledBefore = upgrade->isEnabled();
            // unplug and twin: a poll sees the logger gone before the new unit is plugged. swap:
            // the twin replaces it with no poll between. close: the logger is closed with File >
            // Close. beside: a TakMu is plugged on its own volume.
            if (meddling == "unplug" || meddling == "twin") {
                bench.volumes.Unplug("TakLcdMu");
                poll();
            } else if (meddling == "close") {
                bench.window.Form()->m_actionCloseCurrentFile->trigger();
            } else if (meddling == "swap") {
                bench.volumes.Unplug("TakLcdMu");
            } else {
                otherLabel = "TakMu";
            }
            if (meddling == "twin" || meddling == "swap")
                otherLabel = "TakLcdMu";
            // The new unit is TakLcdMu LMC00003 on Qv7-ML for unplug and close, the twin on the
            // logger's own volume for twin and swap, and a TakMu for beside.
            bench.volumes.Plug(
                otherLabel, "LOG.VXL",
                OnVolume(
                    meddling == "twin" || meddling == "swap"
                        ? twin
                        : (otherLabel == "TakMu" ? ReadyLogger(16, "TM000005").Bytes() : other)));
            poll();
            // The window now shows the new unit, which the dialog must not take as its logger.
            QCOMPARE(bench.app.CurrentRecord()->filePath,
                     bench.volumes.Root(otherLabel) + "LOG.VXL");
            // Snapshots every volume, leaving out the logger's own only when it stays, to show
            // that the upgrade asked for below writes nothing to any of them.
            for (const QString &label :
                 QDir(bench.volumes.Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (!stays || label != "TakLcdMu")
                    others.insert(label, FilesIn(bench.volumes.Root(label)));
            // Waits for the dialog to notice, on its own timers, that its logger has gone.
            if (!stays)
                QTRY_VERIFY(StatusOf(dialog).contains("was disconnected"));
            enabledAfter = upgrade->isEnabled();
            QCOMPARE(dialog->findChild<QLineEdit *>("m_lineEditLoggerType")->text(),
                     QString("TakLcdMu"));
            QCOMPARE(dialog->findChild<QLineEdit *>("m_lineEditCurrentFirmwareVersion")->text(),
                     QString("1.20"));
            // An upgrade asked for even though Upgrade is disabled; when the logger stays, it must
            // go ahead and write the request.
            dialog->RunUpgrade(true);
            if (stays)
                QTRY_VERIFY(ReadWholeFile(dataFile).at(11) & kUpgradeRequest);
            status = StatusOf(dialog);
            dialog->close();
        });

        bench.window.Form()->m_actionFirmware->trigger();

        QCOMPARE(answers.Pending(), 0);
        QVERIFY(enabledBefore);
        QCOMPARE(enabledAfter, stays);
        // The backup is written only when the logger stayed, and every snapshot volume is
        // unchanged.
        QCOMPARE(QFile::exists(bench.Backup("AB123456")), stays);
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            QCOMPARE(FilesIn(bench.volumes.Root(it.key())), it.value());
        if (stays)
            return;
        QCOMPARE(status, QString("TakLcdMu AB123456 was disconnected or closed: this dialog "
                                 "upgrades no other logger. Open it again for the logger to "
                                 "upgrade."));
        // After close, the logger's file, still on its volume, is as it was plugged.
        if (meddling == "close")
            QCOMPARE(ReadWholeFile(dataFile), original);
    }

    // The new version goes into the backup only: an upload that fails after the logger was asked
    // into its upgrade mode (the firmware file gone) takes the request back, and the logger keeps
    // its version, as does the tab.
    void failedUploadLeavesTheVersion_data()
    {
        // Both kinds of firmware file, each failing the same way.
        QTest::addColumn<QString>("name");
        QTest::newRow(".vxf") << "FW.vxf";
        QTest::newRow(".hex") << "FW_1_16.hex";
    }

    void failedUploadLeavesTheVersion()
    {
        QFETCH(QString, name);
        Bench bench;
        const QString dataFile = bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        const QString firmware = WriteFileIn(
            bench.files, name, name.endsWith(".hex") ? TakLcdMuHex() : FirmwareImage(18));
        SteppedDialog stepped(bench);
        stepped.Start(firmware);
        // At 5 the tab still shows 1.20 after a window tick, while the backup already holds 1.16.
        QCOMPARE(stepped.dialog.state, 5);
        bench.window.Timer();
        QCOMPARE(ConfigOf(bench.window.Form())->m_lineEditConfFirmwareVersion->text(),
                 QString("1.20"));
        QCOMPARE(ReadWholeFile(bench.Backup("AB123456")).mid(2, 2), QByteArray("\x01\x10"));

        QCOMPARE(stepped.Step(), 6);
        const QByteArray requested = ReadWholeFile(dataFile);
        // The configuration written with the request keeps the logger's version 1.20: the new
        // version is in the backup only.
        QCOMPARE(requested.mid(2, 2), QByteArray("\x01\x14"));
        QVERIFY(requested.at(11) & kUpgradeRequest);
        bench.Unplug("TakLcdMu");
        QCOMPARE(stepped.Step(), 7);
        bench.Plug("TakLcdMu", requested);
        QCOMPARE(stepped.Step(), 10);
        // The upload's file on the volume cannot be written: a folder stands at its name.
        const QString upload = bench.volumes.Root("TakLcdMu") + "LOG.TXT";
        // A folder at the upload's name makes the write at 10 fail.
        QVERIFY(QDir().mkpath(upload));

        // The failed upload ends at 0 and writes the configuration again with the request cleared
        // and the version and letter unchanged; the status ends by saying the request was taken
        // back, and the backup stays.
        QCOMPARE(stepped.Step(), 0);
        const QByteArray after = ReadWholeFile(dataFile);
        QCOMPARE(after.mid(2, 2), QByteArray("\x01\x14"));
        QCOMPARE(after.at(286), requested.at(286));
        QCOMPARE(after.at(11) & kUpgradeRequest, 0);
        QVERIFY(!QFileInfo(upload).isFile());
        QVERIFY2(stepped.Info().endsWith("The upgrade request was taken back from TakLcdMu "
                                         "AB123456."),
                 qPrintable(stepped.Info()));
        QVERIFY(QFile::exists(bench.Backup("AB123456")));
        bench.window.Timer();
        QCOMPARE(ConfigOf(bench.window.Form())->m_lineEditConfFirmwareVersion->text(),
                 QString("1.20"));
        // The tab and the dialog both still show 1.20.
        QCOMPARE(stepped.Text("m_lineEditCurrentFirmwareVersion"), QString("1.20"));
    }

    // The menu action opens the dialog for the logger shown, with its type filled in and the
    // application's title.
    void firmwareActionOpensTheDialogForTheCurrentLogger()
    {
        Bench bench;
        bench.Plug("TakLcdMu", ReadyLogger(18, "AB123456").Bytes());
        QString type;
        QString title;
        DialogAnswerer answers;
        answers.Next<CFirmware>([&](CFirmware *dialog) {
            type = dialog->findChild<QLineEdit *>("m_lineEditLoggerType")->text();
            title = dialog->windowTitle();
            dialog->close();
        });
        bench.window.Form()->m_actionFirmware->trigger();
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(type, QString("TakLcdMu"));
        QCOMPARE(title, QString("Firmware Upgrade... Talverin Manager 1.20.10"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file.
TALVERIN_TEST(FirmwareUpgradeTest)
#include "FirmwareUpgradeTest.moc"
