/*
 * Builds the folder that output files go to: the home path, plus at most one subfolder chosen from
 * settings.subFolder, created when it does not yet exist.
 */
#include "app/CMainApp.h"

#include "app/SafeFileName.h"

#include <QDate>
#include <QDir>

QString CMainApp::OutputFolder()
{
    const LoggerRecord *current =
        currentLogger >= 0 && currentLogger < loggers.size() ? &loggers.at(currentLogger) : nullptr;
    QString subFolder;
    // The bits are tested in the order 0x01, 0x02, 0x04, 0x08, and the first one set wins. For
    // example, 0x06 with a current logger gives its device name. Bits 0x02 to 0x08 need a current
    // logger; without one, no subfolder is added.
    if (settings.subFolder & 0x01)
        subFolder = QDate::currentDate().toString("yyyyMMdd");
    else if ((settings.subFolder & 0x02) && current != nullptr)
        subFolder = current->deviceName;
    else if ((settings.subFolder & 0x04) && current != nullptr)
        subFolder = current->serial;
    else if ((settings.subFolder & 0x08) && current != nullptr)
        subFolder = current->description;
    QString folder = settings.HomePath;
    if (!subFolder.isEmpty())
        folder += "/" + SafeFileNameComponent(subFolder);
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    return folder;
}
