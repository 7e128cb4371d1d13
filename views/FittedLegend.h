#pragma once

#include <qcustomplot.h>

#include <QList>
#include <QPointer>

#include <memory>

// A plot legend drawn at the size of its entries, whole inside its axis rectangle and clear of the
// marks it must leave in sight and of the readings its axis rectangle draws: at its placement,
// moved left by what would pass the rectangle's right edge, as long as that place covers nothing;
// else at the place nearest to it that covers neither marks nor readings, or, where the plot has
// no such room, at the place nearest to it that covers no mark. The same rule runs for every
// layout, the window's and an image's, from the placement of that layout: the placement itself
// (the inset rectangle that the user drags and the settings keep) stays as it is.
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
    // Places the plot's fitted legend again from the placement of the layout under way, once the
    // marks have moved (FittedMarks); nothing when the plot's legend is not a fitted one.
    static void Refit(QCustomPlot *plot);

    void update(UpdatePhase phase) override;

private:
    class ReadingCells;

    // Sets the legend's rectangle by the rule above, from placed.
    void Fit();

    QList<QPointer<QCPAbstractItem>> clearOf;
    // The rectangle the inset layout gave the legend at its last layout, its placement, and where
    // the readings lay then.
    QRect placed;
    std::shared_ptr<const ReadingCells> readings;
};
