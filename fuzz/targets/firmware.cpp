// Fuzz target: a firmware file read for upload by every family, as Intel HEX text and as a
// binary ".vxf" image.
#include "common/IntelHex.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/FirmwareFile.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <QFile>

namespace {

// The firmware file read as the upgrade reads it, by the layout of each family's model code.
void LoadEverywhere(const QString &path)
{
    for (const quint16 modelCode : {TakLcdImage::modelCode, TakLcdMuImage::modelCode,
                                    TakMuImage::modelCode, OTubImage::modelCode}) {
        QByteArray image;
        FirmwareVersion version;
        FirmwareFile::Read(path, *FirmwareLayout::ForModel(modelCode), &image, &version);
    }
}

// Intel HEX is converted in memory: nothing is written beside the file.
void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString image = support.Path("firmware.vxf");
    QFile::remove(image);
    LoadEverywhere(support.Input(data, size, "firmware.hex"));
    if (QFile::exists(image))
        qFatal("parsing Intel HEX wrote an image beside it");
    LoadEverywhere(support.Input(data, size, "firmware.vxf"));
}

// Intel HEX text holding image from address 0 in 16-byte data records, with an
// extended linear address record at each 64 KiB.
QByteArray HexFile(const QByteArray &image)
{
    QByteArray text;
    for (int offset = 0; offset < image.size(); offset += 16) {
        if (offset % 0x10000 == 0)
            text += IntelHexRecord(
                0x04, 0,
                QByteArray::fromHex(QByteArray::number(offset >> 16, 16).rightJustified(4, '0')));
        text += IntelHexRecord(0x00, quint16(offset & 0xFFFF), image.mid(offset, 16));
    }
    return text + ":00000001FF\r\n";
}

QByteArray Image(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 31 % 251);
    return image;
}

// The version block 1.16b with its prefix byte "V": at 0xFBFA in TakLcd and TakMu images, at
// 0x1F7FA in TakLcdMu images, and at 0x2A7F4 (prefix, major), 0x2A7F8 (minor, letter) in oTub
// images.
QByteArray VersionRecords()
{
    return IntelHexRecord(0x04, 0, QByteArray::fromHex("0000")) +
           IntelHexRecord(0x00, 0xFBFA, QByteArray::fromHex("56011062")) +
           IntelHexRecord(0x04, 0, QByteArray::fromHex("0001")) +
           IntelHexRecord(0x00, 0xF7FA, QByteArray::fromHex("56011062")) +
           IntelHexRecord(0x04, 0, QByteArray::fromHex("0002")) +
           IntelHexRecord(0x00, 0xA7F4, QByteArray::fromHex("5601FFFF1062"));
}

// Small images as HEX text with the version block of every family, one of them past 64 KiB,
// one without its end record, and a small .vxf image.
QList<QByteArray> Seeds()
{
    const QByteArray end = ":00000001FF\r\n";
    const QByteArray low = HexFile(Image(64)).replace(end, VersionRecords() + end);
    const QByteArray high = IntelHexRecord(0x04, 0, QByteArray::fromHex("0001")) +
                            IntelHexRecord(0x00, 0x0100, Image(16)) + VersionRecords() + end;
    return {low, high, QByteArray(low).replace(end, ""), Image(256)};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"firmware", Run, Seeds});

} // namespace
