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

// A family's firmware image as the loggers lay it out: its size, the version block (prefix,
// major, minor, letter) and the big-endian checksum word, the two's complement of the sum of
// every byte before it.
struct FirmwareImageLayout
{
    int size;
    int prefix;
    int major;
    int minor;
    int letter;
    int checksum;
};

// By model code: 16 and 17 (TakMu, TakLcd), 18 (TakLcdMu), 33 (oTub).
inline FirmwareImageLayout FirmwareImageLayoutOf(quint16 model)
{
    if (model == 18)
        return {0x1F800, 0x1F7FA, 0x1F7FB, 0x1F7FC, 0x1F7FD, 0x1F7FE};
    if (model == 33)
        return {0x2A800, 0x2A7F4, 0x2A7F5, 0x2A7F8, 0x2A7F9, 0x2A7FC};
    return {0xFC00, 0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD, 0xFBFE};
}

// The version block bytes: prefix "V", then major, minor and letter.
struct FirmwareVersionBytes
{
    quint8 major;
    quint8 minor;
    char letter;
    quint8 prefix = 'V';
};

// A whole firmware image of 0xFF bytes holding the version block and its checksum word.
inline QByteArray FirmwareImageBytes(quint16 model, const FirmwareVersionBytes &version)
{
    const FirmwareImageLayout layout = FirmwareImageLayoutOf(model);
    QByteArray image(layout.size, char(0xFF));
    image[layout.prefix] = char(version.prefix);
    image[layout.major] = char(version.major);
    image[layout.minor] = char(version.minor);
    image[layout.letter] = version.letter;
    quint32 sum = 0;
    for (int i = 0; i < layout.checksum; ++i)
        sum += quint8(image.at(i));
    const quint16 word = quint16(0x10000 - (sum & 0xFFFF));
    image[layout.checksum] = char(word >> 8);
    image[layout.checksum + 1] = char(word & 0xFF);
    return image;
}

// The version block as Intel HEX records: one data record from the prefix to the letter, between
// extended linear address records where it lies past 64 KiB (the base is 0 again after them).
inline QByteArray FirmwareVersionRecords(quint16 model, const FirmwareVersionBytes &version)
{
    const FirmwareImageLayout layout = FirmwareImageLayoutOf(model);
    const QByteArray block =
        FirmwareImageBytes(model, version).mid(layout.prefix, layout.letter - layout.prefix + 1);
    const QByteArray record = IntelHexRecord(0x00, quint16(layout.prefix & 0xFFFF), block);
    if (layout.prefix < 0x10000)
        return record;
    return IntelHexRecord(0x04, 0, QByteArray(1, '\0') + char(layout.prefix >> 16)) + record +
           IntelHexRecord(0x04, 0, QByteArray(2, '\0'));
}

// The same firmware as Intel HEX text: the version block and the end record.
inline QByteArray FirmwareHex(quint16 model, const FirmwareVersionBytes &version)
{
    return FirmwareVersionRecords(model, version) + ":00000001FF\r\n";
}

// size bytes of a fixed pseudo-random sequence (a linear congruential generator from seed): a
// firmware file with nothing a reader can recognise, the same in every run.
inline QByteArray RandomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, 0);
    for (char &byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 24);
    }
    return bytes;
}
