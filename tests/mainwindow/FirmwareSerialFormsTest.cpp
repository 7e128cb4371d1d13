#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/SettingsBits.h"
#include "dialogs/CFirmware.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The TakMu keeps its serial at 261.
constexpr int kTakMuSerial = 261;

// What a logger's data file holds when it comes back from a restart, made of what the upgrade
// left on it.
using ReturnedUnit = std::function<QByteArray(const QByteArray &left)>;

// The same unit with its serial stored in the TakMu's other form: "LS…" where "1M…" was left,
// "1M…" where "LS…" was.
QByteArray OtherStoredSerial(const QByteArray &left)
{
    QByteArray back = left;
    back.replace(kTakMuSerial, 2, left.mid(kTakMuSerial, 2) == "1M" ? "LS" : "1M");
    return back;
}

// A unit of another serial in the logger's place; the serial lies at its family's offset.
QByteArray SecondUnit(const QByteArray &left)
{
    const int serial = quint8(left.at(1)) == 16 ? 261 : quint8(left.at(1)) == 33 ? 461 : 181;
    QByteArray back = left;
    back.replace(serial, 9, QByteArray("XY000007\0", 9));
    return back;
}

// Plugs a data file on the volume labelled label, for the poll and the window to read it.
using Plugging = std::function<void(const QByteArray &file)>;

// Steps the upgrade of dialog to its end. At each wait for the logger's restart (steps 6 and 15)
// the unit leaves and comes back: as back makes it of what the upgrade left at the step awayAt,
// as the upgrade left it at any other. The files its volume holds when it came back at awayAt.
QMap<QString, QByteArray> StepUpgrade(CFirmware &dialog, CMainApp &app, MainWindow &window,
                                      FakeVolumes &volumes, const QString &label,
                                      const Plugging &plug, int awayAt, const ReturnedUnit &back)
{
    dialog.RunUpgrade(true);
    QMap<QString, QByteArray> returned;
    for (int step = 0; step < 40 && dialog.state != 0; ++step) {
        const int state = dialog.state;
        if (state == 6 || state == 15) {
            const QByteArray left = ReadWholeFile(volumes.Root(label) + "LOG.VXL");
            volumes.Unplug(label);
            app.Timer1Sec();
            dialog.RunUpgrade(false);
            plug(state == awayAt ? back(left) : left);
            if (state == awayAt)
                returned = FilesBelow(volumes.Root(label));
        }
        dialog.RunUpgrade(false);
        window.Timer();
    }
    return returned;
}

} // namespace

Q_DECLARE_METATYPE(ReturnedUnit)

// The firmware upgrade of a logger of each family, with each serial form the family reads: at
// each wait for the logger back from a restart, the unit is read as the poll reads it and its
// data file as the family reads it. The unit back as the upgrade left it, or with its serial in
// another stored form the family reads the same, gets its configuration back; a unit of another
// serial gets nothing.
// One window serves every row: before a row, the logger of the row before is unplugged and read
// gone, and no record is left.
class FirmwareSerialFormsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    SettingsRecord rowStart;

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        window = std::make_unique<MainWindow>();
        CMainApp &app = *PartsOf(*window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        rowStart = app.settings;
    }
    void init()
    {
        CMainApp &app = *PartsOf(*window).mainApp;
        for (const SerialForm &form : SerialForms())
            volumes.Unplug(form.label);
        app.Timer1Sec();
        window->Timer();
        StartRowIn(app, rowStart);
    }
    void cleanupTestCase() { window.reset(); }

    void upgradeTakesBackItsUnitInEverySerialForm_data()
    {
        QTest::addColumn<SerialForm>("form");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<int>("awayAt");
        QTest::addColumn<ReturnedUnit>("back");
        QTest::addColumn<bool>("done");
        const ReturnedUnit asLeft = [](const QByteArray &left) { return left; };
        for (const SerialForm &form : SerialForms() + UnwrittenSerials()) {
            // The oTub takes the upload at once: it restarts only after it.
            const QList<int> waits = form.model == 33 ? QList<int>{15} : QList<int>{6, 15};
            const QList<bool> requests =
                form.model == 16 ? QList<bool>{false, true} : QList<bool>{false};
            for (const bool requested : requests) {
                for (const int awayAt : waits) {
                    if (requested && awayAt == 6)
                        continue;
                    const QByteArray row =
                        QByteArray(form.name) + (requested ? ", asked before" : "") +
                        (awayAt == 6 ? ", in its upgrade mode" : ", after the new firmware");
                    QTest::addRow("%s, as left", row.constData())
                        << form << requested << awayAt << asLeft << true;
                    if (form.model == 16 && !form.read.isEmpty())
                        QTest::addRow("%s, its serial in the other stored form", row.constData())
                            << form << requested << awayAt << ReturnedUnit(OtherStoredSerial)
                            << true;
                    QTest::addRow("%s, a unit of another serial", row.constData())
                        << form << requested << awayAt << ReturnedUnit(SecondUnit) << false;
                }
            }
        }
    }
    void upgradeTakesBackItsUnitInEverySerialForm()
    {
        QFETCH(SerialForm, form);
        QFETCH(bool, requested);
        QFETCH(int, awayAt);
        QFETCH(ReturnedUnit, back);
        QFETCH(bool, done);
        QTemporaryDir files;
        // A folder of the row's own: each row counts the sets its download saves.
        QTemporaryDir saves;
        MainWindow &window = *this->window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.settings.HomePath = saves.path();
        app.settings.automtion = Automation::SaveVxl | Automation::SaveTxt;
        VxlBuilder logger = LoggerFileBuilder(form.model, form.stored);
        logger.U8(8, 0x02).U16(6, 0xFFFF).U16(form.model == 16 ? 330 : 288, 300);
        if (requested)
            logger.U8(11, 0x41);
        // A logger whose serial is unwritten keeps its other texts unwritten too.
        const QByteArray plugged = form.read.isEmpty()
                                       ? WithUnwrittenTexts(OnVolume(logger.Bytes()))
                                       : OnVolume(logger.Bytes());
        const auto plug = [&](const QByteArray &bytes) {
            volumes.Plug(form.label, "LOG.VXL", bytes);
            QDir().mkpath(volumes.Root(form.label) + "SYSTEM");
            app.Timer1Sec();
            window.Timer();
        };
        plug(plugged);
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(app.loggers.first().serial, form.read);
        const QMap<QString, QByteArray> saved = FilesBelow(saves.path());
        QCOMPARE(saved.size(), 2);
        const QString name = LoggerName(app.loggers.first());
        CFirmware dialog(&app, &window, *PartsOf(window).auditTrail, &app.loggers[0]);
        dialog.timer->stop();
        dialog.timer1s->stop();
        dialog.SetFirmwareFile(
            WriteFileIn(files, "FW.vxf", FirmwareImageBytes(form.model, {1, 0x10, 'b'})));

        const QMap<QString, QByteArray> returned =
            StepUpgrade(dialog, app, window, volumes, form.label, plug, awayAt, back);

        const QString info = dialog.findChild<QLabel *>("m_labelInfo")->text();
        QCOMPARE(dialog.state, 0);
        if (done) {
            QCOMPARE(info, "Upgrade done... " + name);
            const QByteArray written = ReadWholeFile(volumes.Root(form.label) + "LOG.VXL");
            QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
            // Unwritten texts go back unwritten, as the unit keeps them.
            const int texts = form.model == 16 ? 244 : form.model == 33 ? 444 : 164;
            if (form.read.isEmpty())
                QCOMPARE(written.mid(texts, 51), plugged.mid(texts, 51));
            // The unit back from its restart after the upgrade is the logger saved before.
            volumes.Unplug(form.label);
            app.Timer1Sec();
            plug(written);
            QCOMPARE(FilesBelow(saves.path()), saved);
            return;
        }
        QVERIFY2(info.startsWith("The logger read from ") &&
                     info.contains(" is not " + name + " back from its restart"),
                 qPrintable(info));
        QCOMPARE(FilesBelow(volumes.Root(form.label)), returned);
    }

    // A TakMu's serial typed in its stored "LS…" form names the logger as the TakMu reads it back,
    // "1M…": its listed record, which the upgrade's waits take back once the configuration with
    // the upgrade request, holding the typed serial, has restarted the unit.
    void typedStoredSerialIsTakenBackByTheUpgrade()
    {
        PluggedLogger logger("TakMu", ReadyLoggerFile(16, "LS000000"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        QCOMPARE(app.loggers.value(0).serial, "1M000000");
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        Ui_ConfigForm *form = ConfigOf(logger.ui);
        form->m_lineEditConfDeviceSerial->setFocus();
        form->m_lineEditConfDeviceSerial->selectAll();
        QTest::keyClicks(form->m_lineEditConfDeviceSerial, "LS9A0050");
        QTest::keyClick(form->m_lineEditConfDeviceSerial, Qt::Key_Tab);
        QCOMPARE(app.loggers.value(0).serial, "1M9A0050");

        const QString name = LoggerName(app.loggers.first());
        QTemporaryDir files;
        CFirmware dialog(&app, &logger.window, *PartsOf(logger.window).auditTrail, &app.loggers[0]);
        dialog.timer->stop();
        dialog.timer1s->stop();
        dialog.SetFirmwareFile(
            WriteFileIn(files, "FW.vxf", FirmwareImageBytes(16, {1, 0x10, 'b'})));
        const Plugging plug = [&](const QByteArray &bytes) {
            logger.volumes.Plug("TakMu", "LOG.VXL", bytes);
            QDir().mkpath(logger.volumes.Root("TakMu") + "SYSTEM");
            app.Timer1Sec();
            logger.window.Timer();
        };
        const ReturnedUnit asLeft = [](const QByteArray &left) { return left; };

        StepUpgrade(dialog, app, logger.window, logger.volumes, "TakMu", plug, 15, asLeft);

        QCOMPARE(dialog.state, 0);
        QCOMPARE(dialog.findChild<QLabel *>("m_labelInfo")->text(), "Upgrade done... " + name);
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(app.loggers.first().serial, "1M9A0050");
    }
};

TALVERIN_TEST(FirmwareSerialFormsTest)
#include "FirmwareSerialFormsTest.moc"
