// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting and thinning a polyline before it is stroked.
#include "polyline.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

// Cuts segments to a rectangle and thins polylines to pixel columns. ClipSegment narrows the kept
// stretch t0..t1 edge by edge; ReduceColumns runs its input through one ColumnReducer, whose
// finish() writes out the last column.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    auto edge = [&](double p, double q) {
        // Parallel to this edge: no crossing to compute, so it passes or fails as a whole.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    // From (-10, 5) to (10, 5), with r's left edge at x = 0, t is -10 / -20 = 0.5 and a moves to
    // (0, 5).
    if (!edge(-dx, a.x() - r.left()) || !edge(dx, r.right() - a.x()) || !edge(-dy, a.y() - r.top())
        || !edge(dy, r.bottom() - a.y()))
        return false;
    const QPointF origin = a;
    if (t1 < 1.0)
        b = origin + t1 * QPointF(dx, dy);
    if (t0 > 0.0)
        a = origin + t0 * QPointF(dx, dy);
    return true;
}

void ReduceColumns(const std::vector<QPointF> &in, std::vector<QPointF> &out, double dpr)
{
    out.clear();
    ColumnReducer reducer(out, dpr);
    reducer.push(in.data(), in.data() + in.size());
    reducer.finish();
}

} // namespace obrylan
