// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window's decoration of its chart: the legend, the band of round-off and
// the line of exact zeros.
#include "convergencedecoration.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace obrylan {

// Draws the convergence chart's overlay from back to front: the optional round-off shading, the
// dashed line for exact zeros, then the legend, whose filled box covers whatever lies beneath it.
// Heights come from the chart's own mapping, so band and line follow its vertical scale, while the
// legend hangs from the plot's corner. The helpers share one painter and inherit its font, pen and
// antialiasing from each other, so their order matters. With no entries the legend is left out.
void ConvergenceDecoration::paint(QPainter &painter, const ChartWidget &chart) const
{
    const QRectF plot = chart.plotArea();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (band)
        PaintBand(painter, chart);
    // Flooring and adding a half puts the one-pixel line on the middle of a pixel row, so 212.7
    // becomes 212.5 and the line does not straddle two rows.
    const double zeroY = std::floor(chart.mapToPixel({0, double(ZeroLineExponent)}).y()) + 0.5;
    painter.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));
    if (!entries.empty())
        PaintLegend(painter, chart);
}

// Errors below RoundOffLimit are within a few units in the last place: shaded and named.
void ConvergenceDecoration::PaintBand(QPainter &painter, const ChartWidget &chart) const
{
    const QRectF plot = chart.plotArea();
    // The vertical axis counts decades, so the limit goes through log10 first; ErrorFloorExponent
    // is already an exponent.
    const double top = chart.mapToPixel({0, std::log10(RoundOffLimit)}).y();
    const double bottom = chart.mapToPixel({0, double(ErrorFloorExponent)}).y();
    const QRectF shade(QPointF(plot.left(), top), QPointF(plot.right() + 1, bottom));
    painter.fillRect(shade, QColor(0, 0, 0, 28));
    QFont small = chart.font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    painter.setFont(small);
    painter.setPen(QColor(80, 80, 80));
    painter.drawText(shade.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("TForm3", "granica dokładności typu double"));
    // PaintLegend measures and writes with the painter's current font, so the smaller one must not
    // stay set.
    painter.setFont(chart.font());
}

// In the plot's top right corner: a sample of each line with its marker, and its text.
void ConvergenceDecoration::PaintLegend(QPainter &painter, const ChartWidget &chart) const
{
    const QRectF plot = chart.plotArea();
    const QColor text = chart.palette().color(QPalette::WindowText);
    const QFontMetricsF fm(chart.font());
    // Measured also on the painter's device, where the texts are laid out: a page's fonts
    // are not hinted as the screen's, and their words are wider there.
    const QFontMetricsF onDevice(painter.font(), painter.device());
    const double sample = 28.0;
    const double row = std::ceil(std::max(fm.height(), onDevice.height()) + 2);
    double widest = 0.0;
    for (const Entry &e : entries)
        widest = std::max({widest, fm.horizontalAdvance(e.text), onDevice.horizontalAdvance(e.text)});
    widest = std::ceil(widest + fm.averageCharWidth() / 2);
    // The 18 is 6 left of the sample, 6 between sample and text and 6 for the text's right side;
    // the 8 in the height is 4 above and 4 below the rows.
    const QRectF box(plot.right() - 8 - (sample + 18 + widest), plot.top() + 8,
                     sample + 18 + widest, row * double(entries.size()) + 8);
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(chart.palette().color(QPalette::Base));
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        // The middle of row i, on a pixel centre: with the box's top at 10 and rows of 19, row 1
        // gives 42.5.
        const double y = std::floor(box.top() + 4 + row * double(i) + row / 2) + 0.5;
        const double x0 = box.left() + 6;
        QPen pen(e.colour, LineWidth, Qt::SolidLine, Qt::FlatCap);
        if (!e.dashes.empty()) {
            // As the chart's dashed layers: the pattern in pen widths.
            QList<qreal> pattern;
            // Qt counts dashes in pen widths, so a length of 6 with LineWidth 2 is stored as 3.
            for (const double length : e.dashes)
                pattern.append(length / LineWidth);
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(x0, y), QPointF(x0 + sample, y));
        if (e.marker)
            PaintMarker(painter, QPointF(x0 + sample / 2, y), e.colour, e.shape);
        // Needed on each pass, since PaintMarker leaves the painter without a pen and the text
        // would not show.
        painter.setPen(text);
        painter.drawText(QRectF(x0 + sample + 6, y - row / 2, widest + 2, row),
                         Qt::AlignLeft | Qt::AlignVCenter, e.text);
    }
}

void ConvergenceDecoration::PaintMarker(QPainter &painter, QPointF at, const QColor &colour,
                                        MarkerShape shape)
{
    const double half = ChartWidget::DefaultMarkerHalfWidth;
    const double h = 2.0 * MarkerSize;
    const double cx = std::floor(at.x()) + 0.5;
    // A whole-pixel top keeps the height even: at y 42.5 with h 8, 38.5 rounds to 39 and the
    // marker ends at 47.
    const double top = std::round(at.y() - h / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (shape) {
    case MarkerShape::TriangleUp: {
        const QPointF t[3] = {{cx, top}, {cx + half, top + h}, {cx - half, top + h}};
        painter.drawPolygon(t, 3);
        break;
    }
    case MarkerShape::TriangleDown: {
        const QPointF t[3] = {{cx - half, top}, {cx + half, top}, {cx, top + h}};
        painter.drawPolygon(t, 3);
        break;
    }
    case MarkerShape::Diamond: {
        const QPointF d[4] = {{cx, top},
                              {cx + half, top + h / 2},
                              {cx, top + h},
                              {cx - half, top + h / 2}};
        painter.drawPolygon(d, 4);
        break;
    }
    // None still draws a plain rectangle; leaving a marker out is the caller's choice, as
    // PaintLegend does through the entry's flag.
    case MarkerShape::None:
        painter.drawRect(QRectF(cx - half, top, 2 * half, h));
        break;
    }
}

} // namespace obrylan
