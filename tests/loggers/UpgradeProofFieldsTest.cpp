#include "common/TestRegistry.h"

#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"

#include <QTest>

// Bytes of a configuration image, from offset on.
struct ImageBytesAt
{
    int offset;
    int size;
};
using ImageSpans = QList<ImageBytesAt>;
Q_DECLARE_METATYPE(ImageSpans)

namespace {

bool Covers(const ImageSpans &spans, int at)
{
    for (const ImageBytesAt &span : spans)
        if (at >= span.offset && at < span.offset + span.size)
            return true;
    return false;
}

// An image of size bytes, each a value of its own.
QByteArray PatternImage(int size)
{
    QByteArray image(size, '\0');
    for (int at = 0; at < size; ++at)
        image[at] = char(at * 37 + 11);
    return image;
}

} // namespace

// Which bytes of its image prove a unit back from a restart at each wait of a firmware upgrade,
// over every byte of each family's image (offsets and sizes as documented). In its upgrade mode a
// unit holds the image written to it with the upgrade request: every byte tells a twin but those
// the logger writes itself: its firmware version (2, 3), trips used (4, 5), how its recording
// started and stopped (10), the recording's start (48..55), stop (56..63) and count (64, 65), the
// logger word and last reading of each channel block (its base + 6..9), its firmware letter, its
// battery, its bookmarks (count and eight indexes), a TakLcd's byte 151, and the status bits it
// sets as it records (0x01, 0x20, 0x40, 0x80 of byte 8). After the new firmware, which may reset
// the rest, only the unit's calibration, an oTub's with its points, dates, references and sensor
// identifier, tells a twin.
class UpgradeProofFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void upgradeModeTellsEveryByteWrittenButTheLoggersOwn_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<ImageSpans>("own");
        const ImageSpans head{{2, 4}, {10, 1}, {48, 18}, {70, 4}};
        QTest::newRow("TakLcd") << 17 << head + ImageSpans{{151, 1}, {286, 1}, {288, 2}, {291, 17}};
        QTest::newRow("TakLcdMu") << 18
                                  << head + ImageSpans{{514, 4}, {286, 1}, {288, 2}, {291, 17}};
        QTest::newRow("TakMu") << 16 << head + ImageSpans{{150, 4}, {328, 1}, {330, 2}, {333, 17}};
    }
    void upgradeModeTellsEveryByteWrittenButTheLoggersOwn()
    {
        QFETCH(int, model);
        QFETCH(ImageSpans, own);
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), nullptr));
        QVector<ImageField> state;
        QVERIFY(VisitTakModel(record, [&](auto &tak) { state = StateFieldsOf(tak); }));
        const QByteArray written = PatternImage(FamilyOf(quint16(model))->imageSize);
        // The data file read back holds the samples area after the image.
        const QByteArray read = written + QByteArray(1024, '\xFF');
        QVERIFY(HoldsWrittenImage(read, written, state));
        for (int at = 0; at < written.size(); ++at) {
            QByteArray unit = read;
            unit[at] = char(~unit.at(at));
            QVERIFY2(HoldsWrittenImage(unit, written, state) == Covers(own, at),
                     qPrintable(QString("byte %1").arg(at)));
        }
        QByteArray statusSet = read;
        statusSet[8] = char(statusSet.at(8) ^ 0xE1);
        QVERIFY(HoldsWrittenImage(statusSet, written, state));
        QByteArray optionsSet = read;
        optionsSet[8] = char(optionsSet.at(8) ^ 0x1E);
        QVERIFY(!HoldsWrittenImage(optionsSet, written, state));
        QVERIFY(!HoldsWrittenImage(read.left(written.size() - 1), written, state));
    }

    void newFirmwareTellsOnlyTheUnitsCalibration_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<ImageSpans>("unit");
        // The device name of a TakLcdMu (text at 164): an "EL" unit keeps a calibration table.
        QTest::addColumn<QByteArray>("deviceName");
        QTest::newRow("TakLcd") << 17 << ImageSpans{{120, 28}} << QByteArray();
        QTest::newRow("TakLcdMu") << 18 << ImageSpans{{120, 28}, {564, 8}}
                                  << QByteArray("TakLcdMu\0", 9);
        QTest::newRow("TakLcdMuH")
            << 18 << ImageSpans{{120, 28}, {564, 8}} << QByteArray("TakLcdMuH\0", 10);
        QTest::newRow("TakLcdMuEL")
            << 18 << ImageSpans{{120, 28}, {564, 8}, {672, 130}} << QByteArray("TakLcdMuEL\0", 11);
        QTest::newRow("TakMu") << 16 << ImageSpans{{120, 28}, {200, 8}} << QByteArray();
        QTest::newRow("oTub") << 33 << ImageSpans{{120, 7}, {128, 120}} << QByteArray();
    }
    void newFirmwareTellsOnlyTheUnitsCalibration()
    {
        QFETCH(int, model);
        QFETCH(ImageSpans, unit);
        QFETCH(QByteArray, deviceName);
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), nullptr));
        QVector<ImageField> fields;
        QVERIFY(VisitVxlModel(record, [&](auto &any) {
            any.image = PatternImage(FamilyOf(quint16(model))->imageSize);
            any.image.replace(164, deviceName.size(), deviceName);
            fields = UnitFieldsOf(any);
        }));
        const QByteArray left = PatternImage(FamilyOf(quint16(model))->imageSize);
        QVERIFY(SameFields(left, left, fields));
        for (int at = 0; at < left.size(); ++at) {
            QByteArray back = left;
            back[at] = char(~back.at(at));
            QVERIFY2(SameFields(back, left, fields) != Covers(unit, at),
                     qPrintable(QString("byte %1").arg(at)));
        }
    }
};

TALVERIN_TEST(UpgradeProofFieldsTest)
#include "UpgradeProofFieldsTest.moc"
