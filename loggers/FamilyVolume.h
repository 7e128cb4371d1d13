#pragma once

#include "loggers/Families.h"
#include "loggers/FirmwareFile.h"
#include "loggers/LoggerModel.h"
#include "loggers/VolumeDataFile.h"
#include "loggers/VxlData.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class AppState;
struct LoggerRecord;
struct SettingsRecord;

// What a model object of the .vxl family of modelCode does on its logger's volume, the same for
// every family but for what the family's description says: the data file, the command file,
// firmware and the logger's PDF. The family's own steps (reading the data file, its PDF) stay
// with its model class.
template <quint16 modelCode> class FamilyVolume : public LoggerModel, public VxlData
{
public:
    explicit FamilyVolume(AppState *owner) : owner(owner) {}

    // The family's description (loggers/Families.h), known when the program is compiled.
    static constexpr const LoggerFamily &Description() { return Family::Of<modelCode>(); }
    const LoggerFamily *FamilyDescription() const override { return &Description(); }

    // Finds the family's data file on the mounted volumes as dataFilePath; empty when none.
    bool FindLogger();
    // Writes the image as the logger's new data file at path.
    bool WriteConfig(const QString &path);
    // Writes a command line: for a Tak family into the command file beside the data file at
    // path, for the oTub into the system command file at path itself.
    static bool SendCommand(const QString &path, const QString &text);
    // Puts the firmware file at path on the logger's volume and commands the upgrade.
    bool UpgradeFirmware(const QString &path);
    int SetPdfFile(const QString &path);
    // Writes the prepared PDF at source as the logger's report beside its data file.
    static bool CopyPdfToLogger(const QString &source, const QString &dataFilePath);
    // Sets the bits of the image that follow the preferences as the logger is configured; a
    // family that has none hides this with nothing.
    void SetOptionBits(const SettingsRecord &) {}
    // Takes the content of a data file loaded into the image and rawFile (VxlFile::Load) by the
    // layout, as the family reads a data file: VxlFile::TakeContent, and the serial as the family
    // reads it (LoggerFamily::ReadSerial).
    void TakeFileContent(const VxlLayout &layout);

    AppState *owner;

protected:
    // Reads the data file at path whole, its image taken by the layout layoutOf gives and its
    // serial as the family reads it (LoggerFamily::ReadSerial).
    bool ReadVolumeFile(VolumeDataFile::LayoutOf layoutOf, const QString &path);
};

// What the Tak families add on their volume: commands for a logger of theirs, its sensor and
// the check of its report.
template <quint16 modelCode> class TakVolume : public FamilyVolume<modelCode>
{
public:
    using FamilyVolume<modelCode>::FamilyVolume;

    bool ResetLogger(LoggerRecord *record);
    bool StopLogger(LoggerRecord *record);
    bool TurnOffLogger(LoggerRecord *record);
    // Sets the logger's clock to the wall-clock time of the program's time zone.
    bool SetClock(LoggerRecord *record);
    // Takes the sensor reading the logger wrote into the command file beside path (humidity too
    // in a humidity family); false when it holds no temperature.
    bool ReadSensor(const QString &path);
    // Whether the logger's report matches the reference PDF.
    static bool CheckPdf(const QString &dataFilePath, const QString &referencePath);
    // Copies the logger's PDF to destination; false when it could not be copied.
    static bool SaveLoggerPdf(const QString &dataFilePath, const QString &destination);

    double sensorTemperature = 0;
    double sensorHumidity = 0;
};
