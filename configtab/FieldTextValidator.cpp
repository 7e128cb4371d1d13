#include "configtab/FieldTextValidator.h"

#include "report/PaperFonts.h"
#include "report/WholeLetters.h"

#include <QLineEdit>
#include <QStatusBar>

namespace {

constexpr int kHintMilliseconds = 8000;

// The length of the stretch both texts begin with.
int CommonHead(const QString &a, const QString &b)
{
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    return head;
}

// The length of the stretch both texts end with after head.
int CommonTail(const QString &a, const QString &b, int head)
{
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    return tail;
}

} // namespace

FieldTextValidator::FieldTextValidator(QLineEdit *edit) : QValidator(edit), edit(edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { shown = text; });
}

FieldTextValidator *FieldTextValidator::Of(QLineEdit *edit)
{
    auto *validator =
        qobject_cast<FieldTextValidator *>(const_cast<QValidator *>(edit->validator()));
    if (validator == nullptr) {
        validator = new FieldTextValidator(edit);
        edit->setValidator(validator);
    }
    return validator;
}

void FieldTextValidator::SetRoom(Unit counted, int most)
{
    unit = counted;
    limit = most;
    shown = edit->text();
    edit->setToolTip(Hint());
}

void FieldTextValidator::Attach(QLineEdit *edit, ImageBytes::Encoding encoding, int width)
{
    Of(edit)->SetRoom(encoding == ImageBytes::Encoding::Latin1 ? Unit::Latin1Letters
                                                               : Unit::Utf8Bytes,
                      width - 1);
}

void FieldTextValidator::AttachName(QLineEdit *edit, int letters)
{
    Of(edit)->SetRoom(Unit::Letters, letters);
}

void FieldTextValidator::Show(QLineEdit *edit, const QString &text)
{
    auto *validator =
        qobject_cast<FieldTextValidator *>(const_cast<QValidator *>(edit->validator()));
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
    Refusal refusal = Refusal::None;
    for (const uint code : letter.toUcs4()) {
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0) ||
                             QChar::category(code) == QChar::Other_Control;
        if (unit == Unit::Latin1Letters && (control || code > 0xFF))
            return Refusal::Letter;
        if (control || QChar::category(code) == QChar::Other_Surrogate ||
            !PaperFonts::Drawable(code))
            refusal = Refusal::Unprinted;
    }
    return refusal;
}

int FieldTextValidator::Size(const QString &text) const
{
    switch (unit) {
    case Unit::Utf8Bytes:
        return text.toUtf8().size();
    case Unit::Letters:
        return WholeLetters::Of(text).size();
    default:
        return text.size();
    }
}

bool FieldTextValidator::JoinsRefusedLetter(const QString &composed, int typedAt) const
{
    constexpr QChar kJoiner(0x200D);
    return joinAt >= 0 && shown == refusedText && typedAt == joinAt &&
           composed.size() > shown.size() && composed.at(typedAt) == kJoiner;
}

QValidator::State FieldTextValidator::validate(QString &input, int &position) const
{
    if (showing)
        return Acceptable;
    // What is typed where a letter was refused is composed apart from the letter kept before it:
    // a mark typed there is the refused letter's, never the kept one's.
    const int rawAt = CommonHead(shown, input);
    const bool afterRefusal = joinAt >= 0 && shown == refusedText && rawAt == joinAt;
    const QString composed =
        afterRefusal ? shown.left(rawAt) + input.mid(rawAt).normalized(QString::NormalizationForm_C)
                     : input.normalized(QString::NormalizationForm_C);
    // The edit checks again the text a refusal left it.
    if (shown == refusedFrom && composed == refusedText)
        return Acceptable;
    // The change: a stretch of the text before it replaced by the inserted letters.
    const int typedAt = CommonHead(shown, composed);
    const int typedEnd = composed.size() - CommonTail(shown, composed, typedAt);
    // A refusal holds for letters typed in its place; any other edit ends it.
    const bool holding =
        refusedAt >= 0 && shown == refusedText && typedAt == refusedAt && typedEnd > typedAt;
    // A joiner typed where a letter was refused is that letter's, whatever ended its word.
    const bool joining = holding || JoinsRefusedLetter(composed, typedAt);
    if (composed != shown && !holding)
        refusedAt = -1;
    if (composed != shown && !joining)
        joinAt = -1;
    // The change in whole letters: a mark typed onto a letter takes the letter into it, but for
    // marks typed after a refused letter, which are that letter's.
    const int head = joining ? typedAt : WholeLetters::LetterStart(composed, typedAt);
    const int end = WholeLetters::LetterEnd(composed, typedEnd);
    const int tail = composed.size() - end;
    const QString inserted = composed.mid(head, end - head);
    // The text the change leaves when it takes letters: what is counted against the limit, the
    // letters before and after it included (a mark typed before the first letter is one more).
    const auto leaving = [&](const QString &letters) {
        return shown.left(head) + letters + shown.right(tail);
    };
    QString taken;
    Refusal refusal = Refusal::None;
    QString refused;
    QString leftOut;
    bool refusedEndsWord = false;
    for (const QString &letter : WholeLetters::Of(inserted)) {
        const uint base = letter.toUcs4().value(0);
        const bool endsWord = !QChar::isLetterOrNumber(base) && !QChar::isMark(base);
        if (joining && taken.isEmpty() && !lastLetter.isEmpty() &&
            WholeLetters::Of(lastLetter + letter).size() == 1) {
            // What is typed onto a refused letter (its marks, a Hangul syllable's next jamo)
            // makes one letter with it, judged anew: taken in its place when the field takes it
            // (the word then misses no letter), else refused whole.
            const QString whole = (lastLetter + letter).normalized(QString::NormalizationForm_C);
            refusal = lastRefusal == Refusal::Word ? Refusal::Word : Takes(whole);
            if (refusal == Refusal::None && Size(leaving(taken + whole)) > limit)
                refusal = Refusal::Full;
            if (refusal == Refusal::None) {
                refusedAt = -1;
                joinAt = -1;
                taken += whole;
                continue;
            }
            if (holdLetter == lastLetter)
                holdLetter = whole;
            lastLetter = whole;
            refused = whole;
            leftOut = whole;
            refusedEndsWord = !holding;
            break;
        }
        refusal = Takes(letter);
        if (refusal == Refusal::None && Size(leaving(taken + letter)) > limit)
            refusal = Refusal::Full;
        if (refusal == Refusal::None && refusedAt >= 0 && !endsWord)
            refusal = Refusal::Word;
        if (refusal != Refusal::None) {
            refused = letter;
            refusedEndsWord = endsWord;
            break;
        }
        refusedAt = -1;
        joinAt = -1;
        taken += letter;
    }
    // What a refused first letter was typed onto (its base, or the letter its mark composes
    // with) goes with it when the change before typed it.
    const int replacedEnd = shown.size() - tail;
    const bool typedBase = taken.isEmpty() && refusal != Refusal::None && head < replacedEnd &&
                           shown == typedText && head >= typedStart && replacedEnd <= typedStop;
    if (refusal == Refusal::None) {
        // A letter joined to a refused one stands in the text in place of what was typed.
        const QString accepted = taken == inserted ? composed : leaving(taken);
        if (accepted != input) {
            input = accepted;
            position = head + taken.size();
        }
        typedText = accepted;
        typedStart = head;
        typedStop = head + taken.size();
        return Acceptable;
    }
    // What was typed onto a letter the field keeps (a mark on a base typed earlier) is refused
    // alone, and named so.
    if (taken.isEmpty() && !typedBase && leftOut.isEmpty() && head < typedAt) {
        refused = refused.mid(typedAt - head);
        leftOut = inserted.mid(typedAt - head);
    }
    // A change that takes nothing leaves the text and the cursor as they were.
    if (typedBase) {
        input = leaving(QString());
        position = head;
    } else {
        input = taken.isEmpty() ? shown : leaving(taken);
        position = taken.isEmpty() ? shown.size() - tail : head + taken.size();
    }
    typedText = input;
    typedStart = head;
    typedStop = head + taken.size();
    // A refused letter of a word holds back the rest of that word; a refused blank or sign
    // holds back nothing.
    if (refusedAt < 0)
        holdLetter = refused;
    lastRefusal = refusal;
    lastLetter = refused;
    refusedFrom = shown;
    refusedText = input;
    refusedAt = refusedEndsWord ? -1 : position;
    joinAt = position;
    if (leftOut.isEmpty())
        leftOut = inserted.mid(taken.size());
    // The status bar of the window the edit sits in, when it has one.
    auto *hints = edit->window()->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (hints != nullptr)
        hints->showMessage(RefusalText(refusal, refused, leftOut, limit - Size(input)),
                           kHintMilliseconds);
    return Acceptable;
}

QString FieldTextValidator::RefusalText(Refusal refusal, const QString &letter,
                                        const QString &leftOut, int left) const
{
    // Each letter named by its code points too: it may be a box, or nothing, on this computer.
    const QString codes = WholeLetters::CodePoints(letter);
    QString reason;
    if (refusal == Refusal::Letter)
        reason = tr("\"%1\" (%2) is not a Latin-1 letter.").arg(letter, codes);
    else if (refusal == Refusal::Unprinted)
        reason = tr("\"%1\" (%2) is printed by no font of this computer.").arg(letter, codes);
    else if (refusal == Refusal::Word)
        reason = tr("\"%1\" (%2) is left out with the rest of its word after \"%3\" (%4).")
                     .arg(letter, codes, holdLetter, WholeLetters::CodePoints(holdLetter));
    else
        reason = tr("\"%1\" (%2) does not fit.").arg(letter, codes);
    const QString room = unit == Unit::Utf8Bytes
                             ? tr("The field holds %n bytes.", nullptr, limit) + ' ' +
                                   tr("Bytes left: %n.", nullptr, left)
                             : tr("The field holds %n letters.", nullptr, limit) + ' ' +
                                   tr("Letters left: %n.", nullptr, left);
    QString text = reason + ' ' + room;
    if (leftOut != letter)
        text += ' ' + tr("Left out: \"%1\" (%2).").arg(leftOut, WholeLetters::CodePoints(leftOut));
    return text;
}

QString FieldTextValidator::Hint() const
{
    switch (unit) {
    case Unit::Latin1Letters:
        return tr("This field holds %n Latin letters (the Latin-1 set: A-Z, digits and Western "
                  "European accented letters).",
                  nullptr, limit);
    case Unit::Utf8Bytes:
        return tr("This field holds %n bytes of text: a letter takes one to four.", nullptr, limit);
    default:
        return tr("This field holds %n letters, each with its marks.", nullptr, limit);
    }
}
