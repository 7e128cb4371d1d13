#pragma once

#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

struct CalibrationRecord;
struct DataRow;
struct SettingsRecord;

// Settings store, calibration files, text export and small file services.
// No operation keeps state in the object.
class CFile : public QObject
{
    Q_OBJECT

public:
    explicit CFile(QObject *parent = nullptr);

    // Loads the store into the record; what was wrong with the store, empty when nothing. The
    // keys of values that could not be read or did not parse (and were removed from the store)
    // go to dropped: a serialised one of another group than "Settings" after its group's name.
    // userAdminStated: whether the store says whether user administration is on (a store read,
    // not new, whose modeUAEnable holds 0 or 1).
    QString LoadSettings(SettingsRecord *settings, QStringList *dropped = nullptr,
                         bool *userAdminStated = nullptr);
    // Writes the whole record; false when the store could not be written. Its earlier content
    // then stays, and settingsNotKept is told the keys whose values a start would not find (those
    // that differ from what the store held as this process last read or wrote it) and why; not
    // for a store that this start could neither read nor move aside, which the start told.
    static bool SaveSettings(SettingsRecord *settings);
    inline static std::function<void(const QStringList &keys, SettingsStore::Failure failure)>
        settingsNotKept;
    // The members stored under their own name among keys take their values from source.
    static void TakeValues(SettingsRecord *settings, const SettingsRecord &source,
                           const QStringList &keys);

    // Calibration files: false for a file without "[Settings]" or without a
    // sensor id, or one holding a value that is no text or number of ours (the record is then
    // left as it was), and for one that cannot be read (found gets what stood at path).
    static bool ReadCalibration(const QString &path, SettingsRecord *settings,
                                WholeFile::Reading *found = nullptr);
    // The same from the file's text, read as "[section]" and "key=value" lines: a value is
    // taken as it is written, never decoded as a serialised object.
    static bool ReadCalibrationText(const QString &text, CalibrationRecord *calibration);
    static bool SaveCalibration(SettingsRecord *settings, bool withTimeStamp);
    // The calibration file name's stem for a sensor id: one safe name component.
    static QString CalibrationFileStem(const QString &sensorId);

    // Appends the text as UTF-8; false when it was not written whole.
    static bool AppendText(const QString &path, const QString &text);
    // The model code in byte 1 of a data file; 0 when it cannot be read (found gets what stood
    // at path).
    static int ReadVxlModel(const QString &path, WholeFile::Reading *found = nullptr);
    // A logger takes a template of its own model only: whether the template at path is for
    // modelCode; templateModel gets the template's model code (0 when unreadable).
    static bool TemplateFits(const QString &path, quint16 modelCode, int *templateModel);
    // Writes a copy of a recording with a new serial and device name into folder.
    static bool RenameVxl(const QString &sourcePath, const QString &folder, const QString &serial,
                          const QString &deviceName);

    // Writes the report table's data rows as text: tab-separated with a decimal point, or with
    // the preference separator and decimal mark for a ".csv" name; false when it was not written
    // whole (the earlier file is then kept).
    static bool ExportText(const QString &path, const QList<int> &selection,
                           const QList<DataRow> &rows, int csvSepIndex, int csvDecIndex);
};
