// Fuzz target: a template button's picture, a file the user chose, decoded from its bytes.
#include "app/TemplatePicture.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QBuffer>

namespace {

void Run(const uint8_t *data, size_t size)
{
    WholeFile::Reading found = WholeFile::Reading::Read;
    TemplatePicture::Read(FuzzSupport::Get().Input(data, size, "picture.png"), 120, found);
}

// A picture as each format the button takes writes it: larger than the button and smaller.
QList<QByteArray> Seeds()
{
    QList<QByteArray> seeds;
    for (const QSize size : {QSize(300, 200), QSize(16, 16)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const char *format : {"PNG", "JPG", "BMP", "PPM"}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, format);
            seeds.append(bytes);
        }
    }
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"templatePicture", Run, Seeds});

} // namespace
