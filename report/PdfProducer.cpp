/*
 * Overwrites libHaru's producer text in a written PDF with the application's, blank-padded to the
 * same length so every later byte keeps its offset.
 */
#include "report/PdfProducer.h"

#include "platform/WholeFile.h"

#include <hpdf_version.h>

namespace PdfProducer {

namespace {

const QByteArray kLibraryProducer = QByteArray("Haru Free PDF Library ") + HPDF_VERSION_TEXT;

QByteArray ApplicationProducer()
{
    return QByteArray("Talverin Manager " TALVERIN_VERSION)
        .leftJustified(kLibraryProducer.size(), ' ', false);
}

} // namespace

bool Patch(QByteArray &bytes)
{
    const QByteArray producer = ApplicationProducer();
    // leftJustified does not truncate, so a longer application text stays longer and nothing is
    // patched.
    if (producer.size() != kLibraryProducer.size())
        return false;
    const int nul = bytes.indexOf('\0');
    const int end = nul < 0 ? bytes.size() : nul;
    bool patched = false;
    // A match counts only when it ends at or before the first NUL, or the end of the bytes when
    // there is none.
    for (int at = bytes.indexOf(kLibraryProducer); at >= 0 && at + kLibraryProducer.size() <= end;
         at = bytes.indexOf(kLibraryProducer, at + producer.size())) {
        bytes.replace(at, producer.size(), producer);
        patched = true;
    }
    return patched;
}

} // namespace PdfProducer

bool PdfProducer::PatchFile(const QString &path)
{
    QByteArray bytes;
    return WholeFile::ReadBounded(path, WholeFile::kMostMadeBytes, bytes) && Patch(bytes) &&
           WholeFile::Write(path, bytes);
}
