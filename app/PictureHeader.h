#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <optional>

// What a picture file's header declares before anything of it is decoded, read from its bytes
// alone and never asked of a decoder (Qt's GIF decoder, for one, reports its first frame's size but
// lays out the whole logical screen): the format, every size a decoder lays out for it, and
// whether its decoder decodes it at a smaller size. The formats read are PNG, GIF, JPEG, BMP, ICO
// and CUR, PBM, PGM and PPM; any other is none.
namespace PictureHeader {

// A width and a height as a header gives them (up to 2^32 - 1 each in a PNG).
struct Size
{
    qint64 width = 0;
    qint64 height = 0;
};

struct Declared
{
    QByteArray format; // as QImageReader names it: "png", "gif", "jpeg", "bmp", "ico", ...
    // The picture's own size first (a PNG's, a JPEG's first frame, a GIF's logical screen, the
    // first icon of an icon file, a BMP's or a portable map's), then every other size its header
    // gives: a GIF's every frame, reaching from the screen's corner to its far edges (a screen of
    // no size takes that of its frames), every other frame of a JPEG, every icon of an icon file
    // and the PNG an icon holds.
    QList<Size> sizes;
    // A JPEG of sequential frames whose first scan holds every component: its decoder reads it at
    // an eighth of each side. A progressive JPEG, or one of a scan per component, is decoded into
    // a buffer of its whole size first.
    bool decodedSmaller = false;
};

// Nothing for bytes of no format read here, whose header ends before it gives the picture's own
// size, or that leave a size unsaid (a JPEG frame whose height only its scan would give). A frame
// or an icon cut off by the file's end is none: no decoder lays it out.
std::optional<Declared> Read(const QByteArray &bytes);

// Whether no size of declared holds more than mostPixels pixels.
bool Within(const Declared &declared, qint64 mostPixels);

} // namespace PictureHeader
