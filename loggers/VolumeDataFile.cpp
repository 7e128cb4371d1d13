#include "loggers/VolumeDataFile.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"

#include <QFile>
#include <QFileInfo>

namespace VolumeDataFile {

namespace {

// The whole file, or empty when it cannot be opened, its size lies outside minimum..maximum
// or a read gives fewer bytes than the file holds.
QByteArray WholeFile(const QString &path, qint64 minimum, qint64 maximum)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const qint64 size = file.size();
    if (size < minimum || size > maximum)
        return QByteArray();
    QByteArray bytes = file.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

} // namespace

bool Read(VxlData &data, LayoutOf layoutOf, int imageSize, int fileSize, const QString &path)
{
    const QByteArray bytes = WholeFile(path, qMax(fileSize, imageSize), Vxl::maxFileBytes);
    if (bytes.isEmpty())
        return false;
    const QByteArray image = bytes.left(imageSize);
    const VxlLayout layout = layoutOf(image);
    const qint64 samplesEnd =
        layout.sampleStart + qint64(layout.unitBytes) * ImageBytes::U16(image, Vxl::countOffset);
    if (samplesEnd > bytes.size())
        return false;
    data.rawFile = bytes;
    data.image = image;
    VxlFile::KeepWholeRecording(data);
    ImageBytes::SetU32(data.image, layout.windowFlagsOffset, 0);
    ImageBytes::SetU16(data.image, layout.windowFirstOffset, 0);
    ImageBytes::SetU16(data.image, layout.windowLastOffset, 0);
    data.downloadTime = QDateTime::currentDateTime();
    return true;
}

bool WriteConfig(const QByteArray &image, int imageSize, int fileSize, const QString &path)
{
    QByteArray bytes = image.left(imageSize);
    bytes.append(QByteArray(imageSize - bytes.size(), '\0'));
    bytes.append(QByteArray(fileSize - imageSize, '\xFF'));
    return LoggerVolume::WriteFile(path, bytes);
}

int SetPdfFile(VxlData &data, const QString &path)
{
    data.pdfFilePath = path;
    data.pdfFileSize = quint32(QFileInfo(path).size());
    return int(data.pdfFileSize);
}

} // namespace VolumeDataFile
