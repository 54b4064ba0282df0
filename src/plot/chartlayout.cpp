// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's layout: where the frame, the ticks, the labels and the title stand for the
// widget's size, font and displayed range, and the mapping between data and pixels.
#include "chartlayout.h"

#include "ticks.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

constexpr double OuterMargin = 4.0;
constexpr double LabelGap = 3.0;
// The share of the chart's width the left axis's labels may take.
constexpr double LabelRoomShare = 0.25;

} // namespace

const ChartWidget::Layout &ChartWidget::layout() const
{
    const QRectF range = displayedRange();
    const bool scaled = hasScale();
    const auto current = [&](const Layout &l) {
        return l.size == layoutSize() && l.scaled == scaled && l.range.left() == range.left()
               && l.range.top() == range.top() && l.range.width() == range.width()
               && l.range.height() == range.height() && l.title == m_title && l.font == font()
               && l.drawingScale == m_drawingScale && l.locale == locale()
               && l.positions[0] == m_bottomAxis.StartPosition()
               && l.positions[1] == m_bottomAxis.EndPosition()
               && l.positions[2] == m_leftAxis.StartPosition()
               && l.positions[3] == m_leftAxis.EndPosition()
               && l.styles[0] == m_bottomAxis.LabelStyle() && l.styles[1] == m_leftAxis.LabelStyle();
    };
    // The layouts of the latest few views are kept: going back to a view finds its ticks and
    // labels already measured.
    constexpr std::size_t kept = 8;
    const auto hit = std::find_if(m_layouts.begin(), m_layouts.end(),
                                  [&](const std::unique_ptr<Layout> &l) { return current(*l); });
    if (hit != m_layouts.end())
        return **hit;
    if (m_layouts.size() >= kept)
        m_layouts.erase(m_layouts.begin());
    m_layouts.push_back(std::make_unique<Layout>(computeLayout()));
    return *m_layouts.back();
}

// Widths are keyed by text alone, so `metrics` must belong to m_measuredFont. The store is emptied
// once it exceeds 4096 labels, which bounds its growth as views change.
double ChartWidget::labelWidth(const QFontMetricsF &metrics, const QString &label) const
{
    if (m_labelWidths.size() > 4096)
        m_labelWidths.clear();
    const auto hit = m_labelWidths.constFind(label);
    if (hit != m_labelWidths.constEnd())
        return *hit;
    const double width = metrics.horizontalAdvance(label);
    m_labelWidths.insert(label, width);
    return width;
}

namespace {

// A title wider than the chart is broken at its spaces, each line as full as it fits, rather
// than cut at both ends; a word wider than the room keeps a line of its own.
QStringList TitleLines(const QString &title, const QFontMetricsF &metrics, double room)
{
    if (metrics.horizontalAdvance(title) <= room)
        return {title};
    QStringList lines;
    QString line;
    for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines;
}

} // namespace

// One function, in the order the lengths depend on each other: the title sets the plot's
// top, the plot's height the y ticks, their widest label the plot's left edge, the width the
// x ticks, and the last x label may narrow the plot once more. Split, each part would need
// all the lengths before it.
ChartWidget::Layout ChartWidget::computeLayout() const
{
    Layout l;
    l.size = layoutSize();
    l.font = font();
    l.locale = locale();
    l.title = m_title;
    l.positions[0] = m_bottomAxis.StartPosition();
    l.positions[1] = m_bottomAxis.EndPosition();
    l.positions[2] = m_leftAxis.StartPosition();
    l.positions[3] = m_leftAxis.EndPosition();
    l.styles[0] = m_bottomAxis.LabelStyle();
    l.styles[1] = m_leftAxis.LabelStyle();
    l.scaled = hasScale();
    l.range = displayedRange();
    l.drawingScale = m_drawingScale;
    // The fixed lengths of the layout, at the drawing scale.
    const double OuterMargin = obrylan::OuterMargin * m_drawingScale;
    const double TickLength = obrylan::TickLength * m_drawingScale;
    const double LabelGap = obrylan::LabelGap * m_drawingScale;

    const QFontMetricsF fm(font());
    if (m_measuredFont != font()) {
        m_labelWidths.clear();
        m_measuredFont = font();
    }
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetricsF titleMetrics(titleFont);
    const double lineHeight = fm.height();
    const double w = l.size.width();
    const double h = l.size.height();

    double top = OuterMargin;
    if (!m_title.isEmpty()) {
        l.titleLines = TitleLines(m_title, titleMetrics, w - 2 * OuterMargin);
        const double titleHeight = titleMetrics.height() * double(l.titleLines.size());
        l.titleRect = QRectF(OuterMargin, OuterMargin, w - 2 * OuterMargin, titleHeight);
        top += titleHeight + LabelGap;
    }
    // Half a label above the highest tick and a row of labels below the plot; the row sits
    // low enough that the lowest value label cannot reach it.
    const double labelRow = std::max(TickLength + 2.0, lineHeight / 2 + 1.0);
    const double plotTop = std::ceil(top + lineHeight / 2);
    const double plotBottom = std::floor(h - OuterMargin - lineHeight - labelRow);

    const NumberSigns signs{l.locale.decimalPoint(), l.locale.negativeSign()};
    const double yStart = m_leftAxis.StartPosition() / 100.0;
    const double yEnd = m_leftAxis.EndPosition() / 100.0;
    const double xStart = m_bottomAxis.StartPosition() / 100.0;
    const double xEnd = m_bottomAxis.EndPosition() / 100.0;

    const double plotHeight = plotBottom - plotTop;
    l.sy = plotHeight * (yEnd - yStart) / l.range.height();
    l.y0 = plotBottom - plotHeight * yStart;
    if (l.scaled && plotHeight > 0)
        l.yTicks = NiceTicks(
            l.range.top(), l.range.bottom(), std::abs(l.sy), lineHeight * 0.6, lineHeight,
            [&](const QString &) { return lineHeight; }, signs);
    ApplyTickFormatter(l.yTicks, m_yTickFormatter);
    // A label that would take more than its room of the width is left out, never the plot.
    std::erase_if(l.yTicks,
                  [&](const AxisTick &t) { return labelWidth(fm, t.label) > w * LabelRoomShare; });
    double widest = 0.0;
    for (const AxisTick &t : l.yTicks)
        widest = std::max(widest, labelWidth(fm, t.label));
    const double plotLeft = std::ceil(OuterMargin + widest + (widest > 0 ? LabelGap : 0) + TickLength);

    // The last x label may hang over the right edge; if so, narrow the plot once.
    double rightMargin = OuterMargin + 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double plotRight = std::floor(w - rightMargin);
        const double plotWidth = plotRight - plotLeft;
        l.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));
        l.sx = plotWidth * (xEnd - xStart) / l.range.width();
        l.x0 = plotLeft + plotWidth * xStart;
        l.xTicks.clear();
        if (l.scaled && plotWidth > 0)
            l.xTicks = NiceTicks(
                l.range.left(), l.range.right(), std::abs(l.sx), fm.averageCharWidth() * 2,
                fm.horizontalAdvance(QLatin1Char('0')),
                [&](const QString &s) { return labelWidth(fm, s); }, signs);
        ApplyTickFormatter(l.xTicks, m_xTickFormatter);
        if (l.xTicks.empty())
            break;
        const double overhang = l.toPixel(l.xTicks.back().value, 0).x()
                                + labelWidth(fm, l.xTicks.back().label) / 2 - (w - OuterMargin);
        if (overhang <= 0)
            break;
        rightMargin += std::ceil(overhang);
    }

    const double labelTop = plotBottom + labelRow;
    for (AxisTick &t : l.xTicks) {
        const double cx = l.toPixel(t.value, 0).x();
        const double tw = labelWidth(fm, t.label);
        t.labelRect = QRectF(cx - tw / 2, labelTop, tw, lineHeight);
    }
    std::erase_if(l.xTicks, [&](const AxisTick &t) {
        return t.labelRect.left() < 0 || t.labelRect.right() > w;
    });
    for (AxisTick &t : l.yTicks) {
        const double cy = l.toPixel(0, t.value).y();
        const double tw = labelWidth(fm, t.label);
        t.labelRect = QRectF(plotLeft - TickLength - LabelGap - tw, cy - lineHeight / 2, tw,
                             lineHeight);
    }
    return l;
}

QRectF ChartWidget::plotArea() const
{
    return layout().plot;
}

QPointF ChartWidget::mapToPixel(const QPointF &data) const
{
    return layout().toPixel(data.x(), data.y());
}

// Pixels outside the plot are extrapolated, not clamped; the mouse code checks plotArea() first
// where that matters.
QPointF ChartWidget::mapToData(const QPointF &pixel) const
{
    return layout().toData(pixel);
}

// Returns a copy, which stays valid after the layout is evicted.
std::vector<AxisTick> ChartWidget::ticks(Qt::Orientation axis) const
{
    const Layout &l = layout();
    return axis == Qt::Horizontal ? l.xTicks : l.yTicks;
}

QSize ChartWidget::sizeHint() const
{
    return {400, 250};
}
QSize ChartWidget::minimumSizeHint() const
{
    return {120, 80};
}

} // namespace obrylan
