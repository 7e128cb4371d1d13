#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/CFirmware.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "report/LoggerName.h"

#include <QDir>
#include <QLabel>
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
        for (const SerialForm &form : SerialForms()) {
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
                    if (form.model == 16)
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
        MainWindow &window = *this->window;
        CMainApp &app = *PartsOf(window).mainApp;
        VxlBuilder logger = LoggerFileBuilder(form.model, form.stored);
        logger.U8(8, 0x02).U16(6, 0xFFFF).U16(form.model == 16 ? 330 : 288, 300);
        if (requested)
            logger.U8(11, 0x41);
        const auto plug = [&](const QByteArray &bytes) {
            volumes.Plug(form.label, "LOG.VXL", bytes);
            QDir().mkpath(volumes.Root(form.label) + "SYSTEM");
            app.Timer1Sec();
            window.Timer();
        };
        plug(OnVolume(logger.Bytes()));
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(app.loggers.first().serial, form.read);
        const QString name = LoggerName(app.loggers.first());
        CFirmware dialog(&app, &window, *PartsOf(window).auditTrail, &app.loggers[0]);
        dialog.timer->stop();
        dialog.timer1s->stop();
        dialog.SetFirmwareFile(
            WriteFileIn(files, "FW.vxf", FirmwareImageBytes(form.model, {1, 0x10, 'b'})));

        dialog.RunUpgrade(true);
        QMap<QString, QByteArray> returned;
        for (int step = 0; step < 40 && dialog.state != 0; ++step) {
            const int state = dialog.state;
            if (state == 6 || state == 15) {
                const QByteArray left = ReadWholeFile(volumes.Root(form.label) + "LOG.VXL");
                volumes.Unplug(form.label);
                app.Timer1Sec();
                dialog.RunUpgrade(false);
                plug(state == awayAt ? back(left) : left);
                if (state == awayAt)
                    returned = FilesBelow(volumes.Root(form.label));
            }
            dialog.RunUpgrade(false);
            window.Timer();
        }

        const QString info = dialog.findChild<QLabel *>("m_labelInfo")->text();
        QCOMPARE(dialog.state, 0);
        if (done) {
            QCOMPARE(info, "Upgrade done... " + name);
            const QByteArray written = ReadWholeFile(volumes.Root(form.label) + "LOG.VXL");
            QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
            return;
        }
        QVERIFY2(info.startsWith("The logger read from ") &&
                     info.contains(" is not " + name + " back from its restart"),
                 qPrintable(info));
        QCOMPARE(FilesBelow(volumes.Root(form.label)), returned);
    }
};

TALVERIN_TEST(FirmwareSerialFormsTest)
#include "FirmwareSerialFormsTest.moc"
