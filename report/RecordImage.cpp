/*
 * RecordImage takes a record's .vxl image bytes and model code once, then reads header fields by
 * offset through ImageBytes and VxlFile, and texts in the encoding TextEncodingAt gives for the
 * model and offset. A record with no .vxl model leaves the bytes empty. The free functions answer
 * channel questions from the record's family and the image's layout byte, and DownloadTime gives
 * the stored download time as local time.
 */
#include "report/RecordImage.h"

#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"

namespace {

const VxlData *ModelData(const LoggerRecord &record)
{
    const VxlData *data = nullptr;
    // VisitVxlModel takes a non-const record, hence the const_cast; the lambda only reads the
    // model. Null when the visitor does not call back.
    VisitVxlModel(const_cast<LoggerRecord &>(record),
                  [&data](const auto &model) { data = &static_cast<const VxlData &>(model); });
    return data;
}

// The width Text reads identity strings with.
constexpr int kIdentityWidth = 17;

} // namespace

RecordImage::RecordImage(const LoggerRecord &record)
{
    if (const VxlData *data = ModelData(record))
        bytes = data->image;
    modelCode = record.modelCode;
}

quint8 RecordImage::U8(int offset) const
{
    return ImageBytes::U8(bytes, offset);
}

quint16 RecordImage::U16(int offset) const
{
    return ImageBytes::U16(bytes, offset);
}

QDateTime RecordImage::ClockTime(int offset) const
{
    return VxlFile::BcdTime(bytes, offset);
}

qint16 RecordImage::I16(int offset) const
{
    return ImageBytes::I16(bytes, offset);
}

quint32 RecordImage::U32(int offset) const
{
    return ImageBytes::U32(bytes, offset);
}

const LoggerFamily *RecordImage::Family() const
{
    return FamilyOf(modelCode);
}

QString RecordImage::Text(int offset) const
{
    return ImageBytes::Text(bytes, offset, kIdentityWidth, TextEncodingAt(modelCode, offset));
}

QString RecordImage::Description(int offset) const
{
    return ImageBytes::Text(bytes, offset, Vxl::descriptionWidth,
                            TextEncodingAt(modelCode, offset));
}

bool HasHumidity(const LoggerRecord &record)
{
    if (!FamilyHas(record.modelCode, &LoggerFamily::humidity))
        return false;
    // Humidity needs both the family's support and the layout bit in this image's layout byte.
    return RecordImage(record).U8(Vxl::layoutOffset) & Vxl::layoutHumidity;
}

bool HasSecondChannel(const LoggerRecord &record)
{
    return FamilyHas(record.modelCode, &LoggerFamily::secondSensor) || HasHumidity(record);
}

int HumidityBlock(int modelCode)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    // Zero for a model code of no family or a family without humidity.
    return family == nullptr || !family->humidity ? 0 : family->HumidityBlock();
}

QDateTime DownloadTime(const LoggerRecord &record)
{
    const VxlData *data = ModelData(record);
    if (data == nullptr || !data->downloadTime.isValid())
        return QDateTime();
    const QDateTime &stored = data->downloadTime;
    // A local time keeps the figures it was stored with: they are read as any local time is.
    if (stored.timeSpec() == Qt::LocalTime)
        return LoggerLocalTime(stored.date(), stored.time());
    return LocalTime::Of(stored);
}
