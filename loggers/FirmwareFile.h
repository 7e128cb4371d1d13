#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// Where a family's firmware image keeps its version and checksum, and which
// Intel HEX records its parser takes.
struct FirmwareLayout
{
    int imageSize;
    // The version block: a prefix byte, the major and the minor number, the letter.
    int prefixOffset;
    int majorOffset;
    int minorOffset;
    int letterOffset;
    // Big-endian checksum word; it covers the bytes before it.
    int checksumOffset;
    // Extended linear address records (type 04) are taken.
    bool extendedAddress;
    // Type 04 records must have address 0 and a valid checksum, and the file
    // must end with ":00000001FF".
    bool strictRecords;

    static const FirmwareLayout TakLcd;
    static const FirmwareLayout TakLcdMu;
    static const FirmwareLayout TakMu;
    static const FirmwareLayout OTub;

    // The layout of a model code's firmware (16, 17, 18, 33); null for others.
    static const FirmwareLayout *ForModel(quint16 modelCode);
};

// The version block of a firmware image and its checksum word.
struct FirmwareVersion
{
    quint32 prefix = 0;
    quint32 major = 0;
    quint32 minor = 0;
    quint32 word = 0;
    QChar letter;
};

// Why a firmware file cannot be used for a family.
enum class FirmwareProblem
{
    None,
    // A name ending neither in ".hex" nor in ".vxf".
    Name,
    Unreadable,
    Empty,
    // A record that is not Intel HEX, or an oTub file without its end record.
    Format,
    // A record's checksum, or an image's checksum word, does not match its bytes.
    Checksum,
    // An image of no family's size.
    Size,
    // An image of another family's size.
    Model,
    // Intel HEX that leaves the version block of the family's image unwritten.
    NoVersion,
};

// Firmware files: Intel HEX text converted into a binary ".vxf" image, and the
// transfer of a firmware file onto a logger volume.
class FirmwareFile
{
public:
    // Intel HEX (".hex") and firmware image (".vxf") names, in any case.
    static bool IsHexName(const QString &path);
    static bool IsImageName(const QString &path);
    // Reads the firmware file at path whole, whatever its name's case: Intel HEX parsed, a
    // ".vxf" image checked for its size and checksum word. When it is usable, image holds the
    // family's image and version its version block; otherwise image is emptied.
    // found gets what stood at path (FirmwareProblem::Unreadable unless a file was read).
    static FirmwareProblem Read(const QString &path, const FirmwareLayout &layout,
                                QByteArray *image, FirmwareVersion *version,
                                WholeFile::Reading *found = nullptr);
    // The two's complement of the sum of the bytes before the checksum word.
    static quint16 Checksum(const QByteArray &image, const FirmwareLayout &layout);
    static FirmwareVersion Version(const QByteArray &image, const FirmwareLayout &layout);

    // Tak families: ".FD" command, then the firmware file written beside the
    // data file with its suffix replaced by ".TXT".
    static bool UpgradeTak(const QString &dataFilePath, const QString &firmwarePath);
    // oTub family: ".0B01" system command, "FIRMWARE.VXL" at the root of the
    // volume, then ".08" and ".26".
    static bool UpgradeOTub(const QString &dataFilePath, const QString &firmwarePath);
};
