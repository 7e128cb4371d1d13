/*
 * Builds a logger's data-report PDF by dispatching on its model type. VisitVxlModel hands the
 * lambda the concrete model, and overload resolution picks the matching WriteDataReport. That
 * overload passes the record, the needed sample lists and the path to the model's CPdf creator.
 */
#include "pdf/CPdf.h"

#include "loggers/ModelDispatch.h"

namespace {

// The data report of each .vxl family, from the report table's lists of its logger.
bool WriteDataReport(CPdf &pdf, const CTakLcd &, LoggerRecord *record, const TableColumns &columns,
                     const QString &path)
{
    return pdf.CreatePdfTakLcd(record, columns.samples, path);
}

bool WriteDataReport(CPdf &pdf, const CoTub &, LoggerRecord *record, const TableColumns &columns,
                     const QString &path)
{
    // This model's report takes two sample lists, samples and samples3.
    return pdf.CreatePdfoTub(record, columns.samples, columns.samples3, path);
}

bool WriteDataReport(CPdf &pdf, const CTakLcdMu &, LoggerRecord *record,
                     const TableColumns &columns, const QString &path)
{
    // Both Mu models take all the table columns, passed by pointer.
    return pdf.CreatePdfTakLcdMu(record, &columns, path);
}

bool WriteDataReport(CPdf &pdf, const CTakMu &, LoggerRecord *record, const TableColumns &columns,
                     const QString &path)
{
    return pdf.CreatePdfTakMu(record, &columns, path);
}

} // namespace

bool CPdf::CreateDataReport(LoggerRecord *record, const TableColumns &columns, const QString &path)
{
    // Stays false if the visitor never calls the lambda.
    bool written = false;
    VisitVxlModel(*record, [&](const auto &model) {
        written = WriteDataReport(*this, model, record, columns, path);
    });
    return written;
}
