/*
 * Turns a firmware file into the byte image that one logger family expects, and copies firmware
 * onto a logger volume. Read checks the name and reads the whole file through the bounded
 * WholeFile reader. Intel HEX is then parsed line by line into HexParse, which fills a 0xFF image
 * and notes whether all four version offsets were written. A ".vxf" image is taken as it is once
 * its size and checksum word are checked. For HEX input the checksum word is computed and stored
 * after parsing, so Version reads a word that matches the image.
 */
#include "loggers/FirmwareFile.h"

#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <QBuffer>
#include <algorithm>
#include <iterator>
#include <numeric>

// TakLcd: 0xFC00 is 64512 bytes, so the checksum word at 64510 fills the last two bytes. Type 04
// records are not taken, so HEX addresses stay below 0x10000.
const FirmwareLayout FirmwareLayout::TakLcd = {0xFC00, 64506, 64507, 64508,
                                               64509,  64510, false, false};
// TakLcdMu: 0x1F800 is 129024 bytes, and the image again ends in the checksum word at 129022.
// Bytes past 64 KB need type 04 records, which this layout takes.
const FirmwareLayout FirmwareLayout::TakLcdMu = {0x1F800, 129018, 129019, 129020,
                                                 129021,  129022, true,   false};
// TakMu shares the TakLcd layout, so SizeProblem needs to list only one of the two.
const FirmwareLayout FirmwareLayout::TakMu = FirmwareLayout::TakLcd;
// OTub: 0x2A800 is 174080 bytes, so two bytes follow the checksum word at 174076. Strict record
// rules apply.
const FirmwareLayout FirmwareLayout::OTub = {0x2A800, 174068, 174069, 174072,
                                             174073,  174076, true,   true};

const FirmwareLayout *FirmwareLayout::ForModel(quint16 modelCode)
{
    // Two model codes map to the same layout. An unknown code gives null, so callers have to test
    // the result before using it.
    switch (modelCode) {
    case TakMuImage::modelCode:
        return &TakMu;
    case TakLcdImage::modelCode:
        return &TakLcd;
    case TakLcdMuImage::modelCode:
        return &TakLcdMu;
    case OTubImage::modelCode:
        return &OTub;
    default:
        return nullptr;
    }
}

namespace {

// Compared, case-sensitively, with the last non-empty line of a strict file; ":00000001ff" in
// lowercase does not match.
const QString kEndRecord = QStringLiteral(":00000001FF");
// The largest image is 174 KB, its Intel HEX text under three times that: more is no firmware.
constexpr qint64 kMostFirmwareBytes = qint64(16) << 20;

int HexDigit(QChar c)
{
    // A character outside Latin-1 converts to 0 and so ends in -1.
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
    // Record fields sit at fixed columns: count at 1, address at 3, type at 7, data from 9. For
    // example, Field(line, 1, 2) on ":10…" gives 0x10 = 16.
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
    // The checksum is the two's complement of the byte sum, so negating it must give the sum's low
    // byte. A sum of 0x1F0 with checksum 0x10 gives 0xF0 on both sides.
    return ((-checksum) & 0xFF) == (sum & 0xFF);
}

// One Intel HEX file being parsed into an image.
class HexParse
{
public:
    // The image starts at the family's full size with every byte 0xFF, so addresses the file never
    // writes stay 0xFF.
    HexParse(const FirmwareLayout &layout, QByteArray *image)
        : layout(layout), image(image), versionBlock{layout.prefixOffset, layout.majorOffset,
                                                     layout.minorOffset, layout.letterOffset}
    {
        *image = QByteArray(layout.imageSize, char(0xFF));
    }

    // Takes one record line: every record must be well formed and carry a matching
    // checksum, wherever its data lies.
    FirmwareProblem Take(const QString &line)
    {
        int count = 0;
        int address = 0;
        int type = 0;
        if (!Field(line, 1, 2, &count) || !Field(line, 3, 4, &address) || !Field(line, 7, 2, &type))
            return FirmwareProblem::Format;
        QByteArray data;
        // The sum covers the count, both address bytes and the type, and the loop below adds every
        // data byte.
        int sum = count + (address >> 8) + (address & 0xFF) + type;
        for (int i = 0; i < count; ++i) {
            int value = 0;
            if (!Field(line, 9 + 2 * i, 2, &value))
                return FirmwareProblem::Format;
            data.append(char(value));
            sum += value;
        }
        int checksum = 0;
        // The checksum follows the data directly; for count 16 it is read at column 9 + 32 = 41.
        if (!Field(line, 9 + 2 * count, 2, &checksum))
            return FirmwareProblem::Format;
        if (!ChecksumMatches(sum, checksum))
            return FirmwareProblem::Checksum;
        // Data records land at base plus their 16-bit address. Other record types, the end record
        // included, do nothing beyond passing the checksum check.
        if (type == 0)
            Store(base + address, data);
        // Type 04 moves the base only where the layout takes it. In a strict layout, a type 04
        // with a nonzero address is passed over, not rejected; in TakLcd every type 04 is ignored
        // and base stays 0.
        if (type == 4 && layout.extendedAddress && !(layout.strictRecords && address != 0)) {
            if (data.size() < 2)
                return FirmwareProblem::Format;
            // The two data bytes give the upper 16 bits of the address: 00 02 makes base 2 × 65536
            // = 131072, so record address 0x0800 lands at image byte 133120.
            base = qint64((quint8(data.at(0)) << 8) | quint8(data.at(1))) * 65536;
        }
        return FirmwareProblem::None;
    }

    bool VersionBlockWritten() const
    {
        // An offset counts as written once any data byte reached it, even a byte of 0xFF.
        return std::all_of(std::begin(versionWritten), std::end(versionWritten),
                           [](bool written) { return written; });
    }

private:
    // Bytes outside the image are dropped.
    void Store(qint64 start, const QByteArray &data)
    {
        for (int i = 0; i < data.size(); ++i) {
            const qint64 target = start + i;
            // Bytes are dropped one at a time, so a record that runs past imageSize still keeps
            // the part that lies inside the image.
            if (target < 0 || target >= layout.imageSize)
                continue;
            (*image)[int(target)] = data.at(i);
            // The flags only ever turn on, so a later record cannot unmark an offset.
            for (int k = 0; k < 4; ++k)
                versionWritten[k] = versionWritten[k] || target == versionBlock[k];
        }
    }

    const FirmwareLayout &layout;
    QByteArray *image;
    const int versionBlock[4];
    bool versionWritten[4] = {false, false, false, false};
    // Upper address from the last type 04 record taken; it is 0 until one arrives.
    qint64 base = 0;
};

// The firmware file whole, through the one bounded reader.
WholeFile::Reading ReadBytes(const QString &path, QByteArray &bytes)
{
    // The parsers and both upgrade functions read through here, so they all share one size cap.
    return WholeFile::ReadEntry(path, kMostFirmwareBytes, bytes);
}

// The lines of an Intel HEX file, as QIODevice::readLine(512) hands them: a line longer than 511
// bytes in pieces, each taken as a record of its own.
FirmwareProblem ParseHexBytes(QByteArray bytes, const FirmwareLayout &layout, QByteArray *image)
{
    HexParse parse(layout, image);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QString last;
    while (!file.atEnd()) {
        // Carriage returns and line feeds are removed anywhere in the piece, so CRLF and LF files
        // parse the same way.
        const QString line = QString::fromLatin1(file.readLine(512)).remove('\r').remove('\n');
        // Blank lines are skipped and never become the last line that the end-record check looks
        // at.
        if (line.isEmpty())
            continue;
        last = line;
        const FirmwareProblem problem = parse.Take(line);
        if (problem != FirmwareProblem::None)
            return problem;
    }
    if (layout.strictRecords && last != kEndRecord)
        return FirmwareProblem::Format;
    if (!parse.VersionBlockWritten())
        return FirmwareProblem::NoVersion;
    // Computed over the bytes before checksumOffset, this word overwrites whatever the HEX data
    // put at those two offsets.
    const quint16 checksum = FirmwareFile::Checksum(*image, layout);
    (*image)[layout.checksumOffset] = char(checksum >> 8);
    (*image)[layout.checksumOffset + 1] = char(checksum & 0xFF);
    return FirmwareProblem::None;
}

// An image size that is another family's is a file of another model.
FirmwareProblem SizeProblem(qint64 size)
{
    // The caller comes here only when the size differs from its own layout's size, so a match here
    // is always another family.
    for (const FirmwareLayout *layout :
         {&FirmwareLayout::TakLcd, &FirmwareLayout::TakLcdMu, &FirmwareLayout::OTub})
        if (size == layout->imageSize)
            return FirmwareProblem::Model;
    return FirmwareProblem::Size;
}

FirmwareProblem CheckImage(const QByteArray &bytes, const FirmwareLayout &layout, QByteArray *image,
                           FirmwareVersion *version)
{
    if (bytes.size() != layout.imageSize)
        return SizeProblem(bytes.size());
    *image = bytes;
    // The stored word must equal the word computed from the image's own bytes. The image is
    // already copied at this point, and Read clears it on a mismatch.
    const FirmwareVersion read = FirmwareFile::Version(*image, layout);
    if (read.word != FirmwareFile::Checksum(*image, layout))
        return FirmwareProblem::Checksum;
    *version = read;
    return FirmwareProblem::None;
}

// The steps run in order: name, read, empty, then parse or check. found is therefore set even when
// parsing later fails, and version is written only on success.
FirmwareProblem ReadFirmware(const QString &path, const FirmwareLayout &layout, QByteArray *image,
                             FirmwareVersion *version, WholeFile::Reading *found)
{
    const bool hex = FirmwareFile::IsHexName(path);
    if (!hex && !FirmwareFile::IsImageName(path))
        return FirmwareProblem::Name;
    QByteArray bytes;
    const WholeFile::Reading reading = ReadBytes(path, bytes);
    if (found != nullptr)
        *found = reading;
    if (reading != WholeFile::Reading::Read)
        return FirmwareProblem::Unreadable;
    if (bytes.isEmpty())
        return FirmwareProblem::Empty;
    if (!hex)
        return CheckImage(bytes, layout, image, version);
    const FirmwareProblem problem = ParseHexBytes(bytes, layout, image);
    if (problem == FirmwareProblem::None)
        *version = FirmwareFile::Version(*image, layout);
    return problem;
}

} // namespace

bool FirmwareFile::IsHexName(const QString &path)
{
    return path.endsWith(".hex", Qt::CaseInsensitive);
}

bool FirmwareFile::IsImageName(const QString &path)
{
    return path.endsWith(".vxf", Qt::CaseInsensitive);
}

FirmwareProblem FirmwareFile::Read(const QString &path, const FirmwareLayout &layout,
                                   QByteArray *image, FirmwareVersion *version,
                                   WholeFile::Reading *found)
{
    // image is cleared on every problem, even a Name problem that never touched it; version keeps
    // its old value.
    const FirmwareProblem problem = ReadFirmware(path, layout, image, version, found);
    if (problem != FirmwareProblem::None)
        image->clear();
    return problem;
}

quint16 FirmwareFile::Checksum(const QByteArray &image, const FirmwareLayout &layout)
{
    const auto *bytes = reinterpret_cast<const quint8 *>(image.constData());
    // Bytes are summed as unsigned values, and qMin keeps a short image from being read past its
    // end.
    const quint32 sum =
        std::accumulate(bytes, bytes + qMin(layout.checksumOffset, image.size()), 0u);
    // This is the two's complement of the low 16 bits. A sum of 0x12345 gives 0x10000 − 0x2345 =
    // 0xDCBB; a low part of 0 gives 0x10000, which truncates to 0.
    return quint16(0x10000 - (sum & 0xFFFF));
}

FirmwareVersion FirmwareFile::Version(const QByteArray &image, const FirmwareLayout &layout)
{
    FirmwareVersion version;
    // A short image gives the all-zero version with an empty letter instead of reading out of
    // range.
    if (image.size() < layout.imageSize)
        return version;
    version.prefix = quint8(image.at(layout.prefixOffset));
    version.major = quint8(image.at(layout.majorOffset));
    version.minor = quint8(image.at(layout.minorOffset));
    version.letter = QChar::fromLatin1(image.at(layout.letterOffset));
    // Big-endian: bytes 0xDC then 0xBB read as 0xDCBB.
    version.word = (quint8(image.at(layout.checksumOffset)) << 8) |
                   quint8(image.at(layout.checksumOffset + 1));
    return version;
}

bool FirmwareFile::UpgradeTak(const QString &dataFilePath, const QString &firmwarePath)
{
    const QString target = LoggerVolume::ReplaceDataSuffix(dataFilePath, ".TXT", false);
    QByteArray firmware;
    // Short-circuiting means the logger gets the upgrade command only after the firmware is read
    // and the target is known. The firmware is written unparsed, as read.
    if (ReadBytes(firmwarePath, firmware) != WholeFile::Reading::Read || target.isEmpty() ||
        !LoggerCommand::Send(dataFilePath, LoggerCommand::prepareUpgrade))
        return false;
    return LoggerVolume::WriteFile(target, firmware);
}

bool FirmwareFile::UpgradeOTub(const QString &dataFilePath, const QString &firmwarePath)
{
    const QString folder = LoggerVolume::FolderOf(dataFilePath);
    const QString command = LoggerCommand::SystemCommandFilePath(dataFilePath);
    QByteArray firmware;
    // Each step runs only if the one before it succeeded, so a failed write sends neither of the
    // last two commands.
    return ReadBytes(firmwarePath, firmware) == WholeFile::Reading::Read && !folder.isEmpty() &&
           LoggerCommand::SendSystem(command, LoggerCommand::oTubUpgradeOn) &&
           LoggerVolume::WriteFile(folder + "FIRMWARE.VXL", firmware) &&
           LoggerCommand::SendSystem(command, LoggerCommand::oTubFirmwareWritten) &&
           LoggerCommand::SendSystem(command, LoggerCommand::oTubFirmwareRestart);
}
