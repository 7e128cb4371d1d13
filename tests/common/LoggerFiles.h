#pragma once

#include "common/VxlBuilder.h"

#include <QDateTime>

inline const QDateTime kLoggerFileStart(QDate(2025, 6, 1), QTime(8, 0, 0));

// A small data file of the family of modelCode holding serial and three samples.
inline QByteArray LoggerFile(quint16 modelCode, const QByteArray &serial)
{
    switch (modelCode) {
    case 17: {
        VxlBuilder file(512, 512);
        file.U8(1, 17).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, kLoggerFileStart).U16(64, 3);
        return file.Text(164, "TakLcd").Text(181, serial).Words({2150, 2160, 2170}).Bytes();
    }
    case 18: {
        VxlBuilder file(876, 1024);
        file.U8(1, 18).U8(2, 0x01).U8(3, 0x14).U8(11, 0x01).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, 3).Text(164, "TakLcdMu").Text(181, serial);
        return file.Words({2150, 2160, 2170}).Bytes();
    }
    case 16: {
        VxlBuilder file(764, 1024);
        file.U8(1, 16).U8(2, 0x01).U8(3, 0x14).U8(11, 0x01).U32(12, 60).Time(48, kLoggerFileStart);
        file.U16(64, 3).U16(66, 12792).Text(244, "TakMu").Text(261, serial);
        return file.Words({2150, 2160, 2170}).Bytes();
    }
    default: {
        VxlBuilder file(796, 1024);
        file.U8(1, 33).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, kLoggerFileStart).U16(64, 3);
        file.U8(120, 1).U8(124, 1).U8(125, 1).U8(126, 99);
        file.Text(444, "oTub").Text(461, serial);
        return file.Words({2150, 1000, 2160, 1010, 2170, 1020}, false).Bytes();
    }
    }
}
