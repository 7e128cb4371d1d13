// Fuzz target: the producer patch of a saved PDF report, on the bytes and on a file.
#include "report/PdfProducer.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <hpdf_version.h>

namespace {

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    QByteArray bytes = input;
    if (PdfProducer::Patch(bytes) && bytes.size() != input.size())
        qFatal("the producer patch changed the length");
    PdfProducer::PatchFile(FuzzSupport::Get().Write("report.pdf", input));
}

// A report as libHaru writes it, one with a NUL byte before the producer, and one without.
QList<QByteArray> Seeds()
{
    const QByteArray info = "%PDF-1.3\n%\xB7\xBE\xAD\xAA\n1 0 obj\n<<\n/Producer (Haru Free PDF "
                            "Library " HPDF_VERSION_TEXT ")\n>>\nendobj\n%%EOF\n";
    return {info, QByteArray("%PDF-1.3\n\0", 10) + info, "%PDF-1.3\n%%EOF\n"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"pdfProducer", Run, Seeds});

} // namespace
