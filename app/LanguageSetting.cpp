#include "LanguageSetting.h"

#include "platform/SettingsStore.h"

int RemapLegacyLanguage(int index)
{
    static const int remap[] = {kLanguageEnglish, kLanguageFrench,     kLanguageDutch,
                                kLanguageItalian, kLanguageDanish,     kLanguageGerman,
                                kLanguagePolish,  kLanguagePortuguese, kLanguageJapanese,
                                kLanguageChinese};
    if (index >= 0 && index < int(sizeof remap / sizeof remap[0]))
        return remap[index];
    return index;
}

int ReadLanguageSetting()
{
    const std::optional<QVariantMap> values = SettingsStore::Read();
    if (!values)
        return kLanguageEnglish;
    const int language = values->value("language", 0).toInt();
    const QString appVersion = values->value("appVersion").toString();
    if (appVersion == "1.04.79")
        return RemapLegacyLanguage(language);
    if (appVersion.isEmpty())
        return kLanguageEnglish;
    return language;
}

QString TranslationResource(int index)
{
    static const char *const suffixes[kLanguageCount] = {"cn", "dk", "de", nullptr, "fr", "nl",
                                                         "it", "pl", "pt", "jp",    "es", "vn"};
    if (index < 0 || index >= kLanguageCount || suffixes[index] == nullptr)
        return QString();
    return QString(":/Lang/VorixManager_%1.qm").arg(suffixes[index]);
}
