#pragma once

#include <qcustomplot.h>

// A plot legend drawn whole inside its axis rectangle: at its placement, moved left by what would
// pass the rectangle's right edge. The placement itself (the inset rectangle that the user drags
// and the settings keep) stays as it is.
class FittedLegend : public QCPLegend
{
public:
    // Puts a fitted legend in the place of the plot's legend, with its placement and visibility;
    // nothing when the plot has none or a fitted one already.
    static void Install(QCustomPlot *plot);

    void update(UpdatePhase phase) override;
};
