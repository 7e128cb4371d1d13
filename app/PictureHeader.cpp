#include "app/PictureHeader.h"

#include <QtEndian>
#include <limits>

namespace PictureHeader {

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The bytes from offset on, as far as the data holds them: an empty view past its end.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data) : data(data) {}
    bool Holds(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= data.size() - count;
    }
    quint8 U8(qint64 offset) const { return quint8(data.at(int(offset))); }
    quint16 U16LittleAt(qint64 offset) const
    {
        return qFromLittleEndian<quint16>(data.constData() + offset);
    }
    quint16 U16BigAt(qint64 offset) const
    {
        return qFromBigEndian<quint16>(data.constData() + offset);
    }
    quint32 U32LittleAt(qint64 offset) const
    {
        return qFromLittleEndian<quint32>(data.constData() + offset);
    }
    quint32 U32BigAt(qint64 offset) const
    {
        return qFromBigEndian<quint32>(data.constData() + offset);
    }
    bool StartsWith(qint64 offset, const QByteArray &start) const
    {
        return Holds(offset, start.size()) && data.mid(int(offset), start.size()) == start;
    }
    qint64 Count() const { return data.size(); }

private:
    const QByteArray &data;
};

// PNG: the image header chunk, first after the signature.
std::optional<Size> PngSize(const Bytes &bytes, qint64 at)
{
    if (!bytes.StartsWith(at, kPngSignature) || !bytes.StartsWith(at + 12, "IHDR") ||
        !bytes.Holds(at + 16, 8))
        return std::nullopt;
    return Size{bytes.U32BigAt(at + 16), bytes.U32BigAt(at + 20)};
}

// GIF: the logical screen, then each image descriptor among the extensions, up to the trailer,
// a block of no known kind (where the decoder stops) or the end of the bytes.
std::optional<Declared> Gif(const Bytes &bytes)
{
    if (!(bytes.StartsWith(0, "GIF87a") || bytes.StartsWith(0, "GIF89a")) || !bytes.Holds(6, 7))
        return std::nullopt;
    Declared declared{"gif", {{bytes.U16LittleAt(6), bytes.U16LittleAt(8)}}, false};
    const auto colourTable = [](quint8 packed) {
        return (packed & 0x80) ? 3 * (qint64(2) << (packed & 0x07)) : 0;
    };
    // Data sub-blocks, each a count and that many bytes, ended by an empty one; where the bytes
    // after them begin, or -1 when the data ends first.
    const auto afterSubBlocks = [&bytes](qint64 at) -> qint64 {
        while (bytes.Holds(at, 1)) {
            const quint8 count = bytes.U8(at);
            at += 1 + count;
            if (count == 0)
                return at;
        }
        return -1;
    };
    qint64 at = 13 + colourTable(bytes.U8(10));
    while (at >= 0 && bytes.Holds(at, 1)) {
        const quint8 introducer = bytes.U8(at);
        if (introducer == 0x21) {
            at = bytes.Holds(at + 1, 1) ? afterSubBlocks(at + 2) : -1;
        } else if (introducer == 0x2C && bytes.Holds(at + 1, 9)) {
            const qint64 left = bytes.U16LittleAt(at + 1);
            const qint64 top = bytes.U16LittleAt(at + 3);
            declared.sizes.append(
                {left + bytes.U16LittleAt(at + 5), top + bytes.U16LittleAt(at + 7)});
            // The colour table, the code size and the image data.
            at = afterSubBlocks(at + 10 + colourTable(bytes.U8(at + 9)) + 1);
        } else {
            break;
        }
    }
    return declared;
}

bool JpegFrame(quint8 marker)
{
    // Start of frame markers (C0..CF but the Huffman table, C4, the reserved C8 and the arithmetic
    // conditioning, CC), and the hierarchical progression's image size (DE).
    return (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) ||
           marker == 0xDE;
}

bool JpegSequential(quint8 marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC9;
}

// JPEG: every frame header up to the end of the image; the entropy-coded data after each scan's
// header is passed over to the next marker.
std::optional<Declared> Jpeg(const Bytes &bytes)
{
    if (!bytes.StartsWith(0, QByteArray("\xFF\xD8", 2)))
        return std::nullopt;
    Declared declared{"jpeg", {}, false};
    bool sequential = false;
    int components = 0;
    bool scanSeen = false;
    qint64 at = 2;
    while (bytes.Holds(at, 2)) {
        if (bytes.U8(at) != 0xFF) {
            ++at; // entropy-coded data, or a stray byte the decoder passes over too
            continue;
        }
        const quint8 marker = bytes.U8(at + 1);
        if (marker == 0xFF || marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) ||
            marker == 0x01 || marker == 0xD8) {
            at += marker == 0xFF ? 1 : 2; // fill, stuffed byte, restart or standalone marker
            continue;
        }
        if (marker == 0xD9 || !bytes.Holds(at + 2, 2))
            break;
        const qint64 length = bytes.U16BigAt(at + 2);
        if (JpegFrame(marker)) {
            if (!bytes.Holds(at + 4, 6))
                break;
            const qint64 height = bytes.U16BigAt(at + 5);
            if (height == 0)
                return std::nullopt;
            if (declared.sizes.isEmpty()) {
                sequential = JpegSequential(marker);
                components = bytes.U8(at + 9);
            }
            declared.sizes.append({bytes.U16BigAt(at + 7), height});
        } else if (marker == 0xDA && !scanSeen && bytes.Holds(at + 4, 1)) {
            scanSeen = true;
            declared.decodedSmaller = sequential && bytes.U8(at + 4) == components;
        }
        at += 2 + qMax<qint64>(length, 2);
    }
    if (declared.sizes.isEmpty())
        return std::nullopt;
    return declared;
}

// BMP: the bitmap's header after the file's; an OS/2 core header gives 16-bit sizes, every other
// signed 32-bit ones, a negative height for a picture stored from the top.
std::optional<Declared> Bmp(const Bytes &bytes)
{
    if (!bytes.StartsWith(0, "BM") || !bytes.Holds(14, 4))
        return std::nullopt;
    const quint32 headerSize = bytes.U32LittleAt(14);
    if (headerSize == 12 && bytes.Holds(18, 4))
        return Declared{"bmp", {{bytes.U16LittleAt(18), bytes.U16LittleAt(20)}}, false};
    if (headerSize < 16 || !bytes.Holds(18, 8))
        return std::nullopt;
    const auto side = [&bytes](qint64 at) { return qAbs(qint64(qint32(bytes.U32LittleAt(at)))); };
    return Declared{"bmp", {{side(18), side(22)}}, false};
}

// ICO and CUR: every icon of the directory at its own size (0 for 256), and the size of each
// that is a PNG. An icon stored as a bitmap is never decoded past 256 x 256.
std::optional<Declared> Icon(const Bytes &bytes)
{
    if (!bytes.Holds(0, 6) || bytes.U16LittleAt(0) != 0)
        return std::nullopt;
    const quint16 type = bytes.U16LittleAt(2);
    const quint16 count = bytes.U16LittleAt(4);
    if ((type != 1 && type != 2) || count == 0 || !bytes.Holds(6, 16))
        return std::nullopt;
    Declared declared{type == 1 ? "ico" : "cur", {}, false};
    for (qint64 entry = 6; entry < 6 + 16 * qint64(count) && bytes.Holds(entry, 16); entry += 16) {
        const auto side = [](quint8 stored) { return stored == 0 ? 256 : qint64(stored); };
        declared.sizes.append({side(bytes.U8(entry)), side(bytes.U8(entry + 1))});
        if (const std::optional<Size> png = PngSize(bytes, bytes.U32LittleAt(entry + 12)))
            declared.sizes.append(*png);
    }
    return declared;
}

// PBM, PGM, PPM: the magic number, then the width and the height in decimal, each after white
// space or comments ("#" to the end of the line).
std::optional<Declared> PortableMap(const Bytes &bytes)
{
    if (!bytes.Holds(0, 2) || bytes.U8(0) != 'P' || bytes.U8(1) < '1' || bytes.U8(1) > '6')
        return std::nullopt;
    const char kind = char(bytes.U8(1));
    const QByteArray format = (kind == '1' || kind == '4')   ? "pbm"
                              : (kind == '2' || kind == '5') ? "pgm"
                                                             : "ppm";
    qint64 at = 2;
    const auto number = [&bytes, &at]() -> std::optional<qint64> {
        for (;;) {
            if (!bytes.Holds(at, 1))
                return std::nullopt;
            const char c = char(bytes.U8(at));
            if (c == '#') {
                while (bytes.Holds(at, 1) && bytes.U8(at) != '\n' && bytes.U8(at) != '\r')
                    ++at;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                ++at;
            } else {
                break;
            }
        }
        qint64 value = 0;
        const qint64 first = at;
        while (bytes.Holds(at, 1) && bytes.U8(at) >= '0' && bytes.U8(at) <= '9') {
            value = 10 * value + (bytes.U8(at) - '0');
            if (value > std::numeric_limits<qint32>::max())
                return std::nullopt;
            ++at;
        }
        if (at == first)
            return std::nullopt;
        return value;
    };
    const std::optional<qint64> width = number();
    const std::optional<qint64> height = width ? number() : std::nullopt;
    if (!height)
        return std::nullopt;
    return Declared{format, {{*width, *height}}, false};
}

} // namespace

std::optional<Declared> Read(const QByteArray &data)
{
    const Bytes bytes(data);
    if (const std::optional<Size> png = PngSize(bytes, 0))
        return Declared{"png", {*png}, false};
    for (const auto reader : {Gif, Jpeg, Bmp, Icon, PortableMap}) {
        if (std::optional<Declared> declared = reader(bytes))
            return declared;
    }
    return std::nullopt;
}

bool Within(const Declared &declared, qint64 mostPixels)
{
    for (const Size &size : declared.sizes) {
        if (size.width > mostPixels || size.height > mostPixels ||
            (size.width != 0 && size.height > mostPixels / size.width))
            return false;
    }
    return true;
}

} // namespace PictureHeader
