/*
 * Small file operations on logger data files. They append text, read a file's model code, check
 * that a template's model matches, and write a copy of a recording with a new serial and device
 * name put into fixed-width fields. RenameVxl reads the source through VxlFile, patches both
 * fields with PutField, and writes the copy under a name that starts with the new serial.
 */
#include "app/CFile.h"

#include "loggers/TakLcdImage.h"
#include "loggers/VxlFile.h"
#include "platform/WholeFile.h"

namespace {

// Both text fields are this wide, including a terminating NUL.
constexpr int kTextFieldSize = Vxl::serialWidth;

// Writes text into its NUL-padded field; false when it does not fit with its
// terminator.
bool PutField(QByteArray *bytes, int offset, const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    // With width N, at most N-1 Latin-1 bytes fit, which leaves room for the NUL. Characters that
    // Latin-1 cannot hold are not rejected here.
    if (latin1.size() >= kTextFieldSize || latin1.contains('\0'))
        return false;
    // A short file is extended with NULs up to the end of the field.
    if (bytes->size() < offset + kTextFieldSize)
        bytes->append(QByteArray(offset + kTextFieldSize - bytes->size(), '\0'));
    bytes->replace(offset, kTextFieldSize, latin1.leftJustified(kTextFieldSize, '\0'));
    return true;
}

} // namespace

// Only to a regular file, never through a link, and on the disk when it returns.
bool CFile::AppendText(const QString &path, const QString &text)
{
    return WholeFile::Append(path, text.toUtf8());
}

int CFile::ReadVxlModel(const QString &path, WholeFile::Reading *found)
{
    QByteArray bytes;
    // The model code is computed from whatever bytes were read, even when the read failed.
    const WholeFile::Reading reading = VxlFile::ReadBytes(path, bytes);
    if (found != nullptr)
        *found = reading;
    return VxlFile::ModelCodeOf(bytes);
}

bool CFile::TemplateFits(const QString &path, quint16 modelCode, int *templateModel)
{
    *templateModel = ReadVxlModel(path);
    return *templateModel == modelCode;
}

bool CFile::RenameVxl(const QString &sourcePath, const QString &folder, const QString &serial,
                      const QString &deviceName)
{
    // This refuses a serial that would put a path separator into the copy's file name.
    if (serial.isEmpty() || serial.contains('/') || serial.contains('\\'))
        return false;
    QByteArray bytes;
    if (VxlFile::ReadBytes(sourcePath, bytes) != WholeFile::Reading::Read ||
        !PutField(&bytes, TakLcdImage::serial, serial) ||
        !PutField(&bytes, TakLcdImage::deviceName, deviceName))
        return false;
    const QString name = sourcePath.mid(sourcePath.lastIndexOf('/'));
    // The new serial replaces the part of the source name before its first '_'. "OLD_123.vxl" with
    // serial "S9" becomes "S9_123.vxl".
    const int underscore = name.indexOf('_');
    return WholeFile::Write(folder + "/" + serial + (underscore < 0 ? name : name.mid(underscore)),
                            bytes);
}
