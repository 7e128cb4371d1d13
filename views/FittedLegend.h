#pragma once

#include <qcustomplot.h>

#include <QList>
#include <QPointer>

#include <memory>

// A plot legend drawn at the size of its entries, never over a reading its axis rectangle draws
// and never over what the marks it must leave in sight show: at its placement, moved left by what
// would pass the rectangle's right edge, as long as that place covers nothing; else at the place
// inside the rectangle nearest to it that covers neither readings nor marks, or, where the plot
// has no such room, at the nearest that covers no reading and of the marks only the leaders of
// arrows. Where no place inside is so clear, the axis rectangle gives up a band at its top for
// the legend, above the readings, until its next layout. The same rule runs for every layout,
// the window's and an image's, from the placement of that layout: the placement itself (the inset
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
    // Places the plot's fitted legend again from the placement of the layout under way, once the
    // marks have moved (FittedMarks); nothing when the plot's legend is not a fitted one.
    static void Refit(QCustomPlot *plot);

    void update(UpdatePhase phase) override;

private:
    class ReadingCells;

    // Where the placement puts the legend, moved left to stay whole inside the rectangle.
    QRect Wanted() const;
    // Sets the legend's rectangle by the rule above, from placed; the band above the readings is
    // taken at the layout alone, before the marks are placed anew.
    void Fit(bool atLayout);
    // Puts the legend at wanted's width above the readings, in a band the axis rectangle gives up
    // at its top.
    void MoveAbove(const QRect &wanted);

    // The axis rectangle whose inset layout holds the legend.
    QCPAxisRect *axes = nullptr;
    QList<QPointer<QCPAbstractItem>> clearOf;
    // The rectangle the inset layout gave the legend at its last layout, its placement, and where
    // the readings lay then.
    QRect placed;
    std::shared_ptr<const ReadingCells> readings;
    // Whether the legend stands above the readings since its last layout.
    bool above = false;
};
