/*
 * Draws the selected logger records as curves on a QCustomPlot widget and tracks the graphs and
 * items it adds, so that a later clear removes exactly those. Draw first clears the widget. Then,
 * for each selected record, it adds the curves, styles the axes, sets the time and value ranges,
 * and adds the title, alarm, bookmark and reassessment decorations. graphOwners records, for each
 * widget graph index, the record and channel behind that graph, and ShowTracer, SerialOf and
 * MultiLoggerText all read it, so Draw must run before them. The axis range signals set flags that
 * TakeRangeChanged and ShowTracer read, so the first pointer move after a zoom recomputes the
 * statistics of the visible readings before the markers are redrawn.
 */
#include "views/CPlot.h"

#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/Families.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "loggers/SampleStatistics.h"
#include "platform/LocalTime.h"
#include "platform/WholeFile.h"
#include "report/RecordGraphInfo.h"
#include "report/ValueText.h"
#include "views/FittedLegend.h"
#include "views/FittedMarks.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Unit texts used to build the marker and tracer labels; UnitRule and ShowTracer replace the
// Celsius text with the humidity or Fahrenheit one.
const char *const kCelsius = "°C";
const char *const kFahrenheit = "°F";
const char *const kHumidityUnit = "%R.H.";
// Pixel size of the image SaveImage writes, whatever the widget's size on screen.
constexpr int kImageWidth = 1024;
constexpr int kImageHeight = 768;
// The value axis fitted to the readings ends on multiples of this step.
constexpr int kValueStep = 5;
// 96 dots per inch, as QCustomPlot's own image writers record it.
constexpr int kImageDotsPerMeter = int(96 / 0.0254);

// Every pen made here has square caps and bevel joins; the caller gives the width and style, so
// dotted average and humidity alarm lines have the same ends as solid ones.
QPen SolidPen(const QColor &colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// Any nonzero flag counts as shown; the caller must pass a channel that lies within channelShown.
bool ChannelShown(const LoggerRecord &record, int channel)
{
    return record.channelShown[channel] != 0;
}

// A second curve needs a known model family with a second sensor or humidity, the record's second
// channel, and that channel shown; an unknown model code has a null family and draws no second
// curve.
bool DrawsSecondChannel(const LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    return family != nullptr && (family->secondSensor || family->humidity) && record.hasChannel2 &&
           ChannelShown(record, 1);
}

// Seconds since 1970 of local midnight on 1 January 2000, as LoggerLocalTime gives it; a
// synchronised drawing shifts every record's first reading onto this instant.
double LocalOrigin2000()
{
    return double(LoggerLocalTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
}

// A key of the time axis (seconds since 1970) as local time.
QDateTime KeyTime(double key)
{
    // Floor rather than truncation, so a key of -0.5 maps to second -1 and not to 0.
    return LocalTime::At(qint64(std::floor(key)));
}

QString FormatTime(double seconds, const QString &format)
{
    return KeyTime(seconds).toString(format);
}

// Time labels in local time at every date (LocalTime), where the library's own labels take
// Qt's local time.
class LocalTimeTicker : public QCPAxisTickerDateTime
{
protected:
    // The locale, format character and precision are ignored: every label is the ticker's format
    // applied to the tick through LocalTime.
    QString getTickLabel(double tick, const QLocale &, QChar, int) override
    {
        return FormatTime(tick, dateTimeFormat());
    }
};

// The times from first to last; a span of no length (a single reading, a trip that stopped as it
// started) is shown one logging interval, or a minute when that is not known, to either side.
QCPRange TimeSpan(double first, double last, quint32 interval)
{
    if (last > first)
        return QCPRange(first, last);
    // Example: first and last both 1000 with interval 0 give 940 to 1060; with interval 300 they
    // give 700 to 1300. A last before first is handled the same way, centred on first.
    const double side = interval != 0 ? interval : 60.0;
    return QCPRange(first - side, first + side);
}

// The number of readings a record holds, whatever points its curves were given (a single
// reading is kept with a second point one interval later).
int ReadingCount(const LoggerRecord &record)
{
    // Example: 200 recorded words at 2 words per sample give 100 readings; a words-per-sample of 0
    // is treated as 1, so there is no division by zero.
    return int(record.recordCount / std::max<quint32>(record.wordsPerSample, 1));
}

// The lowest and highest of the readings of every channel shown, from lowest and highest as
// given (a reading beyond either moves it).
std::pair<double, double> ShownExtremes(const LoggerRecord &record, double lowest, double highest)
{
    // The scan stops at the reading count, so any extra point after the readings is ignored; a
    // value list shorter than that count stops the scan sooner.
    const int samples = ReadingCount(record);
    auto scan = [&](int channel) {
        const QList<double> &values = record.channelValues.at(channel);
        const int count = std::min(samples, int(values.size()));
        for (int i = 0; i < count; ++i) {
            // NaN and infinite values leave the extremes unchanged.
            if (!std::isfinite(values.at(i)))
                continue;
            highest = std::max(highest, values.at(i));
            lowest = std::min(lowest, values.at(i));
        }
    };
    // Both callers pass their upper bound as lowest and their lower bound as highest, so any
    // reading replaces them; if nothing is scanned, the seeds come back exactly as passed.
    if (record.hasChannel1 && ChannelShown(record, 0) && !record.channelValues.isEmpty())
        scan(0);
    if (DrawsSecondChannel(record) && record.channelValues.size() > 1)
        scan(1);
    return {lowest, highest};
}

// (lower, upper): each bound the first step past the extreme reading, so that a reading on a
// step keeps a step of room; a reading nearer its bound than a fiftieth of the range would
// still touch the frame and gets a step more.
std::pair<double, double> RoomPast(double lowest, double highest, int step)
{
    // Example with step 5: readings 18.2 to 23.4 give upper floor(4.68)*5+5 = 25 and lower
    // ceil(3.64)*5-5 = 15. near is 10/50 = 0.2, no reading is that close, so the result is (15,
    // 25). A highest of 24.9 leaves 0.1 < 0.2 and pushes upper to 30.
    double upper = std::floor(highest / step) * step + step;
    double lower = std::ceil(lowest / step) * step - step;
    const double near = (upper - lower) / 50;
    if (upper - highest < near)
        upper += step;
    if (lowest - lower < near)
        lower -= step;
    return {lower, upper};
}

// A coordinate as a whole axis unit, truncated toward zero and kept within int.
int WholeUnit(double coordinate)
{
    // Example: 12.9 gives 12 and -12.9 gives -12; 3e10 is first clamped to the int maximum, so the
    // conversion cannot overflow.
    return int(qBound<double>(std::numeric_limits<int>::min(), coordinate,
                              std::numeric_limits<int>::max()));
}

} // namespace

// Palette for drawings of several loggers: AddCurves gives the curve at selection position k the
// colour k mod 16, so position 16 repeats black.
CPlot::CPlot()
{
    const Qt::GlobalColor order[16] = {
        Qt::black,       Qt::red,        Qt::green,    Qt::blue,      Qt::cyan,     Qt::magenta,
        Qt::gray,        Qt::yellow,     Qt::darkRed,  Qt::darkGreen, Qt::darkBlue, Qt::darkCyan,
        Qt::darkMagenta, Qt::darkYellow, Qt::darkGray, Qt::lightGray};
    for (int i = 0; i < 16; ++i)
        colours[i] = QColor(order[i]);
}

CPlot::~CPlot()
{
    // A plot dropped without being cleared first takes its own graphs and items along.
    if (!customPlot)
        return;
    // Only graphs this object added, and that are still on the widget, are removed; graphs added
    // by others stay.
    for (const GraphOwner &owner : qAsConst(graphOwners))
        if (customPlot->hasPlottable(owner.graph))
            customPlot->removeGraph(owner.graph);
    RemoveTitle(customPlot);
    RemoveItems();
}

// Readings are kept in Celsius and converted through FahrenheitOf only in Fahrenheit mode.
double CPlot::ToDisplayUnit(double celsius) const
{
    return this->celsius ? celsius : FahrenheitOf(celsius);
}

// Reads the flag and clears it, so each range change is reported once; ShowTracer also clears the
// flag.
bool CPlot::TakeRangeChanged()
{
    const bool changed = rangeChanged;
    rangeChanged = false;
    return changed;
}

// resetRange chooses between fitting the axes to the data and keeping the current zoom;
// shadeReassessment lets families that support it shade the reassessment window.
void CPlot::Draw(QList<LoggerRecord> *loggers, QList<int> *selection, QCustomPlot *plotWidget,
                 SettingsRecord *settings, bool resetRange, bool shadeReassessment)
{
    // The unit mode must be set before the curves are named and the sensor values converted below.
    celsius = settings->modeCelsius;
    // Clear removes every graph on the widget and this object's items and title, and points
    // customPlot at this widget.
    Clear(plotWidget);
    FittedLegend::Install(plotWidget);
    plotWidget->setBackground(QBrush(settings->backgroundColor));
    // With no record list, the cleared plot is shown empty with its legend hidden.
    if (!loggers) {
        plotWidget->legend->setVisible(false);
        plotWidget->replot();
        return;
    }
    // An empty selection returns without a replot, so the cleared widget is not repainted here.
    if (!selection || selection->isEmpty())
        return;
    // Counts every selection entry, including ones out of range of loggers; this count decides the
    // naming, title and decorations for one logger versus several.
    loggerCount = selection->size();

    // Synchronising needs at least two loggers and the SyncFirstRecord status bit.
    const bool synchronised =
        loggerCount >= 2 && DataStatus::IsSet(settings->dataStatus, DataStatus::SyncFirstRecord);
    const double origin = LocalOrigin2000();
    double longest = 0;
    // longest is the longest first-to-last span of any selected record; because every record
    // starts at the origin, the time axis must reach origin + longest.
    if (synchronised) {
        for (int index : *selection) {
            if (index < 0 || index >= loggers->size())
                continue;
            const QList<double> &times = loggers->at(index).timeValues.value(0);
            if (!times.isEmpty())
                longest = std::max(longest, times.last() - times.first());
        }
    }

    QString titleText;
    bool firstWithTimes = true;
    double earliest = 0, latest = 0;
    // Seeds that the first record's range always replaces.
    double valueLow = std::numeric_limits<double>::max();
    double valueHigh = std::numeric_limits<double>::lowest();

    // k is the position in the selection and sets the curve colour and the family's shading
    // choice; skipped records still use up a position.
    for (int k = 0; k < selection->size(); ++k) {
        const int index = selection->at(k);
        if (index < 0 || index >= loggers->size())
            continue;
        LoggerRecord &record = (*loggers)[index];
        // A trip without readings is drawn when it is the only one: its frame tells what it is.
        const bool emptyTrip = record.recordCount == 0;
        if (emptyTrip && loggerCount > 1)
            continue;
        // customPlot is set only when a record is actually drawn. UniqueConnection stops repeated
        // draws from connecting the range slots more than once.
        customPlot = plotWidget;
        connect(plotWidget->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
                &CPlot::PlotxAxisChanged, Qt::UniqueConnection);
        connect(plotWidget->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
                &CPlot::PlotyAxisChanged, Qt::UniqueConnection);

        const QList<double> times = record.timeValues.value(0);
        // A trip of one reading is drawn as that reading alone, inside its time range.
        QVector<double> keys(ReadingCount(record) == 1 ? std::min(1, int(times.size()))
                                                       : times.size());
        // Example: a record whose first time is 500 s after the origin is shifted by -500, so its
        // curve starts at the origin together with the others.
        const double shift = synchronised && !times.isEmpty() ? origin - times.first() : 0.0;
        for (int i = 0; i < keys.size(); ++i)
            keys[i] = times.at(i) + shift;

        // AddCurves appends to graphOwners in widget graph order, which SerialOf and
        // MultiLoggerText depend on.
        AddCurves(record, k, keys, settings);
        drawn.append(RecordKey::Of(record));
        // Each call rewrites the value label, so the record drawn last decides whether the label
        // names humidity.
        StyleAxes(record, settings);

        // With one logger the title is its device name, serial and description, followed by its
        // graph text on a new line; with several loggers only graph texts are gathered.
        if (IsListed(record)) {
            if (loggerCount == 1)
                titleText =
                    QStringList{record.deviceName, record.serial, record.description}.join(' ');
            const QString graphText = GraphTextOf(record);
            if (!graphText.isEmpty()) {
                if (!titleText.isEmpty())
                    titleText += '\n';
                titleText += graphText;
            }
        }
        // Clear dropped any earlier title, so the first drawn record creates it from the text
        // gathered so far.
        if (!title)
            AddTitle(titleText);

        // Wide curves over tens of thousands of samples: draw segments, not one stroked path.
        plotWidget->setPlottingHint(QCP::phFastPolylines, true);
        // Dragging and zooming change the axis ranges, which fire the range slots connected above.
        plotWidget->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables |
                                    QCP::iSelectAxes);

        // earliest starts at the first record that has times and latest grows from zero; when
        // synchronised, both are replaced by the origin span.
        if (!keys.isEmpty()) {
            if (firstWithTimes) {
                earliest = keys.first();
                firstWithTimes = false;
            }
            earliest = std::min(earliest, keys.first());
            latest = std::max(latest, keys.last());
            if (synchronised) {
                earliest = origin;
                latest = origin + longest;
            }
            // FindMinMax returns (upper, lower), so the pair is read in that order.
            if (settings->zoomFitToScreen) {
                const QPair<int, int> fitted = FindMinMax(&record, kValueStep);
                valueHigh = std::max(valueHigh, double(fitted.first));
                valueLow = std::min(valueLow, double(fitted.second));
            } else {
                // Otherwise the sensor range is used, widened only where readings come near it or
                // go past it.
                const QCPRange sensor = ReadingsValueRange(record);
                valueLow = std::min(valueLow, sensor.lower);
                valueHigh = std::max(valueHigh, sensor.upper);
            }
            // The ranges are set after each record from the values gathered so far, so after the
            // last record they cover all of them; a single logger is framed on its own keys.
            if (resetRange) {
                if (loggerCount >= 2)
                    plotWidget->xAxis->setRange(TimeSpan(earliest, latest, record.interval));
                else
                    plotWidget->xAxis->setRange(
                        TimeSpan(keys.first(), keys.last(), record.interval));
                plotWidget->yAxis->setRange(valueLow, valueHigh);
            }
            // Alarm items and bookmarks belong to one record's scale and are drawn only when one
            // logger is shown.
            if (loggerCount == 1)
                Decorate(record, settings);
            const LoggerFamily *family = FamilyOf(record.modelCode);
            // An unknown model has a null family and is not shaded.
            if (shadeReassessment && family != nullptr && family->ShadesReassessment(k))
                ShadeReassessment(record, keys);
        } else if (emptyTrip) {
            if (resetRange)
                FrameEmptyTrip(record);
            Decorate(record, settings);
        }
        // statisticsChannel is the channel ShowTracer last chose.
        if (settings->showStatistics && loggerCount == 1)
            DrawMinMax(record, plotWidget, settings, statisticsChannel, false);
        PlaceLegend(settings);
        // Called for each record because AddCurves resets graph1 and graph2 to that record's
        // curves.
        MoveToAboveMain();
    }
    plotWidget->replot();
}

// graphsPerLogger ends up counting only this record's graphs.
void CPlot::AddCurves(const LoggerRecord &record, int position, const QVector<double> &keys,
                      SettingsRecord *settings)
{
    const QString unit = celsius ? QStringLiteral("(°C)") : QStringLiteral("(°F)");
    graphsPerLogger = 0;
    auto addGraph = [&](int channel, const QPen &pen, const QString &name) {
        QCPGraph *graph = customPlot->addGraph();
        // A curve gets only as many points as there are both keys and values; with a curve width
        // of 2, a single reading becomes a 6-pixel disc below.
        const int count = std::min(keys.size(), record.channelValues.value(channel).size());
        QVector<double> values(count);
        const QList<double> channelValues = record.channelValues.value(channel);
        for (int i = 0; i < count; ++i)
            values[i] = channelValues.at(i);
        // The last argument tells QCustomPlot the keys are already sorted, which holds for rising
        // reading times.
        graph->setData(keys.mid(0, count), values, true);
        graph->setPen(pen);
        // A line needs two readings: a single one is drawn as a dot.
        if (count == 1)
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3 * pen.widthF()));
        graph->setName(name);
        // Entry i of graphOwners describes widget graph i, because Clear left no graphs and each
        // addGraph appends one.
        graphOwners.append(
            {graph, RecordKey::Of(record), channel, IsHumidityChannel(record, channel)});
        ++graphsPerLogger;
        return graph;
    };

    graph1 = nullptr;
    graph2 = nullptr;
    if (record.hasChannel1 && ChannelShown(record, 0)) {
        QString name;
        QColor colour = settings->curveColor;
        // One logger names its curve by probe kind plus the unit. With several loggers, each curve
        // is named by serial when the legend shows serials, otherwise by description, and is
        // coloured from the palette.
        if (loggerCount == 1) {
            name = (IsExternalProbe(record.deviceName) ? QObject::tr("External Temperature")
                                                       : QObject::tr("Internal Temperature")) +
                   unit;
        } else {
            const bool bySerial = settings->showLegends && settings->showLegendSerial;
            name = QString("%1").arg(bySerial ? record.serial : record.description);
            colour = colours[position % 16];
        }
        graph1 = addGraph(0, SolidPen(colour, settings->curveWidth), name);
    }
    // The second channel is an external temperature for families with a second sensor and a
    // humidity otherwise; it uses the second curve colour and width.
    if (DrawsSecondChannel(record)) {
        const QString name = FamilyHas(record.modelCode, &LoggerFamily::secondSensor)
                                 ? QObject::tr("External Temperature") + unit
                                 : QObject::tr("Internal Humidity (%RH)");
        graph2 = addGraph(1, SolidPen(settings->curveColor2, settings->curveWidth2), name);
    }
}

void CPlot::StyleAxes(const LoggerRecord &record, SettingsRecord *settings)
{
    // Text, grid and font settings go to both axes; a grid width of 0 hides the grid.
    const QPen axisPen(settings->textColor, 1);
    const QPen gridPen = SolidPen(settings->gridColor, settings->gridWidth);
    const QFont tickFont(QApplication::font().family(), settings->textSize);
    for (QCPAxis *axis : {customPlot->xAxis, customPlot->yAxis}) {
        axis->setBasePen(axisPen);
        axis->setLabelColor(settings->textColor);
        axis->setTickLabelColor(settings->textColor);
        axis->grid()->setPen(gridPen);
        axis->grid()->setVisible(settings->gridWidth != 0);
        axis->setTickLabelFont(tickFont);
    }
    // A new ticker is made on each call so the format follows the current mode; synchronised times
    // all start in 2000, so their labels leave out month and year.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new LocalTimeTicker);
    const bool synchronised =
        loggerCount >= 2 && DataStatus::IsSet(settings->dataStatus, DataStatus::SyncFirstRecord);
    ticker->setDateTimeFormat(synchronised ? "dd hh:mm:ss" : "hh:mm:ss\ndd/MM/yy");
    customPlot->xAxis->setTicker(ticker);
    customPlot->xAxis->setTickLabels(true);

    customPlot->xAxis->setLabel(QObject::tr("Date & Time"));
    QString valueLabel = QObject::tr("Temperature (°C)");
    if (HoldsHumidity(record))
        valueLabel += " / " + QObject::tr("Humidity (%RH)");
    // Replacing "C)" changes only the Celsius unit; "(%RH)" contains no "C)".
    if (!celsius)
        valueLabel.replace("C)", "F)");
    customPlot->yAxis->setLabel(valueLabel);
}

QCPRange CPlot::ReadingsValueRange(const LoggerRecord &record) const
{
    QCPRange range = SensorValueRange(record);
    // The seeds are passed swapped; lowest > highest therefore means no reading was found, and the
    // sensor range is kept.
    const auto [lowest, highest] = ShownExtremes(record, range.upper, range.lower);
    if (lowest > highest)
        return range;
    // A limit a reading lies on, past, or nearer than a fiftieth of the range moves to the
    // fitted bound past that reading.
    const auto [lower, upper] = RoomPast(lowest, highest, kValueStep);
    // Example: sensor -40 to 85 (size about 125, near 2.5) with readings 10 to 84. 84 lies within
    // 2.5 of the top and RoomPast gives (5, 90), so the upper limit becomes 90; 10 is far from
    // -40, so the lower limit stays.
    const double near = range.size() / 50;
    if (lowest - range.lower < near)
        range.lower = std::min(range.lower, lower);
    if (range.upper - highest < near)
        range.upper = std::max(range.upper, upper);
    return range;
}

QCPRange CPlot::SensorValueRange(const LoggerRecord &record) const
{
    // The upper bound is truncated to a whole unit; a humidity record widens both bounds to its
    // humidity channel's range.
    double low = ToDisplayUnit(record.sensorRange[0]);
    double high = std::trunc(ToDisplayUnit(record.sensorRange[1]));
    if (HoldsHumidity(record)) {
        low = std::min(low, double(record.channelInfo[2].rangeLow));
        high = std::max(high, double(record.channelInfo[2].rangeHigh));
    }
    return QCPRange(low - 0.001, high + 0.001);
}

void CPlot::FrameEmptyTrip(LoggerRecord &record)
{
    // A trip without readings is framed by its report frame's times when it has them; a frame
    // without an end uses its start. Otherwise the trip's start time is used, or the time an
    // unstarted trip gets.
    const std::optional<ReportFrame> frame = ReportFrameOf(record);
    QDateTime first = frame ? frame->first : QDateTime();
    QDateTime last = frame && frame->last.isValid() ? frame->last : first;
    if (!first.isValid())
        first = last = record.startTime.isValid() ? record.startTime : UnstartedTripTime(record);
    // Without a time of its own the trip's axis names none.
    customPlot->xAxis->setTickLabels(first.isValid());
    // With no valid time, the range is centred on 0, one interval or a minute to either side.
    const double from = first.isValid() ? double(first.toSecsSinceEpoch()) : 0.0;
    const double to = last.isValid() ? double(last.toSecsSinceEpoch()) : from;
    customPlot->xAxis->setRange(TimeSpan(from, to, record.interval));
    // The value range comes from the frame when there is one, else from the sensor range.
    customPlot->yAxis->setRange(frame ? QCPRange(frame->valueLow, frame->valueHigh)
                                      : SensorValueRange(record));
}

void CPlot::Decorate(LoggerRecord &record, SettingsRecord *settings)
{
    // A record with a second channel gets lines and never bands. Bands need alarmStyle 2 on a
    // single-channel record; any other style on such a record draws neither. DrawBookmarks is
    // called in every case.
    if (settings->alarmStyle == 1 || record.hasChannel2)
        DrawAlarmLines(&record, customPlot, settings);
    if (settings->alarmStyle == 2 && !record.hasChannel2)
        DrawAlarmBands(&record, customPlot, settings);
    DrawBookmarks(&record, customPlot, settings);
}

void CPlot::AddTitle(const QString &text)
{
    QCPLayoutGrid *layout = customPlot->plotLayout();
    // At most one element means the layout holds only the axis rect, so a row is inserted above it
    // for the title; the font is the plot's family, bold, at 1.5 times its point size.
    if (layout->elementCount() <= 1)
        layout->insertRow(0);
    QFont font(customPlot->font().family(), 1, QFont::Bold);
    font.setPointSizeF(customPlot->font().pointSizeF() * 1.5);
    title = new QCPTextElement(customPlot, text, font);
    layout->addElement(0, 0, title);
}

void CPlot::ShadeReassessment(LoggerRecord &record, const QVector<double> &keys)
{
    // Shades, with a white dense pattern, the readings before the window's start and after its
    // stop; start and stop are indices into keys.
    const ReassessmentWindow window = ReassessmentWindowOf(record);
    if (!window.enabled || keys.isEmpty())
        return;
    const double top =
        record.sensorRange[3] == 100 ? 100.0 : std::trunc(ToDisplayUnit(record.sensorRange[1]));
    const double bottom = ToDisplayUnit(record.sensorRange[0]);
    auto shade = [&](double from, double to) {
        auto *rect = new QCPItemRect(customPlot);
        rect->topLeft->setCoords(from, top);
        rect->bottomRight->setCoords(to, bottom);
        rect->setPen(QPen(Qt::white));
        rect->setBrush(QBrush(Qt::white, Qt::Dense3Pattern));
        return rect;
    };
    const int size = keys.size();
    // No shade is drawn before a start of 0 or past the last key, and the shade after needs stop
    // beyond start and inside keys. Example: 100 keys with start 10 and stop 80 shade keys 0 to 10
    // and 80 to 99.
    if (window.start < size && window.start != 0)
        reassessShades[0] = shade(keys.first(), keys.at(window.start));
    if (window.start < window.stop && window.stop < size)
        reassessShades[1] = shade(keys.last(), keys.at(window.stop));
}

void CPlot::PlaceLegend(SettingsRecord *settings)
{
    // Visibility and font are applied on every draw, but the stored placement is applied once per
    // settings record; after that, later draws leave the legend where it is.
    customPlot->legend->setVisible(settings->showLegends);
    customPlot->legend->setFont(QFont("Helvetica", 13));
    if (settings->plotLegendApplied)
        return;
    settings->plotLegendApplied = true;
    QCPLayoutInset *inset = customPlot->axisRect()->insetLayout();
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    inset->setInsetRect(0, settings->plotLegendPosition);
}

void CPlot::MoveToAboveMain()
{
    // Makes sure a layer named "abovemain" sits directly above "main", moving an existing one or
    // creating it. This record's curves and the shades are then put on it so they draw over what
    // stays on main; ShowTracer also puts its text there.
    QCPLayer *main = customPlot->layer("main");
    QCPLayer *above = customPlot->layer(main->index() + 1);
    if (!above || above->name() != "abovemain") {
        if (customPlot->layer("abovemain"))
            customPlot->moveLayer(customPlot->layer("abovemain"), main, QCustomPlot::limAbove);
        else
            customPlot->addLayer("abovemain", main, QCustomPlot::limAbove);
    }
    // Null pointers, such as a missing second curve, are skipped.
    for (QCPLayerable *layerable : std::initializer_list<QCPLayerable *>{
             graph1, graph2, reassessShades[0], reassessShades[1]})
        if (layerable)
            layerable->setLayer("abovemain");
}

void CPlot::Clear(QCustomPlot *plotWidget)
{
    // Removes every graph on the widget, including ones this object did not add.
    while (plotWidget->graphCount() > 0)
        plotWidget->removeGraph(0);
    graph1 = nullptr;
    graph2 = nullptr;
    graphOwners.clear();
    drawn.clear();
    // The title is removed from the widget being drawn before customPlot moves to it.
    RemoveTitle(plotWidget);
    // customPlot must point at the widget before RemoveItems, because RemoveItem removes only from
    // a set customPlot.
    customPlot = plotWidget;
    RemoveItems();
}

void CPlot::RemoveTitle(QCustomPlot *plotWidget)
{
    if (!title)
        return;
    // The title is taken out only while the layout holds more than the axis rect, and simplify
    // then drops the emptied row; the pointer is cleared either way.
    if (plotWidget->plotLayout()->elementCount() > 1) {
        plotWidget->plotLayout()->remove(title);
        plotWidget->plotLayout()->simplify();
    }
    title = nullptr;
}

void CPlot::RemoveMarkers()
{
    // Removes the max, min and average markers that DrawMinMax adds.
    RemoveItem(maxText);
    RemoveItem(maxArrow);
    RemoveItem(minText);
    RemoveItem(avgText);
    RemoveItem(minArrow);
    RemoveItem(avgLine);
}

void CPlot::RemoveItems()
{
    // Removes every tracked item: tracer, markers, alarm items of all four levels, bookmark lines
    // and reassessment shades.
    RemoveItem(tracer);
    RemoveItem(tracerText);
    RemoveMarkers();
    for (int i = 0; i < 4; ++i) {
        RemoveItem(alarmBands[i]);
        RemoveItem(alarmLines[i]);
        RemoveItem(humidityAlarmLines[i]);
    }
    for (QCPItemLine *&line : bookmarkLines)
        RemoveItem(line);
    for (QCPItemRect *&rect : reassessShades)
        RemoveItem(rect);
}

template <typename Item> void CPlot::RemoveItem(Item *&item)
{
    // The pointer is passed by reference and nulled, so each item is removed once and later calls
    // do nothing; QCustomPlot's removeItem deletes the item.
    if (item && customPlot)
        customPlot->removeItem(item);
    item = nullptr;
}

void CPlot::PlotxAxisChanged(const QCPRange &range)
{
    Q_UNUSED(range);
    // Changes on either axis are handled the same way; the new range itself is not needed.
    MarkRangeChanged();
}

void CPlot::PlotyAxisChanged(const QCPRange &range)
{
    Q_UNUSED(range);
    MarkRangeChanged();
}

void CPlot::MarkRangeChanged()
{
    // The pending flag makes the next ShowTracer recompute the statistics of the visible readings;
    // rangeChanged is what TakeRangeChanged reports.
    tracerStatisticsPending = true;
    rangeChanged = true;
}

QCPRange CPlot::VisibleTimes() const
{
    // Without a plot, a range with lower above upper is returned, which contains no time.
    return customPlot ? customPlot->xAxis->range() : QCPRange(0, -1);
}

bool CPlot::Draws(const LoggerRecord &record) const
{
    // Whether the last Draw drew this record, compared by RecordKey.
    return drawn.contains(RecordKey::Of(record));
}

QRect CPlot::ZoomRect(LoggerRecord *record) const
{
    QRect rect;
    // Gives an empty rect when nothing is drawn, when the record has no times, or when its
    // interval is 0.
    if (!customPlot || record->timeValues.value(0).isEmpty() || record->interval == 0)
        return rect;
    const double first = double(qint64(record->timeValues.at(0).first()));
    const double interval = record->interval;
    const QCPRange times = VisibleTimes();
    const QCPRange values = customPlot->yAxis->range();
    // Visible times become sample indices: with the first reading at 1000, interval 60 and 1150 to
    // 1400 visible, left is trunc(150/60) = 2 and right is trunc(400/60) = 6. Top holds the lower
    // value and bottom the upper one.
    rect.setLeft(WholeUnit(std::trunc((WholeUnit(times.lower) - first) / interval)));
    rect.setRight(WholeUnit(std::trunc((WholeUnit(times.upper) - first) / interval)));
    rect.setTop(WholeUnit(values.lower));
    rect.setBottom(WholeUnit(values.upper));
    return rect;
}

int CPlot::IndexAt(QPoint pos, QCustomPlot *plotWidget, LoggerRecord *record)
{
    const int count = std::min<int>(ReadingCount(*record), record->timeValues.value(0).size());
    // -1 when the record has no readings or no interval.
    if (count <= 0 || record->interval == 0)
        return -1;
    const double x = plotWidget->xAxis->pixelToCoord(pos.x());
    const qint64 elapsed = qint64(x - double(qint64(record->timeValues.at(0).first())));
    // Example: with the first reading at 1000 and interval 60, a pointer at 1130 gives 130/60 = 2;
    // a pointer before the first reading gives 0, and one past the end gives count - 1.
    const qint64 index = std::max<qint64>(elapsed / qint64(record->interval), 0);
    return index < count ? int(index) : count - 1;
}

bool CPlot::SaveImage(QCustomPlot *plotWidget, const QString &fileName)
{
    // The image is rendered at a fixed 1024 by 768 at scale 1.
    QImage image = plotWidget->toPixmap(kImageWidth, kImageHeight, 1.0).toImage();
    image.setDotsPerMeterX(kImageDotsPerMeter);
    image.setDotsPerMeterY(kImageDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encodes to JPEG in memory and writes the bytes in one call; the result is false if the image
    // is null, encoding fails or the write fails, and nothing is written unless encoding
    // succeeded.
    return !image.isNull() && image.save(&buffer, "JPG") && WholeFile::Write(fileName, bytes);
}

void CPlot::CopyToClipboard(QCustomPlot *plotWidget)
{
    QPalette palette = plotWidget->palette();
    // The white window brush stays in the widget's palette after the copy; a width and height of 0
    // make toPixmap use the widget's current size.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    plotWidget->setPalette(palette);
    QApplication::clipboard()->setPixmap(plotWidget->toPixmap(0, 0, 1.0), QClipboard::Clipboard);
}

void CPlot::WheelZoomAxes(QCustomPlot *plotWidget)
{
    QCPAxis *x = plotWidget->xAxis;
    QCPAxis *y = plotWidget->yAxis;
    // A selected axis limits wheel zoom to its own direction, and the x axis wins when both are
    // selected; with neither selected, both directions zoom.
    if (x->selectedParts().testFlag(QCPAxis::spAxis))
        plotWidget->axisRect()->setRangeZoom(x->orientation());
    else if (y->selectedParts().testFlag(QCPAxis::spAxis))
        plotWidget->axisRect()->setRangeZoom(y->orientation());
    else
        plotWidget->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

std::optional<QCPRange> CPlot::AlarmSpan(const LoggerRecord &record) const
{
    // The span alarm items cover: the record's first to last time, or the visible range for a trip
    // without readings; nullopt otherwise, and then no alarm item is drawn.
    const QList<double> &times = record.timeValues.value(0);
    if (!times.isEmpty())
        return QCPRange(times.first(), times.last());
    if (record.recordCount == 0 && customPlot)
        return VisibleTimes();
    return std::nullopt;
}

void CPlot::DrawAlarmLines(LoggerRecord *record, QCustomPlot *plotWidget, SettingsRecord *settings)
{
    const std::optional<QCPRange> span = AlarmSpan(*record);
    if (!span)
        return;
    const QColor colours[4] = {settings->alarmHHColor, settings->alarmHColor, settings->alarmLColor,
                               settings->alarmLLColor};
    const int widths[4] = {settings->alarmWidthHH, settings->alarmWidthH, settings->alarmWidthL,
                           settings->alarmWidthLL};
    auto thresholds = [](const ChannelInfo &info) {
        return std::array<double, 4>{info.alarmHH, info.alarmH, info.alarmL, info.alarmLL};
    };
    auto addLine = [&](double value, const QPen &pen) {
        auto *line = new QCPItemLine(plotWidget);
        line->setPen(pen);
        line->start->setCoords(span->lower, value);
        line->end->setCoords(span->upper, value);
        return line;
    };
    // One horizontal line per enabled level with a nonzero width, in HH, H, L, LL order.
    // Temperature limits are converted to the display unit; humidity limits are drawn unconverted,
    // dotted and 1.5 times as wide.
    if (record->hasChannel1) {
        const ChannelInfo &info = record->channelInfo[0];
        const auto levels = thresholds(info);
        for (int level = 0; level < 4; ++level)
            if ((info.alarmEnable & ChannelBlock::LevelBit(level)) && widths[level] != 0)
                alarmLines[level] =
                    addLine(ToDisplayUnit(levels[level]), SolidPen(colours[level], widths[level]));
    }
    if (HoldsHumidity(*record)) {
        const ChannelInfo &info = record->channelInfo[2];
        const auto levels = thresholds(info);
        for (int level = 0; level < 4; ++level)
            if ((info.alarmEnable & ChannelBlock::LevelBit(level)) && widths[level] != 0)
                humidityAlarmLines[level] = addLine(
                    levels[level], SolidPen(colours[level], 1.5 * widths[level], Qt::DotLine));
    }
}

void CPlot::DrawAlarmBands(LoggerRecord *record, QCustomPlot *plotWidget, SettingsRecord *settings)
{
    const std::optional<QCPRange> span = AlarmSpan(*record);
    if (!span)
        return;
    const ChannelInfo &info = record->channelInfo[0];
    auto enabled = [&](int level) {
        return (info.alarmEnable & ChannelBlock::LevelBit(level)) != 0;
    };
    const double sensorHigh = ToDisplayUnit(record->sensorRange[1]);
    const double sensorLow = ToDisplayUnit(record->sensorRange[0]);
    const double hh = ToDisplayUnit(info.alarmHH), h = ToDisplayUnit(info.alarmH);
    const double l = ToDisplayUnit(info.alarmL), ll = ToDisplayUnit(info.alarmLL);
    const QColor colours[4] = {settings->alarmHHColor, settings->alarmHColor, settings->alarmLColor,
                               settings->alarmLLColor};
    // Example with all levels enabled, sensor -40 to 85 and limits HH 30, H 25, L 5, LL 0: bands
    // HH 30 to 85, H 25 to 30, L 0 to 5, LL -40 to 0. A disabled HH lets the H band reach the
    // sensor top; a disabled LL lets the L band reach the sensor bottom.
    const double upper[4] = {sensorHigh, enabled(0) ? hh : sensorHigh, l, ll};
    const double lower[4] = {hh, h, enabled(3) ? ll : sensorLow, sensorLow};
    for (int level = 0; level < 4; ++level) {
        // A disabled level draws no band; only the first channel gets bands.
        if (!enabled(level))
            continue;
        auto *band = new QCPItemRect(plotWidget);
        band->setPen(QPen(colours[level], 1));
        band->setBrush(QBrush(colours[level]));
        band->topLeft->setCoords(span->lower, upper[level]);
        band->bottomRight->setCoords(span->upper, lower[level]);
        alarmBands[level] = band;
    }
}

void CPlot::DrawBookmarks(LoggerRecord *record, QCustomPlot *plotWidget, SettingsRecord *settings)
{
    Q_UNUSED(settings);
    // Vertical red lines, at most 8, spanning channel 1's range, widened by the humidity range
    // when the record holds humidity.
    if (!record->hasChannel1)
        return;
    const ChannelInfo &info = record->channelInfo[0];
    double low = std::trunc(ToDisplayUnit(info.rangeLow));
    double high = std::trunc(ToDisplayUnit(info.rangeHigh));
    if (HoldsHumidity(*record)) {
        low = std::min(low, double(record->channelInfo[2].rangeLow));
        high = std::max(high, double(record->channelInfo[2].rangeHigh));
    }
    const double start = double(record->startTime.toSecsSinceEpoch());
    for (int i = 0; i < std::min<int>(record->bookmarkCount, 8); ++i) {
        // Example: bookmark 10 with interval 60 lies 600 s after the start time.
        const double x = start + double(record->bookmarks[i]) * record->interval;
        auto *line = new QCPItemLine(plotWidget);
        line->setPen(SolidPen(Qt::red, 3));
        line->start->setCoords(x, low);
        line->end->setCoords(x, high);
        bookmarkLines[i] = line;
    }
}

QPair<int, int> CPlot::FindMinMax(LoggerRecord *record, int step)
{
    // Sensor high seeds lowest and sensor low seeds highest, so readings replace them; the result
    // is (upper, lower) in whole units, in that order.
    const auto [lowest, highest] = ShownExtremes(*record, ToDisplayUnit(record->sensorRange[1]),
                                                 ToDisplayUnit(record->sensorRange[0]));
    const auto [lower, upper] = RoomPast(lowest, highest, step);
    return qMakePair(WholeUnit(upper), WholeUnit(lower));
}

bool CPlot::IsHumidityChannel(const LoggerRecord &record, int channel) const
{
    return channel == 1 && HoldsHumidity(record);
}

void CPlot::ZoomStatistics(LoggerRecord &record, int channel)
{
    // Statistics of channel 0 or 1 over the readings in the visible time range, stored back in the
    // record.
    if (channel != 0 && channel != 1)
        return;
    const QList<double> times = record.timeValues.value(0);
    // Needs at least two times whose first two differ by a whole second or more.
    if (times.size() < 2 || int(times.at(1) - times.at(0)) == 0)
        return;
    const QList<double> values = record.channelValues.value(channel);
    const QCPRange visible = VisibleTimes();
    const int samples = std::min(times.size(), values.size());
    // Sample times rise: the visible samples follow each other.
    const int first = int(
        std::lower_bound(times.cbegin(), times.cbegin() + samples, visible.lower) - times.cbegin());
    CurveStatistics curve;
    for (int i = first; i < samples && times.at(i) <= visible.upper; ++i)
        curve.Add(values.at(i), values.at(i));
    // CurveStatistics counts from the first visible sample; adding first turns its indices into
    // indices of the whole record, and negative ones stay as they are.
    for (int *index : {&curve.maximumIndex, &curve.minimumIndex})
        if (*index >= 0)
            *index += first;
    if (channel == 0)
        StoreChannel1(record, curve);
    else
        StoreChannel2(record, curve);
}

QString CPlot::UnitRule(const QString &text, const LoggerRecord &record, int channel) const
{
    QString result = text;
    // A humidity channel gets %R.H. in place of °C; any other channel gets °F in Fahrenheit mode.
    if (IsHumidityChannel(record, channel))
        result.replace(kCelsius, kHumidityUnit);
    else if (!celsius)
        result.replace(kCelsius, kFahrenheit);
    return result;
}

QCPItemText *CPlot::AddMarkerLabel(const QString &text, double fraction, SettingsRecord *settings)
{
    auto *label = new QCPItemText(customPlot);
    // The label sits at a fraction of the axis rect's width along its top edge, left-aligned; 0 is
    // the left edge.
    label->position->setType(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(fraction, 0.0);
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextAlignment(Qt::AlignLeft);
    label->setFont(QFont("Helvetica", 13));
    label->setPadding(QMargins(8, 0, 0, 0));
    label->setColor(settings->textColor);
    label->setText(text);
    return label;
}

QCPItemCurve *CPlot::AddMarkerArrow(QCPItemText *label, double key, double value,
                                    SettingsRecord *settings)
{
    auto *arrow = new QCPItemCurve(customPlot);
    // A curved arrow from the label's bottom to the reading: it leaves the label 40 pixels
    // downward and arrives from 40 pixels above. The bar at its tail is 0.6 of the label's pixel
    // width.
    arrow->start->setParentAnchor(label->bottom);
    arrow->startDir->setParentAnchor(arrow->start);
    arrow->startDir->setCoords(0, 40);
    arrow->end->setCoords(key, value);
    arrow->endDir->setParentAnchor(arrow->end);
    arrow->endDir->setCoords(0, -40);
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    const double labelWidth = label->right->pixelPosition().x() - label->left->pixelPosition().x();
    arrow->setTail(QCPLineEnding(QCPLineEnding::esBar, 0.6 * labelWidth, 10));
    arrow->setPen(SolidPen(settings->textColor, 1.0));
    return arrow;
}

void CPlot::DrawMinMax(LoggerRecord &record, QCustomPlot *plotWidget, SettingsRecord *settings,
                       int channel, bool removeOld)
{
    customPlot = plotWidget;
    // Markers come from the indices and average stored in the record; removeOld clears earlier
    // markers first, and a channel other than 0 or 1 does nothing more than that.
    if (removeOld)
        RemoveMarkers();
    if (channel != 0 && channel != 1)
        return;
    // Places are fractions of the width: with a legend shown, the max and average labels move
    // left, while min stays at the left edge.
    const double maxPlace = settings->showLegends ? 0.6 : 0.85;
    const double avgPlace = settings->showLegends ? 0.35 : 0.45;
    const int maxIndex = channel == 0 ? record.rangeMaxIndex1 : record.rangeMaxIndex2;
    const int minIndex = channel == 0 ? record.rangeMinIndex1 : record.rangeMinIndex2;
    const double average = channel == 0 ? record.rangeAvg1 : record.rangeAvg2;
    const QList<double> times = record.timeValues.value(0);
    const QList<double> values = record.channelValues.value(channel);
    const int samples = std::min(times.size(), values.size());

    auto marker = [&](const QString &prefix, int index, double place, QCPItemText *&text,
                      QCPItemCurve *&arrow) {
        // An index outside the readings, such as -1, draws no marker.
        if (index < 0 || index >= samples)
            return;
        // Labels are built with °C, and UnitRule then swaps the unit as needed.
        const QString label = prefix + FormatTime(times.at(index), "hh:mm:ss") + " " +
                              DecimalText(values.at(index)) + kCelsius;
        text = AddMarkerLabel(UnitRule(label, record, channel), place, settings);
        arrow = AddMarkerArrow(text, times.at(index), values.at(index), settings);
    };
    marker("Max:", maxIndex, maxPlace, maxText, maxArrow);
    marker("Min:", minIndex, 0.0, minText, minArrow);

    // The average line spans all readings, not only the visible ones; a NaN average draws no line.
    if (!std::isnan(average) && samples > 0) {
        avgLine = new QCPItemLine(customPlot);
        avgLine->start->setCoords(times.first(), average);
        avgLine->end->setCoords(times.at(samples - 1), average);
        avgLine->setPen(channel == 0
                            ? SolidPen(settings->curveColor, settings->curveWidth, Qt::DotLine)
                            : SolidPen(settings->curveColor2, settings->curveWidth2, Qt::DotLine));
        avgText =
            AddMarkerLabel(UnitRule("Avg: " + DecimalText(average) + kCelsius, record, channel),
                           avgPlace, settings);
    }
    FittedMarks::Keep(
        customPlot,
        {{maxText, maxArrow, maxPlace}, {minText, minArrow, 0.0}, {avgText, nullptr, avgPlace}});
    FittedLegend::KeepClearOf(customPlot, {maxText, minText, avgText, maxArrow, minArrow});
}

namespace {

// Sample of the graph nearest to the key; midway goes to the later sample.
int NearestSample(const QCPGraph *graph, double key)
{
    // Example: with samples at 0 and 60, key 30 returns the sample at 60 and key 29 the one at 0.
    // A key past the last gives the last index, one before the first gives 0, and an empty graph
    // gives -1.
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return -1;
    auto it = std::lower_bound(data->constBegin(), data->constEnd(), key,
                               [](const QCPGraphData &d, double k) { return d.key < k; });
    if (it == data->constEnd())
        return data->size() - 1;
    if (it == data->constBegin())
        return 0;
    auto before = it - 1;
    return int((key - before->key < it->key - key ? before : it) - data->constBegin());
}

} // namespace

void CPlot::ShowTracer(QPoint pos, QCustomPlot *plotWidget, QList<LoggerRecord> *loggers,
                       QList<int> *selection, SettingsRecord *settings)
{
    if (!selection || !loggers || loggers->isEmpty() || selection->isEmpty())
        return;
    // Only the first selected record's statistics are recomputed here.
    const int recordIndex = selection->at(0);
    if (recordIndex < 0 || recordIndex >= loggers->size())
        return;
    LoggerRecord &record = (*loggers)[recordIndex];
    rangeChanged = false;
    // Without a Draw there are no owned graphs and nothing happens.
    if (graphOwners.isEmpty())
        return;
    customPlot = plotWidget;
    // The old tracer is removed before the pointer test, so a pointer outside the axis rect leaves
    // no tracer after the replot.
    RemoveItem(tracer);
    RemoveItem(tracerText);

    const double key = plotWidget->xAxis->pixelToCoord(pos.x());
    const double pointer = plotWidget->yAxis->pixelToCoord(pos.y());
    if (!plotWidget->axisRect()->rect().contains(pos)) {
        plotWidget->replot();
        return;
    }

    // The key is truncated to whole seconds for both the search and the tracer.
    const double graphKey = std::trunc(key);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    QVector<int> nearest(plotWidget->graphCount(), -1);
    // The best graph is the one whose nearest sample's truncated value is closest to the pointer's
    // truncated value; on a tie, the earlier graph stays.
    for (int i = 0; i < plotWidget->graphCount(); ++i) {
        if (SerialOf(i, loggers, selection).isNull())
            continue; // not a curve of this drawing
        nearest[i] = NearestSample(plotWidget->graph(i), graphKey);
        if (nearest[i] < 0)
            continue;
        const double value = (plotWidget->graph(i)->data()->constBegin() + nearest[i])->value;
        const double distance = std::abs(std::trunc(value) - std::trunc(pointer));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // No graph had a sample: this returns without a replot.
    if (nearest.value(best) < 0)
        return;
    QCPGraph *bestGraph = plotWidget->graph(best);
    const QCPGraphData sample = *(bestGraph->data()->constBegin() + nearest[best]);

    tracer = new QCPItemTracer(plotWidget);
    tracer->setGraph(bestGraph);
    tracer->setGraphKey(graphKey);
    // Interpolating puts the tracer on the line at the key, while the text uses the nearest
    // sample.
    tracer->setInterpolating(true);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(10);
    tracer->setPen(QPen(QColor(0, 255, 0)));
    tracer->setBrush(QBrush(QColor(0, 255, 0)));

    const int bestChannel = graphOwners.value(best).channel;
    // Statistics are recomputed only after a range change. When the best curve is channel 1,
    // channel 0 is refreshed too; the statistics table setting recomputes without drawing markers.
    if (tracerStatisticsPending) {
        statisticsChannel = bestChannel;
        if (settings->showStatistics && loggerCount == 1) {
            ZoomStatistics(record, bestChannel);
            DrawMinMax(record, plotWidget, settings, bestChannel, true);
            if (bestChannel == 1) {
                ZoomStatistics(record, 0);
                DrawMinMax(record, plotWidget, settings, 0, true);
            }
        } else if (settings->showStatisticsTable && loggerCount == 1) {
            ZoomStatistics(record, bestChannel);
            if (bestChannel == 1)
                ZoomStatistics(record, 0);
        }
        tracerStatisticsPending = false;
    }

    const int selected = selection->size();
    tracerText = new QCPItemText(plotWidget);
    tracerText->setPositionAlignment(selected == 1 ? (Qt::AlignHCenter | Qt::AlignTop)
                                                   : (Qt::AlignLeft | Qt::AlignTop));
    tracerText->position->setType(QCPItemPosition::ptPlotCoords);
    tracerText->position->setAxes(bestGraph->keyAxis(), plotWidget->graph(0)->valueAxis());
    // The text sits 30 pixels above the sample plus 16 more for each extra selected logger, one
    // line each; three loggers put it 62 pixels above.
    tracerText->position->setPixelPosition(
        QPointF(bestGraph->keyAxis()->coordToPixel(sample.key),
                bestGraph->valueAxis()->coordToPixel(sample.value) - 30 - 16 * (selected - 1)));
    tracerText->setPen(QPen(Qt::black));
    tracerText->setBrush(QBrush(Qt::white));
    tracerText->setLayer("abovemain");

    QString text;
    // One logger shows date, time, value and unit; the Celsius text becomes Fahrenheit below when
    // needed.
    if (selected == 1) {
        text = FormatTime(sample.key, "dd/MM/yyyy hh:mm:ss: ") + DecimalText(sample.value) +
               (graphOwners.value(best).humidity ? QString(kHumidityUnit) : QString("°C "));
    } else {
        text = MultiLoggerText(nearest, best, loggers, selection, settings);
    }
    if (!celsius)
        text.replace(kCelsius, kFahrenheit);
    tracerText->setText(text);
    plotWidget->replot();
}

// Serial of the logger that graph i of this drawing shows; a null text for a graph that is
// not this drawing's or a record no longer selected.
QString CPlot::SerialOf(int graph, QList<LoggerRecord> *loggers, QList<int> *selection) const
{
    // The index must exist in graphOwners and on the widget and hold the same graph, so graphs
    // added by others are not taken as this drawing's.
    if (graph < 0 || graph >= graphOwners.size() || graph >= customPlot->graphCount() ||
        graphOwners.at(graph).graph != customPlot->graph(graph))
        return QString();
    const RecordKey &drawn = graphOwners.at(graph).logger;
    for (const int index : *selection) {
        if (index < 0 || index >= loggers->size() || !drawn.Names(loggers->at(index)))
            continue;
        const QString &serial = loggers->at(index).serial;
        // A null serial becomes an empty non-null text, so a drawn record still passes
        // ShowTracer's isNull test.
        return serial.isNull() ? QString("") : serial;
    }
    return QString();
}

QString CPlot::MultiLoggerText(const QVector<int> &nearest, int best, QList<LoggerRecord> *loggers,
                               QList<int> *selection, SettingsRecord *settings) const
{
    // When synchronised, the times leave out month and year, because every record starts at the
    // same origin.
    const QString timeFormat = DataStatus::IsSet(settings->dataStatus, DataStatus::SyncFirstRecord)
                                   ? "dd hh:mm:ss: "
                                   : "dd/MM/yyyy hh:mm:ss: ";
    QString text;
    for (int i = 0; i < graphOwners.size() && i < nearest.size(); ++i) {
        if (nearest[i] < 0)
            continue;
        const GraphOwner &owner = graphOwners.at(i);
        const QCPGraphData sample = *(owner.graph->data()->constBegin() + nearest[i]);
        const bool humidity = owner.humidity;
        // A humidity graph that follows a graph of the same logger adds its value to that logger's
        // line instead of starting a new one.
        const bool continuesLine =
            humidity && i > 0 && graphOwners.at(i - 1).logger == owner.logger;
        if (continuesLine) {
            text += " " + DecimalText(sample.value) + kHumidityUnit;
            continue;
        }
        text += "\r\n" + SerialOf(i, loggers, selection) + " " +
                FormatTime(sample.key, timeFormat) + DecimalText(sample.value);
        if (humidity)
            text += kHumidityUnit;
    }
    // Drops the line break in front of the first entry.
    text.remove(0, 2);
    // A '>' goes before the first place the best curve's serial appears, marking the logger under
    // the pointer.
    const int at = text.indexOf(SerialOf(best, loggers, selection));
    if (at >= 0)
        text.insert(at, '>');
    return text;
}
