#pragma once

#include <QByteArray>
#include <QFile>

// The bytes this process has read from files so far, as the system counts them (the "rchar" of
// /proc/self/io: every read and pread); -1 where it cannot be read. A test bounds what an act
// reads by the difference, where a reader held to its bound reads little and a reader that is
// not reads a sparse file's gigabytes.
inline qint64 BytesReadSoFar()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
