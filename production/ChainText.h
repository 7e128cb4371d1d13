#pragma once

#include <QString>

class ServerAnswer;

// A text the production chain tells, held twice: in English for the production log and the audit
// trail, which keep their English, and in the interface's language for the screen. A source text
// is one of the context "CProduction", marked where it is written (QT_TR_NOOP in CProduction's
// own functions, QT_TRANSLATE_NOOP elsewhere).
class ChainText
{
public:
    ChainText() = default;
    // Implicit: a marked source stands wherever a chain text is told.
    ChainText(const char *source);
    // A text that no language translates (a measured value, a logger's own words).
    static ChainText Plain(const QString &text);
    // What the server answered, translated in its own context.
    static ChainText Answer(const ServerAnswer &answer);

    // The source's lowest placeholder filled with a value that is the same in every language (a
    // file name, a serial, a number), or with another chain text in its own language.
    ChainText Arg(const QString &value) const;
    ChainText Arg(const QString &first, const QString &second) const;
    ChainText Arg(const ChainText &text) const;
    ChainText operator+(const ChainText &other) const;
    ChainText &operator+=(const ChainText &other);

    bool IsEmpty() const { return english.isEmpty(); }
    const QString &English() const { return english; }
    const QString &Shown() const { return shown; }

private:
    ChainText(QString english, QString shown);

    QString english;
    QString shown;
};
