#include "loggers/ModelDispatch.h"

#include "loggers/Families.h"
#include "loggers/ImageBytes.h"

bool CreateModel(LoggerRecord &record, quint16 modelCode, AppState *owner)
{
    switch (modelCode) {
    case CTakMu::modelCode:
        record.model = std::make_shared<CTakMu>(owner);
        break;
    case CTakLcd::modelCode:
        record.model = std::make_shared<CTakLcd>(owner);
        break;
    case CTakLcdMu::modelCode:
        record.model = std::make_shared<CTakLcdMu>(owner);
        break;
    case CTor::modelCode:
        record.model = std::make_shared<CTor>(owner);
        break;
    case CoTub::modelCode:
        record.model = std::make_shared<CoTub>(owner);
        break;
    default:
        return false;
    }
    record.modelCode = modelCode;
    return true;
}

namespace {

template <typename Model> bool Separate(LoggerRecord &record)
{
    const Model *model = record.ModelAs<Model>();
    if (model == nullptr)
        return false;
    record.model = std::make_shared<Model>(*model);
    return true;
}

} // namespace

void SeparateModel(LoggerRecord &record)
{
    Separate<CTakMu>(record) || Separate<CTakLcd>(record) || Separate<CTakLcdMu>(record) ||
        Separate<CoTub>(record);
}

void TakeModelOf(LoggerRecord &record, const LoggerRecord &from)
{
    record.model = from.model;
}

bool LoadTemplateInto(LoggerRecord &record, const QString &path)
{
    const quint8 connected = record.dataValid;
    const quint8 fromFile = record.fromFile;
    bool loaded = false;
    VisitVxlModel(record, [&](auto &model) {
        loaded = model.LoadTemplate(path);
        model.ToRecording(&record);
        record.modelCode = ImageBytes::U8(model.image, Vxl::modelCodeOffset);
    });
    record.dataValid = connected;
    record.fromFile = fromFile;
    return loaded;
}

void DecodeSamplesAgain(LoggerRecord &record)
{
    VisitVxlModel(record, [&record](auto &model) {
        // An image cut to its window counts fewer samples than the whole recording.
        const bool cut = VxlFile::WindowOn(model.image, LayoutOf(model)) &&
                         ImageBytes::U16(model.image, Vxl::countOffset) < model.savedCount;
        model.Statistics(&record, !cut);
    });
}

QVector<ImageField> UnitFieldsOf(const CTakLcdMu &model)
{
    QVector<ImageField> fields = UnitFields(TakLcdMuImage::unitFields);
    if (CTakLcdMu::KeepsCalibrationTable(model.image))
        fields << UnitFields(TakLcdMuImage::elUnitFields);
    return fields;
}

bool SameFields(const QByteArray &image, const QByteArray &other, const QVector<ImageField> &fields)
{
    for (const ImageField &field : fields) {
        if (field.offset + field.size > qMin(image.size(), other.size()) ||
            image.mid(field.offset, field.size) != other.mid(field.offset, field.size))
            return false;
    }
    return true;
}

bool HoldsWrittenImage(QByteArray image, QByteArray written, const QVector<ImageField> &state)
{
    if (image.size() < written.size() || written.size() <= Vxl::statusFlagsOffset)
        return false;
    image.truncate(written.size());
    for (const ImageField &field : state) {
        if (field.offset + field.size <= written.size())
            image.replace(field.offset, field.size, written.mid(field.offset, field.size));
    }
    for (QByteArray *bytes : {&image, &written})
        ImageBytes::SetU8(*bytes, Vxl::statusFlagsOffset,
                          ImageBytes::U8(*bytes, Vxl::statusFlagsOffset) & ~Vxl::statusStateBits);
    return image == written;
}

bool CloudCalibrationOffered(LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    const QByteArray *image = ModelImage(record);
    if (family == nullptr || family->cloudCalibration.offset < 0 || image == nullptr)
        return false;
    const ImageMark &mark = family->cloudCalibration;
    return ImageBytes::U16(*image, mark.offset) == mark.value;
}

void ReadDescription(LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    const QByteArray *image = ModelImage(record);
    if (family == nullptr || image == nullptr)
        return;
    const TextField &field = family->description;
    record.description = ImageBytes::Text(*image, field.offset, field.width, field.encoding);
}
