/*
 * A progress bar whose text is the step's label, coloured by its value and sized to that label.
 * SetProgress and ResetProgress clear the kept flag and redraw through ShowValue. ShowFailure
 * holds the value between 1 and 99 so the bar stays red under the failure text.
 */
#include "mainwindow/StatusProgress.h"

#include "dialogs/StyleSheet.h"
#include "mainwindow/FittedLine.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// Room around the bar's text, in average characters.
constexpr int kTextPadding = 4;
// The narrowest bar, in average characters besides the padding.
constexpr int kLeastCharacters = 8;

const char *const kRedChunk = " QProgressBar::chunk { background: red; }";
const char *const kGreenChunk = " QProgressBar::chunk { background: rgb(0,200,0); }";

} // namespace

StatusProgress::StatusProgress(QWidget *parent) : QProgressBar(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusProgress::ResetProgress()
{
    countdown = 0;
    SetProgress(0, 0);
}

void StatusProgress::SetProgress(int value, int countdown)
{
    kept = false;
    ShowValue(value);
    // A countdown of 0 leaves the running count as it is; only ResetProgress and ShowFailure zero
    // it.
    if (countdown != 0)
        this->countdown = countdown;
    // Processes pending events so that the new value is painted before the call returns.
    QCoreApplication::processEvents();
}

// No event comes through: whoever tells the failure goes on with what it holds.
void StatusProgress::ShowFailure(const QString &text)
{
    countdown = 0;
    ShowValue(qBound(1, value(), 99));
    SetProgressText(text);
}

void StatusProgress::ShowValue(int value)
{
    QString sheet = property("defaultStyleSheet").toString();
    // The chunk is red for any value below 100 but 0, and green at exactly 100. At 0 or above 100
    // the sheet is cleared, default sheet included.
    if (value != 0 && value < 100)
        sheet += kRedChunk;
    else if (value == 100)
        sheet += kGreenChunk;
    else
        sheet.clear();
    ShowStyleSheet(this, sheet);
    setValue(value);
}

void StatusProgress::SetProgressText(const QString &text)
{
    setFormat(text);
    setToolTip(text);
    updateGeometry();
}

QString StatusProgress::text() const
{
    // The painted text is cut to the bar's width less the padding, while sizeHint asks for the
    // whole text's width plus that padding.
    return FittedLine(fontMetrics(), QProgressBar::text(), width() - Padding());
}

QSize StatusProgress::sizeHint() const
{
    const QSize bar = QProgressBar::sizeHint();
    if (format().isEmpty())
        return bar;
    return QSize(fontMetrics().horizontalAdvance(QProgressBar::text()) + Padding(), bar.height());
}

QSize StatusProgress::minimumSizeHint() const
{
    return QSize(kLeastCharacters * fontMetrics().averageCharWidth() + Padding(),
                 QProgressBar::minimumSizeHint().height());
}

int StatusProgress::Padding() const
{
    return kTextPadding * fontMetrics().averageCharWidth();
}
