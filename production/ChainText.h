#pragma once

#include "app/ToldText.h"

class ServerAnswer;

// A text the production chain tells: a told text whose sources are of the context "CProduction",
// marked where they are written (QT_TR_NOOP in CProduction's own functions, QT_TRANSLATE_NOOP
// elsewhere). Its English goes into the production log and the audit trail.
class ChainText : public ToldText
{
public:
    ChainText() = default;
    // Implicit: a marked source stands wherever a chain text is told.
    ChainText(const char *source);
    // Implicit: a told text of another context (a reason given elsewhere) joins the chain's.
    ChainText(const ToldText &text);
    // What the server answered, translated in its own context.
    static ChainText Answer(const ServerAnswer &answer);

    ChainText operator+(const ChainText &other) const;
    ChainText &operator+=(const ChainText &other);

private:
    ChainText(QString english, QString shown);
};
