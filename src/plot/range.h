// SPDX-License-Identifier: GPL-3.0-or-later
// Data ranges a scale can be drawn on. Pure functions, no widget.
#pragma once

#include <QRectF>

namespace obrylan {

// Whether [lo, hi] is wide enough for a scale with distinct ticks.
bool HasExtent(double lo, double hi);

// A range without extent in x or y (one point, or every point on one line) gets one around
// it, so that a scale can still be drawn; a range with extent is returned as it is.
QRectF Widened(const QRectF &range);

} // namespace obrylan
