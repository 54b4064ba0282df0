// SPDX-License-Identifier: GPL-3.0-or-later
// The band of Newton's basins along the bottom of a chart's plot, with its legend: painted
// through the chart's decoration hook. Paints only; knows the polynomial through basins.h.
#include "basinsband.h"

#include "basins.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "plot/layer.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

// Around the legend and between its parts, in logical pixels.
constexpr double LegendMargin = 3.0;
constexpr double LegendPadding = 3.0;

double DeviceEdge(double v, double dpr)
{
    return std::round(v * dpr) / dpr;
}

const QColor &ColourOf(int zero)
{
    return zero == NoBasin ? NoBasinColour : BasinColours[static_cast<std::size_t>(zero)];
}

} // namespace

BasinsBand::BasinsBand(ChartWidget *chart) : QObject(chart), m_chart(chart)
{
    setObjectName(QStringLiteral("BasinsBand"));
}

void BasinsBand::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        m_chart->addDecoration(this);
    else
        m_chart->removeDecoration(this);
}

QString BasinsBand::LegendText(int zero)
{
    if (zero == NoBasin)
        return QStringLiteral("brak");
    return QString::fromStdString(FormatFixed(ZerosAscending[static_cast<std::size_t>(zero)], 1));
}

void BasinsBand::paint(QPainter &painter, const ChartWidget &chart) const
{
    m_bandRect = QRect();
    m_legendRect = QRectF();
    // No curve, no basins: an empty chart stays empty.
    const auto &layers = chart.layers();
    if (std::none_of(layers.begin(), layers.end(), [](const Layer *l) { return l->count() > 0; }))
        return;

    // Whole device pixels, so that each column has one colour at any scale: from the
    // column of the frame's left line to that of its right one, the rows just above its
    // bottom line (the frame is drawn over the ends).
    const QRectF plot = chart.plotArea();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int left = static_cast<int>(std::floor(plot.left() * dpr));
    const int right = static_cast<int>(std::ceil(plot.right() * dpr));
    const int bottom = static_cast<int>(std::floor(plot.bottom() * dpr));
    const int top = bottom - static_cast<int>(std::lround(BandHeight * dpr));
    const int count = right - left;
    if (count <= 0 || top <= plot.top() * dpr)
        return;

    // Each column is answered at its centre; the map is linear, so its ends fix the rest.
    const double first = chart.mapToData(QPointF((left + 0.5) / dpr, 0.0)).x();
    const double last = chart.mapToData(QPointF((right - 0.5) / dpr, 0.0)).x();
    const Key key{first, count > 1 ? (last - first) / (count - 1) : 0.0, count};
    if (!(key == m_key)) {
        m_columns = BasinColumns(key.firstCentre, key.step, key.count);
        m_key = key;
        ++m_computations;
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int c = 0; c < count;) {
        int end = c + 1;
        while (end < count
               && m_columns[static_cast<std::size_t>(end)] == m_columns[static_cast<std::size_t>(c)])
            ++end;
        painter.fillRect(QRectF(QPointF((left + c) / dpr, top / dpr),
                                QPointF((left + end) / dpr, bottom / dpr)),
                         ColourOf(m_columns[static_cast<std::size_t>(c)]));
        c = end;
    }
    m_bandRect = QRect(left, top, count, bottom - top);
    paintLegend(painter, chart, plot, top / dpr);
}

// The six zeros' colours and the grey, right-aligned just above the band; on a narrow
// chart the items wrap into more rows, and where even those do not fit there is none.
void BasinsBand::paintLegend(QPainter &painter, const ChartWidget &chart, const QRectF &plot,
                             double bandTop) const
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QFontMetricsF fm(chart.font());
    const double swatch = std::round(fm.height() * 0.6);
    const double gap = std::ceil(fm.averageCharWidth() * 0.5);
    const double spacing = std::ceil(fm.averageCharWidth() * 1.5);
    const double rowHeight = std::ceil(fm.height());
    const double available = plot.width() - 2 * (LegendMargin + LegendPadding);

    struct Item {
        int zero;
        QString text;
        double width;
        int row;
        double x; // from the box's inner left edge
    };
    std::vector<Item> items;
    for (int zero = 0; zero <= static_cast<int>(ZerosAscending.size()); ++zero) {
        const int z = zero == static_cast<int>(ZerosAscending.size()) ? NoBasin : zero;
        const QString text = LegendText(z);
        items.push_back({z, text, swatch + gap + std::ceil(fm.horizontalAdvance(text)), 0, 0.0});
    }
    int row = 0;
    double x = 0.0, widest = 0.0;
    for (Item &item : items) {
        if (x > 0.0 && x + spacing + item.width > available) {
            ++row;
            x = 0.0;
        }
        if (x > 0.0)
            x += spacing;
        if (item.width > available)
            return;
        item.row = row;
        item.x = x;
        x += item.width;
        widest = std::max(widest, x);
    }
    const double width = widest + 2 * LegendPadding;
    const double height = (row + 1) * rowHeight + 2 * LegendPadding;
    const QRectF box(QPointF(DeviceEdge(plot.right() - LegendMargin - width, dpr),
                             DeviceEdge(bandTop - LegendMargin - height, dpr)),
                     QSizeF(DeviceEdge(width, dpr), DeviceEdge(height, dpr)));
    if (box.top() < plot.top() + 1)
        return;

    // The chart's own colours, a little see-through so that a curve beneath still shows.
    const QPalette &palette = chart.palette();
    QColor back = palette.color(QPalette::Window);
    back.setAlpha(225);
    QColor rim = palette.color(QPalette::WindowText);
    rim.setAlpha(110);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, back);
    painter.setFont(chart.font());
    for (const Item &item : items) {
        const double rowTop = box.top() + LegendPadding + item.row * rowHeight;
        const double left = box.left() + LegendPadding + item.x;
        const QRectF square(QPointF(DeviceEdge(left, dpr),
                                    DeviceEdge(rowTop + (rowHeight - swatch) / 2, dpr)),
                            QSizeF(DeviceEdge(swatch, dpr), DeviceEdge(swatch, dpr)));
        painter.fillRect(square, rim);
        painter.fillRect(square.adjusted(1 / dpr, 1 / dpr, -1 / dpr, -1 / dpr), ColourOf(item.zero));
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRectF(left + swatch + gap, rowTop, item.width - swatch - gap, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
    m_legendRect = box;
}

} // namespace obrylan
