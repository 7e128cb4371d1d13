/*
 * Reads the stored interface language and maps a language index to its bundled translation
 * resource. Indexes stored by version "1.04.79" are remapped to today's order.
 */
#include "app/LanguageSetting.h"

#include "platform/SettingsStore.h"
#include "platform/SettingsValues.h"

int RemapLegacyLanguage(int index)
{
    // Old index i becomes remap[i]; for example, old 1 becomes kLanguageFrench (4) and old 9
    // becomes kLanguageChinese (0). Indexes past the table pass through unchanged.
    static const int remap[] = {kLanguageEnglish, kLanguageFrench,     kLanguageDutch,
                                kLanguageItalian, kLanguageDanish,     kLanguageGerman,
                                kLanguagePolish,  kLanguagePortuguese, kLanguageJapanese,
                                kLanguageChinese};
    if (index >= 0 && index < int(sizeof remap / sizeof remap[0]))
        return remap[index];
    return index;
}

// A value that is no whole number, or a serialised one, is damaged: English, as by default.
int ReadLanguageSetting()
{
    QStringList damaged;
    const std::optional<QVariantMap> values = SettingsStore::Read(&damaged);
    if (!values || damaged.contains("language"))
        return kLanguageEnglish;
    const QString appVersion = values->value("appVersion").toString();
    // A store without appVersion is read as English, the same as a missing store.
    if (appVersion.isEmpty())
        return kLanguageEnglish;
    const QVariant stored = values->value("language", 0);
    bool ok = SettingsValues::IsPlain(stored);
    const qint64 language = ok ? stored.toLongLong(&ok) : 0;
    // Rejects values outside int, so 2^32 + 3 does not wrap to 3.
    if (!ok || language != int(language))
        return kLanguageEnglish;
    return appVersion == "1.04.79" ? RemapLegacyLanguage(int(language)) : int(language);
}

QString TranslationResource(int index)
{
    static const char *const suffixes[kLanguageCount] = {"cn", "dk", "de", nullptr, "fr", "nl",
                                                         "it", "pl", "pt", "jp",    "es", "vn"};
    if (index < 0 || index >= kLanguageCount || suffixes[index] == nullptr)
        return QString();
    return QString(":/Lang/VorixManager_%1.qm").arg(suffixes[index]);
}
