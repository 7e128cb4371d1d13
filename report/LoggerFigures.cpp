#include "report/LoggerFigures.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "report/RecordImage.h"

QString BatteryText(int modelCode, quint16 stored)
{
    int volts = stored;
    int percent = 0;
    if (modelCode == CoTub::modelCode) {
        volts = qMin(volts, 300);
        percent = volts * 100 / 300;
    } else {
        percent = qBound(0, (volts - 260) * 100 / 40, 100);
    }
    return QString::asprintf("%d.%02dV - %3d%%", volts / 100, volts % 100, percent);
}

TripFigures TripFiguresOf(const LoggerRecord &record, const RecordImage &image, int wordsPerSample,
                          int block)
{
    const int perSample = qMax(1, wordsPerSample);
    const int counted = image.U16(Vxl::countOffset);
    TripFigures trip;
    trip.records = qMin(counted / perSample, int(record.channelValues.value(0).size()));
    trip.words = qMin(counted, trip.records * perSample);
    if (trip.records == 0)
        return trip;
    const qint64 interval = image.U32(Vxl::intervalOffset);
    const int counters = block + ChannelBlock::levelCounters;
    trip.seconds = (trip.records - 1) * interval;
    trip.withinSpecification =
        qMax<qint64>(0, trip.records - image.U16(counters + 2) - image.U16(counters + 4) - 1);
    return trip;
}

QString MemoryUsedText(const TripFigures &trip, const RecordImage &image)
{
    const int capacity = image.U16(Vxl::capacityOffset);
    return QString::asprintf("%d%% %d/%d", capacity == 0 ? 0 : trip.words * 100 / capacity,
                             trip.words, capacity);
}
