/*
 * Checks how the calibration tab's SetCalibrationToLogger writes the settings' calibration into a
 * logger's image, and how its Match button reads an oTub calibration back out of the image. Each
 * test builds a CalibrationBench for one model code, presets some image bytes, fills settings.cal,
 * calls the write and then compares bytes with the ImageBytes readers. Model codes 16, 17 and 18
 * take temperature coefficients from byte 120, 16 and 18 also take humidity coefficients, 18 takes
 * a reference table from byte 672, and model 33 keeps its sensor id in the words at bytes 128 and
 * 132.
 */
#include "CalibrationFixture.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "loggers/ImageBytes.h"

#include <QTest>

using namespace ImageBytes;

class CalibrationImageTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // Fills every table slot, not just the first points, with 0.25, 0.5, 0.75, … so that a slot
    // past the point count that is written with anything but zero shows up.
    static void Coefficients(CalibrationRecord &cal, int points)
    {
        cal.calNbPoint = points;
        for (int i = 0; i < CalibrationRecord::TableSize; ++i)
            cal.calCoeff[i] = 0.25 * (i + 1);
    }

private slots:
    // One server serves every test in the class, and without it the benches cannot start.
    void initTestCase() { QVERIFY(server.Start()); }

    void takFamilyCoefficientsAndPointBits_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<int>("points");
        QTest::addColumn<quint8>("byte118");
        QTest::addColumn<quint8>("byte119");
        // Each point count runs for models 17, 18 and 16. The expected bytes follow from the
        // preset 0x60 at 118 and 0x31 at 119: every point bit is cleared first, and only the new
        // count's bits are set.
        for (quint16 code : {quint16(17), quint16(18), quint16(16)}) {
            const QByteArray name = QByteArray::number(code);
            QTest::newRow(name + " 3 points") << code << 3 << quint8(0x00) << quint8(0x80);
            QTest::newRow(name + " 5 points") << code << 5 << quint8(0x00) << quint8(0xA0);
            QTest::newRow(name + " 7 points") << code << 7 << quint8(0x40) << quint8(0x80);
            QTest::newRow(name + " 2 points") << code << 2 << quint8(0x00) << quint8(0x00);
        }
    }
    // With 3 points the image holds 0.75, 0.5 and 0.25 at bytes 120, 124 and 128: the coefficients
    // go in last first, so slot k holds calCoeff[points-1-k], and slots 3 to 6 become zero.
    void takFamilyCoefficientsAndPointBits()
    {
        QFETCH(quint16, modelCode);
        QFETCH(int, points);
        QFETCH(quint8, byte118);
        QFETCH(quint8, byte119);
        CalibrationBench bench(server, modelCode);
        QByteArray &image = bench.Image();
        SetU8(image, 118, 0x60);
        SetU8(image, 119, 0x31);
        // The 0xEE fill over the seven float slots (120 to 147) proves that unused slots are
        // zeroed rather than left alone.
        Fill(image, 120, 28, 0xEE);
        const QByteArray before = image;
        Coefficients(bench.app->settings.cal, points);
        PartsOf(*bench.window).calibrationTab->SetCalibrationToLogger();

        QCOMPARE(U8(image, 118), byte118);
        // Bit 0x01 of byte 119 survives the write, while the 0x30 bits that were preset are
        // cleared.
        QCOMPARE(U8(image, 119), quint8(byte119 | 0x01));
        for (int k = 0; k < 7; ++k)
            QCOMPARE(F32(image, 120 + 4 * k), k < points ? float(0.25 * (points - k)) : 0.0f);
        // The 50 bytes right after the seven slots must not change.
        QCOMPARE(image.mid(148, 50), before.mid(148, 50));
    }

    void moreThanSevenPointsAreRefused()
    {
        CalibrationBench bench(server, 17);
        const QByteArray before = bench.Image();
        Coefficients(bench.app->settings.cal, 8);
        // Eight points exceed the seven slots, so nothing is written, and the status bar names the
        // model, the serial and the limit.
        PartsOf(*bench.window).calibrationTab->SetCalibrationToLogger();
        QCOMPARE(bench.Image(), before);
        QCOMPARE(
            StatusText(*bench.window),
            QString("Calibration ERROR for TakLcd LMG30007: 8 points, a logger holds at most 7."));
    }

    void humidityCoefficients_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("humidityPoints");
        // The humidity offset is 199 for model 16 and 563 for model 18. The preset 0x85 and 9.0
        // floats show what a write with and without humidity points leaves.
        QTest::newRow("TakMu") << quint16(16) << 199 << 3;
        QTest::newRow("TakMu without humidity") << quint16(16) << 199 << 0;
        QTest::newRow("TakLcdMu") << quint16(18) << 563 << 4;
        QTest::newRow("TakLcdMu without humidity") << quint16(18) << 563 << 0;
    }
    void humidityCoefficients()
    {
        QFETCH(quint16, modelCode);
        QFETCH(int, offset);
        QFETCH(int, humidityPoints);
        CalibrationBench bench(server, modelCode);
        QByteArray &image = bench.Image();
        SetU8(image, offset, 0x85);
        SetF32(image, offset + 1, 9.0f);
        SetF32(image, offset + 5, 9.0f);
        CalibrationRecord &cal = bench.app->settings.cal;
        Coefficients(cal, 3);
        cal.calNbPointHum = humidityPoints;
        cal.calCoeffHumC0 = 1.5;
        cal.calCoeffHumC1 = -0.75;
        PartsOf(*bench.window).calibrationTab->SetCalibrationToLogger();
        const bool on = humidityPoints != 0;
        // With humidity points, bit 0x80 of the offset byte stays set and the two floats take C0
        // and C1. With none, only that bit is cleared (0x85 becomes 0x05) and both floats become
        // zero.
        QCOMPARE(U8(image, offset), quint8(on ? 0x85 : 0x05));
        QCOMPARE(F32(image, offset + 1), on ? 1.5f : 0.0f);
        QCOMPARE(F32(image, offset + 5), on ? -0.75f : 0.0f);
    }

    void takLcdMuTableStopsAtThirtyTwoEntries()
    {
        CalibrationBench bench(server, 18);
        QByteArray &image = bench.Image();
        CalibrationRecord &cal = bench.app->settings.cal;
        cal.calNbPoint = 0;
        // 40 table points are asked for, but the count at 672 is capped at 32, and only 32 entries
        // of each column are written.
        cal.calTableNbPoint = 40;
        for (int k = 0; k < CalibrationRecord::TableSize; ++k) {
            cal.calTableRef[k] = -20.5 + k;
            cal.calTableLogg[k] = 1000.9 + k;
        }
        const QByteArray before = image;
        PartsOf(*bench.window).calibrationTab->SetCalibrationToLogger();
        QCOMPARE(U16(image, 672), quint16(32));
        // Reference values are stored as hundredths: -20.5 becomes -2050, and entry 31 (10.5)
        // becomes 1050.
        QCOMPARE(I16(image, 674), qint16(-2050));
        QCOMPARE(I16(image, 674 + 2 * 31), qint16(1050));
        // Logger values at 738 drop their fraction: 1000.9 is stored as 1000, and entry 31
        // (1031.9) as 1031.
        QCOMPARE(I16(image, 738), qint16(1000));
        QCOMPARE(I16(image, 738 + 2 * 31), qint16(1031));
        // The two 64-byte columns end at 802, and no byte outside 672 to 801 changes.
        QCOMPARE(image.mid(802), before.mid(802));
        QCOMPARE(image.left(672), before.left(672));
    }

    void oTubCalibrationReadsBackRounded()
    {
        CalibrationBench bench(server, 33);
        Ui_CalibrationTab *ui = bench.Tab();
        CalibrationRecord &cal = bench.app->settings.cal;
        cal.calNbPoint = 3;
        cal.calCoeff[0] = 0.1;
        cal.calRef[0] = 20.125;
        cal.calLogg[0] = -0.125;
        cal.calNewErr[0] = 0.0625;
        ui->m_dateEditCalDate->setDate(QDate(2026, 2, 3));
        ui->m_dateEditCalDue->setDate(QDate(2027, 2, 3));
        // These two words are what Match later reads back as the sensor id, each as eight hex
        // digits: 00A1B2C3 then DEADBEEF.
        SetU32(bench.Image(), 128, 0x00A1B2C3);
        SetU32(bench.Image(), 132, 0xDEADBEEF);
        const QByteArray tail = bench.Image().mid(248);
        PartsOf(*bench.window).calibrationTab->SetCalibrationToLogger();
        QVERIFY(U8(bench.Image(), 119) & 0x80);

        // The record is cleared so that every value compared below can only come from reading the
        // image back.
        cal = CalibrationRecord();
        ui->m_pushButtonCalMatch->click();
        QCOMPARE(cal.sensorId, QString("00A1B2C3DEADBEEF"));
        QCOMPARE(ui->m_lineEditCalId->text(), cal.sensorId);
        QCOMPARE(cal.calDate, QDate(2026, 2, 3));
        QCOMPARE(cal.calDue, QDate(2027, 2, 3));
        QCOMPARE(cal.calNbPoint, 3);
        QCOMPARE(cal.calCoeff[0], double(0.1f));
        // Reference, logger and error values come back rounded: 20.125 to 20.13, -0.125 to -0.12
        // and 0.0625 to 0.063. The coefficient comes back with float precision.
        QCOMPARE(cal.calRef[0], 20.13);
        QCOMPARE(cal.calLogg[0], -0.12);
        QCOMPARE(cal.calNewErr[0], 0.063);
        QCOMPARE(bench.app->settings.calFileName, QString("Data Logger"));
        // The read-back for this model takes nothing from the server: no request was made.
        QVERIFY(server.targets.isEmpty());
        QCOMPARE(bench.Image().mid(248), tail);
    }
};

TALVERIN_TEST(CalibrationImageTest)
#include "CalibrationImageTest.moc"
