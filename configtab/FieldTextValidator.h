#pragma once

#include "loggers/ImageBytes.h"

#include <QValidator>

class QLineEdit;

// Keeps an identity field (a text of the logger image, or a name of the user store, which reach
// paper and the audit trail) to what the field holds, as the user types or pastes: a Latin-1
// field Latin letters, so many letters; a UTF-8 field any letter, so many bytes (a NUL ends the
// field, so it holds width - 1); a name so many letters; every field only letters some font draws
// (PaperFonts). A letter is taken whole, its base with its marks (WholeLetters): a mark typed
// onto a letter makes one letter with it, and a letter that cannot be held is refused whole, the
// base typed just before its mark included. A change takes its letters in order while each is
// held and fits, and stops at the first that is not, so a paste keeps what fits; a change that
// takes nothing leaves the text as it was. After a refusal the field takes no later letter of
// the same word typed in its place (a blank or a sign ends it), so no word is kept with a letter
// missing from its middle; a letter of the next word is taken when it fits, and an edit
// elsewhere ends the refusal. A joiner typed in the place of a refused letter joins that letter
// and is refused with it, never kept alone. Whatever is refused is told in the status bar, each
// letter also by its code points, with what the field holds and how much is left; the edit's
// tooltip says what it holds. Letters are taken
// composed (NFC). A text shown from the image (Show) stays as the image holds it; a change may
// shorten it.
class FieldTextValidator : public QValidator
{
    Q_OBJECT

public:
    // The edit's validator set to an image field of width bytes, a NUL included: created once,
    // its field changed afterwards.
    static void Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width);
    // The edit's validator set to a name of at most letters letters (WholeLetters); the edit
    // keeps no limit of its own, which would cut a letter's marks off.
    static void AttachName(QLineEdit *edit, int letters);
    // The text shown in the edit as the image holds it.
    static void Show(QLineEdit *edit, const QString &text);

    State validate(QString &input, int &position) const override;
    // What the field holds, for its tooltip.
    QString Hint() const;

private:
    explicit FieldTextValidator(QLineEdit *edit);

    // How the field counts what it holds.
    enum class Unit
    {
        Latin1Letters,
        Utf8Bytes,
        Letters
    };
    static FieldTextValidator *Of(QLineEdit *edit);
    void SetRoom(Unit counted, int most);

    enum class Refusal
    {
        None,
        Letter,    // a letter the encoding lacks
        Unprinted, // a letter no font draws
        Full,
        Word // a letter of a word whose earlier letter was refused
    };
    // Whether the field takes the letter (a base and its marks) at all.
    Refusal Takes(const QString &letter) const;
    // The size of a text as the field counts it: letters or bytes.
    int Size(const QString &text) const;
    // Whether what is typed at typedAt joins the letter refused there last.
    bool JoinsRefusedLetter(const QString &composed, int typedAt) const;
    // The status text of a refusal of letter, with the part of a change left out.
    QString RefusalText(Refusal refusal, const QString &letter, const QString &leftOut,
                        int left) const;

    Unit unit = Unit::Latin1Letters;
    // The most units the field holds.
    int limit = 0;
    QLineEdit *const edit;
    // The edit's text before the change being validated.
    QString shown;
    // Set while Show sets the edit's text.
    bool showing = false;
    // The last refusal: the text it was made on, the text it left and where the refused letter
    // was to go; -1 for none.
    mutable QString refusedFrom;
    mutable QString refusedText;
    mutable int refusedAt = -1;
    // Where the last refused letter was to go, while nothing else was typed: a joiner typed there
    // is that letter's; -1 for none.
    mutable int joinAt = -1;
    // The letter that began the refusal of a word, and the last letter refused and why: marks
    // typed next are that letter's.
    mutable QString holdLetter;
    mutable Refusal lastRefusal = Refusal::None;
    mutable QString lastLetter;
    // The letters the last change took: the text it left and where they stand in it, so that a
    // mark typed next refuses a base typed just before it along with itself.
    mutable QString typedText;
    mutable int typedStart = -1;
    mutable int typedStop = -1;
};
