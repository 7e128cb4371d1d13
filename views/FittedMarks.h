#pragma once

#include <qcustomplot.h>

#include <QList>
#include <QObject>
#include <QPointer>

// The statistics marks of a plot, placed anew at every layout, the window's and an image's: each
// text whole inside the axis rectangle, at its place across or moved left by what would pass the
// right edge, hanging from the top; below the point it marks when that point lies too high for an
// arrow from above, and below any other marked point or text it would cover. Each arrow runs from
// its text's nearer edge to its point inside the box they span, so that it reaches a point near
// the top from below. The plot's fitted legend then keeps clear of the marks where they are.
class FittedMarks : public QObject
{
public:
    struct Mark
    {
        QCPItemText *text = nullptr;
        QCPItemCurve *arrow = nullptr; // none for a mark without a point
        double place = 0;              // the text's left edge, as a fraction of the width
    };

    // The marks the plot places from its next layout on, in place of any given before; the
    // texts are placed in the order given, each keeping clear of those before it.
    static void Keep(QCustomPlot *plot, const QList<Mark> &marks);

private:
    explicit FittedMarks(QCustomPlot *plot);

    struct Held
    {
        QPointer<QCPItemText> text;
        QPointer<QCPItemCurve> arrow;
        double place;
    };

    void Place();

    QCustomPlot *plot;
    QList<Held> marks;
};
