// Fuzz target: a firmware file loaded for its version by every family, as Intel
// HEX text and as a binary ".vxf" image, and checked as an image for upload.
#include "common/IntelHex.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CoTub.h"

namespace {

template <typename Model> void Load(const QString &path)
{
    Model model(FuzzSupport::Get().app);
    FirmwareVersion version;
    model.LoadFirmwareFile(path, &version);
    FirmwareFile::ReadImage(path, *FirmwareLayout::ForModel(Model::modelCode), &version);
}

void LoadEverywhere(const QString &path)
{
    Load<CTakLcd>(path);
    Load<CTakLcdMu>(path);
    Load<CTakMu>(path);
    Load<CoTub>(path);
}

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    LoadEverywhere(support.Input(data, size, "firmware.hex"));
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

// Small images as HEX text, one of them past 64 KiB, and a small .vxf image.
QList<QByteArray> Seeds()
{
    const QByteArray high = IntelHexRecord(0x04, 0, QByteArray::fromHex("0001")) +
                            IntelHexRecord(0x00, 0x0100, Image(16)) + ":00000001FF\r\n";
    return {HexFile(Image(64)), high, HexFile(Image(64)).replace(":00000001FF\r\n", ""),
            Image(256)};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"firmware", Run, Seeds});

} // namespace
