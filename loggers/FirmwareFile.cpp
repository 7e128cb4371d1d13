#include "loggers/FirmwareFile.h"

#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"

#include <QFile>
#include <numeric>

const FirmwareLayout FirmwareLayout::TakLcd = {0xFC00, {64506, 64507, 64508}, 64509, 64510, false,
                                               false};
const FirmwareLayout FirmwareLayout::TakLcdMu = {
    0x1F800, {129018, 129019, 129020}, 129021, 129022, true, false};
const FirmwareLayout FirmwareLayout::TakMu = FirmwareLayout::TakLcd;
const FirmwareLayout FirmwareLayout::OTub = {
    0x2A800, {174068, 174069, 174072}, 174073, 174076, true, true};

const FirmwareLayout *FirmwareLayout::ForModel(quint16 modelCode)
{
    switch (modelCode) {
    case 16:
        return &TakMu;
    case 17:
        return &TakLcd;
    case 18:
        return &TakLcdMu;
    case 33:
        return &OTub;
    default:
        return nullptr;
    }
}

namespace {

const QString kEndRecord = QStringLiteral(":00000001FF");

int HexDigit(QChar c)
{
    const char ascii = c.toLatin1();
    if (ascii >= '0' && ascii <= '9')
        return ascii - '0';
    if (ascii >= 'A' && ascii <= 'F')
        return ascii - 'A' + 10;
    if (ascii >= 'a' && ascii <= 'f')
        return ascii - 'a' + 10;
    return -1;
}

// An unsigned hexadecimal field of line by position and exact width; false for
// anything else (a sign, a short line, a character that is not a hex digit).
bool Field(const QString &line, int position, int length, int *value)
{
    if (line.size() < position + length)
        return false;
    *value = 0;
    for (int i = position; i < position + length; ++i) {
        const int digit = HexDigit(line.at(i));
        if (digit < 0)
            return false;
        *value = *value * 16 + digit;
    }
    return true;
}

bool ChecksumMatches(int sum, int checksum)
{
    return ((-checksum) & 0xFF) == (sum & 0xFF);
}

// Takes one record into image; false when a field it reads is malformed or
// its checksum is wrong. Bytes outside the image are dropped.
bool TakeRecord(const QString &line, const FirmwareLayout &layout, QByteArray *image, qint64 *base)
{
    int count = 0;
    int address = 0;
    int type = 0;
    if (!Field(line, 1, 2, &count) || !Field(line, 3, 4, &address) || !Field(line, 7, 2, &type))
        return false;
    if (type == 0) {
        const qint64 start = *base + address;
        if (start >= layout.imageSize)
            return true;
        int sum = count + (start & 0xFF) + ((start >> 8) & 0xFF);
        for (int i = 0; i < count; ++i) {
            int value = 0;
            if (!Field(line, 9 + 2 * i, 2, &value))
                return false;
            sum += value;
            const qint64 target = start + i;
            if (target >= 0 && target < layout.imageSize)
                (*image)[int(target)] = char(value);
        }
        int checksum = 0;
        return Field(line, 9 + 2 * count, 2, &checksum) && ChecksumMatches(sum, checksum);
    }
    if (type == 4 && layout.extendedAddress) {
        if (layout.strictRecords && address != 0)
            return true;
        int upper = 0;
        if (!Field(line, 9, 4, &upper))
            return false;
        if (layout.strictRecords) {
            int checksum = 0;
            if (!Field(line, 13, 2, &checksum) ||
                !ChecksumMatches(count + 4 + (upper >> 8) + (upper & 0xFF), checksum))
                return false;
        }
        *base = qint64(upper) * 65536;
    }
    return true;
}

QByteArray ReadAll(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

} // namespace

bool FirmwareFile::ParseHex(const QString &hexPath, const FirmwareLayout &layout, QByteArray *image,
                            Qt::CaseSensitivity suffixCase)
{
    *image = QByteArray(layout.imageSize, char(0xFF));
    if (!hexPath.endsWith(".hex", suffixCase))
        return false;
    QFile file(hexPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 base = 0;
    QString last;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine(512)).remove('\r').remove('\n');
        if (line.isEmpty())
            continue;
        last = line;
        if (!TakeRecord(line, layout, image, &base))
            return false;
    }
    file.close();
    if (layout.strictRecords && last != kEndRecord)
        return false;
    const quint16 checksum = Checksum(*image, layout);
    (*image)[layout.checksumOffset] = char(checksum >> 8);
    (*image)[layout.checksumOffset + 1] = char(checksum & 0xFF);

    QFile output(hexPath.left(hexPath.size() - 4) + ".vxf");
    if (!output.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    return output.write(*image) == image->size();
}

bool FirmwareFile::Load(const QString &path, const FirmwareLayout &layout, bool readsVxf,
                        QByteArray *image, FirmwareVersion *version)
{
    if (path.endsWith(".hex") && !ParseHex(path, layout, image))
        return false;
    if (readsVxf && path.endsWith(".vxf")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.read(layout.imageSize);
        if (image->size() < layout.imageSize)
            image->append(QByteArray(layout.imageSize - image->size(), char(0xFF)));
        image->replace(0, bytes.size(), bytes);
    }
    *version = Version(*image, layout);
    return true;
}

bool FirmwareFile::ReadImage(const QString &path, const FirmwareLayout &layout,
                             FirmwareVersion *version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != layout.imageSize)
        return false;
    const QByteArray image = file.read(layout.imageSize + 1);
    if (image.size() != layout.imageSize)
        return false;
    const FirmwareVersion read = Version(image, layout);
    if (read.checksum != Checksum(image, layout))
        return false;
    *version = read;
    return true;
}

quint16 FirmwareFile::Checksum(const QByteArray &image, const FirmwareLayout &layout)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    const quint32 sum =
        std::accumulate(bytes, bytes + qMin(layout.checksumOffset, image.size()), 0u);
    return quint16(0x10000 - (sum & 0xFFFF));
}

FirmwareVersion FirmwareFile::Version(const QByteArray &image, const FirmwareLayout &layout)
{
    FirmwareVersion version;
    if (image.size() < layout.imageSize)
        return version;
    for (int i = 0; i < 3; ++i)
        version.numbers[i] = quint8(image.at(layout.versionOffsets[i]));
    version.letter = QChar::fromLatin1(image.at(layout.letterOffset));
    version.checksum = (quint8(image.at(layout.checksumOffset)) << 8) |
                       quint8(image.at(layout.checksumOffset + 1));
    return version;
}

bool FirmwareFile::UpgradeTak(const QString &dataFilePath, const QString &firmwarePath)
{
    const QString target = LoggerVolume::ReplaceDataSuffix(dataFilePath, ".TXT", false);
    bool ok = false;
    const QByteArray firmware = ReadAll(firmwarePath, &ok);
    if (!ok || target.isEmpty() || !LoggerCommand::Send(dataFilePath, ".FD\r\n"))
        return false;
    return LoggerVolume::WriteFile(target, firmware);
}

bool FirmwareFile::UpgradeOTub(const QString &dataFilePath, const QString &firmwarePath)
{
    const QString folder = LoggerVolume::FolderOf(dataFilePath);
    const QString command = LoggerCommand::SystemCommandFilePath(dataFilePath);
    bool ok = false;
    const QByteArray firmware = ReadAll(firmwarePath, &ok);
    return ok && !folder.isEmpty() && LoggerCommand::SendSystem(command, ".0B01\r\n") &&
           LoggerVolume::WriteFile(folder + "FIRMWARE.VXL", firmware) &&
           LoggerCommand::SendSystem(command, ".08\r\n") &&
           LoggerCommand::SendSystem(command, ".26\r\n");
}
