#pragma once

#include <qcustomplot.h>

#include <QList>
#include <QPointer>

// A plot legend drawn at the size of its entries, whole inside its axis rectangle and clear of the
// marks it must leave in sight: at its placement, moved left by what would pass the rectangle's
// right edge, as long as that place covers no mark; else at the free place nearest to it. The
// same rule runs for every layout, the window's and an image's. The placement itself (the inset
// rectangle that the user drags and the settings keep) stays as it is.
class FittedLegend : public QCPLegend
{
public:
    // Puts a fitted legend in the place of the plot's legend, with its placement and visibility;
    // nothing when the plot has none or a fitted one already.
    static void Install(QCustomPlot *plot);
    // The marks the plot's legend leaves uncovered from its next layout on, in place of any given
    // before: texts whole, arrows along their leader with both ends and the point they mark.
    // Nothing when the plot's legend is not a fitted one.
    static void KeepClearOf(QCustomPlot *plot, const QList<QCPAbstractItem *> &marks);

    void update(UpdatePhase phase) override;

private:
    QList<QPointer<QCPAbstractItem>> clearOf;
};
