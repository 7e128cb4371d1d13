#include "app/CFile.h"

#include "loggers/TakLcdImage.h"
#include "loggers/VxlFile.h"
#include "platform/WholeFile.h"

#include <QFile>

namespace {

constexpr int kTextFieldSize = Vxl::serialWidth;

// Writes text into its NUL-padded field; false when it does not fit with its
// terminator.
bool PutField(QByteArray *bytes, int offset, const QString &text)
{
    const QByteArray latin1 = text.toLatin1();
    if (latin1.size() >= kTextFieldSize || latin1.contains('\0'))
        return false;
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

int CFile::ReadVxlModel(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(2);
    return head.size() < 2 ? 0 : quint8(head.at(1));
}

bool CFile::TemplateFits(const QString &path, quint16 modelCode, int *templateModel)
{
    *templateModel = ReadVxlModel(path);
    return *templateModel == modelCode;
}

bool CFile::RenameVxl(const QString &sourcePath, const QString &folder, const QString &serial,
                      const QString &deviceName)
{
    if (serial.isEmpty() || serial.contains('/') || serial.contains('\\'))
        return false;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = source.readAll();
    source.close();
    if (!PutField(&bytes, TakLcdImage::serial, serial) ||
        !PutField(&bytes, TakLcdImage::deviceName, deviceName))
        return false;
    const QString name = sourcePath.mid(sourcePath.lastIndexOf('/'));
    const int underscore = name.indexOf('_');
    return WholeFile::Write(folder + "/" + serial + (underscore < 0 ? name : name.mid(underscore)),
                            bytes);
}
