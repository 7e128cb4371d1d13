/*
 * Checks ReassessChannel, which rewrites one channel block of a logger image from a list of
 * samples: level counters and reached bits, and the lowest, highest and average trackers. Block
 * builds a 512-byte image whose block starts at base 64, with levels enabled bit by bit, the same
 * delays for every level, and a status byte whose upper four bits must survive. Counter reads a
 * level's 16-bit counter. Each test reads the fields back at fixed offsets from base.
 */
#include "common/TestRegistry.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"

#include <QTest>
#include <QVector>

namespace {

constexpr int base = 64;

// A channel block with level HH (threshold 30.00) and L (threshold 10.00) set up.
QByteArray Block(quint8 enableBits, qint16 consecutive, qint16 total)
{
    QByteArray image(512, '\0');
    // Thresholds are in hundredths: 3000 at +22 is HH at 30.00 and 1000 at +26 is L at 10.00. The
    // values at +24 and +28 belong to levels that no test here enables.
    ImageBytes::SetU16(image, base + 22, 3000);
    ImageBytes::SetU16(image, base + 24, 2800);
    ImageBytes::SetU16(image, base + 26, 1000);
    ImageBytes::SetU16(image, base + 28, 500);
    // Every level gets the same consecutive delay at +30 and total delay at +38.
    for (int level = 0; level < 4; ++level) {
        ImageBytes::SetU16(image, base + 30 + 2 * level, static_cast<quint16>(consecutive));
        ImageBytes::SetU16(image, base + 38 + 2 * level, static_cast<quint16>(total));
    }
    // Bit n of +54 enables level n, and reaching level n sets the matching bit of +55; the 0xF0
    // there shows that the upper bits are kept.
    ImageBytes::SetU8(image, base + 54, enableBits);
    ImageBytes::SetU8(image, base + 55, 0xF0);
    return image;
}

quint16 Counter(const QByteArray &image, int level)
{
    return ImageBytes::U16(image, base + 46 + 2 * level);
}

} // namespace

class ChannelReassessmentTest : public QObject
{
    Q_OBJECT

private slots:
    void levels_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<qint16>("consecutive");
        QTest::addColumn<qint16>("total");
        QTest::addColumn<quint8>("reached");
        QTest::addColumn<quint16>("counterHH");
        QTest::addColumn<quint16>("counterL");
        // A counter counts the samples from the one that reaches the level onward: HH is reached
        // at the third 31, so that sample and the following 20 make 2.
        QTest::newRow("consecutive 3: reached at the third, state stays")
            << QList<double>{31, 31, 31, 20} << qint16(3) << qint16(0) << quint8(0x01) << quint16(2)
            << quint16(0);
        QTest::newRow("consecutive 3 interrupted")
            << QList<double>{31, 31, 20, 31, 31} << qint16(3) << qint16(0) << quint8(0)
            << quint16(0) << quint16(0);
        QTest::newRow("thresholds themselves are not beyond")
            << QList<double>{30, 10, 30} << qint16(1) << qint16(1) << quint8(0) << quint16(0)
            << quint16(0);
        QTest::newRow("total 2 counts apart")
            << QList<double>{31, 20, 31, 20} << qint16(0) << qint16(2) << quint8(0x01) << quint16(2)
            << quint16(0);
        // With delays of 1, HH is reached by the first 31 and counts all four samples, while L is
        // reached by 5 and counts 5 and 31, giving 2 and reached bits 0x05.
        QTest::newRow("default delays: a reached level keeps counting")
            << QList<double>{31, 20, 5, 31} << qint16(1) << qint16(1) << quint8(0x05) << quint16(4)
            << quint16(2);
    }
    void levels()
    {
        QFETCH(QList<double>, values);
        QFETCH(qint16, consecutive);
        QFETCH(qint16, total);
        QFETCH(quint8, reached);
        QFETCH(quint16, counterHH);
        QFETCH(quint16, counterL);
        QByteArray image = Block(0x05, consecutive, total);
        ReassessChannel(image, base, values);
        QCOMPARE(ImageBytes::U8(image, base + 55), quint8(0xF0 | reached));
        QCOMPARE(Counter(image, 0), counterHH);
        QCOMPARE(Counter(image, 2), counterL);
    }

    void resetPerSampleCountsOnlyBeyondSamples()
    {
        QByteArray image = Block(0x01, 3, 0);
        // With the second flag set, as the test name has it, only samples beyond the threshold
        // count. HH is reached at the third 31, which counts 1, and the 20 after it adds nothing.
        ReassessChannel(image, base, {31, 31, 31, 20}, {false, true});
        QCOMPARE(Counter(image, 0), quint16(1));
    }

    void trackersAndAverage()
    {
        QByteArray image = Block(0, 1, 1);
        ReassessChannel(image, base, {-12.5, -3.01, -7.0, 0.29});
        QCOMPARE(ImageBytes::I16(image, base + 8), qint16(29));
        // +18 holds the highest value and +14 the lowest, both in hundredths.
        QCOMPARE(ImageBytes::I16(image, base + 18), qint16(29));
        QCOMPARE(ImageBytes::I16(image, base + 14), qint16(-1250));
        // The average is the integer mean of the hundredths: -2222 / 4 truncates to -555.
        QCOMPARE(ImageBytes::I16(image, base + 16), qint16((-1250 - 301 - 700 + 29) / 4));

        // A second list replaces the trackers rather than extending them, so the highest value
        // drops from 29 to -301.
        ReassessChannel(image, base, {-12.5, -3.01});
        QCOMPARE(ImageBytes::I16(image, base + 18), qint16(-301));
    }

    void fahrenheitListComparedInCelsius()
    {
        QByteArray image = Block(0x01, 1, 1);
        // With the first flag set the samples are Fahrenheit: 86, 87.8 and 50 are 30, 31 and 10
        // Celsius, which is what the trackers hold.
        ReassessChannel(image, base, {86.0, 87.8, 50.0}, {true, false});
        QCOMPARE(Counter(image, 0), quint16(2)); // from 31.00 degrees on, not from 30.00
        QCOMPARE(ImageBytes::I16(image, base + 18), qint16(3100));
        QCOMPARE(ImageBytes::I16(image, base + 14), qint16(1000));
    }

    void countersWrapAndCountsSaturate()
    {
        QByteArray image = Block(0x01, 1, 0);
        // With 65537 samples beyond HH and a consecutive delay of 1, the 16-bit counter wraps to
        // 65537 - 65536 = 1 while the reached bit stays set.
        ReassessChannel(image, base, QVector<double>(65537, 40.0).toList());
        QCOMPARE(Counter(image, 0), quint16(1));
        QCOMPARE(ImageBytes::U8(image, base + 55) & 0x01, 0x01);
    }

    void emptyListClearsAlarmsOnly()
    {
        QByteArray image = Block(0x01, 1, 1);
        // The preset alarm bits, counter, average and highest value show what an empty list
        // touches: the low status bits and the counter clear, while the upper status bits and both
        // trackers stay.
        ImageBytes::SetU8(image, base + 55, 0xFF);
        ImageBytes::SetU16(image, base + 46, 9);
        ImageBytes::SetU16(image, base + 16, 1234);
        ImageBytes::SetU16(image, base + 18, 2345);
        ReassessChannel(image, base, {});
        QCOMPARE(ImageBytes::U8(image, base + 55), quint8(0xF0));
        QCOMPARE(Counter(image, 0), quint16(0));
        QCOMPARE(ImageBytes::U16(image, base + 16), quint16(1234));
        QCOMPARE(ImageBytes::U16(image, base + 18), quint16(2345));
    }
};

TALVERIN_TEST(ChannelReassessmentTest)
#include "ChannelReassessmentTest.moc"
