#include "loggers/CTakLcdMu.h"

#include "app/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

#include <cmath>

namespace {

constexpr int kGraphHeightOffset = 318;
constexpr int kBarLengthOffset = 444;

// Samples of a channel's graph: all of them, or those of its time window.
struct SampleSpan
{
    int first;
    int end;
    bool windowed;
};

// The last index whose time lies before the given one; 0 when none does.
int LastBefore(const QList<double> &times, const QDateTime &limit)
{
    const double secs = double(limit.toSecsSinceEpoch());
    int last = 0;
    for (int i = 0; i < times.size() && times.at(i) < secs; ++i)
        last = i;
    return last;
}

SampleSpan SpanOf(const CTakLcdMu &model, const LoggerRecord *record, int channel)
{
    const QList<double> times = record->timeValues.value(0);
    if (channel == 0 && model.pdfRange1Set)
        return {LastBefore(times, model.pdfRangeStartX1), LastBefore(times, model.pdfRangeEndX1),
                true};
    if (channel == 1 && model.pdfRange2Set)
        return {LastBefore(times, model.pdfRangeStartX2), LastBefore(times, model.pdfRangeEndX2),
                true};
    const int words = int(qMax<quint32>(1, record->wordsPerSample));
    return {0, ImageBytes::U16(model.image, Vxl::countOffset) / words, false};
}

} // namespace

void CTakLcdMu::GraphScale(int channel)
{
    if (channel == 0)
        ScaleFrom(image, {ImageBytes::I16(image, 78), ImageBytes::I16(image, 82), pdfRange1Set,
                          pdfRangeMaxY1, pdfRangeMinY1, !owner->settings.modeCelsius, 12});
    else
        ScaleFrom(image, {ImageBytes::I16(image, 522), ImageBytes::I16(image, 526), pdfRange2Set,
                          pdfRangeMaxY2, pdfRangeMinY2, false, 10});
}

QDateTime CTakLcdMu::TripTimeAt(int k, int channel) const
{
    if (channel == 0 && pdfRange1Set)
        return TimeAt(pdfRangeStartX1, pdfRangeEndX1, k);
    if (channel == 1 && pdfRange2Set)
        return TimeAt(pdfRangeStartX2, pdfRangeEndX2, k);
    return ReportGraph::TripTimeAt(image, k);
}

void CTakLcdMu::GraphPixel(const LoggerRecord *record, int k, int channel, int *minPixel,
                           int *maxPixel) const
{
    if (channel != 0 && channel != 1)
        return;
    const SampleSpan span = SpanOf(*this, record, channel);
    int bucket = 0;
    int i = 0;
    if (span.windowed) {
        const int count = span.end - span.first;
        bucket = count > columns ? count / columns : 0;
        i = int(qint64(count) * k / columns) + span.first;
    } else {
        const int size = record->timeValues.value(0).size();
        bucket = span.end > columns ? size / columns : 0;
        i = int(qint64(size) * k / columns);
    }
    const QList<double> values = record->channelValues.value(channel);
    const int height = ImageBytes::U16(image, kGraphHeightOffset);
    if (i >= values.size()) {
        *minPixel = *maxPixel = 0;
        return;
    }
    qint64 high = qint64(std::trunc(100 * values.at(i)));
    qint64 low = high;
    const qint64 bottom = qint64(graphMin) * 100;
    const qint64 top = qint64(graphMax) * 100;
    for (int j = i + 1; j <= i + bucket && j < values.size(); ++j) {
        const qint64 v = qint64(std::trunc(100 * values.at(j)));
        high = qBound(bottom, qMax(high, v), top);
        low = qBound(bottom, qMin(low, v), top);
    }
    *maxPixel = HeightOf(high, height);
    *minPixel = HeightOf(low, height);
}

int CTakLcdMu::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius,
                     ImageBytes::U16(image, kGraphHeightOffset));
}

int CTakLcdMu::BarScaleHumidity(int value) const
{
    const int height = ImageBytes::U16(image, kGraphHeightOffset) - 2;
    return int(std::trunc((value - graphMin * 100.0) * height / ((graphMax - graphMin) * 100.0)));
}

void CTakLcdMu::AlarmLabels(const LoggerRecord *record, int channel)
{
    const SampleSpan span = SpanOf(*this, record, channel);
    const QString unit = channel == 1                  ? QStringLiteral("%")
                         : owner->settings.modeCelsius ? QStringLiteral("°C")
                                                       : QStringLiteral("°F");
    Histogram(record->channelValues.value(channel), span.first, span.end,
              ImageBytes::U16(image, kBarLengthOffset), unit,
              ImageBytes::U16(image, Vxl::countOffset) != 0);
}
