/*
 * Installs the program's catalogue and Qt's base translation for one language index at a time. It
 * removes the previous pair first, and removes them again when the object is destroyed.
 */
#include "app/InterfaceTranslators.h"

#include "app/LanguageSetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>

InterfaceTranslators::~InterfaceTranslators()
{
    Remove();
}

QString InterfaceTranslators::QtTranslationName(int index)
{
    // Qt's locale names of the languages by settings index; the catalogue is written in
    // traditional Chinese, Portuguese has Qt's Brazilian texts only.
    static const char *const locales[kLanguageCount] = {
        "zh_TW", "da", "de", nullptr, "fr", "nl", "it", "pl", "pt_BR", "ja", "es", "vi"};
    // Index 1 gives "qtbase_da", while index 3 (English) gives an empty name.
    if (index < 0 || index >= kLanguageCount || locales[index] == nullptr)
        return QString();
    return QStringLiteral("qtbase_") + QLatin1String(locales[index]);
}

void InterfaceTranslators::Install(int index)
{
    Remove();
    const QString resource = TranslationResource(index);
    if (resource.isEmpty())
        return;
    catalogue.load(resource);
    qtTextsLoaded = qtTexts.load(QtTranslationName(index),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Both are installed even if a load failed. The catalogue, installed last, is searched first,
    // so its texts win over Qt's.
    QCoreApplication::installTranslator(&qtTexts);
    QCoreApplication::installTranslator(&catalogue);
    installed = true;
}

void InterfaceTranslators::Remove()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::removeTranslator(&qtTexts);
    installed = false;
    qtTextsLoaded = false;
}
