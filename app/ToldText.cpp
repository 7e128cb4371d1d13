/*
 * Builds texts held twice, in English and in the interface's language, and combines them. The
 * context and source constructor takes the English half from the UTF-8 source and the shown half
 * from QCoreApplication::translate. Every Arg and both operators apply the same step to each half,
 * so the two halves always stay in step.
 */
#include "app/ToldText.h"

#include <QCoreApplication>
#include <utility>

ToldText::ToldText(const char *context, const char *source)
    : english(QString::fromUtf8(source)), shown(QCoreApplication::translate(context, source))
{
}

ToldText::ToldText(QString english, QString shown)
    : english(std::move(english)), shown(std::move(shown))
{
}

ToldText ToldText::Plain(const QString &text)
{
    // Both halves get the same text, so no language changes it.
    return ToldText(text, text);
}

ToldText ToldText::Arg(const QString &value) const
{
    return ToldText(english.arg(value), shown.arg(value));
}

ToldText ToldText::Arg(const QString &first, const QString &second) const
{
    return ToldText(english.arg(first, second), shown.arg(first, second));
}

ToldText ToldText::Arg(const ToldText &text) const
{
    // Each half is filled with the matching half of text: English into English, shown into shown.
    return ToldText(english.arg(text.english), shown.arg(text.shown));
}

ToldText ToldText::Arg(const ToldText &first, const ToldText &second) const
{
    return ToldText(english.arg(first.english, second.english),
                    shown.arg(first.shown, second.shown));
}

ToldText ToldText::operator+(const ToldText &other) const
{
    return ToldText(english + other.english, shown + other.shown);
}

ToldText &ToldText::operator+=(const ToldText &other)
{
    english += other.english;
    shown += other.shown;
    return *this;
}
