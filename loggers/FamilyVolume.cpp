/*
 * Defines the members of FamilyVolume and TakVolume, which serve each .vxl family from its
 * compile-time description. The tak flag picks the command path and the firmware upgrade, while
 * imageSize and volumeFileSize bound reads and writes of the data file. FindLogger must run before
 * UpgradeFirmware, as the upgrade uses the dataFilePath it stores. The definitions live here
 * rather than in the header, so the explicit instantiations at the end are what provide them to
 * other translation units.
 */
#include "loggers/FamilyVolume.h"

#include "app/AppState.h"
#include "loggers/Families.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

template <quint16 modelCode> bool FamilyVolume<modelCode>::FindLogger()
{
    // dataFilePath is replaced on every call, so a failed search leaves it empty.
    dataFilePath = LoggerVolume::FindDataFile(modelCode);
    return !dataFilePath.isEmpty();
}

template <quint16 modelCode>
bool FamilyVolume<modelCode>::ReadVolumeFile(VolumeDataFile::LayoutOf layoutOf, const QString &path)
{
    const LoggerFamily &family = Description();
    if (!VolumeDataFile::Read(*this, layoutOf, family.imageSize, family.volumeFileSize, path))
        return false;
    // The serial is read only after a successful read, because ReadSerial rewrites the serial's
    // beginning in the image in place.
    family.ReadSerial(this->image);
    return true;
}

template <quint16 modelCode> void FamilyVolume<modelCode>::TakeFileContent(const VxlLayout &layout)
{
    VxlFile::TakeContent(*this, layout);
    Description().ReadSerial(this->image);
}

template <quint16 modelCode> bool FamilyVolume<modelCode>::WriteConfig(const QString &path)
{
    const LoggerFamily &family = Description();
    return VolumeDataFile::WriteConfig(image, family.imageSize, family.volumeFileSize, path);
}

template <quint16 modelCode>
bool FamilyVolume<modelCode>::SendCommand(const QString &path, const QString &text)
{
    return Description().tak ? LoggerCommand::Send(path, text)
                             : LoggerCommand::SendSystem(path, text);
}

template <quint16 modelCode> bool FamilyVolume<modelCode>::UpgradeFirmware(const QString &path)
{
    return Description().tak ? FirmwareFile::UpgradeTak(dataFilePath, path)
                             : FirmwareFile::UpgradeOTub(dataFilePath, path);
}

template <quint16 modelCode> int FamilyVolume<modelCode>::SetPdfFile(const QString &path)
{
    return VolumeDataFile::SetPdfFile(*this, path);
}

template <quint16 modelCode>
bool FamilyVolume<modelCode>::CopyPdfToLogger(const QString &source, const QString &dataFilePath)
{
    return LoggerPdfFile::Copy(source, dataFilePath);
}

template <quint16 modelCode> bool TakVolume<modelCode>::ResetLogger(LoggerRecord *record)
{
    // SendCommand and owner belong to a dependent base class, so they must be written as
    // TakVolume::SendCommand or this->owner. Unqualified names would not be looked up there.
    return TakVolume::SendCommand(record->filePath, LoggerCommand::reset);
}

template <quint16 modelCode> bool TakVolume<modelCode>::StopLogger(LoggerRecord *record)
{
    return TakVolume::SendCommand(record->filePath, LoggerCommand::stopRecording);
}

template <quint16 modelCode> bool TakVolume<modelCode>::TurnOffLogger(LoggerRecord *record)
{
    return TakVolume::SendCommand(record->filePath, LoggerCommand::turnOff);
}

template <quint16 modelCode> bool TakVolume<modelCode>::SetClock(LoggerRecord *record)
{
    return LoggerCommand::SendClock(record->filePath, this->owner->settings.timeZone.toLatin1());
}

template <quint16 modelCode> bool TakVolume<modelCode>::ReadSensor(const QString &path)
{
    const LoggerCommand::Reading reading =
        LoggerCommand::ReadSensorReply(path, TakVolume::Description().humidity);
    // A reading without a value leaves the previous sensorTemperature or sensorHumidity in place;
    // success means a temperature came back.
    if (reading.hasTemperature)
        sensorTemperature = reading.temperature;
    if (reading.hasHumidity)
        sensorHumidity = reading.humidity;
    return reading.hasTemperature;
}

template <quint16 modelCode>
bool TakVolume<modelCode>::CheckPdf(const QString &dataFilePath, const QString &referencePath)
{
    return LoggerPdfFile::Check(dataFilePath, referencePath);
}

template <quint16 modelCode>
bool TakVolume<modelCode>::SaveLoggerPdf(const QString &dataFilePath, const QString &destination)
{
    return LoggerPdfFile::SaveCopy(dataFilePath, destination);
}

// One instantiation for each of the four families; TakVolume is instantiated only for the three
// Tak codes.
template class FamilyVolume<TakLcdImage::modelCode>;
template class FamilyVolume<TakLcdMuImage::modelCode>;
template class FamilyVolume<TakMuImage::modelCode>;
template class FamilyVolume<OTubImage::modelCode>;
template class TakVolume<TakLcdImage::modelCode>;
template class TakVolume<TakLcdMuImage::modelCode>;
template class TakVolume<TakMuImage::modelCode>;
