#pragma once

#include <QByteArray>
#include <QStringList>

// The settings store's text as QSettings would read it, looked at before QSettings ever parses
// it: a serialised value ("@Variant(" or "@DateTime(", also spelt with escapes) is decoded by
// QSettings with a data stream, which for a damaged value of some types crashes the program.
namespace SettingsText {

// The text without the lines whose value is such a serialised one (their keys in damaged as
// QSettings names them: the group's name, "/" and the key, only the key outside any group), a
// rectangle excepted, whose decoding reads a fixed number of bytes whatever they
// hold; false when the text cannot be parsed as the store's INI text.
bool WithoutSerialised(const QByteArray &text, QByteArray &kept, QStringList &damaged);

} // namespace SettingsText
