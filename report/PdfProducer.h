#pragma once

#include <QByteArray>

// The producer entry of the PDFs the application writes with libHaru.
namespace PdfProducer {

// Replaces every producer text of the library before the first NUL byte by the application's,
// same length, in place; false when there was none.
bool Patch(QByteArray &bytes);

} // namespace PdfProducer
