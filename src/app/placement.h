// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens on a screen: its designed position, unless that leaves part of it
// off the screen. Moves windows, never resizes them; knows nothing of either window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace obrylan {

// The top-left corner for a window whose outer frame is `frame` (at its designed place):
// unchanged when the frame lies within `available`; otherwise moved as little as possible
// so that as much of it as possible lies within, its top-left corner first where it is
// larger than `available`.
QPoint FitOnScreen(const QRect &frame, const QRect &available);

// At a fractional scale factor the window system's frame, rounded to whole logical pixels, may
// read up to a pixel short on each axis: the room to allow for it around `window`.
QSize FrameRounding(const QWidget *window);

// Moves a top-level window to `designed`, fitted to the available geometry of the screen
// there. The window manager's frame is known only once the window is shown: then the
// fit is checked once more with it.
void PlaceOnScreen(QWidget *window, const QPoint &designed);

} // namespace obrylan
