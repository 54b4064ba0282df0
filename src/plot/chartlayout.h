// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the chart widget: the layout its painting, its mouse and its zoom share. Included by
// the chart's own units only.
#pragma once

#include "chartwidget.h"

#include <QLocale>

#include <cmath>

namespace obrylan {

// The length of a tick mark outside the frame, in pixels.
inline constexpr double TickLength = 4.0;

// A point that can be put on the chart: not a null point, both coordinates finite.
inline bool IsDrawable(const LayerPoint &point)
{
    return !point.isNull && std::isfinite(point.x) && std::isfinite(point.y);
}

// Everything the painter, the mouse and the tests need to agree on, computed from the
// widget's size, font and displayed range.
struct ChartWidget::Layout {
    // What it was computed from.
    QSize size;
    QFont font;
    QLocale locale;
    QString title;
    double positions[4] = {};
    AxisLabelStyle styles[2] = {};
    // The result.
    QRectF plot;  // the frame; its lines lie on these coordinates
    QRectF range; // the displayed data range
    bool scaled = false;
    double drawingScale = 1.0;
    double x0 = 0.0, y0 = 0.0, sx = 1.0, sy = 1.0;
    QRectF titleRect;
    // The title's lines: one, unless the title is wider than the chart.
    QStringList titleLines;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;

    QPointF toPixel(double x, double y) const
    {
        return Map(x, y, x0, sx, range.left(), y0, sy, range.top());
    }
    // `count` points onto pixels in one tight pass: the scale is read once, which the points
    // written cannot change.
    void toPixels(const LayerPoint *from, std::size_t count, QPointF *to) const
    {
        const double ax = x0, bx = sx, left = range.left(), ay = y0, by = sy, top = range.top();
        for (std::size_t i = 0; i < count; ++i)
            to[i] = Map(from[i].x, from[i].y, ax, bx, left, ay, by, top);
    }
    static QPointF Map(double x, double y, double x0, double sx, double left, double y0, double sy,
                       double top)
    {
        return {x0 + (x - left) * sx, y0 - (y - top) * sy};
    }
    QPointF toData(const QPointF &p) const
    {
        return {range.left() + (p.x() - x0) / sx, range.top() + (y0 - p.y()) / sy};
    }
};

} // namespace obrylan
