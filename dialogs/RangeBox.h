#pragma once

#include <QSpinBox>

#include <limits>

// A box of a report graph's value range. It takes the whole values the form gives it, typed,
// pasted or stepped, and never another; what it shows is the value the report uses, which may lie
// beyond them (a report's own scale, or a range taken from the graph). A step from such a value
// goes to the nearest one the box takes.
class RangeBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    // Takes low to high and shows shown.
    void Show(int low, int high, int shown);
    // Whether a value is one the box takes: within the form's limits.
    bool Takes(int value) const;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    // Until Show gives them, the box's own range.
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
};
