#include "views/FittedLegend.h"

#include <QLineF>
#include <QPolygonF>
#include <QVector>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

void FittedLegend::Install(QCustomPlot *plot)
{
    QCPLegend *old = plot->legend;
    QCPLayoutInset *inset = plot->axisRect()->insetLayout();
    if (old == nullptr || dynamic_cast<FittedLegend *>(old) != nullptr || old->layout() != inset)
        return;
    struct Place
    {
        QCPLayoutElement *element;
        QCPLayoutInset::InsetPlacement placement;
        Qt::Alignment alignment;
        QRectF rect;
    };
    auto *legend = new FittedLegend;
    QList<Place> places;
    for (int i = 0; i < inset->elementCount(); ++i)
        places << Place{inset->elementAt(i) == old ? legend : inset->elementAt(i),
                        inset->insetPlacement(i), inset->insetAlignment(i), inset->insetRect(i)};
    while (inset->elementCount() > 0)
        inset->takeAt(0);
    for (const Place &place : qAsConst(places)) {
        inset->addElement(place.element, place.rect);
        const int index = inset->elementCount() - 1;
        inset->setInsetPlacement(index, place.placement);
        inset->setInsetAlignment(index, place.alignment);
    }
    legend->setLayer(old->layer());
    legend->setVisible(old->visible());
    legend->axes = plot->axisRect();
    plot->legend = legend;
    delete old;
}

void FittedLegend::KeepClearOf(QCustomPlot *plot, const QList<QCPAbstractItem *> &marks)
{
    auto *legend = dynamic_cast<FittedLegend *>(plot->legend);
    if (legend == nullptr)
        return;
    legend->clearOf.clear();
    for (QCPAbstractItem *mark : marks)
        if (mark != nullptr)
            legend->clearOf << mark;
}

void FittedLegend::Refit(QCustomPlot *plot)
{
    auto *legend = dynamic_cast<FittedLegend *>(plot->legend);
    if (legend == nullptr || legend->layout() == nullptr || legend->readings == nullptr)
        return;
    legend->Fit(false);
    legend->QCPLegend::update(upLayout);
}

namespace {

// Pixels left between the legend and a mark.
constexpr int kClearance = 2;
// The places tried for the legend lie on a grid this many pixels apart around its own place.
constexpr int kSearchStep = 4;
// Greatest length, in pixels, of the straight pieces an arrow's leader is followed in.
constexpr double kLeaderPiece = 4;

QRectF TextRect(const QCPItemText *text)
{
    return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
}

QPointF CubicAt(const QPointF (&p)[4], double t)
{
    const double u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Where a line ending is drawn at a point, its line leaving it in the direction outward: from the
// point back along the line by the ending's length, and half its width to either side.
QRectF EndingRect(const QCPLineEnding &ending, const QPointF &at, const QPointF &outward)
{
    if (ending.style() == QCPLineEnding::esNone)
        return QRectF(at, at);
    if (QCPVector2D(outward).isNull()) {
        const double reach = ending.boundingDistance();
        return QRectF(at, at).adjusted(-reach, -reach, reach, reach);
    }
    const QCPVector2D direction = QCPVector2D(outward).normalized();
    const QPointF along = (direction * ending.length()).toPointF();
    const QPointF across = (direction.perpendicular() * (ending.width() / 2)).toPointF();
    return QPolygonF({at + across, at - across, at - along + across, at - along - across})
        .boundingRect();
}

// What an arrow covers along its leader, in short straight pieces.
QVector<QRectF> LeaderRects(const QCPItemCurve *arrow)
{
    const QPointF p[4] = {arrow->start->pixelPosition(), arrow->startDir->pixelPosition(),
                          arrow->endDir->pixelPosition(), arrow->end->pixelPosition()};
    // The curve is no longer than the polygon of its control points.
    const double hull =
        QLineF(p[0], p[1]).length() + QLineF(p[1], p[2]).length() + QLineF(p[2], p[3]).length();
    const int pieces = qBound(1, int(std::ceil(hull / kLeaderPiece)), 4096);
    const double halfPen = qMax(1.0, arrow->pen().widthF()) / 2;
    QVector<QRectF> rects;
    QPointF from = p[0];
    for (int i = 1; i <= pieces; ++i) {
        const QPointF to = CubicAt(p, double(i) / pieces);
        rects << QRectF(from, to).normalized().adjusted(-halfPen, -halfPen, halfPen, halfPen);
        from = to;
    }
    return rects;
}

QRect Widened(const QRectF &rect)
{
    return rect.toAlignedRect().adjusted(-kClearance, -kClearance, kClearance, kClearance);
}

// What the marks show, each widened by the clearance: a text whole, and an arrow's head on the
// point it marks and its tail; apart from them the leaders of the arrows.
struct MarkRects
{
    QVector<QRect> shown;
    QVector<QRect> leaders;

    void Add(const QCPAbstractItem *mark)
    {
        if (const auto *text = qobject_cast<const QCPItemText *>(mark)) {
            shown << Widened(TextRect(text));
        } else if (const auto *arrow = qobject_cast<const QCPItemCurve *>(mark)) {
            const QPointF start = arrow->start->pixelPosition();
            const QPointF end = arrow->end->pixelPosition();
            shown << Widened(EndingRect(arrow->head(), end, end - arrow->endDir->pixelPosition()))
                  << Widened(EndingRect(arrow->tail(), start,
                                        start - arrow->startDir->pixelPosition()));
            for (const QRectF &piece : LeaderRects(arrow))
                leaders << Widened(piece);
        }
    }
};

// Cuts the segment to the part inside area (Liang and Barsky); false when none lies there.
bool Clip(QPointF &a, QPointF &b, const QRectF &area)
{
    const QPointF d = b - a;
    double enter = 0;
    double leave = 1;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                         area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = qMax(enter, t);
        else
            leave = qMin(leave, t);
    }
    if (enter > leave)
        return false;
    const QPointF from = a;
    a = from + d * enter;
    b = from + d * leave;
    return true;
}

} // namespace

// Where the readings of the graphs drawn in an axis rectangle lie, with their pen and a
// clearance, in cells of kSearchStep pixels: each curve's line is followed from cell to cell, the
// cells it passes widened by its reach, and whether a place covers any is a sum over a table.
class FittedLegend::ReadingCells
{
public:
    ReadingCells(const QCustomPlot &plot, const QCPLayoutInset *inset, const QRect &bounds)
        : bounds(bounds), columns(qMax(0, bounds.width()) / kSearchStep + 1),
          rows(qMax(0, bounds.height()) / kSearchStep + 1), cells(size_t(columns) * size_t(rows), 0)
    {
        double reach = 0;
        for (int i = 0; i < plot.graphCount(); ++i) {
            const QCPGraph *graph = plot.graph(i);
            if (!graph->realVisibility() || graph->keyAxis() == nullptr ||
                graph->keyAxis()->axisRect()->insetLayout() != inset)
                continue;
            AddGraph(*graph);
            const double pen = qMax(1.0, graph->pen().widthF());
            const double dot = graph->scatterStyle().isNone() ? 0.0 : graph->scatterStyle().size();
            reach = qMax(reach, qMax(pen, dot) / 2 + kClearance);
        }
        Widen(int(std::ceil(reach / kSearchStep)));
        Sum();
    }

    bool Covers(const QRect &place) const
    {
        const int left = qBound(0, (place.left() - bounds.left()) / kSearchStep, columns - 1);
        const int right = qBound(0, (place.right() - bounds.left()) / kSearchStep, columns - 1);
        const int top = qBound(0, (place.top() - bounds.top()) / kSearchStep, rows - 1);
        const int bottom = qBound(0, (place.bottom() - bounds.top()) / kSearchStep, rows - 1);
        return At(right + 1, bottom + 1) - At(left, bottom + 1) - At(right + 1, top) +
                   At(left, top) >
               0;
    }

private:
    // The readings of the visible keys, each joined to the one before unless a gap (a value that
    // is no number) or the graph's style parts them.
    void AddGraph(const QCPGraph &graph)
    {
        const QCPRange keys = graph.keyAxis()->range();
        const auto data = graph.data();
        const auto end = data->findEnd(keys.upper);
        const bool joined = graph.lineStyle() != QCPGraph::lsNone;
        QPointF before;
        bool hasBefore = false;
        for (auto it = data->findBegin(keys.lower); it != end; ++it) {
            if (std::isnan(it->value)) {
                hasBefore = false;
                continue;
            }
            const QPointF at = graph.coordsToPixels(it->key, it->value);
            AddSegment(joined && hasBefore ? before : at, at);
            before = at;
            hasBefore = true;
        }
    }

    // The cells the segment from a to b passes inside the bounds, followed in half cells.
    void AddSegment(QPointF a, QPointF b)
    {
        const QPointF origin = bounds.topLeft();
        const QPointF from = (a - origin) / kSearchStep;
        const QPointF to = (b - origin) / kSearchStep;
        // Most segments of a long trip begin and end in one cell.
        if (int(std::floor(from.x())) == int(std::floor(to.x())) &&
            int(std::floor(from.y())) == int(std::floor(to.y()))) {
            Mark(from);
            return;
        }
        QPointF start = from;
        QPointF stop = to;
        if (!Clip(start, stop, QRectF(0, 0, columns, rows)))
            return;
        const double cells = qMax(qAbs(stop.x() - start.x()), qAbs(stop.y() - start.y()));
        const int pieces = qMax(1, int(std::ceil(2 * cells)));
        for (int i = 0; i <= pieces; ++i)
            Mark(start + (stop - start) * (double(i) / pieces));
    }

    void Mark(const QPointF &cell)
    {
        const int column = int(std::floor(cell.x()));
        const int row = int(std::floor(cell.y()));
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            cells[size_t(row) * size_t(columns) + size_t(column)] = 1;
    }

    // Every cell within by cells of a marked one marked too, across and down.
    void Widen(int by)
    {
        if (by <= 0)
            return;
        std::vector<char> across(cells.size(), 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (cells[size_t(row) * size_t(columns) + size_t(column)] != 0)
                    for (int c = qMax(0, column - by); c <= qMin(columns - 1, column + by); ++c)
                        across[size_t(row) * size_t(columns) + size_t(c)] = 1;
        std::fill(cells.begin(), cells.end(), 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (across[size_t(row) * size_t(columns) + size_t(column)] != 0)
                    for (int r = qMax(0, row - by); r <= qMin(rows - 1, row + by); ++r)
                        cells[size_t(r) * size_t(columns) + size_t(column)] = 1;
    }

    // The table of sums: the marked cells above and left of each corner.
    void Sum()
    {
        sums.assign(size_t(columns + 1) * size_t(rows + 1), 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                sums[size_t(row + 1) * size_t(columns + 1) + size_t(column + 1)] =
                    cells[size_t(row) * size_t(columns) + size_t(column)] + At(column, row + 1) +
                    At(column + 1, row) - At(column, row);
    }

    int At(int column, int row) const
    {
        return sums[size_t(row) * size_t(columns + 1) + size_t(column)];
    }

    QRect bounds;
    int columns;
    int rows;
    std::vector<char> cells;
    std::vector<int> sums;
};

namespace {

bool Covers(const QRect &place, const QVector<QRect> &marks)
{
    for (const QRect &mark : marks)
        if (place.intersects(mark))
            return true;
    return false;
}

qint64 SquaredDistance(const QPoint &a, const QPoint &b)
{
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// The wanted place when it covers nothing; else the place nearest to it, whole inside bounds,
// that covers nothing; none when there is no such place.
std::optional<QRect> FreePlace(const QRect &wanted, const QRect &bounds,
                               const std::function<bool(const QRect &)> &covers)
{
    if (!covers(wanted))
        return wanted;
    const QPoint from = wanted.topLeft();
    qint64 farthest = 0;
    for (const QPoint &corner :
         {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        farthest = qMax(farthest, SquaredDistance(from, corner));
    const int rings = int(std::ceil(std::sqrt(double(farthest)) / kSearchStep));
    std::optional<QRect> best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    // Rings of places around the wanted one: each place of a ring lies at least as far as the ring.
    for (int ring = 1; ring <= rings; ++ring) {
        if (qint64(ring) * ring * kSearchStep * kSearchStep >= bestDistance)
            break;
        for (int dy = -ring; dy <= ring; ++dy) {
            const int dxStep = qAbs(dy) == ring ? 1 : 2 * ring;
            for (int dx = -ring; dx <= ring; dx += dxStep) {
                const QRect place = wanted.translated(dx * kSearchStep, dy * kSearchStep);
                const qint64 distance = SquaredDistance(place.topLeft(), from);
                if (distance < bestDistance && bounds.contains(place) && !covers(place)) {
                    best = place;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}

} // namespace

void FittedLegend::update(UpdatePhase phase)
{
    if (phase == upLayout && layout() != nullptr) {
        placed = outerRect();
        above = false;
        // The readings stay where they are until the next layout; the marks may move meanwhile.
        readings = std::make_shared<const ReadingCells>(
            *parentPlot(), qobject_cast<QCPLayoutInset *>(layout()), layout()->rect());
        Fit(true);
    }
    QCPLegend::update(phase);
}

QRect FittedLegend::Wanted() const
{
    const QRect bounds = layout()->rect();
    // The size of its entries, whatever size its placement would stretch it to.
    QRect wanted(placed.topLeft(), minimumOuterSizeHint());
    const int overflow = wanted.right() - bounds.right();
    if (overflow > 0)
        wanted.translate(-qMin(overflow, qMax(0, wanted.left() - bounds.left())), 0);
    return wanted;
}

void FittedLegend::Fit(bool atLayout)
{
    if (above)
        return;
    const QRect bounds = layout()->rect();
    const QRect wanted = Wanted();
    MarkRects marks;
    for (const QPointer<QCPAbstractItem> &mark : qAsConst(clearOf))
        if (mark != nullptr && mark->visible())
            marks.Add(mark);
    auto clearOfReadingsAnd = [&](const QVector<QRect> &others) {
        return FreePlace(wanted, bounds, [&](const QRect &place) {
            return readings->Covers(place) || Covers(place, others);
        });
    };
    std::optional<QRect> drawn = clearOfReadingsAnd(marks.shown + marks.leaders);
    if (!drawn)
        drawn = clearOfReadingsAnd(marks.shown);
    if (!drawn && atLayout && realVisibility()) {
        MoveAbove(wanted);
        return;
    }
    // Once the layout is done, the marks placed after it may cover the place it left room for;
    // the legend then covers what of them it must, never a reading.
    if (!drawn)
        drawn = clearOfReadingsAnd({});
    const QRect fitted = drawn.value_or(wanted);
    if (fitted != outerRect())
        setOuterRect(fitted);
}

void FittedLegend::MoveAbove(const QRect &wanted)
{
    // The axis rectangle gives up a band at its top, which its next layout takes back.
    const QRect bounds = axes->rect();
    QMargins margins = axes->margins();
    margins.setTop(margins.top() + wanted.height() + kClearance);
    axes->setMargins(margins);
    axes->insetLayout()->setOuterRect(axes->rect());
    setOuterRect(QRect(QPoint(wanted.left(), bounds.top()), wanted.size()));
    above = true;
}
