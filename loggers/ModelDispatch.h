#pragma once

#include "loggers/CTakLcd.h"
#include "loggers/LoggerRecord.h"

#include <memory>

class CMainApp;

// Calls visit with the model object of a record of a .vxl family, chosen by its model code.
// False, with nothing called, for any other code or a record without its object.
template <typename Visitor> bool VisitVxlModel(LoggerRecord &record, Visitor &&visit)
{
    switch (record.modelCode) {
    case CTakLcd::modelCode:
        if (!record.takLcd)
            return false;
        visit(*record.takLcd);
        return true;
    default:
        return false;
    }
}

// Gives the record a new, empty model object of the family of modelCode and sets modelCode.
// False for a code that selects no family.
bool CreateModel(LoggerRecord &record, quint16 modelCode, CMainApp *owner);
