#include "pdf/CPdf.h"

#include "loggers/ModelDispatch.h"

bool CPdf::CreateDataReport(LoggerRecord *record, const TableColumns &columns, const QString &path)
{
    switch (record->modelCode) {
    case CTakLcd::modelCode:
        return CreatePdfTakLcd(record, columns.samples, path);
    case CoTub::modelCode:
        return CreatePdfoTub(record, columns.samples, columns.samples3, path);
    case CTakLcdMu::modelCode:
        return CreatePdfTakLcdMu(record, &columns, path);
    case CTakMu::modelCode:
        return CreatePdfTakMu(record, &columns, path);
    default:
        return false;
    }
}
