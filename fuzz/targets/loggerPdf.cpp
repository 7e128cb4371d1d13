// Fuzz target: the logger's own PDF report on its volume, read for its creation
// time (in a literal or a hexadecimal string) and checked against a reference (in both roles).
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/LoggerPdfFile.h"

namespace {

const QByteArray kReport = "%PDF-1.4\n1 0 obj\n<< /Length 120 >>\nstream\n"
                           "BT /F1 10 Tf 370 521 Td (File Created at: 31/12/20 23:59:58) Tj ET\n"
                           "0.99 0.99 0.999 rg\n130 399 10 10 re f\n 12 34 l\n 5 - 6\n"
                           "1 0 0 rg 1 0 0 RG\nendstream\nendobj\n%%EOF\n";

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QByteArray input = InputBytes(data, size);
    const QString dataFile = support.Path("LOGGER.VXL");
    static const QString reference = support.Write("reference.pdf", kReport);
    support.Write("LOGGER.PDF", input);
    LoggerPdfFile::CreatedAt(dataFile, "File Created at:");
    LoggerPdfFile::Check(dataFile, reference);
    const QString inputCopy = support.Write("input.pdf", input);
    LoggerPdfFile::Check(dataFile, inputCopy);
    support.Write("LOGGER.PDF", kReport);
    LoggerPdfFile::Check(dataFile, inputCopy);
}

QList<QByteArray> Seeds()
{
    QByteArray other = kReport;
    other.replace("23:59:58", "08:00:00").replace("0.99 0.99 0.999 rg", "0.90 0.00 0.000 rg");
    // The title as a CJK font shows it, in a hexadecimal string.
    const QByteArray title = "File Created at: 31/12/20 23:59:58";
    QByteArray hex = kReport;
    hex.replace("(" + title + ")", "<" + title.toHex().toUpper() + ">");
    return {kReport, other, hex};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"loggerPdf", Run, Seeds});

} // namespace
