#include "common/LocalZone.h"
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "loggers/Fahrenheit.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Heights of the first curve of a report page: the path that starts at the plot's left edge
// (x 135) and runs through one line-to per column.
QList<double> CurveHeights(const QByteArray &content)
{
    const QRegularExpression start("\\n135 ([-\\d.]+) m\\n");
    const QRegularExpression lineTo("^\\d+ ([-\\d.]+) l$");
    for (QRegularExpressionMatchIterator it = start.globalMatch(QString::fromLatin1(content));
         it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QList<double> heights{match.captured(1).toDouble()};
        const QStringList lines =
            QString::fromLatin1(content.mid(match.capturedEnd(), 20 * 600)).split('\n');
        for (const QString &line : lines) {
            const QRegularExpressionMatch point = lineTo.match(line);
            if (!point.hasMatch())
                break;
            heights << point.captured(1).toDouble();
        }
        if (heights.size() >= 600)
            return heights;
    }
    return {};
}

// The value axis of each page that has one: the numbers left of the plot (x 100 to 135), read
// from bottom to top.
QList<QStringList> ValueAxes(const QList<PdfFixture::Page> &pages)
{
    const QRegularExpression number("^[-+]?\\d+$");
    QList<QStringList> axes;
    for (const PdfFixture::Page &page : pages) {
        QList<PdfFixture::Word> words;
        for (const PdfFixture::Word &word : page.words)
            if (word.left >= 100 && word.right <= 135 && number.match(word.text).hasMatch())
                words << word;
        std::sort(words.begin(), words.end(),
                  [](const auto &a, const auto &b) { return a.top > b.top; });
        QStringList axis;
        for (const PdfFixture::Word &word : words)
            axis << word.text;
        axes << axis;
    }
    return axes;
}

QString AxesText(const QList<QStringList> &axes)
{
    QStringList read;
    for (const QStringList &axis : axes)
        read << axis.join(' ');
    return read.join(" | ");
}

} // namespace

class ReportGraphTest : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("graphMin");
        QTest::addColumn<int>("graphMax");
        QTest::addColumn<int>("graphStep");
        QTest::newRow("0 to 20") << 0 << 2000 << true << -2 << 22 << 2;
        QTest::newRow("negative") << -3050 << -250 << true << -33 << 3 << 3;
        QTest::newRow("span 60") << 0 << 6000 << true << 0 << 60 << 5;
        QTest::newRow("span 59") << 0 << 5900 << true << 0 << 60 << 5;
        // 32 to 68 degF: step 3 would end at 66, below the highest value.
        QTest::newRow("fahrenheit") << 0 << 2000 << false << 24 << 72 << 4;
        QTest::newRow("flat") << 500 << 500 << true << -1 << 11 << 1;
        // The centre cut to the step would leave 58 above the top: the step grows.
        QTest::newRow("widened") << 0 << 5800 << true << -12 << 60 << 6;
    }

    void scale()
    {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, celsius);
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        LoggerRecord &record = fixture.AddLogger(17, {1, 2});
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU16(image, 78, quint16(lowest));
        ImageBytes::SetU16(image, 82, quint16(highest));
        record.ModelAs<CTakLcd>()->GraphScale();
        QTEST(record.ModelAs<CTakLcd>()->graphMin, "graphMin");
        QTEST(record.ModelAs<CTakLcd>()->graphMax, "graphMax");
        QTEST(record.ModelAs<CTakLcd>()->graphStep, "graphStep");
    }

    // The time axis's labels are the trip's start plus k twelfths of it, for trips of any length
    // the logger's clock holds (years 2000 to 2099): they never run backwards.
    void tripTimesOfLongTrips_data()
    {
        QTest::addColumn<QDateTime>("startWord");
        QTest::addColumn<QDateTime>("stopWord");
        const auto at = [](int y, int mo, int d, int h) {
            return QDateTime(QDate(y, mo, d), QTime(h, 0), Qt::UTC);
        };
        QTest::newRow("one day") << at(2024, 5, 1, 8) << at(2024, 5, 2, 8);
        QTest::newRow("60 years") << at(2030, 1, 1, 0) << at(2090, 1, 1, 0);
        // 2^31 seconds are 68 years, 18 days and some hours.
        QTest::newRow("68 years and a month") << at(2001, 1, 1, 0) << at(2069, 2, 1, 0);
        QTest::newRow("99 years") << at(2000, 1, 1, 0) << at(2099, 12, 31, 23);
    }
    void tripTimesOfLongTrips()
    {
        QFETCH(QDateTime, startWord);
        QFETCH(QDateTime, stopWord);
        const LocalZone paris("Europe/Paris");
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, {1, 2});
        QByteArray &image = PdfFixture::Image(record);
        // The clock words (BCD: year - 2000, unused, day, month, hour, weekday, second, minute).
        const auto word = [](const QDateTime &t) {
            const auto bcd = [](int v) { return char(v / 10 * 16 + v % 10); };
            const char bytes[8] = {bcd(t.date().year() - 2000), 0,
                                   bcd(t.date().day()),         bcd(t.date().month()),
                                   bcd(t.time().hour()),        char(t.date().dayOfWeek()),
                                   bcd(t.time().second()),      bcd(t.time().minute())};
            return QByteArray(bytes, 8);
        };
        image.replace(48, 8, word(startWord));
        image.replace(56, 8, word(stopWord));
        const CTakLcd &model = *record.ModelAs<CTakLcd>();
        const QDateTime first = model.TripTimeAt(0);
        QCOMPARE(first.date(), startWord.date());
        QCOMPARE(first.time(), startWord.time());
        const qint64 span = startWord.secsTo(stopWord);
        for (int k = 1; k <= 12; ++k) {
            const QDateTime tick = model.TripTimeAt(k);
            QCOMPARE(first.secsTo(tick), span * k / 12);
            QVERIFY(model.TripTimeAt(k - 1) < tick);
        }
        QCOMPARE(model.TripTimeAt(12).date(), stopWord.date());
    }

    void sensorRangeScaleWithoutSamples()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, {});
        CTakLcd &model = *record.ModelAs<CTakLcd>();
        model.GraphScale();
        model.AlarmLabels(&record);
        QCOMPARE(model.graphMin, -40);
        QCOMPARE(model.graphMax, 80);
        QCOMPARE(model.graphStep, 10);
        QCOMPARE(model.histogramMaxText, QString("Max. #0"));
        QCOMPARE(model.histogramBandText, QString(" "));
        QCOMPARE(model.TripTimeAt(0), QDateTime(QDate(2021, 5, 3), QTime(8, 0)));
        // A sensor range of under 12 degrees still gives a usable step.
        ImageBytes::SetU16(model.image, 76, quint16(-35));
        model.GraphScale();
        QCOMPARE(model.graphStep, 1);
        QVERIFY(model.graphMax > model.graphMin);
    }

    void columnsAndHistogram()
    {
        PdfFixture fixture;
        QList<double> values;
        for (int i = 0; i < 1200; ++i)
            values << (i == 601 ? 9.0 : 5.0);
        LoggerRecord &record = fixture.AddLogger(17, values);
        CTakLcd &model = *record.ModelAs<CTakLcd>();
        model.GraphScale();
        model.AlarmLabels(&record);
        QCOMPARE(model.graphMin, 1);
        QCOMPARE(model.graphStep, 1);
        // Column 300 covers samples 600 to 602.
        QCOMPARE(model.GraphPixel(&record, 300), (900 - 100) * 312 / 1200);
        QCOMPARE(model.GraphPixel(&record, 299), (500 - 100) * 312 / 1200);
        QCOMPARE(model.BarScale(model.graphMax * 100), 312);
        QCOMPARE(model.histogramMaxText, QString("Max. #1199"));
        QCOMPARE(model.histogramBandText, QString::fromUtf8("+5.0/+5.5°C"));
        QCOMPARE(model.histogramBars[8], 60);
        QCOMPARE(model.histogramBars[0], 0);
        QCOMPARE(model.TripTimeAt(12),
                 QDateTime(QDate(2021, 5, 3), QTime(8, 0)).addSecs(1199 * 60));
    }

    void bandJustBelowZero()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(33, {-0.3, -0.3, 0.2}, 60, {1, 1, 1});
        CoTub &model = *record.ModelAs<CoTub>();
        model.pdfRange1Set = true;
        model.pdfRangeMinY1 = -6;
        model.pdfRangeMaxY1 = 6;
        model.GraphScale();
        model.AlarmLabels(&record);
        QCOMPARE(model.graphStep, 1);
        QCOMPARE(model.histogramBandText, QString::fromUtf8("-0.5/0.0°C"));
    }

    void temperatureAndHumidityChannels()
    {
        PdfFixture fixture;
        QList<double> temperature;
        QList<double> humidity;
        QList<double> times;
        for (int i = 0; i < 1200; ++i) {
            temperature << 20.0;
            humidity << (i == 601 ? 95.0 : i == 602 ? 10.0 : 30.0 + i % 46);
            times << 1600000000.0 + 60 * i;
        }
        LoggerRecord &record = fixture.Add(18, temperature, humidity);
        record.timeValues << times;
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU16(image, 318, 312);
        ImageBytes::SetU16(image, 444, 60);
        ImageBytes::SetU16(image, 522, 3000);
        ImageBytes::SetU16(image, 526, 7500);
        model.GraphScale(1);
        QCOMPARE(model.graphStep, 5);
        QCOMPARE(model.graphMin, 25);
        QCOMPARE(model.graphMax, 75);
        QCOMPARE(model.BarScaleHumidity(7500), 310);
        int low = -1;
        int high = -1;
        // Column 300 covers samples 600 to 602; both ends are held to the scale.
        model.GraphPixel(&record, 300, 1, &low, &high);
        QCOMPARE(high, 312);
        QCOMPARE(low, 0);
        model.AlarmLabels(&record, 1);
        QVERIFY(model.histogramBandText.endsWith("%"));
        QVERIFY(!model.histogramBandText.endsWith("%%"));

        // A time window of the humidity graph: its own ticks and samples.
        model.pdfRange2Set = true;
        model.pdfRangeStartX2 = QDateTime::fromSecsSinceEpoch(1600000000 + 60 * 100);
        model.pdfRangeEndX2 = QDateTime::fromSecsSinceEpoch(1600000000 + 60 * 160);
        QCOMPARE(model.TripTimeAt(0, 1), model.pdfRangeStartX2);
        QCOMPARE(model.TripTimeAt(12, 1), model.pdfRangeEndX2);
        model.GraphPixel(&record, 0, 1, &low, &high);
        QCOMPARE(high, (qint64(100 * humidity.at(99)) - 2500) * 312 / 5000);
        model.AlarmLabels(&record, 1);
        QCOMPARE(model.histogramMaxText.startsWith("Max. #"), true);
        int counted = 0;
        for (int band = 0; band < ReportGraph::histogramBands; ++band)
            counted += model.histogramBars[band] > 0;
        QVERIFY(counted > 0);
    }

    // Every reading stands inside the plot of its data report, in either unit, in every family:
    // a fridge whose warmest reading lies just below a whole degree, a freezer whose coldest
    // does, where the scale's bounds in Fahrenheit are the whole degrees Celsius converted;
    // readings at the sensor's limits (-40 to 80 degC); and a file whose stored lowest and
    // highest reading (offsets 78 and 82, hundredths of a degree) are 0, as a logger read
    // mid-trip or a stale image leaves them, while the readings lie near 23.
    void readingsInsideTheFrame_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("storedZero");
        for (const int model : {16, 17, 18, 33})
            for (const bool celsius : {true, false})
                for (const auto &[trip, lowest, highest, storedZero] :
                     {std::tuple{"fridge", 17.01, 22.99, false},
                      std::tuple{"freezer", -28.99, -23.98, false},
                      std::tuple{"sensor limits", -39.99, 79.99, false},
                      std::tuple{"stored extremes 0", 22.51, 23.49, true}})
                    QTest::addRow("%s of model %d in %s", trip, model,
                                  celsius ? "Celsius" : "Fahrenheit")
                        << model << celsius << lowest << highest << storedZero;
    }
    void readingsInsideTheFrame()
    {
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, storedZero);
        QList<double> readings;
        for (int i = 0; i <= 40; ++i)
            readings << std::round((lowest + (highest - lowest) * i / 40) * 100) / 100;
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        LoggerRecord &record =
            model == 17   ? fixture.AddLogger(17, readings)
            : model == 33 ? fixture.AddLogger(33, readings, 60, readings)
                          : fixture.AddHumidityLogger(quint16(model), readings, Ramp(41, 40, 10));
        // The oTub's second sensor recorded the same: its block's lowest and highest reading.
        if (model == 33) {
            ImageBytes::SetU16(PdfFixture::Image(record), 258, quint16(qint16(lowest * 100)));
            ImageBytes::SetU16(PdfFixture::Image(record), 262, quint16(qint16(highest * 100)));
        }
        for (const int stored : {78, 82, 258, 262})
            if (storedZero && (model == 33 || stored < 100))
                ImageBytes::SetU16(PdfFixture::Image(record), stored, 0);
        // The record's temperatures are kept in the display unit, the image's in Celsius.
        for (int channel = 0; channel < (model == 33 ? 2 : 1) && !celsius; ++channel)
            for (double &reading : record.channelValues[channel])
                reading = FahrenheitOf(reading);
        const QString path = fixture.folder.filePath("frame.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        QVERIFY(qdf.clean);
        const QList<double> heights = CurveHeights(qdf.bytes);
        QVERIFY(heights.size() >= 600);
        const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
        // The plot stands from 92 to 404 on the page.
        QVERIFY2(*low >= 92 && *high <= 404,
                 qPrintable(QString("the curve runs from %1 to %2").arg(*low).arg(*high)));
    }

    // With nothing recorded the value axis spans the sensor's range (-40..80 degC, 0..100 %RH)
    // in the unit shown, each label a round value at a division, the top one at the top of the
    // plot: as printed, read from bottom to top left of the plot (x 135).
    void sensorRangeLabelsOnPaper_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("labels");
        const QStringList celsius{"-40", "-30", "-20", "-10", "0",   "+10", "+20",
                                  "+30", "+40", "+50", "+60", "+70", "+80"};
        QTest::newRow("TakLcd in Celsius") << 17 << true << celsius;
        QTest::newRow("TakLcd in Fahrenheit")
            << 17 << false << QStringList{"-40", "-20", "0",   "+20", "+40", "+60", "+80",
                                          "100", "120", "140", "160", "180", "200"};
        QTest::newRow("TakMu with humidity in Fahrenheit")
            << 16 << false << QStringList{"+0",  "+10", "+20", "+30", "+40", "+50",
                                          "+60", "+70", "+80", "+90", "+100"};
    }
    void sensorRangeLabelsOnPaper()
    {
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(QStringList, labels);
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        LoggerRecord &record =
            model == 17 ? fixture.AddLogger(17, {}) : fixture.AddHumidityLogger(16, {}, {});
        // The layout byte (11): temperature and humidity.
        if (model == 16)
            ImageBytes::SetU8(PdfFixture::Image(record), 11, 0x04);
        const QString path = fixture.folder.filePath("sensor range.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QList<QStringList> axes = ValueAxes(PdfFixture::ReadPages(path));
        QVERIFY2(axes.contains(labels), qPrintable("value axes read: " + AxesText(axes)));
    }

    // Every kind of graph page the program prints, of every family and both channels: a manual
    // range is framed by the step table from its own bounds (-10..33 degC reads -16..32 in steps
    // of 4, 21..50 %RH 18..48 in steps of 3, 50..95 degF 48..96 in steps of 4), and the histogram
    // never counts its lowest band (from the frame's bottom, here four readings) nor a reading
    // above its bands: "Max. #2" and the bounds of the band of the two readings at 20 degC (30
    // %RH, 70 degF); the lowest bar drawn 0 long and the fullest 60.
    void manualFrameAndHistogramOnPaper_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("band");
        const QStringList celsius{"-16", "-12", "-8",  "-4",  "0",   "+4", "+8",
                                  "+12", "+16", "+20", "+24", "+28", "+32"};
        const QString celsiusBand = QString::fromUtf8("+20.0/+22.0°C");
        for (const int model : {17, 33, 16, 18})
            QTest::addRow("data report of model %d", model)
                << "data" << model << true << celsius << celsiusBand;
        QTest::newRow("data report of model 17 in degF")
            << "data" << 17 << false << QStringList{"+48", "+52", "+56", "+60", "+64", "+68", "+72",
                                                    "+76", "+80", "+84", "+88", "+92", "+96"}
            << QString::fromUtf8("+70.0/+72.0°F");
        QTest::newRow("heat report of model 17") << "heat" << 17 << true << celsius << celsiusBand;
        QTest::newRow("quality report of model 18")
            << "quality" << 18 << true << celsius << celsiusBand;
    }
    void manualFrameAndHistogramOnPaper()
    {
        QFETCH(QString, document);
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(QStringList, labels);
        QFETCH(QString, band);
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        fixture.app->settings.pdfstatus = 0;
        // In the unit shown: four readings in the lowest band, two in the band of 20 degC (70
        // degF), one above the frame; humidity the same about 30 %RH.
        const QList<double> readings = celsius ? QList<double>{-15, -15, -15, -15, 20, 20, 33}
                                               : QList<double>{49, 49, 49, 49, 70, 70, 97};
        const QList<double> humidities{18.5, 18.5, 18.5, 18.5, 30, 30, 55};
        const bool humidity = model == 16 || model == 18;
        LoggerRecord &record =
            model == 17   ? fixture.AddLogger(17, readings)
            : model == 33 ? fixture.AddLogger(33, readings, 60, readings)
                          : fixture.AddHumidityLogger(quint16(model), readings, humidities);
        VisitVxlModel(record, [&](auto &range) {
            range.pdfRange1Set = true;
            range.SetShownBound(1, true, celsius ? 33 : 95, celsius);
            range.SetShownBound(1, false, celsius ? -10 : 50, celsius);
            range.pdfRange2Set = true;
            range.SetShownBound(2, true, 50, celsius);
            range.SetShownBound(2, false, 21, celsius);
        });
        const QString path = fixture.folder.filePath(document + ".pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(document == "heat"      ? pdf.CreateHeatReport(&record, path)
                : document == "quality" ? pdf.CreateQualityReport(&record, {}, path)
                                        : fixture.WriteReport(record, path));
        const QList<PdfFixture::Page> pages = PdfFixture::ReadPages(path);
        // The data report of a humidity family prints its humidity graph on page 2.
        const bool humidityPage = humidity && document == "data";
        QCOMPARE(pages.size(), humidityPage ? 2 : 1);
        QList<QStringList> axes = ValueAxes(pages);
        QCOMPARE(axes.first(), labels);
        QStringList bands{band};
        if (humidityPage) {
            QCOMPARE(axes.last(), (QStringList{"+18", "+21", "+24", "+27", "+30", "+33", "+36",
                                               "+39", "+42", "+45", "+48"}));
            bands << "+30.0/+31.5%";
        }
        for (int page = 0; page < bands.size(); ++page) {
            QStringList words;
            for (const PdfFixture::Word &word : pages.at(page).words)
                words << word.text;
            const int max = words.indexOf("Max.");
            QVERIFY2(max >= 0 && words.value(max + 1) == "#2" && words.contains(bands.at(page)),
                     qPrintable(QString("page %1 reads %2, %3 the band %4")
                                    .arg(page + 1)
                                    .arg(words.mid(max, 2).join(' '))
                                    .arg(words.contains(bands.at(page)) ? "with" : "without")
                                    .arg(bands.at(page))));
        }
        // The bars left of the histogram's axis (x 110), from the plot's bottom (y 95) up.
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        QVERIFY(qdf.clean);
        // Every page's content: the logo's bytes between the pages hold zeros.
        const QString content = QString::fromLatin1(qdf.bytes.constData(), qdf.bytes.size());
        const QRegularExpression lowestBar("^110 95 (-?[\\d.]+) (10|12) re$",
                                           QRegularExpression::MultilineOption);
        QList<double> lowest;
        for (auto it = lowestBar.globalMatch(content); it.hasNext();)
            lowest << it.next().captured(1).toDouble();
        QCOMPARE(lowest, QVector<double>(bands.size(), 0.0).toList());
        QCOMPARE(content.count(QRegularExpression("^110 [\\d.]+ -60 (10|12) re$",
                                                  QRegularExpression::MultilineOption)),
                 bands.size());
    }

    // A logger whose image holds no logger-PDF page geometry (graph height, bar length, plot
    // left and marker size all 0) gets the report page's own: a curve across the plot and a
    // histogram with a full bar.
    void pageGeometryWithoutLoggerPdf_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QList<int>>("bytes");
        QTest::newRow("TakLcd") << 17 << QList<int>{314, 318, 444} << QList<int>{503};
        QTest::newRow("oTub") << 33 << QList<int>{600, 604, 730} << QList<int>{787};
        QTest::newRow("TakLcdMu") << 18 << QList<int>{314, 318, 444, 676} << QList<int>{503, 865};
        QTest::newRow("TakMu") << 16 << QList<int>{356, 360, 486, 558} << QList<int>{545, 747};
        QTest::newRow("TakLcd off the page") << 17 << QList<int>{314, 318, 444} << QList<int>{};
    }

    void pageGeometryWithoutLoggerPdf()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, words);
        QFETCH(QList<int>, bytes);
        const bool offPage = QByteArray(QTest::currentDataTag()).contains("off");
        QList<double> rising;
        for (int i = 0; i < 100; ++i)
            rising << 2.0 + i * 0.05;
        PdfFixture fixture;
        LoggerRecord &record = model == 17   ? fixture.AddLogger(17, rising)
                               : model == 33 ? fixture.AddLogger(33, rising, 60, rising)
                                             : fixture.AddHumidityLogger(quint16(model), rising);
        QByteArray &image = PdfFixture::Image(record);
        for (const int offset : words)
            ImageBytes::SetU16(image, offset, offPage ? 60000 : 0);
        for (const int offset : bytes)
            ImageBytes::SetU8(image, offset, 0);
        const QString path = fixture.folder.filePath("graph.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        QVERIFY(qdf.clean);
        const QByteArray &content = qdf.bytes;
        const QList<double> heights = CurveHeights(content);
        QVERIFY(heights.size() >= 600);
        const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
        // The plot stands from 92 to 404 on the page.
        QVERIFY2(*high - *low > 100, qPrintable(QString("%1 to %2").arg(*low).arg(*high)));
        QVERIFY(*low >= 92 && *high <= 404);
        // The fullest histogram bar is 60 points long, left of the histogram axis at x 110.
        QVERIFY(QString::fromLatin1(content).contains(
            QRegularExpression("\\n110 [\\d.]+ -60 [\\d.]+ re\\n")));
    }
};

TALVERIN_TEST(ReportGraphTest)
#include "ReportGraphTest.moc"
