#pragma once

#include "app/PreferenceDefaults.h"
#include "app/SettingsRecord.h"
#include "loggers/LoggerRecord.h"

#include <QDateTime>
#include <QRectF>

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

} // namespace PlotFixture
