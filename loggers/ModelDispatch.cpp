#include "loggers/ModelDispatch.h"

bool CreateModel(LoggerRecord &record, quint16 modelCode, CMainApp *owner)
{
    switch (modelCode) {
    case CTakLcd::modelCode:
        record.takLcd = std::make_shared<CTakLcd>(owner);
        break;
    default:
        return false;
    }
    record.modelCode = modelCode;
    return true;
}
