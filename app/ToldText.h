#pragma once

#include <QString>

// A text told on the screen and kept in the audit trail or a log, held twice from one
// untranslated source: in English for the trail and the logs, which keep their English whatever
// the interface's language, and in the interface's language for the screen. A reason that is
// both shown and kept travels as one of these, never as a translated string.
class ToldText
{
public:
    ToldText() = default;
    // A source of context, marked where it is written (QT_TRANSLATE_NOOP with the same context).
    ToldText(const char *context, const char *source);
    // A text that no language translates (a path, a name, a measured value).
    static ToldText Plain(const QString &text);

    // The source's lowest placeholder filled with a value that is the same in every language, or
    // with another told text in its own language; two at once fill the two lowest.
    ToldText Arg(const QString &value) const;
    ToldText Arg(const QString &first, const QString &second) const;
    ToldText Arg(const ToldText &text) const;
    ToldText Arg(const ToldText &first, const ToldText &second) const;
    ToldText operator+(const ToldText &other) const;
    ToldText &operator+=(const ToldText &other);

    bool IsEmpty() const { return english.isEmpty(); }
    const QString &English() const { return english; }
    const QString &Shown() const { return shown; }

protected:
    ToldText(QString english, QString shown);

private:
    QString english;
    QString shown;
};
