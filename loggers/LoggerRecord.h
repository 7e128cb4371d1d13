#pragma once

#include "loggers/ChannelInfo.h"
#include "loggers/LoggerModel.h"
#include "platform/SeenFolder.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>

// Raw 760-byte configuration image of a Tor-family file.
struct loggerInternalStruct
{
    static constexpr int size = 760;
    quint8 bytes[size] = {};
};

// One connected logger or opened file: curves, statistics and settings copied from its image.
// The record owns its model object, one of its family's class (CreateModel gives it); copies share
// it, and the last copy dropped deletes it.
struct LoggerRecord
{
    // A number no record made before has: each reading of a logger (or file) makes a record of a
    // generation of its own, so that a unit read afresh is another record even with the same
    // serial and data file. Copies keep it.
    static quint64 NewGeneration()
    {
        static std::atomic<quint64> last{0};
        return ++last;
    }

    quint64 generation = NewGeneration();
    loggerInternalStruct internal;
    std::shared_ptr<LoggerModel> model; // of the family of modelCode; none before CreateModel
    QList<QList<double>> timeValues;    // list 0: sample times, seconds since 1970
    QList<QList<double>> channelValues; // per channel, in the display unit
    quint8 dataValid = 0;
    // Statistics of the shown range; not a number, with index -1, when the range holds no sample.
    double rangeMax1 = 0;
    double rangeAvg1 = 0;
    double rangeMin1 = 0;
    double rangeMax2 = 0;
    double rangeAvg2 = 0;
    double rangeMin2 = 0;
    qint32 rangeMaxIndex1 = -1;
    qint32 rangeMinIndex1 = -1;
    qint32 rangeExtraIndex1 = -1;
    qint32 rangeMaxIndex2 = -1;
    qint32 rangeMinIndex2 = -1;
    qint32 rangeExtraIndex2 = -1;
    quint16 modelCode = 0;
    QString name;
    QString serial;
    QString deviceName;
    QString description;
    QString password;
    // Read with a password not typed yet: never the current record nor selected, and nothing of
    // it shown but its serial, until its password is typed.
    bool passwordPending = false;
    quint16 firmwareVersion = 0;
    quint32 interval = 0;
    quint8 hasChannel1 = 0;
    quint8 hasChannel2 = 0;
    quint8 bookmarkCount = 0;
    quint16 bookmarks[8] = {};
    ChannelInfo channelInfo[4];
    QDateTime startTime;
    qint32 sensorRange[4] = {};
    QString fileName;
    quint8 fromFile = 0;
    quint8 removeFlag = 0;
    quint32 recordCount = 0;
    quint32 wordsPerSample = 0;
    QString filePath;
    // The root of the logger's volume as the poll found it when it read the record: a root
    // removed, moved or replaced since ends the record. Empty for a file opened or a new record.
    SeenFolder volumeRoot;
    // The serial the logger's data file on that volume holds, as the family reads a data file
    // (LoggerFamily::FileSerial): as the poll read it, then as the last configuration wrote it.
    // Empty for a file opened or a new record.
    QString volumeSerial;
    QDateTime pdfCreatedTime;
    quint8 channelShown[3] = {1, 1, 1}; // per curve: 1 = drawn (the device tree's check boxes)
    // Its curves were last decoded from the whole recording, not from its report window's start
    // (the model's Statistics): a record made whole again is decoded the same way.
    bool decodedWhole = false;

    // The model object as the class Model; null when it is another family's or there is none.
    template <typename Model> Model *ModelAs() const { return dynamic_cast<Model *>(model.get()); }

    // Whether a data file read from the record's volume (a SavedRecording: the model code and
    // serial the file holds, as its family reads it) is still the unit the record was read from:
    // its model, and the serial its volume held.
    template <typename FileRecord> bool VolumeHolds(const FileRecord &file) const
    {
        return file.modelCode == modelCode && file.serial == volumeSerial;
    }
};
