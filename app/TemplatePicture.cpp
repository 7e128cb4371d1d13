#include "app/TemplatePicture.h"

#include <QBuffer>
#include <QImageReader>

QImage TemplatePicture::Read(const QString &path, int side, WholeFile::Reading &found)
{
    QByteArray bytes;
    found = WholeFile::ReadEntry(path, kMostBytes, bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A format that decodes at the button's size takes its memory alone, whatever the picture's.
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPixels &&
        !reader.supportsOption(QImageIOHandler::ScaledSize))
        return QImage();
    if (size.width() > side || size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}
