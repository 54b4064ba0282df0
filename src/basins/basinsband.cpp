// SPDX-License-Identifier: GPL-3.0-or-later
// The band of Newton's basins along the bottom of a chart's plot, with its legend: painted
// through the chart's decoration hook. Paints only; knows the polynomial through basins.h.
#include "basinsband.h"

#include "app/currentfunction.h"

#include "basins.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "plot/layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrylan {

namespace {

// Around the legend and between its parts, in logical pixels.
constexpr double LegendMargin = 3.0;
constexpr double LegendPadding = 3.0;

// The painter's map from logical to device pixels, a scale and an offset (the chart neither
// rotates nor shears), so that fills land on whole device pixels at any ratio and wherever
// the chart lies in its window's backing store.
struct DeviceGrid {
    double sx = 1.0, dx = 0.0, sy = 1.0, dy = 0.0;

    explicit DeviceGrid(const QPainter &painter)
    {
        const QTransform t = painter.deviceTransform();
        if (t.m11() > 0.0 && t.m22() > 0.0) {
            sx = t.m11();
            dx = t.dx();
            sy = t.m22();
            dy = t.dy();
        }
    }
    double deviceX(double x) const { return x * sx + dx; }
    double deviceY(double y) const { return y * sy + dy; }
    double logicalX(double c) const { return (c - dx) / sx; }
    double logicalY(double r) const { return (r - dy) / sy; }
    // Moved to the nearest corner of device pixels.
    QPointF snap(const QPointF &p) const
    {
        return {logicalX(std::round(deviceX(p.x()))), logicalY(std::round(deviceY(p.y())))};
    }
    QRectF snap(const QRectF &r) const { return {snap(r.topLeft()), snap(r.bottomRight())}; }
};

// Where the legend hides the fewest points of the layers: above the band on the right, on
// the left, or at the top on the right or the left, in this order when they tie. A null
// rectangle when the plot is too low for it.
QRectF LegendPlace(const ChartWidget &chart, const QRectF &plot, double bandTop, const QSizeF &size,
                   const DeviceGrid &grid)
{
    const double right = plot.right() - LegendMargin - size.width();
    const double left = plot.left() + 1 + LegendMargin;
    const double low = bandTop - LegendMargin - size.height();
    const double high = plot.top() + 1 + LegendMargin;
    if (low < high)
        return {};
    const QRectF places[] = {grid.snap(QRectF(QPointF(right, low), size)),
                             grid.snap(QRectF(QPointF(left, low), size)),
                             grid.snap(QRectF(QPointF(right, high), size)),
                             grid.snap(QRectF(QPointF(left, high), size))};
    QRectF best;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const QRectF &place : places) {
        // Compared in data coordinates: two mappings instead of one per point.
        const QPointF a = chart.mapToData(place.topLeft());
        const QPointF b = chart.mapToData(place.bottomRight());
        const double x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
        const double y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
        std::size_t hidden = 0;
        for (const Layer *layer : chart.layers())
            for (const LayerPoint &p : layer->points())
                hidden += !p.isNull && p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
        if (hidden < fewest) {
            fewest = hidden;
            best = place;
        }
        if (hidden == 0)
            break;
    }
    return best;
}

// A function of one's own may have more zeros than colours: they repeat, and the legend
// names every zero beside its colour.
const QColor &ColourOf(int zero)
{
    return zero == NoBasin ? NoBasinColour
                           : BasinColours[static_cast<std::size_t>(zero) % BasinColours.size()];
}

// The current function's zeros in ascending order.
std::vector<double> ZerosInOrder()
{
    const Problem &problem = CurrentFunction::problem();
    if (problem.IsProgramPolynomial())
        return {ZerosAscending.begin(), ZerosAscending.end()};
    std::vector<double> zeros;
    for (const CatalogueZero &z : problem.zeros)
        zeros.push_back(z.exact);
    std::sort(zeros.begin(), zeros.end());
    return zeros;
}

} // namespace

BasinsBand::BasinsBand(ChartWidget *chart) : QObject(chart), m_chart(chart)
{
    setObjectName(QStringLiteral("BasinsBand"));
}

void BasinsBand::setShown(bool shown)
{
    if (shown)
        m_chart->addDecoration(this);
    else
        m_chart->removeDecoration(this);
}

QString BasinsBand::LegendText(int zero)
{
    if (zero == NoBasin)
        return tr("brak");
    const std::vector<double> zeros = ZerosInOrder();
    const bool own = CurrentFunction::isOwn();
    return QString::fromStdString(FormatFixed(zeros[static_cast<std::size_t>(zero)], own ? 4 : 1));
}

void BasinsBand::paint(QPainter &painter, const ChartWidget &chart) const
{
    m_bandRect = QRect();
    m_legendRect = QRectF();
    // No curve, no basins: an empty chart stays empty.
    const auto &layers = chart.layers();
    if (std::none_of(layers.begin(), layers.end(), [](const Layer *l) { return l->count() > 0; }))
        return;

    // Whole device pixels, so that each column has one colour at any scale: every column
    // and the lowest rows inside the frame, whose lines cover half a logical pixel on each
    // side of the plot's edges.
    const QRectF plot = chart.plotArea();
    const DeviceGrid grid(painter);
    const int left = static_cast<int>(std::lround(grid.deviceX(plot.left() + 0.5)));
    const int right = static_cast<int>(std::lround(grid.deviceX(plot.right() - 0.5)));
    const int bottom = static_cast<int>(std::lround(grid.deviceY(plot.bottom() - 0.5)));
    const int top = bottom - static_cast<int>(std::lround(BandHeight * grid.sy));
    const int count = right - left;
    if (count <= 0 || top <= grid.deviceY(plot.top()))
        return;

    // Each column is answered at its centre; the map is linear, so its ends fix the rest.
    const double first = chart.mapToData(QPointF(grid.logicalX(left + 0.5), 0.0)).x();
    const double last = chart.mapToData(QPointF(grid.logicalX(right - 0.5), 0.0)).x();
    const Problem &problem = CurrentFunction::problem();
    const Key key{first, count > 1 ? (last - first) / (count - 1) : 0.0, count, problem.f.get()};
    if (!(key == m_key)) {
        m_columns = problem.IsProgramPolynomial()
                        ? BasinColumns(key.firstCentre, key.step, key.count)
                        : BasinColumns(*problem.f, ZerosInOrder(), key.firstCentre, key.step,
                                       key.count);
        m_key = key;
        ++m_computations;
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int c = 0; c < count;) {
        int end = c + 1;
        while (end < count
               && m_columns[static_cast<std::size_t>(end)] == m_columns[static_cast<std::size_t>(c)])
            ++end;
        painter.fillRect(QRectF(QPointF(grid.logicalX(left + c), grid.logicalY(top)),
                                QPointF(grid.logicalX(left + end), grid.logicalY(bottom))),
                         ColourOf(m_columns[static_cast<std::size_t>(c)]));
        c = end;
    }
    m_bandRect = QRect(left, top, count, bottom - top);
    paintLegend(painter, chart, plot, grid.logicalY(top));
}

// The six zeros' colours and the grey, in a box where it hides least of the drawing; on a
// narrow chart the items wrap into more rows, and where even those do not fit there is none.
void BasinsBand::paintLegend(QPainter &painter, const ChartWidget &chart, const QRectF &plot,
                             double bandTop) const
{
    const DeviceGrid grid(painter);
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
    const int zeros = static_cast<int>(ZerosInOrder().size());
    for (int zero = 0; zero <= zeros; ++zero) {
        const int z = zero == zeros ? NoBasin : zero;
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
    const QRectF box = LegendPlace(chart, plot, bandTop, QSizeF(width, height), grid);
    if (box.isNull())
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
        const QRectF square = grid.snap(
            QRectF(left, rowTop + (rowHeight - swatch) / 2, swatch, swatch));
        // A rim of one device pixel, so that the yellow stands out from a light face.
        painter.fillRect(square, rim);
        painter.fillRect(square.adjusted(1 / grid.sx, 1 / grid.sy, -1 / grid.sx, -1 / grid.sy),
                         ColourOf(item.zero));
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRectF(left + swatch + gap, rowTop, item.width - swatch - gap, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
    m_legendRect = box;
}

} // namespace obrylan
