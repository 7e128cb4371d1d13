/*
 * Keeps a line edit's text within one image field by comparing each proposed text with the one
 * last shown. CommonHead and CommonTail find the unchanged start and end, keeping surrogate pairs
 * whole, so validate sees one inserted stretch. It takes those code points in order until Takes
 * refuses one or Size passes the field, cuts the input to what it took, and reports the refusal in
 * the status bar. The refusal fields carry over between calls, so later typing at the same place
 * stays refused.
 */
#include "loggers/form/FieldTextValidator.h"

#include "report/PaperFonts.h"

#include <QLineEdit>
#include <QStatusBar>

namespace {

// A refusal's message stays in the status bar for eight seconds.
constexpr int kHintMilliseconds = 8000;

// The length of the stretch both texts begin with, a surrogate pair whole.
int CommonHead(const QString &a, const QString &b)
{
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    // When the match stops between the two halves of a pair, the matched high surrogate is given
    // back, so the change starts at the whole pair.
    if (head > 0 && head < b.size() && b.at(head).isLowSurrogate())
        --head;
    return head;
}

// The length of the stretch both texts end with after head, a surrogate pair whole.
int CommonTail(const QString &a, const QString &b, int head)
{
    int tail = 0;
    // Bounded by the length past head, so tail and head never overlap: shown "aa" and new "aaa"
    // give head 2 and tail 0, with one "a" inserted.
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    // When the tail begins with the low half of a pair, that half is given back as well.
    if (tail > 0 && b.size() - tail - 1 >= 0 && b.at(b.size() - tail - 1).isHighSurrogate())
        --tail;
    return tail;
}

} // namespace

FieldTextValidator::FieldTextValidator(QLineEdit *edit, QStatusBar *hints)
    : QValidator(edit), hints(hints)
{
    // shown follows every text change, including those validate makes, so each call compares
    // against what the edit really showed.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { shown = text; });
}

void FieldTextValidator::Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width,
                                QStatusBar *hints)
{
    // An existing validator of this class is reused, so attaching again changes its field instead
    // of stacking validators.
    auto *validator =
        qobject_cast<FieldTextValidator *>(const_cast<QValidator *>(edit->validator()));
    if (validator == nullptr) {
        validator = new FieldTextValidator(edit, hints);
        edit->setValidator(validator);
    }
    validator->encoding = encoding;
    validator->width = width;
    validator->shown = edit->text();
    edit->setToolTip(validator->Hint());
}

void FieldTextValidator::Show(QLineEdit *edit, const QString &text)
{
    auto *validator =
        qobject_cast<FieldTextValidator *>(const_cast<QValidator *>(edit->validator()));
    // showing makes validate accept the text unchanged, even when it is longer than the field or
    // holds letters the field would refuse.
    if (validator != nullptr)
        validator->showing = true;
    edit->setText(text);
    if (validator != nullptr) {
        validator->showing = false;
        validator->shown = edit->text();
    }
}

FieldTextValidator::Refusal FieldTextValidator::Takes(const QString &letter) const
{
    // The letter's first code point, or 0 for an empty string; C0 codes, DEL and C1 codes count as
    // controls.
    const uint code = letter.toUcs4().value(0);
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) ||
                         QChar::category(code) == QChar::Other_Control;
    if (encoding == ImageBytes::Encoding::Latin1 && (control || code > 0xFF))
        return Refusal::Letter;
    if (control || QChar::category(code) == QChar::Other_Surrogate)
        return Refusal::Unprinted;
    if (!PaperFonts::Drawable(code))
        return Refusal::Unprinted;
    return Refusal::None;
}

int FieldTextValidator::Size(const QString &text) const
{
    // Latin-1 letters are at most 0xFF, one unit each, so the string's size counts letters.
    return encoding == ImageBytes::Encoding::Latin1 ? text.size() : text.toUtf8().size();
}

QValidator::State FieldTextValidator::validate(QString &input, int &position) const
{
    if (showing)
        return Acceptable;
    const QString composed = input.normalized(QString::NormalizationForm_C);
    // The change: a stretch of the text before it replaced by the inserted letters.
    const int head = CommonHead(shown, composed);
    const int tail = CommonTail(shown, composed, head);
    const QString inserted = composed.mid(head, composed.size() - head - tail);
    const QString kept = shown.left(head) + shown.right(tail);
    // One byte of the field goes to the ending NUL, so a width of 17 holds 16.
    const int limit = width - 1;
    // A refusal holds for letters typed in its place; any other edit ends it.
    if (composed != shown && (shown != refusedText || head != refusedAt || inserted.isEmpty()))
        refusedAt = -1;
    QString taken;
    Refusal refusal = Refusal::None;
    QString refused;
    // While a refusal holds, a Full refusal blocks every letter, and any other refusal blocks
    // letters until one ends the word; a letter that is taken ends the hold for the rest of the
    // change.
    for (const uint code : inserted.toUcs4()) {
        const QString letter = QString::fromUcs4(&code, 1);
        const bool endsWord = !QChar::isLetterOrNumber(code) && !QChar::isMark(code);
        if (refusedAt >= 0 && (lastRefusal == Refusal::Full || !endsWord)) {
            refusal = lastRefusal;
            refused = lastRefused;
            break;
        }
        refusal = Takes(letter);
        if (refusal == Refusal::None && Size(kept + taken + letter) > limit)
            refusal = Refusal::Full;
        if (refusal != Refusal::None) {
            refused = letter;
            break;
        }
        refusedAt = -1;
        taken += letter;
    }
    if (refusal == Refusal::None) {
        // The input is rewritten only when normalization changed it, and the cursor is put after
        // the insertion.
        if (composed != input) {
            input = composed;
            position = head + inserted.size();
        }
        return Acceptable;
    }
    // A change that takes nothing leaves the text and the cursor as they were.
    input = taken.isEmpty() ? shown : shown.left(head) + taken + shown.right(tail);
    position = taken.isEmpty() ? shown.size() - tail : head + taken.size();
    // The refusal is kept, so the next validate, starting from this text at this position, carries
    // it on.
    refusedText = input;
    refusedAt = position;
    lastRefusal = refusal;
    lastRefused = refused;
    if (hints != nullptr)
        hints->showMessage(
            RefusalText(refusal, refused, inserted.mid(taken.size()), limit - Size(input)),
            kHintMilliseconds);
    return Acceptable;
}

QString FieldTextValidator::RefusalText(Refusal refusal, const QString &letter,
                                        const QString &leftOut, int left) const
{
    QString reason;
    if (refusal == Refusal::Letter)
        reason = tr("\"%1\" is not a Latin-1 letter.").arg(letter);
    else if (refusal == Refusal::Unprinted)
        reason = tr("\"%1\" is printed by no font of this computer.").arg(letter);
    else
        reason = tr("\"%1\" does not fit.").arg(letter);
    QString room = encoding == ImageBytes::Encoding::Latin1
                       ? tr("The field holds %1 letters; %2 are left.").arg(width - 1).arg(left)
                       : tr("The field holds %1 bytes; %2 are left.").arg(width - 1).arg(left);
    QString text = reason + ' ' + room;
    // The left-out part is named only when it holds more than the refused letter.
    if (leftOut != letter)
        text += ' ' + tr("Left out: \"%1\".").arg(leftOut);
    return text;
}

QString FieldTextValidator::Hint() const
{
    if (encoding == ImageBytes::Encoding::Latin1)
        return tr("This field holds %1 Latin letters (the Latin-1 set: A-Z, digits and Western "
                  "European accented letters).")
            .arg(width - 1);
    return tr("This field holds %1 bytes of text: a letter takes one to four.").arg(width - 1);
}
