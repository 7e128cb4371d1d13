#pragma once

#include <QSettings>
#include <QVariantMap>
#include <optional>

// Values as QSettings decodes them. A serialized value ("@Variant(...)", also spelt
// with escapes) is decoded with QDataStream, whose container sizes are taken as they
// stand: a damaged one can make the decoding run out of memory.
namespace SettingsValues {

// Every value below the current group, by key; nothing when decoding ran out of memory.
std::optional<QVariantMap> ReadAll(QSettings &settings);
// Whether a value is a plain text or number: what our files hold, never a list,
// a byte array or another serialized type.
bool IsPlain(const QVariant &value);

} // namespace SettingsValues
