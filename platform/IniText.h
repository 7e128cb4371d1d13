#pragma once

#include <QByteArray>

// INI text as QSettings reads it. A value written "@Variant(...)" (also through
// escapes) is decoded with QDataStream, whose container sizes are taken as they
// stand: damaged ones make QSettings allocate without bound and abort. Only the
// fixed-size types that QSettings writes this way (our legend rectangle) pass.
namespace IniText {

// Whether the text holds a value that QSettings would decode as "@Variant(" other
// than one of a fixed-size type in QSettings' own form.
bool HoldsVariant(const QByteArray &text);
// The text without the lines that hold such a value; dropped counts them.
QByteArray WithoutVariants(const QByteArray &text, int *dropped);

} // namespace IniText
