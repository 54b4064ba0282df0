// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart does to a polyline before it is stroked: cutting it at the plot's edge and
// thinning it to the device's pixel columns. Pure functions, no widget.
#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace obrylan {

// Liang-Barsky: shortens a..b to its part inside r; false if none of it is inside.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r);

// Consecutive points within one device-pixel column (x times `dpr`, floored) collapse to the
// first, the lowest, the highest and the last of them, in their order: the same column
// extents with far fewer segments (a 42,000-point curve becomes a few thousand). Without
// antialiasing that is the same pixels; with it, the many overlapping short segments of the
// full curve blend into a lighter, softer line, so the thinned curve reads a little darker
// and crisper. `out` is emptied first.
void ReduceColumns(const std::vector<QPointF> &in, std::vector<QPointF> &out, double dpr);

} // namespace obrylan
