/*
 * Reads this family's volume with its fixed layout, finds when the logger's PDF was made, and
 * fills the PDF template from the image.
 */
#include "loggers/CTakMu.h"

#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"

namespace Field = TakMuImage;

bool CTakMu::ReadRaw(const QString &path)
{
    if (!ReadVolumeFile([](const QByteArray &) { return layout; }, path))
        return false;
    // ConfigStateAtRead returns this value.
    pdfKindCopy = ImageBytes::U8(image, Field::pdfKind);
    ComputeStopTime();
    return true;
}

QDateTime CTakMu::PdfCreatedAt(const QString &dataFilePath)
{
    return LoggerPdfFile::CreatedAt(dataFilePath, tr("File Created at:"));
}

void CTakMu::Plugged(LoggerRecord &record)
{
    // Uses CTakLcdMu's lookup with its several label forms, not this class's own PdfCreatedAt.
    record.pdfCreatedTime = CTakLcdMu::PdfCreatedAt(record.filePath);
}

ToldText CTakMu::PatchPdf(const QString &path)
{
    return LoggerPdfPatch::PatchTemperatureHumidity(
        path, image, pdfGraphKeys, *owner, Field::pdfSlotsTemperature, Field::pdfSlotsHumidity,
        Field::deviceName, Field::descriptionEncoding, false);
}
