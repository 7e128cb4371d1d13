/*
 * Reads this model's volume image, finds when its PDF on the volume was made, and fills the PDF
 * template's placeholders from the image as Latin-1 text.
 */
#include "loggers/CTakLcdMu.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TakLcdMuImage.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace Field = TakLcdMuImage;

bool CTakLcdMu::ReadRaw(const QString &path)
{
    // The layout is chosen from the file's own bytes by LayoutOf.
    if (!ReadVolumeFile(&CTakLcdMu::LayoutOf, path))
        return false;
    byte290AtDownload = ImageBytes::U8(image, Field::configState);
    ComputeStopTime();
    return true;
}

QDateTime CTakLcdMu::PdfCreatedAt(const QString &dataFilePath)
{
    const char *label = "File Created at:";
    // Translated on the Latin path, English in Chinese and Japanese.
    for (const QString &shown :
         {QCoreApplication::translate("CPdf", label), QString::fromLatin1(label)}) {
        // Only a valid time ends the search; otherwise the next form of the label is tried.
        const QDateTime created = LoggerPdfFile::CreatedAt(dataFilePath, shown);
        if (created.isValid())
            return created;
    }
    // A Chinese template's title holds the label translated, in GBK.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(
        LoggerPdfPatch::Label(label, kLanguageChinese, true));
    return LoggerPdfFile::CreatedAt(dataFilePath, QString::fromLatin1(gbk));
}

void CTakLcdMu::Plugged(LoggerRecord &record)
{
    record.pdfCreatedTime = PdfCreatedAt(record.filePath);
}

ToldText CTakLcdMu::PatchPdf(const QString &path)
{
    return LoggerPdfPatch::PatchTemperatureHumidity(
        path, image, pdfGraphKeys, *owner, Field::pdfSlotsTemperature, Field::pdfSlotsHumidity,
        Field::deviceName, ImageBytes::Encoding::Latin1, true);
}
