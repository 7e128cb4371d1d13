/*
 * Keeps two ranges: low and high are the form's limits, while QSpinBox's own minimum and maximum
 * are widened by Show so that the value shown always fits. Takes, validate, stepBy and stepEnabled
 * all work on the overlap of the two ranges.
 */
#include "dialogs/RangeBox.h"

#include <algorithm>

void RangeBox::Show(int low, int high, int shown)
{
    this->low = low;
    this->high = high;
    // For example, Show(1, 99, 120) sets the range to 1..120, so 120 is shown unclamped. Setting
    // the range before the value is what avoids the clamp.
    setRange(std::min(low, shown), std::max(high, shown));
    setValue(shown);
}

bool RangeBox::Takes(int value) const
{
    return value >= std::max(low, minimum()) && value <= std::min(high, maximum());
}

// A text of a value beyond the form's limits may still become one within them as it is typed;
// the value shown stays readable as it is.
QValidator::State RangeBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Acceptable)
        return state;
    const int typed = valueFromText(text);
    // typed == value() lets the box accept the current out-of-limit value typed again, for example
    // 120.
    return Takes(typed) || typed == value() ? QValidator::Acceptable : QValidator::Intermediate;
}

void RangeBox::stepBy(int steps)
{
    // The arithmetic is done in 64 bits, so steps times singleStep cannot overflow int.
    const qint64 from = value();
    const qint64 lowest = std::max(low, minimum());
    const qint64 highest = std::min(high, maximum());
    if (lowest > highest)
        return;
    const qint64 to = std::clamp(from + qint64(steps) * singleStep(), lowest, highest);
    // Only a move in the asked direction is taken. With a step of 1, from 120 within 1..99, a step
    // up gives 99, which is below 120, so nothing happens; a step down clamps to 99 and steps by
    // -21.
    if ((steps > 0 && to > from) || (steps < 0 && to < from))
        QSpinBox::stepBy(int((to - from) / singleStep()));
}

QAbstractSpinBox::StepEnabled RangeBox::stepEnabled() const
{
    StepEnabled enabled = QSpinBox::stepEnabled();
    // The arrows turn off at a limit, and also beyond it.
    if (value() >= std::min(high, maximum()))
        enabled &= ~StepUpEnabled;
    if (value() <= std::max(low, minimum()))
        enabled &= ~StepDownEnabled;
    return enabled;
}
