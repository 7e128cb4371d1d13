#pragma once

#include <QFontMetrics>
#include <QString>

// The one rule by which a line of the status bar (a notice, the progress bar's text) is fitted
// to its room: whole where it fits, else cut with an ellipsis after its last whole letter that
// fits; whoever cuts it shows it whole in its tool tip.
inline QString FittedLine(const QFontMetrics &metrics, const QString &text, int width)
{
    // A text exactly as wide as its room is whole: the cutting measures its letters to the
    // fraction of a pixel, above the advance that gives a widget its width.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, qMax(0, width));
}
