/*
 * Reads this model's volume image with one fixed layout, finds when its PDF was made, and patches
 * the PDF template from the image as a single page.
 */
#include "loggers/CTakLcd.h"

#include "app/AppState.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TakLcdImage.h"

namespace Field = TakLcdImage;

bool CTakLcd::ReadRaw(const QString &path)
{
    // The layout does not depend on the bytes read.
    if (!ReadVolumeFile([](const QByteArray &) { return layout; }, path))
        return false;
    byte290AtDownload = ImageBytes::U8(image, Field::configState);
    return true;
}

QDateTime CTakLcd::PdfCreatedAt(const QString &dataFilePath)
{
    const QDateTime created = LoggerPdfFile::CreatedAt(dataFilePath, tr("File Created at:"));
    // Templates in Chinese and Japanese carry the English label.
    return created.isValid() ? created : LoggerPdfFile::CreatedAt(dataFilePath, "File Created at:");
}

void CTakLcd::Plugged(LoggerRecord &record)
{
    record.pdfCreatedTime = PdfCreatedAt(record.filePath);
}

ToldText CTakLcd::PatchPdf(const QString &path)
{
    LoggerPdfPatch::PageOptions options;
    options.language = owner->settings.language;
    // Off only when the trips-allowed word holds 0xFFFF.
    options.tripsRemaining = ImageBytes::U16(image, Vxl::tripsAllowedOffset) != 0xFFFF;
    const LoggerPdfPatch::Plan plan{
        {LoggerPdfPatch::MakePage(Field::pdfSlots, 146, options, pdfGraphKeys, 0, 1)},
        true,
        LoggerPdfPatch::PlaceholderCount(options),
        false,
        Field::deviceName};
    return LoggerPdfPatch::PatchPdf(path, plan, image);
}
