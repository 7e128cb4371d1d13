// Fuzz target: a template button's picture, a file the user chose, its header read for what it
// costs and, within its bound, decoded from its bytes.
#include "app/TemplatePicture.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

void Run(const uint8_t *data, size_t size)
{
    WholeFile::Reading found = WholeFile::Reading::Read;
    TemplatePicture::Read(FuzzSupport::Get().Input(data, size, "picture.png"), 120, found);
}

// A GIF89a of a 2 x 2 screen and two 1 x 1 frames, each after a graphic control extension, as
// its blocks lay it out: no encoder here writes one.
QByteArray SmallGif()
{
    const QByteArray frame("\x21\xF9\x04\x00\x0A\x00\x00\x00"
                           "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00",
                           23);
    return QByteArray("GIF89a\x02\x00\x02\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 19) + frame +
           frame + ";";
}

// A picture as each format the button takes writes it, larger than the button and smaller (a
// JPEG also progressive); a GIF.
QList<QByteArray> Seeds()
{
    QList<QByteArray> seeds{SmallGif()};
    for (const QSize size : {QSize(300, 200), QSize(16, 16)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const char *format : {"PNG", "JPG", "BMP", "PPM", "ICO", "progressive JPG"}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            const bool progressive = QByteArray(format).startsWith("progressive");
            QImageWriter writer(&buffer, progressive ? "JPG" : format);
            writer.setProgressiveScanWrite(progressive);
            writer.write(picture);
            seeds.append(bytes);
        }
    }
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"templatePicture", Run, Seeds});

} // namespace
