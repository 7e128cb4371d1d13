#pragma once

#include "app/PreferenceDefaults.h"
#include "app/SettingsRecord.h"
#include "loggers/LoggerRecord.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRectF>
#include <QStringList>

#include <QVector>
#include <cmath>

namespace PlotFixture {

// A logger record as the model classes leave it after a download, built in code:
// samples every `interval` seconds from 1 March 2024 10:00 local time.
inline LoggerRecord Record(quint16 modelCode, const QVector<double> &values,
                           const QVector<double> &values2 = {}, quint32 interval = 60)
{
    LoggerRecord record{};
    record.modelCode = modelCode;
    record.serial = "12345678";
    record.deviceName = "Pendra";
    record.description = "Trip A";
    record.interval = interval;
    record.startTime = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
    record.hasChannel1 = 1;
    record.hasChannel2 = values2.isEmpty() ? 0 : 1;
    record.wordsPerSample = values2.isEmpty() ? 1 : 2;
    record.recordCount = quint32(values.size()) * record.wordsPerSample;
    record.sensorRange[0] = -40;
    record.sensorRange[1] = 80;
    record.sensorRange[2] = 0;
    record.sensorRange[3] = 100;
    record.channelInfo[0].rangeLow = -40;
    record.channelInfo[0].rangeHigh = 80;
    record.channelInfo[2].rangeLow = 0;
    record.channelInfo[2].rangeHigh = 100;
    for (int c = 0; c < 3; ++c)
        record.channelShown[c] = 1;
    QList<double> times;
    const double start = double(record.startTime.toSecsSinceEpoch());
    for (int i = 0; i < values.size(); ++i)
        times.append(start + double(i) * interval);
    record.timeValues.append(times);
    record.channelValues.append(values.toList());
    if (!values2.isEmpty())
        record.channelValues.append(values2.toList());
    record.rangeMaxIndex1 = record.rangeMinIndex1 = -1;
    record.rangeMaxIndex2 = record.rangeMinIndex2 = -1;
    return record;
}

// A smooth curve of n samples between about 15 and 25.
inline QVector<double> Wave(int n, double offset = 0)
{
    QVector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = 20.0 + offset + 5.0 * std::sin(i / 50.0);
    return values;
}

inline SettingsRecord Settings()
{
    SettingsRecord settings;
    PreferenceDefaults::SetDefaults(&settings);
    settings.plotLegendPosition = QRectF(0.8, 0.0, 1.2, 0.4);
    return settings;
}

// The curves whose drawn readings meet rect, as the plot is laid out now: each curve's line from
// reading to reading with its pen and each reading with its pen or its dot, where the axis
// rectangle shows them.
inline QStringList ReadingsIn(const QCustomPlot &plot, const QRect &rect)
{
    const QRectF shown = QRectF(rect) & QRectF(plot.axisRect()->rect());
    QStringList met;
    if (shown.isEmpty())
        return met;
    for (int i = 0; i < plot.graphCount(); ++i) {
        const QCPGraph *graph = plot.graph(i);
        const double pen = qMax(1.0, graph->pen().widthF());
        const double dot =
            qMax(pen, graph->scatterStyle().isNone() ? 0.0 : graph->scatterStyle().size()) / 2;
        QPainterPath line;
        QPainterPath dots;
        bool first = true;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            const QPointF at = graph->coordsToPixels(it->key, it->value);
            if (first)
                line.moveTo(at);
            else
                line.lineTo(at);
            dots.addEllipse(at, dot, dot);
            first = false;
        }
        QPainterPathStroker stroke;
        stroke.setWidth(pen);
        if (stroke.createStroke(line).intersects(shown) || dots.intersects(shown))
            met << graph->name();
    }
    return met;
}

// What the statistics marks show in rect, as the plot is laid out now: their texts and the points
// their arrows end on.
inline QStringList MarksShownIn(const QCustomPlot &plot, const QRect &rect)
{
    QStringList met;
    for (int i = 0; i < plot.itemCount(); ++i) {
        if (const auto *text = qobject_cast<const QCPItemText *>(plot.item(i))) {
            if (QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
                    .toAlignedRect()
                    .intersects(rect))
                met << text->text();
        } else if (const auto *arrow = qobject_cast<const QCPItemCurve *>(plot.item(i))) {
            if (QRectF(rect).contains(arrow->end->pixelPosition()))
                met << QString("point %1").arg(arrow->end->value());
        }
    }
    return met;
}

} // namespace PlotFixture
