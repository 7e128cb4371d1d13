#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a Qt translation source (.ts).
struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
    // A text of plural forms is read as one message a form, each knowing how many the language
    // was given; 0 for a text of one form.
    int forms = 0;
};

namespace TranslationCatalogue {

// The messages of a .ts file; an unreadable file gives none and sets error.
QList<CatalogueMessage> Read(const QString &path, QString *error);

// What a translation loses of its source: placeholders ("%1", "%L1", "%n"), printf formats
// ("%d", "%.1f"), date and time format letters, line breaks, outer blanks and the accelerator.
QStringList Faults(const QString &source, const QString &translation);

// Whether a translation is its English source left as it was: a text of more than one word,
// not a date or time format and not one of the texts every language keeps as it stands.
bool LeftEnglish(const QString &source, const QString &translation);

// Whether a translation into a language of another script (Chinese, Japanese) is its English
// source left as it was: a text that holds a word of three or more small Latin letters.
bool LeftLatin(const QString &source, const QString &translation);

} // namespace TranslationCatalogue
