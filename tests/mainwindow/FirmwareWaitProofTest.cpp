#include "FirmwareBench.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "report/LoggerName.h"
#include "tabs/FollowUps.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

// What differs in the unit that comes back from what the upgrade left on it.
using UnitChange = std::function<void(QByteArray &)>;
Q_DECLARE_METATYPE(UnitChange)

namespace {

// The bytes from offset on replaced by bytes.
UnitChange BytesReplaced(int offset, const QByteArray &bytes)
{
    return [offset, bytes](QByteArray &unit) { unit.replace(offset, bytes.size(), bytes); };
}

// The bytes from offset on, size of them, each with every bit turned.
UnitChange BytesTurned(int offset, int size)
{
    return [offset, size](QByteArray &unit) {
        for (int at = offset; at < offset + size; ++at)
            unit[at] = char(~unit.at(at));
    };
}

UnitChange Together(const UnitChange &first, const UnitChange &second)
{
    return [first, second](QByteArray &unit) {
        first(unit);
        second(unit);
    };
}

const QByteArray kOneAndAHalf = QByteArray::fromHex("0000c03f");
const QByteArray kOtherUnit("Other unit\0", 11);

// What a new firmware may reset: the interval (to 300 s), the description (emptied), the HH alarm
// level of the temperature block, the upgrade request (bit 6 of byte 11) of a Tak family.
UnitChange SettingsReset(int description, bool tak)
{
    UnitChange reset = Together(BytesReplaced(12, QByteArray::fromHex("2c010000")),
                                Together(BytesReplaced(description, QByteArray(33, '\0')),
                                         BytesReplaced(64 + 22, QByteArray::fromHex("3408"))));
    if (!tak)
        return reset;
    return Together(reset,
                    [](QByteArray &unit) { unit[11] = char(unit.at(11) & ~kUpgradeRequest); });
}

// The recording a new firmware may clear: no trip, no start, no sample.
const UnitChange kRecordingCleared = Together(
    BytesReplaced(4, QByteArray(2, '\0')),
    Together(BytesReplaced(48, QByteArray(8, '\0')), BytesReplaced(64, QByteArray(2, '\0'))));

} // namespace

// Each wait of the firmware upgrade for its logger back from a restart, with the unit that comes
// back on the logger's volume: the logger itself, or a unit of its serial that differs in one
// field. In its upgrade mode (the wait after the request) the unit holds the image the upgrade
// wrote: any field of it tells a twin, but for the unit's own (its battery, the status bits it
// sets, the status bit "ready"). After the new firmware, which may reset the settings and clear the
// recording, the unit is proven by its model, serial, own calibration and a recording it still
// holds: the logger back reset or cleared gets its configuration back ("Upgrade done..."); a twin
// of another calibration or recording gets nothing, is named and the backup stays; a twin differing
// in its configuration alone cannot be told from the logger, and gets the logger's configuration.
// Offsets as documented: the Max Trip (u16 at 6), the interval (u32 at 12), the MKT energy (f32 at
// 40), the HH alarm level (i16 at 64 + 22), the cloud marker (u16 at 78; 82 in a TakMu), the start
// button delay (150; 230), the decimal mark (152; 232), the UTC offset (287; 329), the description
// (198; 278; an oTub's 478), the battery (288; 330), a TakLcdMu's LCD menu word (148) and
// reassessment texts (252, 267), the calibration (f32 at 120; an oTub's at 136), the humidity
// coefficients (564 in a TakLcdMu, 200 in a TakMu), a TakLcdMu's calibration table (674), an oTub's
// sensor identifier (128), calibration dates (121) and odometer (592); the first sample at 512
// (TakLcd) or 1024.
class FirmwareWaitProofTest : public QObject
{
    Q_OBJECT

    // One window for every row.
    std::unique_ptr<Bench> bench;

    // Runs the upgrade of the logger on label until it waits for the unit back from the restart
    // at wait (7: in its upgrade mode, 30: after the new firmware); what the upgrade left in the
    // logger's data file.
    static QByteArray RunToWait(Bench &bench, SteppedDialog &stepped, const QString &label,
                                quint16 model, int wait)
    {
        const QString dataFile = bench.volumes.Root(label) + "LOG.VXL";
        stepped.Start(WriteFileIn(bench.files, "FW.vxf", FirmwareImage(model)));
        if (stepped.dialog.state == CFirmware::Step::RequestUpgradeMode) {
            stepped.Step();
            const QByteArray requested = ReadWholeFile(dataFile);
            bench.Unplug(label);
            stepped.Step();
            if (wait == CFirmware::Step::WaitForUpgradeMode)
                return requested;
            bench.Plug(label, requested);
            stepped.Step();
        }
        if (stepped.dialog.state != CFirmware::Step::Upload)
            return QByteArray();
        stepped.Step();
        const QByteArray left = ReadWholeFile(dataFile);
        bench.Unplug(label);
        stepped.Step();
        return left;
    }

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        bench = std::make_unique<Bench>();
    }
    void cleanupTestCase() { bench.reset(); }
    // Every row begins with no logger plugged and no backup.
    void init()
    {
        for (const QString &label :
             QDir(bench->volumes.Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            bench->Unplug(label);
        for (const QString &name : QDir(bench->home.path()).entryList(QDir::Files))
            QFile::remove(bench->home.filePath(name));
        QVERIFY(bench->app.loggers.isEmpty());
    }

    void unitBackIsTakenByWhatItHolds_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("logger");
        QTest::addColumn<int>("wait");
        QTest::addColumn<UnitChange>("change");
        QTest::addColumn<bool>("taken");
        constexpr int upgradeMode = CFirmware::Step::WaitForUpgradeMode;
        constexpr int newFirmware = CFirmware::Step::RestoreBackup;
        const QByteArray lcd = ReadyLogger(17, "DUP00001").Text(198, "First unit").Bytes();
        const QByteArray mu = ReadyLogger(18, "DUP00001").Text(198, "First unit").Bytes();
        const QByteArray takMu = ReadyLogger(16, "DUP00001").Text(278, "First unit").Bytes();
        const QByteArray oldLcd = ReadyLogger(17, "DUP00001").U8(3, 0x0A).Bytes();
        const QByteArray askedMu = LoggerInUpgradeMode("DUP00001");
        const QByteArray tub = ReadyLogger(33, "DUP00001").Text(478, "First unit").Bytes();

        // In the upgrade mode: the image written, every field of it.
        struct Family
        {
            const char *label;
            QByteArray logger;
            int cloudMarker, buttonDelay, decimalMark, utcOffset, description, battery;
        };
        for (const Family &family : {Family{"TakLcd", lcd, 78, 150, 152, 287, 198, 288},
                                     Family{"TakLcdMu", mu, 78, 150, 152, 287, 198, 288},
                                     Family{"TakMu", takMu, 82, 230, 232, 329, 278, 330}}) {
            const auto row = [&](const char *what, const UnitChange &change, bool taken) {
                QTest::addRow("%s in its upgrade mode, %s", family.label, what)
                    << family.label << family.logger << upgradeMode << change << taken;
            };
            row("the image written", nullptr, true);
            row("its battery since", BytesTurned(family.battery, 2), true);
            row(
                "its ready bit since", [](QByteArray &unit) { unit[8] = char(unit.at(8) ^ 0x20); },
                true);
            row(
                "other start options", [](QByteArray &unit) { unit[8] = char(unit.at(8) ^ 0x02); },
                false);
            row("another Max Trip", BytesReplaced(6, QByteArray::fromHex("0a00")), false);
            row("another interval", BytesReplaced(12, QByteArray::fromHex("2c010000")), false);
            row("another MKT energy", BytesTurned(40, 4), false);
            row("another alarm level", BytesReplaced(64 + 22, QByteArray::fromHex("3408")), false);
            row("another cloud marker", BytesTurned(family.cloudMarker, 2), false);
            row("another start button delay", BytesTurned(family.buttonDelay, 1), false);
            row("another decimal mark", BytesTurned(family.decimalMark, 1), false);
            row("another UTC offset", BytesTurned(family.utcOffset, 1), false);
            row("another description", BytesReplaced(family.description, kOtherUnit), false);
            row("another calibration", BytesReplaced(120, kOneAndAHalf), false);
        }
        QTest::newRow("TakLcdMu in its upgrade mode, another LCD menu word")
            << "TakLcdMu" << mu << upgradeMode << BytesTurned(148, 2) << false;
        QTest::newRow("TakLcdMu in its upgrade mode, other reassessment texts")
            << "TakLcdMu" << mu << upgradeMode << BytesReplaced(252, QByteArray("Text\0", 5))
            << false;
        QTest::newRow("TakLcdMu in its upgrade mode, other humidity coefficients")
            << "TakLcdMu" << mu << upgradeMode << BytesReplaced(564, kOneAndAHalf) << false;
        QTest::newRow("TakMu in its upgrade mode, other humidity coefficients")
            << "TakMu" << takMu << upgradeMode << BytesReplaced(200, kOneAndAHalf) << false;

        // After the new firmware: the unit by what it is.
        struct Returning
        {
            const char *what;
            const char *label;
            QByteArray logger;
            int description;
            bool tak;
        };
        for (const Returning &back :
             {Returning{"TakLcd 1.10", "TakLcd", oldLcd, 198, true},
              Returning{"TakLcd from its upgrade mode", "TakLcd", lcd, 198, true},
              Returning{"TakLcdMu from its upgrade mode", "TakLcdMu", mu, 198, true},
              Returning{"TakLcdMu asked before", "TakLcdMu", askedMu, 198, true},
              Returning{"TakMu from its upgrade mode", "TakMu", takMu, 278, true},
              Returning{"oTub", "uJar", tub, 478, false}}) {
            const auto row = [&](const char *what, const UnitChange &change, bool taken) {
                QTest::addRow("%s, %s", back.what, what)
                    << back.label << back.logger << newFirmware << change << taken;
            };
            row("as left", nullptr, true);
            row("its settings reset", SettingsReset(back.description, back.tak), true);
            row("its recording cleared", kRecordingCleared, true);
            row("a twin of another description", BytesReplaced(back.description, kOtherUnit), true);
            row("a twin of another calibration", BytesReplaced(back.tak ? 120 : 136, kOneAndAHalf),
                false);
        }
        QTest::newRow("TakLcdMu asked before, a twin of other calibration dates")
            << "TakLcdMu" << askedMu << newFirmware
            << BytesReplaced(153, QByteArray::fromHex("0f06190f061a")) << true;
        QTest::newRow("TakLcd 1.10, a twin of another recording")
            << "TakLcd" << oldLcd << newFirmware << BytesReplaced(512, QByteArray::fromHex("6708"))
            << false;
        QTest::newRow("oTub, a twin of another recording")
            << "uJar" << tub << newFirmware << BytesReplaced(1024, QByteArray::fromHex("6708"))
            << false;
        for (const char *wait : {"from its upgrade mode", "asked before"}) {
            const QByteArray logger = QByteArray(wait).startsWith("from") ? mu : askedMu;
            QTest::addRow("TakLcdMu %s, a twin of other humidity coefficients", wait)
                << "TakLcdMu" << logger << newFirmware << BytesReplaced(564, kOneAndAHalf) << false;
            QTest::addRow("TakLcdMu %s, a twin of another calibration table", wait)
                << "TakLcdMu" << logger << newFirmware
                << BytesReplaced(674, QByteArray::fromHex("d007")) << false;
        }
        QTest::newRow("TakMu from its upgrade mode, a twin of other humidity coefficients")
            << "TakMu" << takMu << newFirmware << BytesReplaced(200, kOneAndAHalf) << false;
        QTest::newRow("oTub, a twin of another sensor identifier")
            << "uJar" << tub << newFirmware
            << BytesReplaced(128, QByteArray::fromHex("0102030405060708")) << false;
        QTest::newRow("oTub, a twin of other calibration dates")
            << "uJar" << tub << newFirmware << BytesReplaced(121, QByteArray::fromHex("0f0619"))
            << false;
        QTest::newRow("oTub, a twin of another odometer")
            << "uJar" << tub << newFirmware << BytesTurned(592, 4) << true;
    }

    void unitBackIsTakenByWhatItHolds()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, logger);
        QFETCH(int, wait);
        QFETCH(UnitChange, change);
        QFETCH(bool, taken);
        const quint16 model = quint8(logger.at(1));
        const QString dataFile = bench->Plug(label, logger);
        const QByteArray plugged = ReadWholeFile(dataFile);
        const QString name = LoggerName(bench->app.loggers.first());
        SteppedDialog stepped(*bench);
        QByteArray unit = RunToWait(*bench, stepped, label, model, wait);
        QCOMPARE(stepped.dialog.state, wait);
        if (change) {
            const QByteArray left = unit;
            change(unit);
            QVERIFY(unit != left);
        }
        bench->Plug(label, unit);
        const QMap<QString, QByteArray> unitFiles = FilesBelow(bench->volumes.Root(label));

        if (!taken) {
            QCOMPARE(stepped.Step(), 0);
            QCOMPARE(stepped.Info(),
                     "The logger read from " +
                         QDir::toNativeSeparators(bench->volumes.Root(label)).chopped(1) +
                         " is not " + name +
                         " back from its restart: nothing was written to it. The configuration "
                         "of " +
                         name + " is kept in " + bench->Backup("DUP00001") + ".");
            QCOMPARE(FilesBelow(bench->volumes.Root(label)), unitFiles);
            QVERIFY(QFile::exists(bench->Backup("DUP00001")));
            QVERIFY(!PartsOf(bench->window).followUps.Waiting(FollowUps::Refresh));
            return;
        }
        if (wait == CFirmware::Step::WaitForUpgradeMode) {
            QCOMPARE(stepped.Step(), int(CFirmware::Step::Upload));
            return;
        }
        QCOMPARE(stepped.Step(), int(CFirmware::Step::Reconfigure));
        bench->window.Timer();
        QCOMPARE(stepped.Step(), int(CFirmware::Step::Finish));
        QCOMPARE(stepped.Step(), 0);
        QCOMPARE(stepped.Info(), "Upgrade done... " + name);
        const QByteArray written = ReadWholeFile(dataFile);
        QCOMPARE(written.mid(2, 2), QByteArray("\x01\x10"));
        QCOMPARE(written.mid(12, 4), plugged.mid(12, 4));
        QCOMPARE(written.mid(64 + 22, 2), plugged.mid(64 + 22, 2));
        const int description = model == 33 ? 478 : model == 16 ? 278 : 198;
        QCOMPARE(written.mid(description, 33), plugged.mid(description, 33));
        QVERIFY(!QFile::exists(bench->Backup("DUP00001")));
    }
};

TALVERIN_TEST(FirmwareWaitProofTest)
#include "FirmwareWaitProofTest.moc"
