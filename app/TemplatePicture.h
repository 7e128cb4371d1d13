#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

// A template button's picture, a file the user chose: read through the one bounded reader and
// decoded from the bytes it returned.
namespace TemplatePicture {

// A picture's file, read whole: a photograph fits.
inline constexpr qint64 kMostBytes = qint64(32) << 20;
// The most pixels a picture is decoded at whole, in every size its header gives (PictureHeader)...
inline constexpr qint64 kMostPixels = qint64(64) << 20;
// ...and the most a picture has that its decoder reads at a smaller size (a JPEG of sequential
// frames and one scan, read at no less than an eighth of each side: at most 4 M pixels then).
inline constexpr qint64 kMostScaledPixels = qint64(256) << 20;

// The picture at path, fitted into a square of side pixels (decoded at that size where its
// format allows); a null image when it cannot be read (found gets what stood at path), is of no
// format whose header PictureHeader reads, or declares, in any size its header gives, more pixels
// than its format is decoded at (found is then TooLarge). Nothing of it is decoded then.
QImage Read(const QString &path, int side, WholeFile::Reading &found);

// The pictures of the buttons, each decoded once while the entry at its path stays the same
// (WholeFile::Stamp): the buttons are drawn again at each click and login.
class Kept
{
public:
    // Read, or what it gave last for the same entry at path and the same side.
    QImage Picture(const QString &path, int side, WholeFile::Reading &found);
    // Ends a drawing of the buttons: the pictures not asked for during it are forgotten.
    void ForgetUnused();

private:
    struct Decoded
    {
        QByteArray stamp;
        int side = 0;
        QImage image;
        WholeFile::Reading found = WholeFile::Reading::Read;
    };
    QHash<QString, Decoded> pictures;
    QHash<QString, Decoded> used;
};

} // namespace TemplatePicture
