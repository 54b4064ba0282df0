// SPDX-License-Identifier: GPL-3.0-or-later
// What the convergence window paints over its chart's plot: the legend of the methods, the
// band of round-off and the line of exact zeros.
#pragma once

#include "numeric/errorseries.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QColor>
#include <QString>

#include <vector>

class QPainter;

namespace obrylan {

// Exact zeros are drawn on a line of their own, one decade below the axis's floor.
inline constexpr int ZeroLineExponent = ErrorFloorExponent - 1;
// The methods' lines and the vertical size of their markers, on the chart and in the legend.
inline constexpr int LineWidth = 2;
inline constexpr int MarkerSize = 4;

class ConvergenceDecoration : public ChartDecoration
{
public:
    struct Entry {
        QString text;
        QColor colour;
        MarkerShape shape;
        bool marker;
        std::vector<double> dashes; // as the line's layer: empty is solid
    };
    std::vector<Entry> entries;
    bool band = true;

    void paint(QPainter &painter, const ChartWidget &chart) const override;

    // The chart's own marker shapes, at the size the window's point layers use.
    static void PaintMarker(QPainter &painter, QPointF at, const QColor &colour, MarkerShape shape);

private:
    void PaintBand(QPainter &painter, const ChartWidget &chart) const;
    void PaintLegend(QPainter &painter, const ChartWidget &chart) const;
};

} // namespace obrylan
