#pragma once

#include "loggers/ImageBytes.h"

#include <QPointer>
#include <QValidator>

class QLineEdit;
class QStatusBar;

// Keeps a text field of the logger image to what the field holds, as the user types or pastes:
// a Latin-1 field Latin letters, so many letters; a UTF-8 field any letter, so many bytes (a
// NUL ends the field, so it holds width - 1); every field only letters some font draws
// (PaperFonts). A change takes its letters in order while each is held and fits, and stops at
// the first that is not, so a paste keeps what fits; a change that takes nothing leaves the text
// as it was. After a refusal the field takes no later letter typed in its place: once it is full
// none, after a letter it cannot hold none of the same word (a blank or a sign ends it), so no
// word is kept with letters missing from its middle; an edit elsewhere ends the refusal.
// Whatever is refused is told in the status bar with what the field holds and how much is left;
// the edit's tooltip says what it holds. Letters are taken composed (NFC). A text shown from the
// image (Show) stays as the image holds it; a change may shorten it.
class FieldTextValidator : public QValidator
{
    Q_OBJECT

public:
    // The edit's validator set to the field: created once, its field changed afterwards.
    static void Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width,
                       QStatusBar *hints);
    // The text shown in the edit as the image holds it.
    static void Show(QLineEdit *edit, const QString &text);

    State validate(QString &input, int &position) const override;
    // What the field holds, for its tooltip.
    QString Hint() const;

private:
    FieldTextValidator(QLineEdit *edit, QStatusBar *hints);

    enum class Refusal
    {
        None,
        Letter,    // a letter the encoding lacks
        Unprinted, // a letter no font draws
        Full
    };
    // Whether the field takes the letter (a code point) at all.
    Refusal Takes(const QString &letter) const;
    // The size of a text as the field counts it: letters or bytes.
    int Size(const QString &text) const;
    // The status text of a refusal of letter, with the part of a change left out.
    QString RefusalText(Refusal refusal, const QString &letter, const QString &leftOut,
                        int left) const;

    ImageBytes::Encoding encoding = ImageBytes::Encoding::Latin1;
    int width = 0;
    QPointer<QStatusBar> hints;
    // The edit's text before the change being validated.
    QString shown;
    // Set while Show sets the edit's text.
    bool showing = false;
    // The last refusal: the text it left and where the refused letter was to go; -1 for none.
    mutable QString refusedText;
    mutable int refusedAt = -1;
    mutable Refusal lastRefusal = Refusal::None;
    mutable QString lastRefused;
};
