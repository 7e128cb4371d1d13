#pragma once

#include <QByteArray>

// One Intel HEX record line: count, address, type, data and checksum, ending in CR LF.
inline QByteArray IntelHexRecord(quint8 type, quint16 address, const QByteArray &data)
{
    QByteArray record;
    record.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF));
    record.append(char(type)).append(data);
    quint8 sum = 0;
    for (const char byte : record)
        sum = quint8(sum + quint8(byte));
    record.append(char(quint8(0x100 - sum)));
    return ":" + record.toHex().toUpper() + "\r\n";
}
