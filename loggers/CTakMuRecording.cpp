/*
 * Turns the raw sample words into the record's curves and statistics. That covers the temperature
 * and humidity values, their times and the MKT written back into the image. When a file read asked
 * for it, both channels are then reassessed.
 */
#include "loggers/CTakMu.h"

#include "app/AppState.h"
#include "loggers/CMkt.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/SampleStatistics.h"

namespace Field = TakMuImage;

void CTakMu::Statistics(LoggerRecord *record, bool wholeFile)
{
    const quint8 layoutBits = ImageBytes::U8(image, Vxl::layoutOffset);
    const bool rawCounts = ImageBytes::U8(image, Vxl::temperatureBlock + ChannelBlock::reached) &
                           ChannelBlock::rawCounts;
    const bool celsius = owner->settings.modeCelsius;
    const bool oneWord = layoutBits & Vxl::layoutTemperature;
    // Two words per sample only when the temperature bit is clear; with both bits set each sample
    // is one word.
    const bool twoWords = !oneWord && (layoutBits & Vxl::layoutHumidity);
    const int bytesPerSample = twoWords ? 4 : 2;

    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    const double t0 = start.isValid() ? quint32(start.toSecsSinceEpoch()) : 0;
    const quint32 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    CMkt mkt(owner->settings.mktActivationEvergy);

    const bool window = !wholeFile && VxlFile::WindowOn(image, layout);
    const int first = window ? ImageBytes::U16(image, Field::reassessFirst) : 0;
    // With the window on, reading starts at its first sample: first 10 at 4 bytes per sample
    // starts 40 bytes past sampleStart.
    const int offset = sampleStart + first * bytesPerSample;
    // Limited to the whole samples the raw file holds; with neither layout bit set nothing is
    // read.
    const int samples = (oneWord || twoWords)
                            ? qMin(ImageBytes::U16(image, Vxl::countOffset) / (bytesPerSample / 2),
                                   VxlFile::UnitsPresent(rawFile, offset, bytesPerSample))
                            : 0;

    QList<double> times;
    CurveStatistics temperature, humidity;
    for (int i = 0; i < samples; ++i) {
        const int at = offset + i * bytesPerSample;
        const quint16 word = ImageBytes::U16BigEndian(rawFile, at);
        const qint16 value = qint16(rawCounts ? word : DecodeTak14(word));
        // Decoded values are hundredths, so a decoded 2150 becomes 21.50; raw counts stay as they
        // are.
        const double t = rawCounts ? value : value / 100.0;
        mkt.Add(t);
        temperature.Add(t, ShownTemperature(t, celsius));
        // Times step by the interval from the start, in 32-bit unsigned seconds.
        times.append(t0 + quint32(interval * quint32(i)));
        if (twoWords) {
            const quint16 humidityWord = ImageBytes::U16BigEndian(rawFile, at + 2);
            const double h = rawCounts ? humidityWord : humidityWord / 100.0;
            humidity.Add(h, h);
        }
    }

    StoreChannel1(*record, temperature);
    StoreChannel2(*record, humidity);
    // With no samples the MKT is stored as 0.
    const qint16 mktHundredths = samples > 0 ? MktHundredths(mkt.Result()) : 0;
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::mkt, quint16(mktHundredths));
    QList<QList<double>> channels = {temperature.values};
    // Added whenever the humidity bit is set; the curve is empty when the temperature bit made
    // samples one word.
    if (layoutBits & Vxl::layoutHumidity)
        channels.append(humidity.values);
    StoreCurves(*record, times, channels, interval);

    if (reassessPending) {
        // Cleared before Reassess runs, so one file read brings at most one reassessment.
        reassessPending = 0;
        Reassess(record);
    }
}

void CTakMu::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
    ReassessHumidity(record);
}

void CTakMu::ReassessTemperature(LoggerRecord *record)
{
    ReassessCurve(image, Vxl::temperatureBlock, *record, 0, {!owner->settings.modeCelsius, true});
}

void CTakMu::ReassessHumidity(LoggerRecord *record)
{
    ReassessCurve(image, Field::humidityBlock, *record, 1, {false, true});
}
