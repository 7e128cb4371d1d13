#pragma once

#include "platform/DiskCalls.h"

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QStringList>

// For the object's life, folders that have hard links or none (as on FAT), and a program that
// stops dead after a number of changes to the disk, as if killed (0: never); see
// DiskCalls::Faults.
class DiskFaults
{
public:
    explicit DiskFaults(bool links, int stopAfterChanges = 0)
    {
        DiskCalls::SetFaults({!links, stopAfterChanges});
    }
    ~DiskFaults() { DiskCalls::SetFaults({}); }
    DiskFaults(const DiskFaults &) = delete;
    DiskFaults &operator=(const DiskFaults &) = delete;

    // Whether the program stopped before it was done.
    bool Stopped() const { return DiskCalls::Stopped(); }
};

// The temporary files that writes left in folder.
inline QStringList TemporaryFilesIn(const QString &folder)
{
    return QDir(folder).entryList({".talverin-*"}, QDir::Files | QDir::Hidden);
}

// What a crash table says of the files a folder holds after the stop at change stop.
inline QByteArray AfterStop(int stop, const QMap<QString, QByteArray> &files)
{
    return QString("stopped after change %1: %2")
        .arg(stop)
        .arg(QStringList(files.keys()).join(", "))
        .toUtf8();
}
