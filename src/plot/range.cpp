// SPDX-License-Identifier: GPL-3.0-or-later
// Data ranges a scale can be drawn on.
#include "range.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

bool HasExtent(double lo, double hi)
{
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    return hi - lo > magnitude * 1e-12;
}

namespace {

// A range without extent (one point, or every point on one line) gets one around it, so
// that a scale can still be drawn.
void Widen(double &lo, double &hi)
{
    if (HasExtent(lo, hi))
        return;
    const double mid = lo / 2 + hi / 2;
    const double half = mid == 0.0 ? 1.0 : std::abs(mid) * 0.1;
    lo = mid - half;
    hi = mid + half;
}

} // namespace

QRectF Widened(const QRectF &range)
{
    double x0 = range.left(), x1 = range.right();
    double y0 = range.top(), y1 = range.bottom();
    Widen(x0, x1);
    Widen(y0, y1);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

} // namespace obrylan
