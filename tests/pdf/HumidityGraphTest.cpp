/*
 * Drives the graph helpers of model 16 (CTakMu) and model 18 (CTakLcdMu) directly, without writing
 * a PDF. GraphScale(channel) leaves graphMin, graphMax and graphStep on the model. AlarmLabels
 * then fills histogramBars and the max and band texts. GraphPixel gives a column's low and high
 * bar in the same pixels BarScale returns for a value. Each test calls GraphScale before the
 * helpers that follow from its scale. Limits written into the image are in hundredths, e.g. -3050
 * for -30.50.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QTest>

namespace {

// Returns count copies of value; a count of zero or less gives an empty list.
QList<double> Constant(int count, double value)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << value;
    return values;
}

} // namespace

// Report scale, column and histogram helpers of the TakLcdMu and TakMu families.
class HumidityGraphTest : public QObject
{
    Q_OBJECT

private slots:
    // In the two wide-humidity rows, model 18 scales to the recorded 5 to 95 in steps of 9, while
    // model 16 uses the full 0 to 100 in steps of 10. The humidity channel keeps percent even when
    // Celsius is off.
    void scale_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("graphMin");
        QTest::addColumn<int>("graphMax");
        QTest::addColumn<int>("graphStep");
        // The top rounds up: -15.50 stays below -15, never below the highest sample.
        QTest::newRow("negative maximum") << 16 << 0 << -3050 << -1550 << true << -34 << -10 << 2;
        QTest::newRow("model 18 negative maximum")
            << 18 << 0 << -3050 << -1550 << true << -34 << -10 << 2;
        QTest::newRow("fahrenheit") << 16 << 0 << 1800 << 2600 << false << 58 << 82 << 2;
        QTest::newRow("humidity span 45") << 18 << 1 << 3000 << 7500 << true << 25 << 75 << 5;
        QTest::newRow("humidity never in F") << 18 << 1 << 3000 << 5000 << false << 30 << 50 << 2;
        QTest::newRow("model 16 humidity never in F")
            << 16 << 1 << 3000 << 5000 << false << 30 << 50 << 2;
        QTest::newRow("model 18 wide humidity: recorded span")
            << 18 << 1 << 500 << 9500 << true << 5 << 95 << 9;
        QTest::newRow("model 16 wide humidity: sensor range")
            << 16 << 1 << 500 << 9500 << true << 0 << 100 << 10;
    }

    void scale()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, celsius);
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        LoggerRecord &record =
            fixture.AddHumidityLogger(quint16(model), Constant(4, 20), Constant(4, 50));
        QByteArray &image = PdfFixture::Image(record);
        // Channel 1's lowest and highest values sit 80 bytes after channel 0's in model 16 images
        // and 444 bytes after in model 18 images.
        const int block = channel == 0 ? 0 : (model == 16 ? 80 : 444);
        ImageBytes::SetU16(image, 78 + block, quint16(lowest));
        ImageBytes::SetU16(image, 82 + block, quint16(highest));
        ReportGraph *scale = nullptr;
        // GraphScale runs on the concrete model, and scale reads its results through the
        // ReportGraph base.
        if (model == 16) {
            record.ModelAs<CTakMu>()->GraphScale(channel);
            scale = record.ModelAs<CTakMu>();
        } else {
            record.ModelAs<CTakLcdMu>()->GraphScale(channel);
            scale = record.ModelAs<CTakLcdMu>();
        }
        QTEST(scale->graphMin, "graphMin");
        QTEST(scale->graphMax, "graphMax");
        QTEST(scale->graphStep, "graphStep");
    }

    // Samples in the lowest band, from the bottom of the scale, count in no bar, nor do those
    // below it: the fullest of the other bands gives "Max. #N" and its bounds. With none counted,
    // "Max. #0", every bar 0 long and the lowest band's bounds.
    void lowestBarNeverCounts()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(16, {0.2, 0.3, -0.3, 5.0});
        CTakMu &model = *record.ModelAs<CTakMu>();
        // A range of 0 to 12 gives bands of 0.5, as "+5.0/+5.5°C" shows. 5.0 falls in band 10, 0.2
        // and 0.3 in the uncounted band 0, and -0.3 below the scale.
        model.pdfRange1Set = true;
        model.pdfRangeMaxY1 = 12;
        model.pdfRangeMinY1 = 0;
        model.GraphScale(0);
        model.AlarmLabels(&record, 0);
        QCOMPARE(model.graphMin, 0);
        QCOMPARE(model.histogramBars[0], 0);
        QCOMPARE(model.histogramBars[10], 60);
        QCOMPARE(model.histogramMaxText, QString("Max. #1"));
        QCOMPARE(model.histogramBandText, QString::fromUtf8("+5.0/+5.5°C"));

        // Changing 5.0 to 0.0 leaves every sample in or below the lowest band, so nothing is
        // counted.
        record.channelValues[0][3] = 0.0;
        model.AlarmLabels(&record, 0);
        QCOMPARE(QVector<int>(std::begin(model.histogramBars), std::end(model.histogramBars)),
                 QVector<int>(ReportGraph::histogramBands, 0));
        QCOMPARE(model.histogramMaxText, QString("Max. #0"));
        QCOMPARE(model.histogramBandText, QString::fromUtf8("0.0/+0.5°C"));
    }

    void limitJustBelowZeroKeepsItsSign()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(18, Constant(3, -0.3), Constant(3, 40));
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        model.pdfRange1Set = true;
        model.pdfRangeMinY1 = -6;
        model.pdfRangeMaxY1 = 6;
        model.GraphScale(0);
        model.AlarmLabels(&record, 0);
        // -0.3 falls in the band just below zero. Its lower bound keeps the minus sign, and its
        // upper bound of zero is printed with no sign.
        QCOMPARE(model.histogramBandText, QString::fromUtf8("-0.5/0.0°C"));
        model.GraphScale(1);
        model.AlarmLabels(&record, 1);
        QCOMPARE(model.histogramBandText, QString("+40.0/+40.5%"));
    }

    // A sensor range narrower than the divisions, and a record without words per sample.
    void zeroStepAndZeroWordsPerSample()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(18, {}, {});
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        // The channel 1 range at 518 and 520 spans only 40 to 45. The step does not fall to 0 but
        // to 1, and the top lands at 50, ten steps above 40.
        ImageBytes::SetU16(model.image, 518, 40);
        ImageBytes::SetU16(model.image, 520, 45);
        model.GraphScale(1);
        QCOMPARE(model.graphMin, 40);
        QCOMPARE(model.graphStep, 1);
        QCOMPARE(model.graphMax, 50);
        // An empty record counts nothing, and its band text is a single space.
        model.AlarmLabels(&record, 1);
        QCOMPARE(model.histogramMaxText, QString("Max. #0"));
        QCOMPARE(model.histogramBandText, QString(" "));

        // With wordsPerSample set to 0, all five samples are still counted. Column 599's bar
        // shrinks to one point at BarScale(2000), the 20.00 reading.
        LoggerRecord &counted = fixture.AddHumidityLogger(16, Constant(5, 20));
        counted.wordsPerSample = 0;
        counted.ModelAs<CTakMu>()->GraphScale(0);
        counted.ModelAs<CTakMu>()->AlarmLabels(&counted, 0);
        QCOMPARE(counted.ModelAs<CTakMu>()->histogramMaxText, QString("Max. #5"));
        int low = -1;
        int high = -1;
        counted.ModelAs<CTakMu>()->GraphPixel(&counted, 599, 0, &low, &high);
        QCOMPARE(low, high);
        QCOMPARE(counted.ModelAs<CTakMu>()->BarScale(2000), high);
    }

    // 1200 samples: a column covers three; model 18 clamps them to the scale, model 16 not.
    void columnBands()
    {
        PdfFixture fixture;
        QList<double> values = Constant(1200, 20);
        values[601] = 90;
        values[602] = 10;
        for (const quint16 code : {quint16(16), quint16(18)}) {
            LoggerRecord &record = fixture.AddHumidityLogger(code, values, values);
            QByteArray &image = PdfFixture::Image(record);
            // The limits are 10.00 and 20.00. Model 16 tops its scale at 21, and the expected
            // pixels imply a 9 to 21 degree span (1200 hundredths) over 312 pixels: 10.00 maps to
            // (1000 − 900) × 312 / 1200 = 26.
            ImageBytes::SetU16(image, 78, 1000);
            ImageBytes::SetU16(image, 82, 2000);
            int low = 0;
            int high = 0;
            if (code == 16) {
                record.ModelAs<CTakMu>()->GraphScale(0);
                record.ModelAs<CTakMu>()->GraphPixel(&record, 300, 0, &low, &high);
                QCOMPARE(record.ModelAs<CTakMu>()->graphMax, 21);
                // 90.00 maps to (9000 − 900) × 312 / 1200 = 2106, far above the 312-pixel top.
                // Model 16 keeps that value, while model 18 caps it at 312.
                QCOMPARE(high, (9000 - 900) * 312 / 1200);
            } else {
                record.ModelAs<CTakLcdMu>()->GraphScale(0);
                record.ModelAs<CTakLcdMu>()->GraphPixel(&record, 300, 0, &low, &high);
                QCOMPARE(high, 312);
            }
            QCOMPARE(low, (1000 - 900) * 312 / 1200);
        }
    }

    void timeWindowOfModel18()
    {
        PdfFixture fixture;
        QList<double> values;
        for (int i = 0; i < 30; ++i)
            values << 10.0 + i;
        LoggerRecord &record = fixture.AddHumidityLogger(18, values, Constant(30, 50));
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        const QDateTime start(QDate(2021, 5, 3), QTime(8, 0));
        model.pdfRange1Set = true;
        model.pdfRangeMinY1 = 0;
        model.pdfRangeMaxY1 = 48;
        model.pdfRangeStartX1 = start.addSecs(600);
        model.pdfRangeEndX1 = start.addSecs(1200);
        // Range 0 has a window from 10 to 20 minutes, and x 12 reaches its end. Range 1 has no
        // window, so x 12 gives the last sample, 29 × 60 s after the start.
        QCOMPARE(model.TripTimeAt(0, 0), start.addSecs(600));
        QCOMPARE(model.TripTimeAt(12, 0), start.addSecs(1200));
        QCOMPARE(model.TripTimeAt(12, 1), start.addSecs(29 * 60));
        model.GraphScale(0);
        model.AlarmLabels(&record, 0);
        // Samples 9 to 18, from the last ones before the window's start and end: readings 19
        // to 28 in bands of two degrees.
        QCOMPARE(model.histogramMaxText, QString("Max. #2"));
        QCOMPARE(model.histogramBandText, QString::fromUtf8("+20.0/+22.0°C"));
        int low = 0;
        int high = 0;
        // Columns 0 and 599 bar the first and last readings of the window, 19.00 and 28.00.
        model.GraphPixel(&record, 0, 0, &low, &high);
        QCOMPARE(high, model.BarScale(1900));
        model.GraphPixel(&record, 599, 0, &low, &high);
        QCOMPARE(high, model.BarScale(2800));
    }
};

TALVERIN_TEST(HumidityGraphTest)
#include "HumidityGraphTest.moc"
