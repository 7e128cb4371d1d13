#pragma once

#include <QObject>

struct SettingsRecord;

// Settings store, calibration files, text export and small file services.
// No operation keeps state in the object.
class CFile : public QObject
{
    Q_OBJECT

public:
    explicit CFile(QObject *parent = nullptr);

    void LoadSettings(SettingsRecord *settings);
    static void SaveSettings(SettingsRecord *settings);
};
