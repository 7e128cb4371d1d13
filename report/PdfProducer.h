#pragma once

#include <QByteArray>
#include <QString>

// The producer entry of the PDFs the application writes with libHaru.
namespace PdfProducer {

// Replaces every producer text of the library before the first NUL byte by the application's,
// same length, in place; false when there was none.
bool Patch(QByteArray &bytes);
// Patches the file at path in place; false when it cannot be read or written or holds no
// producer text of the library.
bool PatchFile(const QString &path);

} // namespace PdfProducer
