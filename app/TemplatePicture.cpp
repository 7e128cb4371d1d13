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
    // A format that decodes at the button's size takes its memory and time alone up to its
    // smallest decoding, whatever the picture's.
    const qint64 most =
        reader.supportsOption(QImageIOHandler::ScaledSize) ? kMostScaledPixels : kMostPixels;
    if (size.isValid() && qint64(size.width()) * size.height() > most) {
        found = WholeFile::Reading::TooLarge;
        return QImage();
    }
    if (size.width() > side || size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return reader.read();
}

QImage TemplatePicture::Kept::Picture(const QString &path, int side, WholeFile::Reading &found)
{
    const QByteArray stamp = WholeFile::Stamp(path);
    auto kept = pictures.constFind(path);
    if (stamp.isEmpty() || kept == pictures.constEnd() || kept->stamp != stamp ||
        kept->side != side) {
        Decoded read;
        read.stamp = stamp;
        read.side = side;
        read.image = Read(path, side, read.found);
        kept = pictures.insert(path, read);
    }
    used.insert(path, *kept);
    found = kept->found;
    return kept->image;
}

void TemplatePicture::Kept::ForgetUnused()
{
    pictures = used;
    used.clear();
}
