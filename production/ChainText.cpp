/*
 * Builds chain texts in three ways: from a source marked in the context "CProduction", from a told
 * text of another context taken as it is, or from a server answer's English and translated text.
 */
#include "production/ChainText.h"

#include "app/ServerAnswer.h"

#include <utility>

ChainText::ChainText(const char *source) : ToldText("CProduction", source) {}

ChainText::ChainText(const ToldText &text) : ToldText(text) {}

ChainText::ChainText(QString english, QString shown)
    : ToldText(std::move(english), std::move(shown))
{
}

ChainText ChainText::Answer(const ServerAnswer &answer)
{
    return ChainText(answer.English(), answer.Text());
}

ChainText ChainText::operator+(const ChainText &other) const
{
    return ToldText::operator+(other);
}

ChainText &ChainText::operator+=(const ChainText &other)
{
    ToldText::operator+=(other);
    return *this;
}
