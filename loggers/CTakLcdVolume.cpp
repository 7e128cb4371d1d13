#include "loggers/CTakLcd.h"

#include "app/AppState.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "loggers/TakLcdImage.h"
#include "loggers/VolumeDataFile.h"

namespace Field = TakLcdImage;

bool CTakLcd::FindLogger()
{
    dataFilePath = LoggerVolume::FindDataFile(modelCode);
    return !dataFilePath.isEmpty();
}

bool CTakLcd::ReadRaw(const QString &path)
{
    if (!VolumeDataFile::Read(
            *this, [](const QByteArray &) { return layout; }, imageSize, Field::volumeFileSize,
            path))
        return false;
    byte290AtDownload = ImageBytes::U8(image, Field::configState);
    return true;
}

bool CTakLcd::WriteConfig(const QString &path)
{
    return VolumeDataFile::WriteConfig(image, imageSize, Field::volumeFileSize, path);
}

bool CTakLcd::SendCommand(const QString &path, const QString &text)
{
    return LoggerCommand::Send(path, text);
}

bool CTakLcd::ResetLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::reset);
}

bool CTakLcd::StopLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::stopRecording);
}

bool CTakLcd::TurnOffLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::turnOff);
}

bool CTakLcd::SetClock(LoggerRecord *record)
{
    return LoggerCommand::SendClock(record->filePath, owner->settings.timeZone.toLatin1());
}

bool CTakLcd::ReadSensor(const QString &path)
{
    const LoggerCommand::Reading reading = LoggerCommand::ReadSensorReply(path, false);
    if (reading.hasTemperature)
        sensorTemperature = reading.temperature;
    return reading.hasTemperature;
}

bool CTakLcd::ParseFirmware(const QString &path)
{
    return FirmwareFile::ParseHex(path, FirmwareLayout::TakLcd, &firmware);
}

bool CTakLcd::LoadFirmwareFile(const QString &path, FirmwareVersion *version)
{
    return FirmwareFile::Load(path, FirmwareLayout::TakLcd, &firmware, version);
}

bool CTakLcd::UpgradeFirmware(const QString &path)
{
    return FirmwareFile::UpgradeTak(dataFilePath, path);
}

int CTakLcd::SetPdfFile(const QString &path)
{
    return VolumeDataFile::SetPdfFile(*this, path);
}

bool CTakLcd::CopyPdfToLogger(const QString &source, const QString &dataFilePath)
{
    return LoggerPdfFile::Copy(source, dataFilePath, true);
}

bool CTakLcd::CheckPdf(const QString &dataFilePath, const QString &referencePath)
{
    return LoggerPdfFile::Check(dataFilePath, referencePath);
}

QDateTime CTakLcd::PdfCreatedAt(const QString &dataFilePath)
{
    const QDateTime created = LoggerPdfFile::CreatedAt(dataFilePath, tr("File Created at:"));
    // Templates in Chinese and Japanese carry the English label.
    return created.isValid() ? created : LoggerPdfFile::CreatedAt(dataFilePath, "File Created at:");
}

bool CTakLcd::SaveLoggerPdf(const QString &dataFilePath, const QString &destination)
{
    return LoggerPdfFile::SaveCopy(dataFilePath, destination);
}

QString CTakLcd::PatchPdf(const QString &path)
{
    LoggerPdfPatch::PageOptions options;
    options.language = owner->settings.language;
    options.tripsRemaining = ImageBytes::U16(image, Vxl::tripsAllowedOffset) != 0xFFFF;
    const LoggerPdfPatch::Plan plan{
        {LoggerPdfPatch::MakePage(Field::pdfSlots, 146, options, pdfGraphKeys, 0, 1)},
        true,
        LoggerPdfPatch::PlaceholderCount(options),
        false,
        Field::deviceName};
    return LoggerPdfPatch::PatchPdf(path, plan, image);
}
