#pragma once

#include "configtab/ShownValues.h"
#include "loggers/ModelDispatch.h"

#include <type_traits>

class Ui_ConfigForm;

// The configuration form's adapter of a .vxl family: the form filled from the image of the
// family's model object and read back into it, a field only when its widget changed since the
// form was filled.
template <typename Model> class FamilyConfigUi
{
public:
    FamilyConfigUi(Model &model, ConfigPage::ShownValues &shownValues)
        : model(model), shownValues(shownValues)
    {
    }

    // The form filled from the image, its values taken as shown. What the family shows beyond
    // the tab (the graph's note, the report window, the calibration acts and lists) is read from
    // the record by the part that shows it.
    void ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record);
    // The form's changed fields into the image.
    void UiToConfig(Ui_ConfigForm *ui);

private:
    Model &model;
    ConfigPage::ShownValues &shownValues;
};

// The families that have an adapter, each defined in configtab/<model class>ConfigUi.cpp.
template <> void FamilyConfigUi<CTakLcd>::ConfigToUi(Ui_ConfigForm *, LoggerRecord *);
template <> void FamilyConfigUi<CTakLcd>::UiToConfig(Ui_ConfigForm *);
template <> void FamilyConfigUi<CTakLcdMu>::ConfigToUi(Ui_ConfigForm *, LoggerRecord *);
template <> void FamilyConfigUi<CTakLcdMu>::UiToConfig(Ui_ConfigForm *);
template <> void FamilyConfigUi<CTakMu>::ConfigToUi(Ui_ConfigForm *, LoggerRecord *);
template <> void FamilyConfigUi<CTakMu>::UiToConfig(Ui_ConfigForm *);
template <> void FamilyConfigUi<CoTub>::ConfigToUi(Ui_ConfigForm *, LoggerRecord *);
template <> void FamilyConfigUi<CoTub>::UiToConfig(Ui_ConfigForm *);

// Calls use with the form adapter of record's .vxl family, bound to its model object and to the
// values the form showed of record (shown when they are record's, else none), and the model
// object. False, with nothing called, for a record of any other family or without its object.
template <typename Use>
bool VisitConfigUi(LoggerRecord &record, ConfigPage::ShownValues &shown, Use &&use)
{
    ConfigPage::ShownValues unshown(RecordKey::Of(record));
    ConfigPage::ShownValues &values = shown.Names(record) ? shown : unshown;
    return VisitVxlModel(record, [&](auto &model) {
        FamilyConfigUi<std::decay_t<decltype(model)>> adapter(model, values);
        use(adapter, model);
    });
}
