/*
 * Reads and writes the calibration fields of configuration images, chosen by model code. Write
 * checks that the record fits. It then sends the oTub to WriteOTub, and the three Tak families to
 * WriteTak after clearing their no-calibration-entry bit. The Tak path stores the point count as
 * three bits split between the enable and reached bytes. It also stores the coefficients in
 * reverse order, and for some families humidity coefficients and a reference table. The oTub path
 * stores its own dates, point count and four seven-float tables, and ReadOTub reads them back with
 * rounding.
 */
#include "loggers/CalibrationImage.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ImageDefaults.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <cmath>

namespace {

// The temperature calibration of the Tak families: the first channel block's enable and reached
// bytes and seven coefficients.
constexpr int kTakFlags = Vxl::temperatureBlock + ChannelBlock::enable;
// Same offset as kOTubActive: the reached byte of the first temperature block.
constexpr int kTakActive = Vxl::temperatureBlock + ChannelBlock::reached;
constexpr int kTakCoefficients = takCalibrationOffset;
constexpr int kOTubActive = Vxl::temperatureBlock + ChannelBlock::reached;

double Rounded(float value, double scale)
{
    // Rounds half up to 1/scale. For example, 21.456 with scale 100 gives floor(2145.6 + 0.5) /
    // 100 = 21.46, up to the float's own precision.
    return std::floor(double(value) * scale + 0.5) / scale;
}

QDate ReadDate(const QByteArray &image, int offset)
{
    // Bytes hold day, month and year minus 2000. WriteDate keeps only the low eight bits of that
    // year, so only years 2000 to 2255 come back unchanged.
    return QDate(2000 + ImageBytes::U8(image, offset + 2), ImageBytes::U8(image, offset + 1),
                 ImageBytes::U8(image, offset));
}

void WriteDate(QByteArray &image, int offset, const QDate &date)
{
    ImageBytes::SetU8(image, offset, quint8(date.day()));
    ImageBytes::SetU8(image, offset + 1, quint8(date.month()));
    ImageBytes::SetU8(image, offset + 2, quint8(date.year() - 2000));
}

// The humidity block's reached byte (ChannelBlock::calibrationPresent) and the two humidity
// coefficients C0, C1 (f32 each); reached -1 for a family without them.
struct HumidityCalibration
{
    int reached;
    int coefficients;
};

HumidityCalibration HumidityCalibrationOf(quint16 modelCode)
{
    if (modelCode == TakMuImage::modelCode)
        return {TakMuImage::humidityBlock + ChannelBlock::reached, TakMuImage::humidityCalibration};
    if (modelCode == TakLcdMuImage::modelCode)
        return {TakLcdMuImage::humidityBlock + ChannelBlock::reached,
                TakLcdMuImage::humidityCalibration};
    // WriteTak tests reached >= 0 to skip humidity for the other families.
    return {-1, -1};
}

void WriteTakCoefficients(QByteArray &image, const CalibrationRecord &cal)
{
    const int n = cal.calNbPoint;
    using namespace ChannelBlock;
    // calibrationPresent is set only for three or more points.
    ImageBytes::SetBits(image, kTakActive, calibrationPresent, n >= 3);
    // The point-code bits are cleared before being set, so a previous count's bits never remain.
    ImageBytes::SetBits(image, kTakFlags, calibrationPointHigh | noCalibrationEntry, false);
    ImageBytes::SetBits(image, kTakActive, calibrationPointBits, false);
    if (n >= 3) {
        // The point count minus 3 is spread over three bits. For example, 7 points give code 4,
        // which sets only calibrationPointHigh. 5 points give code 2, which sets only
        // calibrationPointMiddle. One or two points leave all three bits clear, but their
        // coefficients are still written.
        const int code = n - 3;
        ImageBytes::SetBits(image, kTakFlags, calibrationPointHigh, code & 4);
        ImageBytes::SetBits(image, kTakActive, calibrationPointMiddle, code & 2);
        ImageBytes::SetBits(image, kTakActive, calibrationPointLow, code & 1);
    }
    // All seven slots are zeroed first, so a shorter calibration leaves no earlier coefficients
    // behind.
    ImageBytes::Fill(image, kTakCoefficients, 4 * CalibrationImage::kMaxPoints, 0);
    for (int k = 0; k < n; ++k)
        ImageBytes::SetF32(image, kTakCoefficients + 4 * k, float(cal.calCoeff[n - 1 - k]));
}

void WriteCalibrationTable(QByteArray &image, const CalibrationRecord &cal)
{
    // Entries beyond TableSize are dropped.
    const int count = qMin(cal.calTableNbPoint, int(CalibrationRecord::TableSize));
    using namespace TakLcdMuImage;
    ImageBytes::SetU16(image, calTableCount, quint16(count));
    for (int k = 0; k < count; ++k) {
        // References are stored as signed hundredths, truncated toward zero. For example, 21.5
        // becomes 2150. Logger values are stored as whole numbers.
        ImageBytes::SetU16(image, calTableReferences + 2 * k,
                           quint16(qint16(cal.calTableRef[k] * 100)));
        ImageBytes::SetU16(image, calTableLoggerValues + 2 * k,
                           quint16(qint16(cal.calTableLogg[k])));
    }
}

} // namespace

namespace CalibrationImage {

bool Holds(const CalibrationRecord &cal)
{
    // Negative counts and counts above seven are refused.
    return cal.calNbPoint >= 0 && cal.calNbPoint <= kMaxPoints;
}

bool Write(QByteArray &image, quint16 modelCode, const CalibrationRecord &cal)
{
    if (!Holds(cal))
        return false;
    // The oTub path does not touch the Tak no-calibration-entry bit.
    if (modelCode == OTubImage::modelCode) {
        WriteOTub(image, cal);
        return true;
    }
    if (modelCode != TakMuImage::modelCode && modelCode != TakLcdImage::modelCode &&
        modelCode != TakLcdMuImage::modelCode)
        return false;
    ImageBytes::SetU8(image, kTakFlags,
                      ImageBytes::U8(image, kTakFlags) & ~ChannelBlock::noCalibrationEntry);
    WriteTak(image, modelCode, cal);
    return true;
}

QString OTubSensorId(const QByteArray &image)
{
    // The word at sensorId is printed first, then the one four bytes on. Each is eight zero-padded
    // uppercase hexadecimal digits.
    return QString::asprintf("%08X%08X", ImageBytes::U32(image, OTubImage::sensorId),
                             ImageBytes::U32(image, OTubImage::sensorId + 4));
}

void ReadOTub(const QByteArray &image, CalibrationRecord &cal)
{
    cal.calDate = ReadDate(image, OTubImage::calDate);
    cal.calDue = ReadDate(image, OTubImage::calDue);
    cal.calNbPoint = ImageBytes::U8(image, OTubImage::calPoints);
    // All seven slots are read, whatever calNbPoint holds.
    for (int i = 0; i < kMaxPoints; ++i) {
        cal.calCoeff[i] = ImageBytes::F32(image, OTubImage::calCoefficients + 4 * i);
        cal.calRef[i] = Rounded(ImageBytes::F32(image, OTubImage::calReferences + 4 * i), 100);
        cal.calLogg[i] = Rounded(ImageBytes::F32(image, OTubImage::calLoggerValues + 4 * i), 100);
        cal.calNewErr[i] = Rounded(ImageBytes::F32(image, OTubImage::calErrors + 4 * i), 1000);
    }
}

void WriteOTub(QByteArray &image, const CalibrationRecord &cal)
{
    WriteDates(image, OTubImage::modelCode, cal.calDate, cal.calDue);
    ImageBytes::SetU8(image, OTubImage::calPoints, quint8(cal.calNbPoint));
    // With zero points the calibrationPresent bit is left as it was. CoTub::ClearCalibration is
    // the step that clears it.
    if (cal.calNbPoint != 0)
        ImageBytes::SetBits(image, kOTubActive, ChannelBlock::calibrationPresent, true);
    // All seven slots of each table are written from the record, including slots past calNbPoint.
    for (int i = 0; i < kMaxPoints; ++i) {
        ImageBytes::SetF32(image, OTubImage::calCoefficients + 4 * i, float(cal.calCoeff[i]));
        ImageBytes::SetF32(image, OTubImage::calReferences + 4 * i, float(cal.calRef[i]));
        ImageBytes::SetF32(image, OTubImage::calLoggerValues + 4 * i, float(cal.calLogg[i]));
        ImageBytes::SetF32(image, OTubImage::calErrors + 4 * i, float(cal.calNewErr[i]));
    }
}

bool WriteDates(QByteArray &image, quint16 modelCode, const QDate &calDate, const QDate &calDue)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    // An unknown model code returns before any byte is written.
    if (family == nullptr)
        return false;
    WriteDate(image, family->calDate, calDate);
    WriteDate(image, family->calDue, calDue);
    return true;
}

void WriteTak(QByteArray &image, quint16 modelCode, const CalibrationRecord &cal)
{
    // With no temperature points, neither the coefficients nor the humidity fields are touched.
    // The TakLcdMu table below may still be written.
    if (cal.calNbPoint != 0) {
        WriteTakCoefficients(image, cal);
        const HumidityCalibration humidity = HumidityCalibrationOf(modelCode);
        if (humidity.reached >= 0) {
            // Without humidity points, both humidity coefficients are written as zero and the bit
            // is cleared.
            const bool active = cal.calNbPointHum != 0;
            ImageBytes::SetBits(image, humidity.reached, ChannelBlock::calibrationPresent, active);
            ImageBytes::SetF32(image, humidity.coefficients,
                               active ? float(cal.calCoeffHumC0) : 0.0f);
            ImageBytes::SetF32(image, humidity.coefficients + 4,
                               active ? float(cal.calCoeffHumC1) : 0.0f);
        }
    }
    // A record with no table entries leaves the image's existing table as it is.
    if (modelCode == TakLcdMuImage::modelCode && cal.calTableNbPoint != 0)
        WriteCalibrationTable(image, cal);
}

} // namespace CalibrationImage
