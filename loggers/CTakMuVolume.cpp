#include "loggers/CTakMu.h"

#include "app/AppState.h"
#include "loggers/FirmwareFile.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "loggers/VolumeDataFile.h"

namespace Field = TakMuImage;

namespace {

const FirmwareLayout &kFirmware = FirmwareLayout::TakMu;

} // namespace

bool CTakMu::FindLogger()
{
    const QString path = LoggerVolume::FindDataFile(modelCode);
    if (path.isEmpty())
        return false;
    dataFilePath = path;
    return true;
}

bool CTakMu::ReadRaw(const QString &path)
{
    if (!VolumeDataFile::Read(
            *this, [](const QByteArray &) { return layout; }, imageSize, Field::volumeFileSize,
            path))
        return false;
    pdfKindCopy = ImageBytes::U8(image, Field::pdfKind);
    ComputeStopTime();
    if (image.mid(Field::serial, 2) == "LS")
        image.replace(Field::serial, 2, "1M");
    return true;
}

bool CTakMu::WriteConfig(const QString &path)
{
    return VolumeDataFile::WriteConfig(image, imageSize, Field::volumeFileSize, path);
}

bool CTakMu::SendCommand(const QString &path, const QString &command)
{
    return LoggerCommand::Send(path, command);
}

bool CTakMu::ResetLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::reset);
}

bool CTakMu::StopLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::stopRecording);
}

bool CTakMu::TurnOffLogger(LoggerRecord *record)
{
    return SendCommand(record->filePath, LoggerCommand::turnOff);
}

bool CTakMu::SetClock(LoggerRecord *record)
{
    return LoggerCommand::SendClock(record->filePath, owner->settings.timeZone.toLatin1());
}

bool CTakMu::ReadSensor(const QString &path)
{
    const LoggerCommand::Reading reading = LoggerCommand::ReadSensorReply(path, true);
    if (reading.hasTemperature)
        sensorTemperature = reading.temperature;
    if (reading.hasHumidity)
        sensorHumidity = reading.humidity;
    return reading.hasTemperature;
}

bool CTakMu::LoadFirmwareFile(const QString &path, FirmwareVersion *info)
{
    return FirmwareFile::Load(path, kFirmware, &firmware, info);
}

bool CTakMu::ParseFirmware(const QString &path)
{
    if (FirmwareFile::ParseHex(path, kFirmware, &firmware))
        return true;
    firmware.clear();
    return false;
}

bool CTakMu::UpgradeFirmware(const QString &path)
{
    return FirmwareFile::UpgradeTak(dataFilePath, path);
}

int CTakMu::SetPdfFile(const QString &path)
{
    return VolumeDataFile::SetPdfFile(*this, path);
}

bool CTakMu::CopyPdfToLogger(const QString &source, const QString &dataFilePath)
{
    return LoggerPdfFile::Copy(source, dataFilePath, true);
}

bool CTakMu::CheckPdf(const QString &dataFilePath, const QString &referencePath)
{
    return LoggerPdfFile::Check(dataFilePath, referencePath);
}

QDateTime CTakMu::PdfCreatedAt(const QString &dataFilePath)
{
    return LoggerPdfFile::CreatedAt(dataFilePath, tr("File Created at:"));
}

QString CTakMu::PatchPdf(const QString &path)
{
    return LoggerPdfPatch::PatchTemperatureHumidity(
        path, image, pdfGraphKeys, *owner, Field::pdfSlotsTemperature, Field::pdfSlotsHumidity,
        Field::deviceName, Field::descriptionEncoding, false);
}
