#pragma once

#include "common/VxlBuilder.h"
#include "loggers/ModelDispatch.h"

#include <QDateTime>
#include <QMetaType>

// A data file as the logger keeps it on its volume: head and samples, then 0xFF up to the volume
// file's fixed size (65,520 bytes; 1,024 for the oTub, model byte 33).
inline QByteArray OnVolume(QByteArray file)
{
    const int size = file.size() > 1 && file.at(1) == 33 ? 1024 : 65520;
    if (file.size() < size)
        file.append(QByteArray(size - file.size(), '\xFF'));
    return file;
}

inline const QDateTime kLoggerFileStart(QDate(2025, 6, 1), QTime(8, 0, 0));

// A small data file of the family of modelCode holding serial and one sample per temperature word
// (the oTub's second channel reads 1000, 1010, ...), started at kLoggerFileStart, one a minute.
inline VxlBuilder LoggerFileBuilder(quint16 modelCode, const QByteArray &serial,
                                    const QList<quint16> &temperatures = {2150, 2160, 2170})
{
    const auto count = static_cast<quint16>(temperatures.size());
    switch (modelCode) {
    case 17: {
        VxlBuilder file(512, 512);
        file.U8(1, 17).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, count).Text(164, "TakLcd").Text(181, serial).Words(temperatures);
        return file;
    }
    case 18: {
        VxlBuilder file(876, 1024);
        file.U8(1, 18).U8(2, 0x01).U8(3, 0x14).U8(11, 0x01).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, count).Text(164, "TakLcdMu").Text(181, serial).Words(temperatures);
        return file;
    }
    case 16: {
        VxlBuilder file(764, 1024);
        file.U8(1, 16).U8(2, 0x01).U8(3, 0x14).U8(11, 0x01).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, count).U16(66, 12792).Text(244, "TakMu").Text(261, serial);
        file.Words(temperatures);
        return file;
    }
    default: {
        VxlBuilder file(796, 1024);
        file.U8(1, 33).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, count).U8(120, 1).U8(124, 1).U8(125, 1).U8(126, 99);
        file.Text(444, "oTub").Text(461, serial);
        QList<quint16> records;
        for (int i = 0; i < temperatures.size(); ++i)
            records << temperatures.at(i) << static_cast<quint16>(1000 + 10 * i);
        file.Words(records, false);
        return file;
    }
    }
}

// A logger's serial as its data file stores it, and as its family reads it (the poll shows it so):
// the row's name, the volume label the logger is plugged on and its model code. otherStored is the
// serial in another stored form the family reads the same; empty when the family has none.
struct SerialForm
{
    const char *name;
    const char *label;
    quint16 model;
    QByteArray stored;
    QString read;
    QByteArray otherStored;
};
Q_DECLARE_METATYPE(SerialForm)

// The serial forms each .vxl family reads: its own as stored, and a TakMu's stored "LS…" read as
// "1M…" beside a stored "1M…".
inline QList<SerialForm> SerialForms()
{
    return {{"TakLcd", "TakLcd", 17, "LS9A0042", "LS9A0042", {}},
            {"TakLcdMu", "TakLcdMu", 18, "LM9A0042", "LM9A0042", {}},
            {"TakMu LS", "TakMu", 16, "LS9A0042", "1M9A0042", "1M9A0042"},
            {"TakMu 1M", "TakMu", 16, "1M9A0042", "1M9A0042", "LS9A0042"},
            {"oTub", "oTub", 33, "OT9A0042", "OT9A0042", {}}};
}

// Each family's logger whose serial is unwritten flash (0xFF): the poll and a data file read from
// disk read it as none.
inline QList<SerialForm> UnwrittenSerials()
{
    const QByteArray unwritten(16, '\xFF');
    return {{"TakLcd unwritten", "TakLcd", 17, unwritten, QString(), {}},
            {"TakLcdMu unwritten", "TakLcdMu", 18, unwritten, QString(), {}},
            {"TakMu unwritten", "TakMu", 16, unwritten, QString(), {}},
            {"oTub unwritten", "oTub", 33, unwritten, QString(), {}}};
}

// The data file with its device name, serial (17 bytes) and description's first 17 bytes unwritten
// flash, as a logger fresh from the factory keeps them: from 164 (TakLcd, TakLcdMu), 244 (TakMu) or
// 444 (oTub) on, 51 bytes 0xFF.
inline QByteArray WithUnwrittenTexts(QByteArray file)
{
    const quint8 model = quint8(file.at(1));
    const int deviceName = model == 16 ? 244 : model == 33 ? 444 : 164;
    file.replace(deviceName, 51, QByteArray(51, '\xFF'));
    return file;
}

// A data file of the family, ready to configure: full battery, trips left and a start delay.
inline QByteArray ReadyLoggerFile(quint16 modelCode, const QByteArray &serial)
{
    VxlBuilder file = LoggerFileBuilder(modelCode, serial);
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(modelCode == 16 ? 330 : 288, 300);
    return file.Bytes();
}

inline QByteArray LoggerFile(quint16 modelCode, const QByteArray &serial)
{
    return LoggerFileBuilder(modelCode, serial).Bytes();
}

// A TakLcdMu data file recording temperature and humidity (three samples of each).
inline QByteArray HumidityLoggerFile(const QByteArray &serial)
{
    VxlBuilder file(876, 1024);
    file.U8(1, 18).U8(2, 0x01).U8(3, 0x14).U8(11, 0x04).U32(12, 60).Time(48, kLoggerFileStart);
    file.U16(64, 6).Text(164, "TakLcdMuH").Text(181, serial);
    return file.Words({2150, 5500, 2160, 5610, 2170, 5720}).Bytes();
}

// The configuration image of a record of a .vxl family; an empty one for any other.
inline QByteArray &ImageOf(LoggerRecord &record)
{
    static QByteArray none;
    QByteArray *image = ModelImage(record);
    return image != nullptr ? *image : none;
}
