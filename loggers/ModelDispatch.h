#pragma once

#include "app/RecordNews.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CTor.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/CoTub.h"
#include "loggers/LoggerRecord.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <QVector>
#include <iterator>
#include <memory>

class AppState;

template <typename Model, typename Visitor> bool VisitIfPresent(Model *model, Visitor &visit)
{
    if (model == nullptr)
        return false;
    visit(*model);
    return true;
}

// Calls visit with the model object of a TakLcd, TakLcdMu or TakMu record; false, with nothing
// called, for any other family.
template <typename Visitor> bool VisitTakModel(LoggerRecord &record, Visitor &&visit)
{
    switch (record.modelCode) {
    case CTakMu::modelCode:
        return VisitIfPresent(record.ModelAs<CTakMu>(), visit);
    case CTakLcd::modelCode:
        return VisitIfPresent(record.ModelAs<CTakLcd>(), visit);
    case CTakLcdMu::modelCode:
        return VisitIfPresent(record.ModelAs<CTakLcdMu>(), visit);
    default:
        return false;
    }
}

// Calls visit with the model object of a record of a .vxl family, chosen by its model code.
// False, with nothing called, for any other code or a record without its object.
template <typename Visitor> bool VisitVxlModel(LoggerRecord &record, Visitor &&visit)
{
    if (record.modelCode == CoTub::modelCode)
        return VisitIfPresent(record.ModelAs<CoTub>(), visit);
    return VisitTakModel(record, visit);
}

// The configuration image of a record of a .vxl family; null for any other.
inline QByteArray *ModelImage(LoggerRecord &record)
{
    QByteArray *image = nullptr;
    VisitVxlModel(record, [&image](auto &model) { image = &model.image; });
    return image;
}

// Whether the record's image holds its family's mark of a calibration offered from the cloud;
// false for a record of a family that marks none or of no family.
bool CloudCalibrationOffered(LoggerRecord &record);

// The Tor family (code 32) has its own operations: use record.ModelAs<CTor>().

// Where a model object's family keeps its samples, texts and window in a .vxl file.
inline VxlLayout LayoutOf(const CTakLcdMu &model)
{
    return model.Layout();
}
template <typename Model> VxlLayout LayoutOf(const Model &)
{
    return Model::layout;
}

// Fields of an image: the shared head's, those of a channel block at each of its bases, and the
// family's own.
template <std::size_t Head, std::size_t Block, std::size_t Bases, std::size_t Own>
QVector<ImageField> FieldsAt(const ImageField (&head)[Head], const ImageField (&block)[Block],
                             const int (&bases)[Bases], const ImageField (&own)[Own])
{
    QVector<ImageField> fields(std::begin(head), std::end(head));
    for (const int base : bases)
        for (ImageField field : block) {
            field.offset += base;
            fields.append(field);
        }
    fields.append(QVector<ImageField>(std::begin(own), std::end(own)));
    return fields;
}

// The fields the configuration tab writes into an image of a .vxl family: the shared head's, those
// of each alarm channel block at its base, and the family's own.
inline QVector<ImageField> TabFieldsOf(const CTakLcd &)
{
    return FieldsAt(Vxl::tabFields, ChannelBlock::tabFields, TakLcdImage::alarmBlocks,
                    TakLcdImage::tabFields);
}
inline QVector<ImageField> TabFieldsOf(const CTakLcdMu &)
{
    return FieldsAt(Vxl::tabFields, ChannelBlock::tabFields, TakLcdMuImage::alarmBlocks,
                    TakLcdMuImage::tabFields);
}
inline QVector<ImageField> TabFieldsOf(const CTakMu &)
{
    return FieldsAt(Vxl::tabFields, ChannelBlock::tabFields, TakMuImage::alarmBlocks,
                    TakMuImage::tabFields);
}
inline QVector<ImageField> TabFieldsOf(const CoTub &)
{
    return FieldsAt(Vxl::tabFields, ChannelBlock::tabFields, OTubImage::alarmBlocks,
                    OTubImage::tabFields);
}

// The fields that tell a unit of a .vxl family from another of its serial whatever its
// configuration, and that a firmware upgrade leaves as they are on the unit: its calibration, an
// oTub's with its dates, and an oTub's sensor identifier (the image map's unitFields).
template <std::size_t Own> QVector<ImageField> UnitFields(const ImageField (&own)[Own])
{
    return QVector<ImageField>(std::begin(own), std::end(own));
}
inline QVector<ImageField> UnitFieldsOf(const CTakLcd &)
{
    return UnitFields(TakLcdImage::unitFields);
}
// A TakLcdMu's calibration table counts only on a unit whose device name ends with "EL".
QVector<ImageField> UnitFieldsOf(const CTakLcdMu &model);
inline QVector<ImageField> UnitFieldsOf(const CTakMu &)
{
    return UnitFields(TakMuImage::unitFields);
}
inline QVector<ImageField> UnitFieldsOf(const CoTub &)
{
    return UnitFields(OTubImage::unitFields);
}

// The fields of a unit of a Tak family that the unit writes itself, whatever the image written to
// it held: the shared head's, those of each alarm channel block at its base and the family's own
// (the image map's stateFields). No oTub is asked into an upgrade mode, the one place where these
// are told from what was written.
inline QVector<ImageField> StateFieldsOf(const CTakLcd &)
{
    return FieldsAt(Vxl::stateFields, ChannelBlock::stateFields, TakLcdImage::alarmBlocks,
                    TakLcdImage::stateFields);
}
inline QVector<ImageField> StateFieldsOf(const CTakLcdMu &)
{
    return FieldsAt(Vxl::stateFields, ChannelBlock::stateFields, TakLcdMuImage::alarmBlocks,
                    TakLcdMuImage::stateFields);
}
inline QVector<ImageField> StateFieldsOf(const CTakMu &)
{
    return FieldsAt(Vxl::stateFields, ChannelBlock::stateFields, TakMuImage::alarmBlocks,
                    TakMuImage::stateFields);
}

// The fields of a unit of a .vxl family that reach its record from the server, or from the
// calibration tab, and that the configuration tab does not let a user type: its calibration and
// its certificate's dates.
template <typename Model> QVector<ImageField> CalibrationFieldsOf(const Model &model)
{
    QVector<ImageField> fields = UnitFieldsOf(model);
    const LoggerFamily &family = Model::Description();
    fields << ImageField{family.calDate, 3, nullptr} << ImageField{family.calDue, 3, nullptr};
    return fields;
}

// Whether two configuration images hold the same bytes in every field of fields; false when either
// is too short for a field.
bool SameFields(const QByteArray &image, const QByteArray &other,
                const QVector<ImageField> &fields);
// Whether image holds what was written to its unit, written, in every byte of written but the
// fields the unit writes itself (state, StateFieldsOf) and the status bits it sets as it records
// (Vxl::statusStateBits). False when image is shorter than written.
bool HoldsWrittenImage(QByteArray image, QByteArray written, const QVector<ImageField> &state);

// The record made whole from its model object, the one way a record follows what was written
// into its model: what it copies of the image (its texts, password, ranges, alarms, counts,
// bookmarks and interval: the family's ToRecording), then
// its curves and statistics decoded again, from the whole recording or from its report window's
// start (the model's Statistics), in the display unit now set. The record stays what it was (a
// connected logger, an opened file or a new record, known by its serial and file, its channels
// drawn), and keeps the statistics of the range the graph shows where its readings came out the
// same. Nothing for a record of no .vxl family.
void MakeRecordWhole(LoggerRecord &record, bool wholeRecording);
// The same, decoded as it was last decoded (LoggerRecord::decodedWhole).
void MakeRecordWhole(LoggerRecord &record);
// The preferences that what MakeRecordWhole derives reads: the display unit of temperatures (the
// curves, the statistics and the texts made of them) and the activation energy of the mean kinetic
// temperature. Nothing else of the preferences reaches a record.
struct DerivingPreferences
{
    bool celsius = true;
    double mktActivationEnergy = 0.0;

    static DerivingPreferences Of(const SettingsRecord &settings);
    bool operator==(const DerivingPreferences &other) const;
    bool operator!=(const DerivingPreferences &other) const { return !(*this == other); }
};
// Every listed record made whole again (MakeRecordWhole) when the preferences it derives from
// differ from before; the caller tells the news of the preferences edited.
void FollowDerivingPreferences(AppState &state, const DerivingPreferences &before);
// Every writer of a record's model object ends here: the record made whole from it
// (MakeRecordWhole), then its news told once through state (RecordNews::Edited), so that no view
// shows a field another writer refreshes later. A writer that read the recording again makes the
// record whole as it reads it, and tells the news alone.
void RecordWritten(AppState &state, LoggerRecord &record,
                   RecordNews::Written what = RecordNews::Written::Configuration);
// The record known by the serial its image holds, as its family reads it (FileSerial): a record
// read from its image or given a template's identity. A listed record whose key changes so is
// renamed by the caller (ConfigTab::Rekeyed).
void TakeImageSerial(LoggerRecord &record);

// The configuration of the template at path into the record's image (its model's LoadTemplate) and
// the record made whole again (MakeRecordWhole), its serial the one the image holds now; the
// record stays what it was, a connected logger, an opened file or a new record. False when the
// template could not be read whole.
bool LoadTemplateInto(LoggerRecord &record, const QString &path);

// The record's model object of a .vxl family replaced by a copy of its own: what is done to it
// afterwards reaches no other copy of the record, nor what is done to theirs.
void SeparateModel(LoggerRecord &record);
// Record takes the model object that from holds, in place of its own.
void TakeModelOf(LoggerRecord &record, const LoggerRecord &from);

// Gives the record a new, empty model object of the family of modelCode and sets modelCode.
// False for a code that selects no family.
bool CreateModel(LoggerRecord &record, quint16 modelCode, AppState *owner);
