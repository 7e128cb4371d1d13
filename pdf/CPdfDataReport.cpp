#include "pdf/CPdf.h"

#include "loggers/ModelDispatch.h"

bool CPdf::HasDataReport(int modelCode)
{
    return modelCode == CTakLcd::modelCode || modelCode == CoTub::modelCode;
}

bool CPdf::CreateDataReport(LoggerRecord *record, const TableColumns &columns, const QString &path)
{
    switch (record->modelCode) {
    case CTakLcd::modelCode:
        return CreatePdfTakLcd(record, columns.samples, path);
    case CoTub::modelCode:
        return CreatePdfoTub(record, columns.samples, columns.samples3, path);
    default:
        return false;
    }
}
