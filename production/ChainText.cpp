#include "production/ChainText.h"

#include "app/ServerAnswer.h"

#include <QCoreApplication>
#include <utility>

ChainText::ChainText(const char *source)
    : english(QString::fromUtf8(source)), shown(QCoreApplication::translate("CProduction", source))
{
}

ChainText::ChainText(QString english, QString shown)
    : english(std::move(english)), shown(std::move(shown))
{
}

ChainText ChainText::Plain(const QString &text)
{
    return ChainText(text, text);
}

ChainText ChainText::Answer(const ServerAnswer &answer)
{
    return ChainText(answer.English(), answer.Text());
}

ChainText ChainText::Arg(const QString &value) const
{
    return ChainText(english.arg(value), shown.arg(value));
}

ChainText ChainText::Arg(const QString &first, const QString &second) const
{
    return ChainText(english.arg(first, second), shown.arg(first, second));
}

ChainText ChainText::Arg(const ChainText &text) const
{
    return ChainText(english.arg(text.english), shown.arg(text.shown));
}

ChainText ChainText::operator+(const ChainText &other) const
{
    return ChainText(english + other.english, shown + other.shown);
}

ChainText &ChainText::operator+=(const ChainText &other)
{
    english += other.english;
    shown += other.shown;
    return *this;
}
