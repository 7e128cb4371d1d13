#include "app/TemplatePicture.h"

#include "app/PictureHeader.h"

#include <QBuffer>
#include <QImageReader>

// The picture's cost is known from its header alone, before any decoder sees it; it is then
// decoded by the decoder of the format its header is of, and no other.
QImage TemplatePicture::Read(const QString &path, int side, WholeFile::Reading &found)
{
    QByteArray bytes;
    found = WholeFile::ReadEntry(path, kMostBytes, bytes);
    const std::optional<PictureHeader::Declared> declared = PictureHeader::Read(bytes);
    if (found != WholeFile::Reading::Read || !declared)
        return QImage();
    // A format that decodes at the button's size takes its memory and time alone up to its
    // smallest decoding, whatever the picture's.
    if (!PictureHeader::Within(*declared,
                               declared->decodedSmaller ? kMostScaledPixels : kMostPixels)) {
        found = WholeFile::Reading::TooLarge;
        return QImage();
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, declared->format);
    reader.setAutoDetectImageFormat(false);
    const QSize size(int(declared->sizes.first().width), int(declared->sizes.first().height));
    const bool larger = size.width() > side || size.height() > side;
    // A decoder that reads at a smaller size (JPEG, PNG) is told the size; any other picture is
    // fitted once read.
    if (larger && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.width() > side || image.height() > side)
        return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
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
