#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "loggers/ReportGraph.h"
#include "report/RecordGraphInfo.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Offsets of the data file's image: the option byte (bit 1: the report graph spans the sensor
// range), the sample word count, and the channel blocks, each with its sensor range (i16 low and
// high, whole units) and its lowest and highest reading (i16, hundredths).
constexpr int kOptions = 9;
constexpr int kWordCount = 64;
constexpr int kTemperatureBlock = 64;
constexpr int kTakMuHumidityBlock = 144;
constexpr int kTakLcdMuHumidityBlock = 508;
constexpr int kOTubSecondBlock = 244;
constexpr int kRangeLow = 10;
constexpr int kRangeHigh = 12;
constexpr int kLowest = 14;
constexpr int kHighest = 18;

enum Family : quint16
{
    TakMu = 16,
    TakLcd = 17,
    TakLcdMu = 18,
    OTub = 33
};
constexpr quint16 kFamilies[] = {TakMu, TakLcd, TakLcdMu, OTub};

struct Scale
{
    int min = 0;
    int max = 0;
    int step = 0;
    bool operator==(const Scale &other) const
    {
        return min == other.min && max == other.max && step == other.step;
    }
};

QString TextOf(const Scale &scale)
{
    return QString("%1..%2 step %3").arg(scale.min).arg(scale.max).arg(scale.step);
}

// One graph page of a recording: its family, its channel (1 humidity), the unit and its readings
// in hundredths of a degree Celsius or of a percent; an oTub's page draws its second sensor's
// readings too. The image's sensor ranges, temperature and humidity, in whole units.
struct Page
{
    quint16 family = TakLcd;
    int channel = 0;
    bool fahrenheit = false;
    QList<int> readings;
    QList<int> second = {};
    int rangeLow = -40;
    int rangeHigh = 80;
    int humidityLow = 0;
    int humidityHigh = 100;
};

int Divisions(const Page &page)
{
    return page.channel == 1 ? 10 : 12;
}

int TemperatureStep(int span)
{
    if (span >= 49)
        return 5;
    if (span >= 37)
        return 4;
    if (span >= 25)
        return 3;
    return span >= 13 ? 2 : 1;
}

int HumidityStep(int span)
{
    if (span >= 41)
        return 5;
    if (span >= 31)
        return 4;
    if (span >= 21)
        return 3;
    return span >= 11 ? 2 : 1;
}

// The frame the report's rules give whole bounds lo and hi in the page's unit: the step by the
// span and the centre cut toward zero to a multiple of it; a span too wide for the steps starts
// at lo, except a TakMu's humidity, which shows its sensor range.
Scale RuleFrame(const Page &page, int lo, int hi)
{
    const int divisions = Divisions(page);
    const bool humidity = page.channel == 1;
    const int span = hi - lo;
    if (humidity && span > 50) {
        if (page.family == TakMu)
            return {page.humidityLow, page.humidityHigh,
                    (page.humidityHigh - page.humidityLow) / 10};
        const int step = span / 10 + (span % 10 != 0 ? 1 : 0);
        return {lo, lo + 10 * step, step};
    }
    if (!humidity && span > 58) {
        int step = span / 12;
        int max = hi;
        if (lo + 12 * step < hi) {
            ++step;
            max = lo + 12 * step;
        }
        return {lo, max, step};
    }
    const int step = humidity ? HumidityStep(span) : TemperatureStep(span);
    int mid = (lo + hi) / 2;
    if (mid % step != 0)
        mid = (mid / step) * step;
    const int min = mid - divisions / 2 * step;
    return {min, min + divisions * step, step};
}

// The scale the rules give the page from its image, which holds the lowest and highest reading
// (an oTub's over both sensors): the lowest rounded down, the highest up (away from zero on a
// TakMu), each truncated once turned into Fahrenheit.
Scale RuleScale(const Page &page)
{
    const QList<int> all = page.readings + page.second;
    const int lowest = *std::min_element(all.begin(), all.end());
    const int highest = *std::max_element(all.begin(), all.end());
    int lo = int(std::floor(lowest / 100.0));
    int hi = int(std::ceil(highest / 100.0));
    if (page.family == TakMu && highest < 0)
        hi = int(std::floor(highest / 100.0));
    if (page.fahrenheit && page.channel == 0) {
        lo = int(lo * 9.0 / 5.0 + 32.0);
        hi = int(hi * 9.0 / 5.0 + 32.0);
    }
    return RuleFrame(page, lo, hi);
}

double Shown(const Page &page, int hundredths)
{
    const double value = hundredths / 100.0;
    return page.fahrenheit && page.channel == 0 ? value * 9.0 / 5.0 + 32.0 : value;
}

// The lowest and highest reading the page draws, in hundredths of its unit as the plot takes
// them (truncated toward zero).
struct Drawn
{
    qint64 low = 0;
    qint64 high = 0;
};

Drawn DrawnOf(const Page &page)
{
    Drawn drawn;
    bool any = false;
    for (const int reading : page.readings + page.second) {
        const qint64 value = qint64(std::trunc(100 * Shown(page, reading)));
        drawn.low = any ? qMin(drawn.low, value) : value;
        drawn.high = any ? qMax(drawn.high, value) : value;
        any = true;
    }
    return drawn;
}

bool Holds(const Scale &scale, const Drawn &drawn)
{
    return drawn.low >= qint64(scale.min) * 100 && drawn.high <= qint64(scale.max) * 100;
}

// Why the rules' frame misses a reading of a sound recording: its bounds (with no rounding
// beyond the readings' own whole units the frame would hold them) or its centre.
QString WhyWidened(const Page &page, const Drawn &drawn)
{
    const int lo = int(std::floor(drawn.low / 100.0));
    const int hi = int(std::ceil(drawn.high / 100.0));
    if (!Holds(RuleFrame(page, lo, hi), drawn))
        return "the centre cut to the step leaves a reading outside";
    return page.fahrenheit && page.channel == 0
               ? "a bound truncated in Fahrenheit lies inside the readings"
               : "the upper bound rounded away from zero lies below the highest reading";
}

void SetI16(QByteArray &image, int offset, int value)
{
    qToLittleEndian(quint16(qint16(value)), image.data() + offset);
}

// Sets the manual range of the page's graph (1 temperature, 2 humidity) to whole bounds in the
// page's unit, as the preferences' boxes take them.
void SetManualRange(LoggerRecord &record, const Page &page, int min, int max)
{
    const int graph = page.channel + 1;
    VisitVxlModel(record, [&](auto &model) {
        (graph == 1 ? model.pdfRange1Set : model.pdfRange2Set) = true;
        model.SetShownBound(graph, true, max, !page.fahrenheit);
        model.SetShownBound(graph, false, min, !page.fahrenheit);
    });
}

// The columns of a table of scales: the page (family, channel, unit), the two whole bounds the
// scale is built from, and the scale expected; a row of it.
void ScaleColumns(const char *lower, const char *upper)
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<int>(lower);
    QTest::addColumn<int>(upper);
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
}

void ScaleRow(const char *name, quint16 family, int channel, bool fahrenheit, int lower, int upper,
              int min, int max, int step)
{
    QTest::newRow(name) << int(family) << channel << fahrenheit << lower << upper << min << max
                        << step;
}

// A page of readings from 18 to 25 degC (an oTub's second sensor the same), or 40 to 60 %RH.
Page SoundPage(quint16 family, int channel, bool fahrenheit)
{
    const QList<int> readings =
        channel == 1 ? QList<int>{4000, 5000, 6000} : QList<int>{1800, 2150, 2500};
    Page page{family, channel, fahrenheit, readings};
    if (family == OTub)
        page.second = readings;
    return page;
}

// The labels of the value axis: one at each division from the bottom.
QList<int> LabelsOf(const Scale &scale, int divisions)
{
    QList<int> labels;
    for (int k = 0; k <= divisions; ++k)
        labels << scale.min + k * scale.step;
    return labels;
}

} // namespace

// The data report's graph scale, which the preferences' automatic range and the graph's report
// frame take as well (ReportScaleOf), over recordings of every family: the scale the report's
// rules give a sound recording wherever its frame holds every reading, the frame widened where
// it does not, every reading inside it, the rules' frame of every manual range, and at the
// sensor's range whole steps on round labels.
class ReportScaleTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    std::map<quint16, LoggerRecord> records;

    // The record of the page's family with the page's readings, the other channel holding a
    // steady 20 degC or 50 %RH; the image's lowest and highest readings those of the readings,
    // or stored as given. sensorRange sets option bit 1.
    LoggerRecord &RecordOf(const Page &page, bool sensorRange,
                           std::optional<std::pair<int, int>> stored)
    {
        LoggerRecord &record = records[page.family];
        if (record.modelCode != page.family && !CreateModel(record, page.family, app.get()))
            qFatal("no model of code %d", page.family);
        app->settings.modeCelsius = !page.fahrenheit;
        QByteArray *image = nullptr;
        VisitVxlModel(record, [&image](auto &model) { image = &model.image; });
        image->fill('\0');
        image->data()[1] = char(page.family);
        image->data()[kOptions] = char(sensorRange ? 0x02 : 0x00);
        const bool humidity = page.family == TakMu || page.family == TakLcdMu;
        const int humidityBlock =
            page.family == TakMu ? kTakMuHumidityBlock : kTakLcdMuHumidityBlock;
        const int samples = page.readings.size();
        record.wordsPerSample = humidity ? 2 : 1;
        qToLittleEndian(quint16(samples * int(record.wordsPerSample)), image->data() + kWordCount);
        SetI16(*image, kTemperatureBlock + kRangeLow, page.rangeLow);
        SetI16(*image, kTemperatureBlock + kRangeHigh, page.rangeHigh);
        if (humidity) {
            SetI16(*image, humidityBlock + kRangeLow, page.humidityLow);
            SetI16(*image, humidityBlock + kRangeHigh, page.humidityHigh);
        }
        QList<int> first = page.readings;
        QList<int> other = page.second;
        if (page.family != OTub)
            other = QVector<int>(samples, page.channel == 1 ? 2000 : 5000).toList();
        if (page.channel == 1)
            std::swap(first, other);
        const int ownBlock = page.channel == 1 ? humidityBlock : kTemperatureBlock;
        const auto setExtremes = [&](int block, const QList<int> &values) {
            if (values.isEmpty())
                return;
            const bool own = block == ownBlock || page.family == OTub;
            SetI16(*image, block + kLowest,
                   own && stored ? stored->first : *std::min_element(values.begin(), values.end()));
            SetI16(*image, block + kHighest,
                   own && stored ? stored->second
                                 : *std::max_element(values.begin(), values.end()));
        };
        setExtremes(kTemperatureBlock, first);
        if (humidity)
            setExtremes(humidityBlock, other);
        if (page.family == OTub)
            setExtremes(kOTubSecondBlock, other);
        record.channelValues.clear();
        for (const auto &[channel, values] : {std::pair{0, first}, std::pair{1, other}}) {
            Page shown = page;
            shown.channel = page.family == OTub ? 0 : channel;
            QList<double> list;
            for (const int value : values)
                list << Shown(shown, value);
            record.channelValues << list;
        }
        return record;
    }

    Scale ScaleOf(const Page &page, bool sensorRange = false,
                  std::optional<std::pair<int, int>> stored = {})
    {
        LoggerRecord &record = RecordOf(page, sensorRange, stored);
        const ReportGraph *scale = ReportScaleOf(record, page.channel + 1);
        if (scale == nullptr)
            qFatal("no report scale");
        return {scale->graphMin, scale->graphMax, scale->graphStep};
    }

    // From low to high hundredths, both reached, in 2 to 61 readings.
    static QList<int> Readings(QRandomGenerator &random, int low, int high)
    {
        const int count = 2 + int(random.bounded(60));
        QList<int> readings;
        for (int i = 0; i < count; ++i)
            readings << low + int(random.bounded(high - low + 1));
        readings[int(random.bounded(count))] = low;
        readings[int(random.bounded(count))] = high;
        if (!readings.contains(low))
            readings << low;
        return readings;
    }

    // What the scales of the pages of sound recordings came to, by kind of page: kept as the
    // rules give them, or widened and why; a text for each page whose scale departs from the
    // rules' though their frame holds every reading, draws a reading outside its frame or ends
    // off its divisions.
    struct Tally
    {
        QMap<QString, int> kept;
        QMap<QString, int> widened;
        QStringList faults;
    };

    static QString KindOf(const Page &page)
    {
        const QString family = page.family == TakMu      ? "TakMu"
                               : page.family == TakLcd   ? "TakLcd"
                               : page.family == TakLcdMu ? "TakLcdMu"
                                                         : "oTub";
        if (page.family == TakLcd || page.family == OTub)
            return family;
        return family + (page.channel == 1 ? " humidity" : " temperature");
    }

    void Check(const Page &page, Tally &tally)
    {
        const Scale rule = RuleScale(page);
        const Scale scale = ScaleOf(page);
        const Drawn drawn = DrawnOf(page);
        const QString name = QString("%1 channel %2 %3 %4..%5: ")
                                 .arg(page.family)
                                 .arg(page.channel)
                                 .arg(page.fahrenheit ? "degF" : "degC")
                                 .arg(drawn.low)
                                 .arg(drawn.high);
        if (!Holds(scale, drawn))
            tally.faults << name + "a reading outside " + TextOf(scale);
        if (scale.step < 1 || scale.min + Divisions(page) * scale.step != scale.max)
            tally.faults << name + "off its divisions: " + TextOf(scale);
        if (!Holds(rule, drawn)) {
            ++tally.widened[KindOf(page) + ": " + WhyWidened(page, drawn)];
        } else if (scale == rule) {
            ++tally.kept[KindOf(page)];
        } else {
            tally.faults << name + TextOf(scale) + " where the rules give " + TextOf(rule);
        }
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }
    void cleanupTestCase()
    {
        records.clear();
        app.reset();
    }

    // Examples of the rules and from the field, with readings at both extremes and between.
    void examples_data()
    {
        ScaleColumns("lowest", "highest");
        const auto row = ScaleRow;
        row("TakMu 18.12..25.23 degC", TakMu, 0, false, 1812, 2523, 16, 28, 1);
        row("TakMu -25..35 degC", TakMu, 0, false, -2500, 3500, -25, 35, 5);
        row("TakMu humidity 30..95", TakMu, 1, false, 3000, 9500, 0, 100, 10);
        row("TakMu 18..26 degC in degF", TakMu, 0, true, 1800, 2600, 58, 82, 2);
        row("TakLcd 0..20 degC", TakLcd, 0, false, 0, 2000, -2, 22, 2);
        row("TakLcd -30.50..-2.50 degC", TakLcd, 0, false, -3050, -250, -33, 3, 3);
        row("TakMu 10.00..21.28 degC", TakMu, 0, false, 1000, 2128, 10, 22, 1);
        row("TakLcd 10.00..21.28 degC", TakLcd, 0, false, 1000, 2128, 10, 22, 1);
        row("oTub -25..35 degC", OTub, 0, false, -2500, 3500, -25, 35, 5);
        row("TakMu freezer -28.72..-22.35 degC", TakMu, 0, false, -2872, -2235, -32, -20, 1);
        // The highest reading's bound rounds up on these families: -22.35 to -22.
        row("TakLcdMu freezer -28.72..-22.35 degC", TakLcdMu, 0, false, -2872, -2235, -31, -19, 1);
        row("TakMu 68.00..73.40 degF", TakMu, 0, true, 2000, 2300, 64, 76, 1);
        row("oTub 68.00..73.40 degF", OTub, 0, true, 2000, 2300, 64, 76, 1);
        // Readings at the sensor's limits: labels every 10 degC up to 80, every 18 degF up to
        // 176, every 10 %RH up to 100.
        row("TakLcd at the sensor's limits", TakLcd, 0, false, -4000, 8000, -40, 80, 10);
        row("TakMu at the sensor's limits in degF", TakMu, 0, true, -4000, 8000, -40, 176, 18);
        row("TakMu humidity 0..100", TakMu, 1, false, 0, 10000, 0, 100, 10);
        row("TakLcdMu humidity 0..100", TakLcdMu, 1, false, 0, 10000, 0, 100, 10);
        row("TakLcdMu humidity 5..95", TakLcdMu, 1, false, 500, 9500, 5, 95, 9);
        // The centre cut to the step would leave 58 above the frame -5..55: the step grows.
        row("TakLcd 0..58 degC", TakLcd, 0, false, 0, 5800, -12, 60, 6);
        // 20 degC is 68 degF, above the frame 30..66 of step 3: the step grows.
        row("TakLcd 0..20 degC in degF", TakLcd, 0, true, 0, 2000, 24, 72, 4);
        // -28 degC is -18.4 degF, below the frame -18..6 the truncated bound -18 gives: from
        // the readings' -19..5 the step 2 would leave -18.4 out too, step 3 holds them.
        row("TakMu -28..-15 degC in degF", TakMu, 0, true, -2800, -1500, -24, 12, 3);
    }
    void examples()
    {
        QFETCH(int, family);
        QFETCH(int, channel);
        QFETCH(bool, fahrenheit);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        Page page{quint16(family), channel, fahrenheit, {lowest, (lowest + highest) / 2, highest}};
        if (family == OTub)
            page.second = {(lowest + highest) / 2};
        const Scale scale = ScaleOf(page);
        QTEST(scale.min, "min");
        QTEST(scale.max, "max");
        QTEST(scale.step, "step");
    }

    // Generated sound recordings of every family, 5,000 a row, readings inside the sensor's
    // range (-40..80 degC, 0..100 %RH), the pages of both channels of the humidity families.
    void generatedRecordings_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("widest");
        QTest::newRow("degC, spans up to 15") << false << 1500;
        QTest::newRow("degF, spans up to 15 degC") << true << 1500;
        QTest::newRow("degC, spans up to 90") << false << 9000;
        QTest::newRow("degF, spans up to 90 degC") << true << 9000;
    }
    void generatedRecordings()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(int, widest);
        QRandomGenerator random(quint32(9000 + widest + (fahrenheit ? 1 : 0)));
        Tally tally;
        for (int i = 0; i < 5000; ++i) {
            const quint16 family = kFamilies[i % 4];
            const int span = int(random.bounded(widest + 1));
            const int low = -4000 + int(random.bounded(12000 - span + 1));
            Page page{family, 0, fahrenheit, Readings(random, low, low + span)};
            if (family == OTub) {
                const int secondLow = low + int(random.bounded(span + 1));
                page.second = Readings(random, secondLow,
                                       secondLow + int(random.bounded(low + span - secondLow + 1)));
            }
            Check(page, tally);
            if (family == TakMu || family == TakLcdMu) {
                const int humiditySpan = int(random.bounded(qMin(widest, 10000) + 1));
                const int humidityLow = int(random.bounded(10000 - humiditySpan + 1));
                Check({family, 1, fahrenheit,
                       Readings(random, humidityLow, humidityLow + humiditySpan)},
                      tally);
            }
        }
        for (auto it = tally.kept.cbegin(); it != tally.kept.cend(); ++it)
            qInfo("%s, %s: %d pages keep the rules' scale", QTest::currentDataTag(),
                  qPrintable(it.key()), it.value());
        for (auto it = tally.widened.cbegin(); it != tally.widened.cend(); ++it)
            qInfo("%s, %s: %d pages widened", QTest::currentDataTag(), qPrintable(it.key()),
                  it.value());
        QVERIFY2(tally.faults.isEmpty(), qPrintable(QString("%1 faults, first: %2")
                                                        .arg(tally.faults.size())
                                                        .arg(tally.faults.mid(0, 5).join("; "))));
    }

    // An image whose lowest and highest reading are 0, as a logger read mid-trip leaves them, or
    // those of an earlier trip: the scale is built from the readings, which it holds.
    void storedExtremesOfNoUse_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("storedLowest");
        QTest::addColumn<int>("storedHighest");
        for (const quint16 family : kFamilies)
            for (const bool fahrenheit : {false, true}) {
                const char *unit = fahrenheit ? "degF" : "degC";
                QTest::addRow("%d %s, stored 0", family, unit)
                    << int(family) << fahrenheit << 0 << 0;
                QTest::addRow("%d %s, stored -20..-10", family, unit)
                    << int(family) << fahrenheit << -2000 << -1000;
            }
    }
    void storedExtremesOfNoUse()
    {
        QFETCH(int, family);
        QFETCH(bool, fahrenheit);
        QFETCH(int, storedLowest);
        QFETCH(int, storedHighest);
        const Page page{quint16(family), 0, fahrenheit, {2251, 2300, 2349}};
        const Scale scale = ScaleOf(page, false, std::pair{storedLowest, storedHighest});
        QVERIFY2(Holds(scale, DrawnOf(page)), qPrintable(TextOf(scale)));
        QCOMPARE(scale.min + 12 * scale.step, scale.max);
        QCOMPARE(scale.step, 1);
    }

    // A manual range is framed by the rules from its whole bounds in the page's unit, as the
    // readings' lowest and highest would be: the step of their span and the centre cut toward
    // zero to a multiple of it, or from the bottom up for a span too wide for the steps. That
    // frame stands whatever it leaves outside, one of the bounds (-10..33 gives -16..32) or the
    // readings (drawn beyond the plot).
    void manualRange_data()
    {
        ScaleColumns("manualMin", "manualMax");
        const auto row = ScaleRow;
        for (const quint16 family : kFamilies)
            QTest::addRow("%d -10..33 degC", family)
                << int(family) << 0 << false << -10 << 33 << -16 << 32 << 4;
        row("TakLcd 50..95 degF", TakLcd, 0, true, 50, 95, 48, 96, 4);
        row("TakMu 50..95 degF", TakMu, 0, true, 50, 95, 48, 96, 4);
        row("TakLcd 0..10 below the readings", TakLcd, 0, false, 0, 10, -1, 11, 1);
        row("oTub 30..40 above the readings", OTub, 0, false, 30, 40, 29, 41, 1);
        row("oTub 0..70, wider than the steps", OTub, 0, false, 0, 70, 0, 72, 6);
        row("TakMu 0..61, wider than the steps", TakMu, 0, false, 0, 61, 0, 72, 6);
        row("TakLcdMu 25..20, top below bottom", TakLcdMu, 0, false, 25, 20, 16, 28, 1);
        row("TakLcdMu humidity 21..50", TakLcdMu, 1, false, 21, 50, 18, 48, 3);
        row("TakMu humidity 21..50", TakMu, 1, false, 21, 50, 18, 48, 3);
        row("TakLcdMu humidity 20..80, wider than the steps", TakLcdMu, 1, false, 20, 80, 20, 80,
            6);
        row("TakMu humidity 20..80: the sensor range", TakMu, 1, false, 20, 80, 0, 100, 10);
    }
    void manualRange()
    {
        QFETCH(int, family);
        QFETCH(int, channel);
        QFETCH(bool, fahrenheit);
        QFETCH(int, manualMin);
        QFETCH(int, manualMax);
        const Page page = SoundPage(quint16(family), channel, fahrenheit);
        LoggerRecord &record = RecordOf(page, false, {});
        SetManualRange(record, page, manualMin, manualMax);
        const ReportGraph *scale = ReportScaleOf(record, channel + 1);
        QVERIFY(scale != nullptr);
        QTEST(scale->graphMin, "min");
        QTEST(scale->graphMax, "max");
        QTEST(scale->graphStep, "step");
    }

    // Every whole manual range the preferences' boxes take (from the sensor's low or 0 %RH up
    // to 99 at the bottom, from 1 up to the sensor's high or 100 %RH at the top, the bottom
    // below the top), on a sound recording of every page: the frame is the rules' for each. The
    // ranges whose frame leaves a bound or a reading outside are counted.
    void everyWholeManualRange_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("fahrenheit");
        for (const quint16 family : kFamilies)
            for (const bool fahrenheit : {false, true})
                QTest::addRow("%d %s", family, fahrenheit ? "degF" : "degC")
                    << int(family) << 0 << fahrenheit;
        QTest::newRow("TakMu humidity") << int(TakMu) << 1 << false;
        QTest::newRow("TakLcdMu humidity") << int(TakLcdMu) << 1 << false;
    }
    void everyWholeManualRange()
    {
        QFETCH(int, family);
        QFETCH(int, channel);
        QFETCH(bool, fahrenheit);
        const bool humidity = channel == 1;
        const Page page = SoundPage(quint16(family), channel, fahrenheit);
        LoggerRecord &record = RecordOf(page, false, {});
        const Drawn drawn = DrawnOf(page);
        // The sensor's range -40..80 degC, -40..176 degF.
        const int lowest = humidity ? 0 : -40;
        const int highest = humidity ? 100 : (fahrenheit ? 176 : 80);
        int ranges = 0;
        int boundOutside = 0;
        int readingOutside = 0;
        QStringList departures;
        for (int max = 1; max <= highest; ++max) {
            for (int min = lowest; min < max && min <= 99; ++min) {
                SetManualRange(record, page, min, max);
                const ReportGraph *graph = ReportScaleOf(record, channel + 1);
                const Scale scale{graph->graphMin, graph->graphMax, graph->graphStep};
                const Scale rule = RuleFrame(page, min, max);
                ++ranges;
                boundOutside += rule.min > min || rule.max < max;
                readingOutside += !Holds(rule, drawn);
                if (!(scale == rule))
                    departures << QString("%1..%2: %3 where the rules give %4")
                                      .arg(min)
                                      .arg(max)
                                      .arg(TextOf(scale), TextOf(rule));
            }
        }
        qInfo("%s: %d whole manual ranges, %d frames leave a bound outside, %d leave a reading "
              "outside, %d depart from the rules",
              QTest::currentDataTag(), ranges, boundOutside, readingOutside,
              int(departures.size()));
        QVERIFY2(departures.isEmpty(), qPrintable(QString("%1 departures, first: %2")
                                                      .arg(departures.size())
                                                      .arg(departures.mid(0, 5).join("; "))));
    }

    // At the sensor's range (nothing recorded, or option bit 1 set) the scale spans the
    // channel's own sensor range in the shown unit, in whole steps of 1, 2 or 5 or a multiple
    // of 5, its labels on multiples of the step: as the image keeps it where that is so.
    void sensorRange_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("rangeLow");
        QTest::addColumn<int>("rangeHigh");
        QTest::addColumn<QList<int>>("readings");
        QTest::addColumn<QList<int>>("labels");
        const auto from = [](int min, int step, int divisions) {
            QList<int> labels;
            for (int k = 0; k <= divisions; ++k)
                labels << min + k * step;
            return labels;
        };
        const QList<int> none;
        const QList<int> mild{2000, 2250, 2500};
        QTest::newRow("TakLcd, nothing recorded")
            << int(TakLcd) << 0 << false << -40 << 80 << none << from(-40, 10, 12);
        QTest::newRow("TakMu, asked, readings 20..25")
            << int(TakMu) << 0 << false << -40 << 80 << mild << from(-40, 10, 12);
        QTest::newRow("TakLcd, nothing recorded, degF")
            << int(TakLcd) << 0 << true << -40 << 80 << none << from(-40, 20, 12);
        QTest::newRow("oTub, asked, degF")
            << int(OTub) << 0 << true << -40 << 80 << mild << from(-40, 20, 12);
        QTest::newRow("TakMu humidity, nothing recorded")
            << int(TakMu) << 1 << false << -40 << 80 << none << from(0, 10, 10);
        QTest::newRow("TakMu humidity, asked")
            << int(TakMu) << 1 << true << -40 << 80 << QList<int>{4000, 5000} << from(0, 10, 10);
        QTest::newRow("TakLcdMu humidity, nothing recorded")
            << int(TakLcdMu) << 1 << false << -40 << 80 << none << from(0, 10, 10);
        QTest::newRow("TakLcdMu -40..130")
            << int(TakLcdMu) << 0 << false << -40 << 130 << none << from(-45, 15, 12);
        QTest::newRow("TakLcdMu -40..130, degF")
            << int(TakLcdMu) << 0 << true << -40 << 130 << none << from(-60, 30, 12);
        QTest::newRow("TakLcdMu -90..40")
            << int(TakLcdMu) << 0 << false << -90 << 40 << none << from(-90, 15, 12);
        QTest::newRow("TakLcdMu -90..40, degF")
            << int(TakLcdMu) << 0 << true << -90 << 40 << none << from(-150, 25, 12);
        QTest::newRow("range of 5 degrees")
            << int(TakLcd) << 0 << false << -40 << -35 << none << from(-40, 1, 12);
    }
    void sensorRange()
    {
        QFETCH(int, family);
        QFETCH(int, channel);
        QFETCH(bool, fahrenheit);
        QFETCH(int, rangeLow);
        QFETCH(int, rangeHigh);
        QFETCH(QList<int>, readings);
        QFETCH(QList<int>, labels);
        Page page{quint16(family), channel, fahrenheit, readings};
        page.rangeLow = rangeLow;
        page.rangeHigh = rangeHigh;
        if (family == OTub)
            page.second = readings;
        const Scale scale = ScaleOf(page, !readings.isEmpty());
        QCOMPARE(LabelsOf(scale, Divisions(page)), labels);
        QCOMPARE(scale.max, labels.last());
    }
};

TALVERIN_TEST(ReportScaleTest)
#include "ReportScaleTest.moc"
