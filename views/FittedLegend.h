#pragma once

#include <qcustomplot.h>

#include <QList>
#include <QPointer>

// A plot legend drawn whole inside its axis rectangle: at its placement, moved left by what would
// pass the rectangle's right edge, and down below the texts it must leave readable. The placement
// itself (the inset rectangle that the user drags and the settings keep) stays as it is.
class FittedLegend : public QCPLegend
{
public:
    // Puts a fitted legend in the place of the plot's legend, with its placement and visibility;
    // nothing when the plot has none or a fitted one already.
    static void Install(QCustomPlot *plot);
    // The texts the plot's legend leaves uncovered from its next layout on, in place of any given
    // before; nothing when the plot's legend is not a fitted one.
    static void KeepClearOf(QCustomPlot *plot, const QList<QCPItemText *> &texts);

    void update(UpdatePhase phase) override;

private:
    QList<QPointer<QCPItemText>> clearOf;
};
