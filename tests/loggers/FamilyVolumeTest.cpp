/*
 * Runs the same volume and firmware checks on each .vxl family, reaching the model through
 * CreateModel and VisitVxlModel for a model code. One check plugs a fake volume under the family's
 * label and follows FindLogger as the volume comes and goes. The other reads an Intel HEX firmware
 * file into the layout that the family's model code selects. FamilyColumns gives both tests the
 * same rows, so one row there covers a family in both.
 */
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/TestRegistry.h"

#include "common/StartedState.h"
#include "loggers/FirmwareFile.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The volume steps every .vxl family shares, family by family.
class FamilyVolumeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;

    // Each row pairs a model code with the volume label its FindLogger finds and the size in bytes
    // of its firmware image; codes 16 and 17 share 0xFC00, which is 64512 bytes.
    static void FamilyColumns()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("firmwareSize");
        QTest::newRow("TakMu") << quint16(16) << "PendraMu" << 0xFC00;
        QTest::newRow("TakLcd") << quint16(17) << "Pendra" << 0xFC00;
        QTest::newRow("TakLcdMu") << quint16(18) << "Qv7-ML" << 0x1F800;
        QTest::newRow("oTub") << quint16(33) << "uJar" << 0x2A800;
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void findingNoVolumeForgetsTheOneFound_data() { FamilyColumns(); }
    void findingNoVolumeForgetsTheOneFound()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QString, label);
        FakeVolumes volumes;
        // FindLogger only has to locate the file here; nothing in this test reads its bytes.
        const QString path = volumes.Plug(label, "LOG.VXL", QByteArray(2048, '\x11'));
        LoggerRecord record;
        QVERIFY(CreateModel(record, modelCode, app.get()));
        VisitVxlModel(record, [&](auto &model) {
            QVERIFY(model.FindLogger());
            QCOMPARE(model.dataFilePath, path);
            volumes.Unplug(label);
            // After the unplug, the failed search also clears dataFilePath, so the path from the
            // earlier find is not kept.
            QVERIFY(!model.FindLogger());
            QVERIFY(model.dataFilePath.isEmpty());
        });
    }

    void firmwareFromIntelHex_data() { FamilyColumns(); }
    void firmwareFromIntelHex()
    {
        QFETCH(quint16, modelCode);
        QFETCH(int, firmwareSize);
        QTemporaryDir folder;
        const QString good = WriteFileIn(folder, "FW.hex", FirmwareHex(modelCode, {2, 7, 'C'}));
        // A record whose checksum byte is one too high.
        const QString bad = WriteFileIn(folder, "BAD.hex", ":0100000001FF\r\n");
        LoggerRecord record;
        QVERIFY(CreateModel(record, modelCode, app.get()));
        VisitVxlModel(record, [&](auto &model) {
            // The layout the firmware upgrade takes for the family's model code.
            const FirmwareLayout &layout = *FirmwareLayout::ForModel(model.Description().modelCode);
            QByteArray firmware;
            FirmwareVersion version;
            QCOMPARE(FirmwareFile::Read(good, layout, &firmware, &version), FirmwareProblem::None);
            QCOMPARE(firmware, FirmwareImageBytes(modelCode, {2, 7, 'C'}));
            // The image size comes from the family's layout, not from the file: 0x1F800 bytes for
            // code 18 and 0x2A800 for code 33.
            QCOMPARE(firmware.size(), firmwareSize);
            QCOMPARE(FirmwareFile::Read(bad, layout, &firmware, &version),
                     FirmwareProblem::Checksum);
            // The failed read empties the buffer that still held the good image, so no bytes from
            // the earlier read remain.
            QVERIFY(firmware.isEmpty());
        });
    }
};

TALVERIN_TEST(FamilyVolumeTest)
#include "FamilyVolumeTest.moc"
