#pragma once

#include <QString>
#include <QTranslator>

// The translations of the interface language: the program's catalogue and Qt's own texts
// (standard buttons, file dialogs), both installed in the application while the object lives.
class InterfaceTranslators
{
public:
    InterfaceTranslators() = default;
    ~InterfaceTranslators();
    InterfaceTranslators(const InterfaceTranslators &) = delete;
    InterfaceTranslators &operator=(const InterfaceTranslators &) = delete;

    // Replaces the installed translations by those of the language index; English installs
    // none. A translation that cannot be loaded leaves its texts English.
    void Install(int index);
    // Whether Qt's own texts of the installed language were found.
    bool HasQtTexts() const { return qtTextsLoaded; }

    // The base name of Qt's translation of a language index in Qt's translations folder
    // ("qtbase_de"); empty for English and unknown indexes.
    static QString QtTranslationName(int index);

private:
    void Remove();

    QTranslator catalogue;
    QTranslator qtTexts;
    bool installed = false;
    bool qtTextsLoaded = false;
};
