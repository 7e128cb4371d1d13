#include "loggers/VolumeDataFile.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"

#include <QFile>
#include <QFileInfo>

namespace VolumeDataFile {

bool Read(VxlData &data, const VxlLayout &layout, int imageSize, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file far beyond any logger's is damaged: read none of it.
    if (file.size() > Vxl::maxFileBytes)
        return false;
    data.rawFile = file.read(file.size());
    data.image = data.rawFile.left(imageSize);
    data.image.append(QByteArray(imageSize - data.image.size(), '\0'));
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
