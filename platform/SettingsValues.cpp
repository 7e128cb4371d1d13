/*
 * Reads every key below the current group and tells plain values apart; an out-of-memory failure
 * while decoding turns into no result.
 */
#include "platform/SettingsValues.h"

#include <new>

namespace SettingsValues {

std::optional<QVariantMap> ReadAll(QSettings &settings)
{
    try {
        QVariantMap values;
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
        return values;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

bool IsPlain(const QVariant &value)
{
    switch (value.type()) {
    case QVariant::String:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace SettingsValues
