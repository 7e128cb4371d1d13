/*
 * Fits a window into a screen area: a room of 1000x700 and a wanted 1200x600 give 1000x600,
 * centred, never left of or above the area.
 */
#include "mainwindow/WindowFit.h"

QRect FittedWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                           const QRect &available)
{
    const QSize room = available.marginsRemoved(frame).size();
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    outer.moveCenter(available.center());
    outer.moveLeft(qMax(outer.left(), available.left()));
    outer.moveTop(qMax(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}
