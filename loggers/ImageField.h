#pragma once

#include <QtGlobal>

// A field of a configuration image: where it starts, how many bytes it holds and, for a field the
// configuration tab writes, what the tab calls it (a text of the context "ImageField", translated
// where it is told; null for the unit's own fields, which the tab never names), with the alarm
// level it belongs to, if any ("HH", "H", "L", "LL").
struct ImageField
{
    int offset;
    int size;
    const char *name;
    const char *level = nullptr;
};

// The names of the identity and calibration-date fields, which every family has.
namespace FieldName {
constexpr const char *deviceName = QT_TRANSLATE_NOOP("ImageField", "device name");
constexpr const char *serial = QT_TRANSLATE_NOOP("ImageField", "serial number");
constexpr const char *description = QT_TRANSLATE_NOOP("ImageField", "description");
constexpr const char *password = QT_TRANSLATE_NOOP("ImageField", "password");
constexpr const char *calDate = QT_TRANSLATE_NOOP("ImageField", "calibration date");
constexpr const char *calDue = QT_TRANSLATE_NOOP("ImageField", "calibration due date");
} // namespace FieldName
