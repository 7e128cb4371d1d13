#include "views/FittedMarks.h"

#include "views/FittedLegend.h"

#include <QVector>

#include <algorithm>

namespace {

// Height, in pixels, that an arrow from above needs between its text and its point.
constexpr double kArrowRoom = 24;
// Greatest distance, in pixels, of an arrow's direction points from its ends.
constexpr double kArrowReach = 40;
// Pixels left between a text and what it keeps clear of.
constexpr double kClearance = 2;

QSizeF TextSize(const QCPItemText *text)
{
    return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
        .normalized()
        .size();
}

QPointF Inside(const QRectF &bounds, const QPointF &point)
{
    return QPointF(qBound(bounds.left(), point.x(), bounds.right()),
                   qBound(bounds.top(), point.y(), bounds.bottom()));
}

// The arrow from the text's edge nearer its point, its direction points between the two ends so
// that it stays inside the box they span: from below when the text lies below the point.
void Aim(QCPItemCurve *arrow, QCPItemText *text, bool fromBelow)
{
    arrow->start->setParentAnchor(fromBelow ? text->top : text->bottom);
    const QPointF start = arrow->start->pixelPosition();
    const QPointF end = arrow->end->pixelPosition();
    const double reach = qMin(kArrowReach, qAbs(end.y() - start.y()));
    const double down = fromBelow ? -1 : 1;
    arrow->startDir->setCoords(0, down * reach);
    arrow->endDir->setCoords(qBound(-reach, start.x() - end.x(), reach), -down * reach);
}

} // namespace

FittedMarks::FittedMarks(QCustomPlot *plot) : QObject(plot), plot(plot)
{
    connect(plot, &QCustomPlot::afterLayout, this, &FittedMarks::Place);
}

void FittedMarks::Keep(QCustomPlot *plot, const QList<Mark> &marks)
{
    FittedMarks *fitted = nullptr;
    for (QObject *child : plot->children())
        if (auto *marks = dynamic_cast<FittedMarks *>(child))
            fitted = marks;
    if (fitted == nullptr)
        fitted = new FittedMarks(plot);
    fitted->marks.clear();
    for (const Mark &mark : marks)
        if (mark.text != nullptr)
            fitted->marks << Held{mark.text, mark.arrow, mark.place};
}

void FittedMarks::Place()
{
    const QRectF bounds = plot->axisRect() != nullptr ? QRectF(plot->axisRect()->rect()) : QRectF();
    if (bounds.isEmpty())
        return;
    QVector<QPointF> points;
    for (const Held &mark : qAsConst(marks))
        if (mark.text != nullptr && mark.arrow != nullptr)
            points << Inside(bounds, mark.arrow->end->pixelPosition());
    QVector<QRectF> placed;
    for (const Held &mark : qAsConst(marks)) {
        if (mark.text == nullptr)
            continue;
        // The point of the text's own arrow, which the text may cover.
        const bool hasOwn = mark.arrow != nullptr;
        const QPointF own = hasOwn ? Inside(bounds, mark.arrow->end->pixelPosition()) : QPointF();
        const QSizeF size = TextSize(mark.text);
        const double x = qMax(bounds.left(), qMin(bounds.left() + mark.place * bounds.width(),
                                                  bounds.right() - size.width()));
        double y = bounds.top();
        bool below = false;
        // Each pass moves the text down past what it covered: it ends after one pass per
        // point and text at most.
        for (int pass = 0; pass <= points.size() + placed.size() + 1; ++pass) {
            if (hasOwn && !below && own.y() < y + size.height() + kArrowRoom) {
                below = true;
                y = qMax(y, own.y() + kArrowRoom);
            }
            const QRectF rect = QRectF(QPointF(x, y), size)
                                    .adjusted(-kClearance, -kClearance, kClearance, kClearance);
            double past = y;
            for (const QPointF &point : qAsConst(points))
                if ((!hasOwn || point != own) && rect.contains(point))
                    past = qMax(past, point.y() + kClearance);
            for (const QRectF &other : qAsConst(placed))
                if (rect.intersects(other))
                    past = qMax(past, other.bottom() + kClearance);
            if (past == y)
                break;
            y = past;
        }
        y = qMax(bounds.top(), qMin(y, bounds.bottom() - size.height()));
        mark.text->position->setPixelPosition(QPointF(x, y));
        placed << QRectF(QPointF(x, y), size);
        if (mark.arrow != nullptr)
            Aim(mark.arrow, mark.text, below);
    }
    FittedLegend::Refit(plot);
}
