/*
 * Creates, copies and shares the model objects behind logger records, and keeps each record in
 * step with its model. MakeRecordWhole is the hub: LoadTemplateInto, FollowDerivingPreferences and
 * RecordWritten all end in it. It rederives fields through the family's ToRecording and
 * Statistics, restores the record's identity fields, and puts back the graph's range statistics
 * when the readings did not change. The image helpers compare configuration images field by field
 * (SameFields) or byte by byte, with the unit's own state masked out (HoldsWrittenImage).
 */
#include "loggers/ModelDispatch.h"

#include "app/AppState.h"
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
    // modelCode is set only after a model was made, so an unknown code leaves both the record's
    // model and its code untouched.
    record.modelCode = modelCode;
    return true;
}

namespace {

// Copy-constructs a fresh model from the one the record points at, so other records sharing the
// old pointer keep theirs; false when the record's model is not a Model.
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
    // The || chain stops at the first type that matched; a record whose model matches none of
    // these is left as it was.
    Separate<CTakMu>(record) || Separate<CTakLcd>(record) || Separate<CTakLcdMu>(record) ||
        Separate<CoTub>(record);
}

void TakeModelOf(LoggerRecord &record, const LoggerRecord &from)
{
    // Shares the pointer, so both records see the same model object until one of them is
    // separated.
    record.model = from.model;
}

bool LoadTemplateInto(LoggerRecord &record, const QString &path)
{
    bool loaded = false;
    // loaded stays false when the record has no .vxl model; the record is still made whole either
    // way.
    VisitVxlModel(record, [&](auto &model) { loaded = model.LoadTemplate(path); });
    MakeRecordWhole(record);
    // Must follow MakeRecordWhole, which restores the serial held before; taken earlier, the
    // template's serial would be overwritten.
    TakeImageSerial(record);
    return loaded;
}

namespace {

// The statistics of the range shown, which the graph takes for its visible range.
struct RangeStatistics
{
    double values[6];
    qint32 indexes[6];

    // Snapshots the six values and six indexes in the order PutInto writes them back; the two
    // lists must keep matching orders.
    explicit RangeStatistics(const LoggerRecord &record)
        : values{record.rangeMax1, record.rangeAvg1, record.rangeMin1,
                 record.rangeMax2, record.rangeAvg2, record.rangeMin2},
          indexes{record.rangeMaxIndex1, record.rangeMinIndex1, record.rangeExtraIndex1,
                  record.rangeMaxIndex2, record.rangeMinIndex2, record.rangeExtraIndex2}
    {
    }
    void PutInto(LoggerRecord &record) const
    {
        double *const shown[] = {&record.rangeMax1, &record.rangeAvg1, &record.rangeMin1,
                                 &record.rangeMax2, &record.rangeAvg2, &record.rangeMin2};
        qint32 *const shownIndexes[] = {&record.rangeMaxIndex1,   &record.rangeMinIndex1,
                                        &record.rangeExtraIndex1, &record.rangeMaxIndex2,
                                        &record.rangeMinIndex2,   &record.rangeExtraIndex2};
        for (int i = 0; i < 6; ++i) {
            *shown[i] = values[i];
            *shownIndexes[i] = indexes[i];
        }
    }
};

} // namespace

void MakeRecordWhole(LoggerRecord &record, bool wholeRecording)
{
    // A full copy, because ToRecording and Statistics overwrite fields that must survive.
    const LoggerRecord before = record;
    const bool made = VisitVxlModel(record, [&](auto &model) {
        model.ToRecording(&record);
        model.Statistics(&record, wholeRecording);
    });
    // Without a .vxl model the record, including decodedWhole, is left untouched.
    if (!made)
        return;
    record.decodedWhole = wholeRecording;
    // These fields are restored from before whatever ToRecording wrote, so the record keeps its
    // identity and origin.
    record.serial = before.serial;
    record.dataValid = before.dataValid;
    record.fromFile = before.fromFile;
    record.removeFlag = before.removeFlag;
    // Statistics recomputes the range statistics; when the time and channel values are exactly the
    // ones from before, the graph's previous range statistics are put back. Changed readings keep
    // the new ones.
    if (record.timeValues == before.timeValues && record.channelValues == before.channelValues)
        RangeStatistics(before).PutInto(record);
}

void MakeRecordWhole(LoggerRecord &record)
{
    MakeRecordWhole(record, record.decodedWhole);
}

DerivingPreferences DerivingPreferences::Of(const SettingsRecord &settings)
{
    return {settings.modeCelsius, settings.mktActivationEvergy};
}

bool DerivingPreferences::operator==(const DerivingPreferences &other) const
{
    // Exact comparison: any change of the activation energy, however small, counts as a change and
    // triggers re-decoding.
    return celsius == other.celsius && mktActivationEnergy == other.mktActivationEnergy;
}

void FollowDerivingPreferences(AppState &state, const DerivingPreferences &before)
{
    // Unchanged preferences skip decoding every listed record again.
    if (DerivingPreferences::Of(state.settings) == before)
        return;
    for (LoggerRecord &each : state.loggers)
        MakeRecordWhole(each);
}

void RecordWritten(AppState &state, LoggerRecord &record, RecordNews::Written what)
{
    // The record is made whole before the news is told, so views reacting to the news read the
    // refreshed fields.
    MakeRecordWhole(record);
    state.news.TellEdited(RecordKey::Of(record), what);
}

void TakeImageSerial(LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    const QByteArray *image = ModelImage(record);
    // The serial is left as it was when the code has no family or the record has no .vxl image.
    if (family != nullptr && image != nullptr)
        record.serial = family->FileSerial(*image);
}

QVector<ImageField> UnitFieldsOf(const CTakLcdMu &model)
{
    QVector<ImageField> fields = UnitFields(TakLcdMuImage::unitFields);
    // The EL calibration fields are added only when the image says the table is kept.
    if (CTakLcdMu::KeepsCalibrationTable(model.image))
        fields << UnitFields(TakLcdMuImage::elUnitFields);
    return fields;
}

bool SameFields(const QByteArray &image, const QByteArray &other, const QVector<ImageField> &fields)
{
    for (const ImageField &field : fields) {
        // A field running past the shorter image counts as a difference: with images of 796 bytes,
        // a field at 790 of size 8 ends at 798 and yields false.
        if (field.offset + field.size > qMin(image.size(), other.size()) ||
            image.mid(field.offset, field.size) != other.mid(field.offset, field.size))
            return false;
    }
    return true;
}

bool HoldsWrittenImage(QByteArray image, QByteArray written, const QVector<ImageField> &state)
{
    // image must cover written, and written must reach the status byte, or the status masking
    // below would read outside it.
    if (image.size() < written.size() || written.size() <= Vxl::statusFlagsOffset)
        return false;
    image.truncate(written.size());
    // State fields are copied from written into image so they compare equal; a field running past
    // written's end is not copied and must match as it stands.
    for (const ImageField &field : state) {
        if (field.offset + field.size <= written.size())
            image.replace(field.offset, field.size, written.mid(field.offset, field.size));
    }
    // The recording status bits are cleared in both; the parameters are by-value copies, so the
    // caller's arrays keep theirs.
    for (QByteArray *bytes : {&image, &written})
        ImageBytes::SetU8(*bytes, Vxl::statusFlagsOffset,
                          ImageBytes::U8(*bytes, Vxl::statusFlagsOffset) & ~Vxl::statusStateBits);
    return image == written;
}

bool CloudCalibrationOffered(LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    const QByteArray *image = ModelImage(record);
    // A negative offset marks a family that stores no cloud calibration mark.
    if (family == nullptr || family->cloudCalibration.offset < 0 || image == nullptr)
        return false;
    const ImageMark &mark = family->cloudCalibration;
    return ImageBytes::U16(*image, mark.offset) == mark.value;
}
