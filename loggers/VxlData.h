#pragma once

#include "loggers/ReportGraphRange.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What a model object keeps of one logger's data file: its configuration image, the whole raw
// file, the trailer, the whole recording's count and clock records taken when the file was
// read, and the ranges of its report graphs.
struct VxlData : ReportGraphRange
{
    QString dataFilePath;     // the logger's data file on its volume, set when the logger is found
    QString filePath;         // the file last written by WriteFile
    QByteArray writtenDigest; // SHA-256 of the bytes WriteFile last wrote there; empty if none
    QString pdfFilePath;
    quint32 pdfFileSize = 0;
    // Search keys of the logger PDF's graph: curve, bar and marker (a pair per key on the
    // templates with a humidity page: temperature, then humidity).
    QStringList pdfGraphKeys;
    QByteArray image; // byte-for-byte copy of the file's header
    QDateTime downloadTime;
    QString note;
    QByteArray rawFile;
    quint16 savedCount = 0;
    QByteArray savedStart; // the start and stop clock records as read
    QByteArray savedStop;
};
