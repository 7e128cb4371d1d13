#include "mainwindow/StatusProgress.h"

#include "mainwindow/FittedLine.h"

namespace {

// Room around the bar's text, in average characters.
constexpr int kTextPadding = 4;
// The narrowest bar, in average characters besides the padding.
constexpr int kLeastCharacters = 8;

} // namespace

StatusProgress::StatusProgress(QWidget *parent) : QProgressBar(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusProgress::ShowText(const QString &text)
{
    setFormat(text);
    setToolTip(text);
    updateGeometry();
}

QString StatusProgress::text() const
{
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
