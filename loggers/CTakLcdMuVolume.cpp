#include "loggers/CTakLcdMu.h"

#include "app/AppState.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/VolumeDataFile.h"

#include <QCoreApplication>
#include <QTextCodec>

namespace Field = TakLcdMuImage;

bool CTakLcdMu::FindLogger()
{
    dataFilePath = LoggerVolume::FindDataFile(modelCode);
    return !dataFilePath.isEmpty();
}

bool CTakLcdMu::ReadRaw(const QString &path)
{
    if (!VolumeDataFile::Read(*this, &CTakLcdMu::LayoutOf, imageSize, Field::volumeFileSize, path))
        return false;
    byte290AtDownload = ImageBytes::U8(image, Field::configState);
    ComputeStopTime();
    return true;
}

bool CTakLcdMu::WriteConfig(const QString &path)
{
    return VolumeDataFile::WriteConfig(image, imageSize, Field::volumeFileSize, path);
}

bool CTakLcdMu::SendCommand(const QString &path, const QString &text)
{
    return LoggerCommand::Send(path, text);
}

bool CTakLcdMu::ResetLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::reset);
}

bool CTakLcdMu::StopLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::stopRecording);
}

bool CTakLcdMu::TurnOffLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::turnOff);
}

bool CTakLcdMu::SetClock(LoggerRecord *record)
{
    return LoggerCommand::SendClock(record->filePath, owner->settings.timeZone.toLatin1());
}

bool CTakLcdMu::ReadSensor(const QString &path)
{
    const LoggerCommand::Reading reading = LoggerCommand::ReadSensorReply(path, true);
    if (reading.hasTemperature)
        sensorTemperature = reading.temperature;
    if (reading.hasHumidity)
        sensorHumidity = reading.humidity;
    return reading.hasTemperature;
}

bool CTakLcdMu::ParseFirmware(const QString &path)
{
    return FirmwareFile::ParseHex(path, FirmwareLayout::TakLcdMu, &firmware);
}

bool CTakLcdMu::LoadFirmwareFile(const QString &path, FirmwareVersion *version)
{
    return FirmwareFile::Load(path, FirmwareLayout::TakLcdMu, &firmware, version);
}

bool CTakLcdMu::UpgradeFirmware(const QString &path)
{
    return FirmwareFile::UpgradeTak(dataFilePath, path);
}

int CTakLcdMu::SetPdfFile(const QString &path)
{
    return VolumeDataFile::SetPdfFile(*this, path);
}

bool CTakLcdMu::CopyPdfToLogger(const QString &source, const QString &dataFilePath)
{
    return LoggerPdfFile::Copy(source, dataFilePath, true);
}

bool CTakLcdMu::CheckPdf(const QString &dataFilePath, const QString &referencePath)
{
    return LoggerPdfFile::Check(dataFilePath, referencePath);
}

QDateTime CTakLcdMu::PdfCreatedAt(const QString &dataFilePath)
{
    const char *label = "File Created at:";
    // Translated on the Latin path, English in Chinese and Japanese.
    for (const QString &shown :
         {QCoreApplication::translate("CPdf", label), QString::fromLatin1(label)}) {
        const QDateTime created = LoggerPdfFile::CreatedAt(dataFilePath, shown);
        if (created.isValid())
            return created;
    }
    // A Chinese template's title holds the label translated, in GBK.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(
        LoggerPdfPatch::Label(label, kLanguageChinese, true));
    return LoggerPdfFile::CreatedAt(dataFilePath, QString::fromLatin1(gbk));
}

QString CTakLcdMu::PatchPdf(const QString &path)
{
    return LoggerPdfPatch::PatchTemperatureHumidity(
        path, image, pdfGraphKeys, *owner, Field::pdfSlotsTemperature, Field::pdfSlotsHumidity,
        Field::deviceName, ImageBytes::Encoding::Latin1, true);
}
