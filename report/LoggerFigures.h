#pragma once

#include "loggers/VxlFile.h"

#include <QString>

struct LoggerRecord;
class RecordImage;

// Figures of a logger that the Data tab and the data reports both show, each computed here once.

// "v.vvV - ppp%" of the stored battery word (hundredths of a volt). The Tak families count
// 2.60 V to 3.00 V as 0 to 100 %; the oTub counts up to 3.00 V, its voltage shown at most 3.00.
QString BatteryText(int modelCode, quint16 stored);

// The trip as the recording holds it.
struct TripFigures
{
    int records = 0;                // samples held: the header's count, at most the samples decoded
    int words = 0;                  // the sample words of those samples (the memory figure)
    qint64 seconds = 0;             // from the first to the last sample
    qint64 withinSpecification = 0; // samples neither above High nor below Low of the block
};

// wordsPerSample: sample words per record; block: the channel block whose High and Low counters
// are read.
TripFigures TripFiguresOf(const LoggerRecord &record, const RecordImage &image, int wordsPerSample,
                          int block = Vxl::temperatureBlock);

// "pp% words/capacity": the memory the trip's sample words take.
QString MemoryUsedText(const TripFigures &trip, const RecordImage &image);
