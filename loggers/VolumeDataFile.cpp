/*
 * Reads a logger's data file whole into a VxlData, writes a configuration image out as a new data
 * file, and records a prepared logger PDF. Read uses the family's LayoutOf to find where the
 * samples start and how long a unit is, so that it can reject a file too short for the count its
 * image names. On success it keeps the whole recording's count and clock records, then clears the
 * image's window.
 */
#include "loggers/VolumeDataFile.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

namespace VolumeDataFile {

namespace {

// The whole file, or empty when it is no regular file, its size lies outside minimum..maximum
// or it cannot be read to its end.
QByteArray WholeFileOf(const QString &path, qint64 minimum, qint64 maximum)
{
    QByteArray bytes;
    if (!WholeFile::ReadBounded(path, maximum, bytes) || bytes.size() < minimum)
        return QByteArray();
    return bytes;
}

} // namespace

bool Read(VxlData &data, LayoutOf layoutOf, int imageSize, int fileSize, const QString &path)
{
    // The minimum is the larger of fileSize and imageSize, so bytes.left(imageSize) is always a
    // full image; for TakMu that minimum is 65520.
    const QByteArray bytes = WholeFileOf(path, qMax(fileSize, imageSize), Vxl::maxFileBytes);
    if (bytes.isEmpty())
        return false;
    const QByteArray image = bytes.left(imageSize);
    const VxlLayout layout = layoutOf(image);
    // Computed in 64 bits: with sampleStart 1024, 2-byte units and a count of 100, samples end at
    // 1224.
    const qint64 samplesEnd =
        layout.sampleStart + qint64(layout.unitBytes) * ImageBytes::U16(image, Vxl::countOffset);
    if (samplesEnd > bytes.size())
        return false;
    // data is assigned only after every check has passed, so a failed read leaves it unchanged.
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
    // A short image is padded with zeros to imageSize, and the rest of the file with 0xFF: a
    // 700-byte image with imageSize 764 gets 64 zeros and then 64756 0xFF bytes.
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
