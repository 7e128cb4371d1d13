#include "common/TestRegistry.h"
#include "common/UserFiles.h"

#include "app/PictureHeader.h"
#include "app/TemplatePicture.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A number's bytes, the lowest first or the highest first.
template <typename Number> QByteArray Little(Number value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

template <typename Number> QByteArray Big(Number value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

struct GifFrame
{
    quint16 left, top, width, height;
};

// A GIF89a as its blocks lay it out: the logical screen with a global colour table of two
// colours, each frame's image descriptor followed by the code size 2 and one sub-block of image
// data (a clear code, colour 0, the end code), the trailer. With control, a graphic control
// extension comes before each frame.
QByteArray Gif(quint16 screenWidth, quint16 screenHeight, const QList<GifFrame> &frames,
               bool control = false)
{
    QByteArray bytes = "GIF89a" + Little(screenWidth) + Little(screenHeight);
    bytes += QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    for (const GifFrame &frame : frames) {
        if (control)
            bytes += QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
        bytes += "\x2C" + Little(frame.left) + Little(frame.top) + Little(frame.width) +
                 Little(frame.height) + QByteArray(1, '\0');
        bytes += QByteArray("\x02\x02\x44\x01\x00", 5);
    }
    return bytes + "\x3B";
}

// A PNG's signature and image header chunk (8-bit truecolour), the rest of the file missing.
QByteArray PngHeader(quint32 width, quint32 height)
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + Big(quint32(13)) + "IHDR" + Big(width) +
           Big(height) + QByteArray("\x08\x02\x00\x00\x00", 5) + Big(quint32(0));
}

struct JpegFrame
{
    quint8 marker; // 0xC0 baseline, 0xC2 progressive
    quint16 width, height;
};

// A JPEG's markers: start of image, a quantisation table, each frame of three components, a DC
// and an AC Huffman table of one code each, a scan of scanComponents components and a little of
// its data; the rest missing.
QByteArray Jpeg(const QList<JpegFrame> &frames, quint8 scanComponents = 3)
{
    const auto segment = [](quint8 marker, const QByteArray &body) {
        return QByteArray("\xFF") + char(marker) + Big(quint16(body.size() + 2)) + body;
    };
    const QByteArray oneCode = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    QByteArray bytes =
        QByteArray("\xFF\xD8", 2) + segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    for (const JpegFrame &frame : frames)
        bytes +=
            segment(frame.marker, QByteArray(1, '\x08') + Big(frame.height) + Big(frame.width) +
                                      QByteArray("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10));
    bytes += segment(0xC4, QByteArray(1, '\x00') + oneCode) +
             segment(0xC4, QByteArray(1, '\x10') + oneCode);
    QByteArray scan(1, char(scanComponents));
    for (int component = 1; component <= scanComponents; ++component)
        scan += char(component) + QByteArray(1, '\0');
    return bytes + segment(0xDA, scan + QByteArray("\x00\x3F\x00", 3)) + QByteArray(64, '\0');
}

// A BMP's file header and a Windows bitmap header of 24 bits, no pixels.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    return "BM" + Little(quint32(54)) + Little(quint32(0)) + Little(quint32(54)) +
           Little(quint32(40)) + Little(quint32(width)) + Little(quint32(height)) +
           Little(quint16(1)) + Little(quint16(24)) + QByteArray(24, '\0');
}

// An icon file of one 16 x 16 icon whose image is the PNG given.
QByteArray IconHoldingPng(const QByteArray &png)
{
    return Little(quint16(0)) + Little(quint16(1)) + Little(quint16(1)) +
           QByteArray("\x10\x10\x00\x00", 4) + Little(quint16(1)) + Little(quint16(32)) +
           Little(quint32(png.size())) + Little(quint32(22)) + png;
}

// A picture of 240 x 160 as an encoder of its format writes it.
QByteArray Encoded(const char *format)
{
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, format) ? bytes : QByteArray();
}

} // namespace

// Every picture from outside (a template button's picture, read by TemplatePicture) is refused by
// what it costs, from every size its header declares, before anything of it is decoded: a GIF by
// its logical screen and every frame (a large screen around a small frame, a small screen around
// a large one, a frame far from a screen of no size, a later frame), a PNG by its header, a JPEG
// by every frame, at its whole size when it is progressive or of a scan per component, an icon by
// the PNG it holds, a BMP and a portable map by their headers. What its header allows is decoded
// by the decoder of its format; a format whose header is not read (XPM) is not decoded.
class PictureCostTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void picturesAreRefusedByTheirHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QSize>("shown"); // none when nothing is shown
        QTest::newRow("GIF: 16383 x 13000 screen, 1 x 1 frame")
            << Gif(16383, 13000, {{0, 0, 1, 1}}) << true << QSize();
        QTest::newRow("GIF: 10 x 10 screen, 16383 x 13000 frame")
            << Gif(10, 10, {{0, 0, 16383, 13000}}) << true << QSize();
        QTest::newRow("GIF: no screen, 10 x 10 frame at 9000, 9000")
            << Gif(0, 0, {{9000, 9000, 10, 10}}) << true << QSize();
        QTest::newRow("GIF: second frame of 16000 x 16000, after an extension")
            << Gif(10, 10, {{0, 0, 1, 1}, {0, 0, 16000, 16000}}, true) << true << QSize();
        QTest::newRow("GIF: 2 x 2 screen, two frames")
            << Gif(2, 2, {{0, 0, 1, 1}, {1, 1, 1, 1}}, true) << false << QSize(2, 2);
        QTest::newRow("PNG: 16384 x 16384") << PngHeader(16384, 16384) << true << QSize();
        QTest::newRow("PNG: 8193 x 8192") << PngHeader(8193, 8192) << true << QSize();
        QTest::newRow("PNG: 4294967295 x 4294967295")
            << PngHeader(0xFFFFFFFF, 0xFFFFFFFF) << true << QSize();
        QTest::newRow("JPEG: progressive 9000 x 9000")
            << Jpeg({{0xC2, 9000, 9000}}) << true << QSize();
        QTest::newRow("JPEG: 9000 x 9000, a scan per component")
            << Jpeg({{0xC0, 9000, 9000}}, 1) << true << QSize();
        QTest::newRow("JPEG: second frame of 16385 x 16385")
            << Jpeg({{0xC0, 100, 100}, {0xC0, 16385, 16385}}) << true << QSize();
        QTest::newRow("JPEG: 16384 x 16384 in one scan")
            << Jpeg({{0xC0, 16384, 16384}}) << false << QSize(120, 120);
        QTest::newRow("ICO: 16 x 16 icon holding a PNG of 9000 x 9000")
            << IconHoldingPng(PngHeader(9000, 9000)) << true << QSize();
        QTest::newRow("BMP: 9000 x 9000") << BmpHeader(9000, 9000) << true << QSize();
        QTest::newRow("BMP: 9000 x 9000 from the top") << BmpHeader(9000, -9000) << true << QSize();
        QTest::newRow("PPM: 9000 x 9000 after a comment")
            << QByteArray("P6\n# made by hand\n9000 9000\n255\n") << true << QSize();
        for (const char *format : {"PNG", "JPG", "BMP", "PPM", "ICO"})
            QTest::newRow(qPrintable(QString("%1: 240 x 160").arg(format)))
                << Encoded(format) << false << QSize(120, 80);
        QTest::newRow("XPM: 240 x 160") << Encoded("XPM") << false << QSize();
    }
    void picturesAreRefusedByTheirHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QFETCH(QSize, shown);
        QVERIFY(!bytes.isEmpty());
        const QString path = folder.filePath("picture");
        QVERIFY(WriteAll(path, bytes));
        WholeFile::Reading found = WholeFile::Reading::Read;
        const QImage image = TemplatePicture::Read(path, 120, found);
        QCOMPARE(found, refused ? WholeFile::Reading::TooLarge : WholeFile::Reading::Read);
        QCOMPARE(image.size(), shown.isValid() ? shown : QSize(0, 0));
        // A picture encoded whole shows its red.
        if (shown == QSize(120, 80))
            QVERIFY(QColor(image.pixel(60, 40)).red() > 200);
    }

    // The bounds themselves, without decoding: a picture decoded whole (GIF, PNG, BMP, a
    // progressive JPEG) holds at most 64 M pixels in every size its header gives, a JPEG of
    // sequential frames in one scan, decoded at an eighth of each side, 256 M.
    void boundsOfEachKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("within");
        QTest::newRow("GIF screen of 8192 x 8192") << Gif(8192, 8192, {{0, 0, 1, 1}}) << true;
        QTest::newRow("GIF frame reaching 8193 x 8192")
            << Gif(8192, 8192, {{1, 0, 8192, 8192}}) << false;
        QTest::newRow("PNG of 8192 x 8192") << PngHeader(8192, 8192) << true;
        QTest::newRow("BMP of 8192 x 8193") << BmpHeader(8192, 8193) << false;
        QTest::newRow("progressive JPEG of 8192 x 8192") << Jpeg({{0xC2, 8192, 8192}}) << true;
        QTest::newRow("progressive JPEG of 8192 x 8193") << Jpeg({{0xC2, 8192, 8193}}) << false;
        QTest::newRow("sequential JPEG of 16384 x 16384") << Jpeg({{0xC0, 16384, 16384}}) << true;
        QTest::newRow("JPEG of 16384 x 16384, a scan per component")
            << Jpeg({{0xC0, 16384, 16384}}, 1) << false;
        QTest::newRow("sequential JPEG of 16385 x 16384") << Jpeg({{0xC0, 16385, 16384}}) << false;
    }
    void boundsOfEachKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, within);
        const std::optional<PictureHeader::Declared> declared = PictureHeader::Read(bytes);
        QVERIFY(declared.has_value());
        const qint64 megapixels = declared->decodedSmaller ? 256 : 64;
        QCOMPARE(PictureHeader::Within(*declared, megapixels << 20), within);
    }
};

TALVERIN_TEST(PictureCostTest)
#include "PictureCostTest.moc"
