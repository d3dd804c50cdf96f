#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace app {

// Where a window whose frame is `frame` goes so that it lies inside `area`:
// where it is, when it fits; otherwise moved just enough along each axis on
// which it leaves the area, or to the area's left (top) edge along an axis on
// which it is wider (taller) than the area. Returns the frame's new top-left
// corner.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// Keeps the top-level `window` inside its screen's available area (the
// screen less its panels) each time it is shown with a position of its own,
// and again when its frame first appears around it (the window manager's
// frame is known only once the window is on the screen). Where the window
// fits, it keeps its position; it is never moved while maximised, full screen
// or minimised, nor when the user moves it later. (A dialog without a
// position of its own is centred over its parent by Qt, which keeps it inside
// the screen.)
void KeepOnScreen(QWidget* window);

}  // namespace app
