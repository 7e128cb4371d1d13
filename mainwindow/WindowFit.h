#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The geometry (without its frame) of a window that would like the size wanted on a screen
// whose free area is available, the frame taking its margins around it: each side cut to what
// the area leaves and never below the window's minimum, the frame centred in the area, or at
// its top-left corner where the minimum leaves it larger than the area.
QRect FittedWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                           const QRect &available);
