#pragma once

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

template <typename Model, typename Visitor>
bool VisitIfPresent(const std::shared_ptr<Model> &model, Visitor &visit)
{
    if (!model)
        return false;
    visit(*model);
    return true;
}

// The TakLcdMu model object of a record of that family (its LCD menu, its PDF's ranges); null for
// a record of any other family or without its object.
inline CTakLcdMu *TakLcdMuOf(const LoggerRecord &record)
{
    return record.modelCode == CTakLcdMu::modelCode ? record.takLcdMu.get() : nullptr;
}

// Calls visit with the model object of a TakLcd, TakLcdMu or TakMu record; false, with nothing
// called, for any other family.
template <typename Visitor> bool VisitTakModel(LoggerRecord &record, Visitor &&visit)
{
    switch (record.modelCode) {
    case CTakMu::modelCode:
        return VisitIfPresent(record.takMu, visit);
    case CTakLcd::modelCode:
        return VisitIfPresent(record.takLcd, visit);
    case CTakLcdMu::modelCode:
        return VisitIfPresent(record.takLcdMu, visit);
    default:
        return false;
    }
}

// Calls visit with the model object of a record of a .vxl family, chosen by its model code.
// False, with nothing called, for any other code or a record without its object.
template <typename Visitor> bool VisitVxlModel(LoggerRecord &record, Visitor &&visit)
{
    if (record.modelCode == CoTub::modelCode)
        return VisitIfPresent(record.oTub, visit);
    return VisitTakModel(record, visit);
}

// The configuration image of a record of a .vxl family; null for any other.
inline QByteArray *ModelImage(LoggerRecord &record)
{
    QByteArray *image = nullptr;
    VisitVxlModel(record, [&image](auto &model) { image = &model.image; });
    return image;
}

// The Tor family (code 32) has its own operations: use record.tor.

// Where a model object's family keeps its samples, texts and window in a .vxl file.
inline VxlLayout LayoutOf(const CTakLcdMu &model)
{
    return model.Layout();
}
template <typename Model> VxlLayout LayoutOf(const Model &)
{
    return Model::layout;
}

// The fields the configuration tab writes into an image of a .vxl family: the shared head's, those
// of each alarm channel block at its base, and the family's own.
template <std::size_t Own, std::size_t Blocks>
QVector<ImageField> TabFields(const ImageField (&own)[Own], const int (&alarmBlocks)[Blocks])
{
    QVector<ImageField> fields(std::begin(Vxl::tabFields), std::end(Vxl::tabFields));
    for (const int base : alarmBlocks)
        for (ImageField field : ChannelBlock::tabFields) {
            field.offset += base;
            fields.append(field);
        }
    fields.append(QVector<ImageField>(std::begin(own), std::end(own)));
    return fields;
}
inline QVector<ImageField> TabFieldsOf(const CTakLcd &)
{
    return TabFields(TakLcdImage::tabFields, TakLcdImage::alarmBlocks);
}
inline QVector<ImageField> TabFieldsOf(const CTakLcdMu &)
{
    return TabFields(TakLcdMuImage::tabFields, TakLcdMuImage::alarmBlocks);
}
inline QVector<ImageField> TabFieldsOf(const CTakMu &)
{
    return TabFields(TakMuImage::tabFields, TakMuImage::alarmBlocks);
}
inline QVector<ImageField> TabFieldsOf(const CoTub &)
{
    return TabFields(OTubImage::tabFields, OTubImage::alarmBlocks);
}

// The fields of a unit of a .vxl family that a firmware upgrade leaves as they are on the unit:
// the tab's and the unit's own (its calibration, an oTub's sensor identifier). The firmware
// version, the recording and the status bits the logger sets itself are not among them.
template <typename Model, std::size_t Own>
QVector<ImageField> UnitFields(const Model &model, const ImageField (&own)[Own])
{
    return TabFieldsOf(model) + QVector<ImageField>(std::begin(own), std::end(own));
}
inline QVector<ImageField> UnitFieldsOf(const CTakLcd &model)
{
    return UnitFields(model, TakLcdImage::unitFields);
}
inline QVector<ImageField> UnitFieldsOf(const CTakLcdMu &model)
{
    return UnitFields(model, TakLcdMuImage::unitFields);
}
inline QVector<ImageField> UnitFieldsOf(const CTakMu &model)
{
    return UnitFields(model, TakMuImage::unitFields);
}
inline QVector<ImageField> UnitFieldsOf(const CoTub &model)
{
    return UnitFields(model, OTubImage::unitFields);
}

// The fields of a unit of a .vxl family that reach its record from the server, or from the
// calibration tab, and that the configuration tab does not let a user type: its calibration and
// its certificate's dates.
template <typename Model> QVector<ImageField> CalibrationFieldsOf(const Model &model)
{
    QVector<ImageField> fields = UnitFieldsOf(model).mid(TabFieldsOf(model).size());
    const LoggerFamily &family = Model::Description();
    fields << ImageField{family.calDate, 3, nullptr} << ImageField{family.calDue, 3, nullptr};
    return fields;
}

// Whether two configuration images of one family hold the same content in every field of fields
// (the tab's, TabFieldsOf, or a unit's, UnitFieldsOf): the same bytes, apart from the status bits
// the logger sets itself as it records and the upgrade request, which is a mark of its own. False
// when either is too short for a field.
bool SameConfiguration(QByteArray image, QByteArray other, const QVector<ImageField> &fields);

// Decodes the record's samples again from its model object, as they are shown (whole or through
// the window its image is cut to), in the display unit now set; nothing for a record of no .vxl
// family.
void DecodeSamplesAgain(LoggerRecord &record);

// The configuration of the template at path into the record's image (its model's LoadTemplate) and
// the record filled again from the image; the record stays what it was, a connected logger, an
// opened file or a new record. False when the template could not be read whole.
bool LoadTemplateInto(LoggerRecord &record, const QString &path);

// The record's model object of a .vxl family replaced by a copy of its own: what is done to it
// afterwards reaches no other copy of the record, nor what is done to theirs.
void SeparateModel(LoggerRecord &record);
// Record takes the model object of a .vxl family that from holds, in place of its own.
void TakeModelOf(LoggerRecord &record, const LoggerRecord &from);

// Gives the record a new, empty model object of the family of modelCode and sets modelCode.
// False for a code that selects no family.
bool CreateModel(LoggerRecord &record, quint16 modelCode, AppState *owner);
