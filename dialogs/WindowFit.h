#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScrollArea;
class QTabWidget;
class QWidget;

// The geometry (without its frame) of a window that would like the size wanted on a screen
// whose free area is available, the frame taking its margins around it: each side cut to what
// the area leaves and never below the window's minimum, the frame centred in the area, or at
// its top-left corner where the minimum leaves it larger than the area.
QRect FittedWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                           const QRect &available);

// The margins of the frame around a window; none until the window system has framed it.
QMargins FrameMargins(const QWidget &window);

// A window whose frame leaves the area gets FittedWindowGeometry of its size there; one inside
// it stays where it is. Its scroll areas made by ScrollInPlace ask for their whole content, or
// for as much less as the area needs: then that content scrolls.
void FitWindowInto(QWidget *window, const QRect &available);

// Fits the window (a dialog) into the free area of its screen each time it is shown, as tall as
// its wrapped texts need at its width (FitToContent).
void KeepOnScreen(QWidget *window);

// Makes a window no lower than its content needs at its width (a wrapped text, a note shown
// since it opened), within its screen's free area: no line of it is cut at the bottom.
void FitToContent(QWidget *window);

// Makes area show content without a frame, sized to the area but never below content's minimum
// size: what the area cannot show scrolls.
void ScrollInside(QScrollArea *area, QWidget *content);

// Puts content, a widget of its parent's layout, into such a scroll area in its place; it keeps
// its whole size in the window until FitWindowInto gives it less. Its height never goes below
// its size hint, so that every row keeps its full height: what does not fit scrolls.
void ScrollInPlace(QWidget *content);

// Makes tabs ask for the room of the page they show, not for that of their largest page: what a
// small screen scrolls is then only what the page shown cannot hold.
void SizeToShownPage(QTabWidget *tabs);
