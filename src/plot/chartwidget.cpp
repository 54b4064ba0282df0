// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget: paints its layers with QPainter, axes and labels, and the mouse zoom.
// Knows nothing of the polynomial or the methods.
#include "chartwidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace obrylan {

namespace {

constexpr double OuterMargin = 4.0;
constexpr double TickLength = 4.0;
constexpr double LabelGap = 3.0;
// Columns per unit of a page a line is thinned to (a screen takes one per device pixel).
constexpr double PaperColumnsPerUnit = 8.0;

bool IsDrawable(const LayerPoint &point)
{
    return !point.isNull && std::isfinite(point.x) && std::isfinite(point.y);
}

// Whether [lo, hi] is wide enough for a scale with distinct ticks.
bool HasExtent(double lo, double hi)
{
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    return hi - lo > magnitude * 1e-12;
}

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

QRectF Widened(const QRectF &range)
{
    double x0 = range.left(), x1 = range.right();
    double y0 = range.top(), y1 = range.bottom();
    Widen(x0, x1);
    Widen(y0, y1);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// k * m * 10^e, computed so that small multiples of decimal steps are the nearest doubles
// (3 * 0.1 as 3 / 10, not 0.30000000000000004).
double TickValue(double k, int mantissa, int exponent)
{
    if (k == 0.0)
        return 0.0;
    return exponent >= 0 ? k * mantissa * std::pow(10.0, exponent)
                         : k * mantissa / std::pow(10.0, -exponent);
}

// How the widget's locale writes numbers, read once per layout: asking the locale for
// every label is slow.
struct NumberSigns {
    QString decimalPoint;
    QString minus;
};

QString TickLabel(double value, int exponent, const NumberSigns &signs)
{
    const int decimals = std::max(0, -exponent);
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (signs.decimalPoint != QLatin1String("."))
        text.replace(QLatin1Char('.'), signs.decimalPoint);
    if (signs.minus != QLatin1String("-"))
        text.replace(QLatin1Char('-'), signs.minus);
    return text;
}

// The ticks of one axis over [lo, hi]: the multiples of the smallest step 1, 2 or 5 x 10^n
// whose labels, each `extent` long on screen (at least `shortest`), stay `gap` apart.
std::vector<AxisTick> NiceTicks(double lo, double hi, double pixelsPerUnit, double gap,
                                double shortest, const std::function<double(const QString &)> &extent,
                                const NumberSigns &signs)
{
    if (!(hi > lo) || !(pixelsPerUnit > 0.0) || !std::isfinite(hi - lo)
        || !std::isfinite(pixelsPerUnit))
        return {};
    const double minimumStep = (shortest + gap) / pixelsPerUnit;
    int exponent = static_cast<int>(std::floor(std::log10(minimumStep)));
    std::vector<AxisTick> ticks;
    std::vector<AxisTick> previous;
    for (int tries = 0; tries < 40; ++tries, ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            const double step = TickValue(1.0, mantissa, exponent);
            const double first = std::ceil(lo / step - 1e-9);
            const double last = std::floor(hi / step + 1e-9);
            if (step < minimumStep * (1 - 1e-9) || !(last - first < 1000.0))
                continue;
            previous.swap(ticks);
            ticks.clear();
            double longest = 0.0;
            for (double k = first; k <= last; ++k) {
                AxisTick tick;
                tick.value = TickValue(k, mantissa, exponent);
                tick.label = TickLabel(tick.value, exponent, signs);
                longest = std::max(longest, extent(tick.label));
                ticks.push_back(tick);
            }
            if (ticks.empty() && !previous.empty())
                return {previous[previous.size() / 2]}; // too short for two labels: one
            if (ticks.size() <= 1 || step * pixelsPerUnit >= longest + gap)
                return ticks;
        }
    }
    return {};
}

// A tool's own labels; an empty one leaves its tick out.
void ApplyTickFormatter(std::vector<AxisTick> &ticks, const ChartWidget::TickFormatter &formatter)
{
    if (!formatter)
        return;
    for (AxisTick &tick : ticks)
        tick.label = formatter(tick.value);
    std::erase_if(ticks, [](const AxisTick &tick) { return tick.label.isEmpty(); });
}

// Liang-Barsky: shortens a..b to its part inside r; false if none of it is inside.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    auto edge = [&](double p, double q) {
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

// Consecutive points within one device-pixel column collapse to the first, the lowest,
// the highest and the last of them, in their order: the same column extents with far fewer
// segments (a 42,000-point curve becomes a few thousand). Without antialiasing that is the
// same pixels; with it, the many overlapping short segments of the full curve blend into a
// lighter, softer line, so the thinned curve reads a little darker and crisper.
void ReduceColumns(const std::vector<QPointF> &in, std::vector<QPointF> &out, double dpr)
{
    out.clear();
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const double column = std::floor(in[i].x() * dpr);
        std::size_t lowest = i, highest = i, j = i + 1;
        for (; j < n && std::floor(in[j].x() * dpr) == column; ++j) {
            if (in[j].y() < in[lowest].y())
                lowest = j;
            if (in[j].y() > in[highest].y())
                highest = j;
        }
        const std::size_t a = std::min(lowest, highest);
        const std::size_t b = std::max(lowest, highest);
        const std::size_t last = j - 1;
        out.push_back(in[i]);
        if (a > i)
            out.push_back(in[a]);
        if (b > a)
            out.push_back(in[b]);
        if (last > b)
            out.push_back(in[last]);
        i = j;
    }
}

// Device pixels per unit: the screen's ratio, times the scale of a copy.
double DevicePixelsPerUnit(const QPainter &painter)
{
    return (painter.device() ? painter.device()->devicePixelRatioF() : 1.0)
           * std::sqrt(std::abs(painter.worldTransform().determinant()));
}

bool OnPaper(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() != QPaintEngine::Raster;
}

// A page (a PDF, a printer) is thinned to columns far finer than its units, so that the
// line stays smooth however closely the page is looked at.
double ColumnsPerUnit(const QPainter &painter)
{
    const double dpr = DevicePixelsPerUnit(painter);
    return OnPaper(painter) ? dpr * PaperColumnsPerUnit : dpr;
}

// An x limit of a zoom in words: three significant digits of the zoom's width, so that
// the two ends differ however deep the zoom.
QString ZoomLimit(double value, double width)
{
    const int decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(width))), 0, 17);
    return QString::number(value, 'f', decimals);
}

// What the window says the chart shows, and the zoom when one is set.
class ChartAccessibleInterface : public QAccessibleWidget
{
public:
    explicit ChartAccessibleInterface(ChartWidget *chart)
        : QAccessibleWidget(chart, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        const auto *chart = static_cast<const ChartWidget *>(widget());
        if (t != QAccessible::Description || !chart->isZoomed())
            return text;
        const QRectF range = chart->visibleRange();
        const QString zoom = QStringLiteral("Widoczny jest powiększony fragment x od %1 do %2.")
                                 .arg(ZoomLimit(range.left(), range.width()),
                                      ZoomLimit(range.right(), range.width()));
        return text.isEmpty() ? zoom : text + QLatin1Char(' ') + zoom;
    }
};
// The centre of the pixel that holds v: grid lines, ticks and rows of lines along the
// axis all use it, so that they meet on the same pixels.
double PixelCentre(double v)
{
    return std::floor(v) + 0.5;
}

// A logical coordinate moved to the nearest device pixel edge.
double DeviceEdge(double v, double dpr)
{
    return std::round(v * dpr) / dpr;
}

QAccessibleInterface *ChartAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1String(ChartWidget::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new ChartAccessibleInterface(static_cast<ChartWidget *>(object));
    return nullptr;
}

} // namespace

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
    double x0 = 0.0, y0 = 0.0, sx = 1.0, sy = 1.0;
    QRectF titleRect;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;

    QPointF toPixel(double x, double y) const
    {
        return {x0 + (x - range.left()) * sx, y0 - (y - range.top()) * sy};
    }
    QPointF toData(const QPointF &p) const
    {
        return {range.left() + (p.x() - x0) / sx, range.top() + (y0 - p.y()) / sy};
    }
};

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    m_zoomAnimation = new QVariantAnimation(this);
    m_zoomAnimation->setDuration(ZoomAnimationMillis);
    m_zoomAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_zoomAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_animatedRange = v.toRectF();
        update();
    });
    // After the last frame the scale is the target itself, not the interpolated value.
    connect(m_zoomAnimation, &QVariantAnimation::finished, this, [this] { update(); });
}

ChartWidget::~ChartWidget() = default;

Layer *ChartWidget::addLayer(const QString &name, LayerKind kind, XOrder order, const QColor &colour)
{
    auto *layer = new Layer(name, kind, order, colour, this);
    m_layers.push_back(layer);
    layerChanged();
    return layer;
}

void ChartWidget::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void ChartWidget::setPlotBackground(const QColor &colour)
{
    m_plotBackground = colour;
    update();
}

void ChartWidget::setAntialiasing(bool on)
{
    m_antialiasing = on;
    update();
}

void ChartWidget::setGridVisible(bool visible)
{
    m_gridVisible = visible;
    update();
}

QRectF ChartWidget::autoRange() const
{
    if (!m_fixedRange.isNull()) {
        m_hasPoints = true;
        m_autoRange = m_fixedRange;
        m_autoRangeValid = true;
    } else if (!m_autoRangeValid) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        double x0 = inf, x1 = -inf, y0 = inf, y1 = -inf;
        for (const Layer *layer : m_layers) {
            // Kept with the points: a shared curve's bounds are found once.
            const PointStore::Bounds &b = layer->store().bounds();
            if (!b.any)
                continue;
            x0 = std::min(x0, b.x0);
            x1 = std::max(x1, b.x1);
            y0 = std::min(y0, b.y0);
            y1 = std::max(y1, b.y1);
        }
        if (m_limitX) {
            // Points beyond the limit are clipped, not followed.
            x0 = std::max(x0, m_limitLeft);
            x1 = std::min(x1, m_limitRight);
        }
        m_hasPoints = x0 <= x1;
        m_autoRange = m_hasPoints ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF();
        m_autoRangeValid = true;
    }
    return m_autoRange;
}

QRectF ChartWidget::visibleRange() const
{
    return m_zoomed ? m_zoomRange : autoRange();
}

QRectF ChartWidget::displayedRange() const
{
    if (isZoomAnimating())
        return m_animatedRange;
    if (m_zoomed)
        return Widened(m_zoomRange);
    const QRectF range = autoRange();
    return m_hasPoints ? Widened(range) : QRectF(0.0, 0.0, 1.0, 1.0);
}

bool ChartWidget::hasScale() const
{
    autoRange();
    return m_hasPoints || m_zoomed || isZoomAnimating();
}

void ChartWidget::zoomTo(const QRectF &dataRange)
{
    const QRectF target = dataRange.normalized();
    if (!std::isfinite(target.left()) || !std::isfinite(target.right())
        || !std::isfinite(target.top()) || !std::isfinite(target.bottom()))
        return;
    // A range too narrow for a scale would be widened around its centre, a jump out by
    // orders of magnitude; keep the current zoom instead.
    if (!HasExtent(target.left(), target.right()) || !HasExtent(target.top(), target.bottom()))
        return;
    const QRectF from = displayedRange();
    m_zoomed = true;
    m_zoomRange = target;
    animateTo(from);
    zoomStateChanged();
}

void ChartWidget::undoZoom()
{
    if (!m_zoomed)
        return;
    const QRectF from = displayedRange();
    m_zoomed = false;
    animateTo(from);
    zoomStateChanged();
}

void ChartWidget::animateTo(const QRectF &from)
{
    m_zoomAnimation->stop();
    update();
    if (!m_animatedZoom || !isVisible())
        return;
    const QRectF to = displayedRange();
    if (from == to)
        return;
    m_animatedRange = from;
    m_zoomAnimation->setStartValue(from);
    m_zoomAnimation->setEndValue(to);
    m_zoomAnimation->start();
}

bool ChartWidget::isZoomAnimating() const
{
    return m_zoomAnimation->state() == QAbstractAnimation::Running;
}

void ChartWidget::finishZoomAnimation()
{
    m_zoomAnimation->stop();
    update();
}

void ChartWidget::layerChanged()
{
    m_autoRangeValid = false;
    // One repaint however many points a handler adds: update() is not free per point.
    if (!m_updatePending) {
        m_updatePending = true;
        update();
    }
}

const ChartWidget::Layout &ChartWidget::layout() const
{
    const QRectF range = displayedRange();
    const bool scaled = hasScale();
    const auto current = [&](const Layout &l) {
        return l.size == size() && l.scaled == scaled && l.range.left() == range.left()
               && l.range.top() == range.top() && l.range.width() == range.width()
               && l.range.height() == range.height() && l.title == m_title && l.font == font()
               && l.locale == locale() && l.positions[0] == m_bottomAxis.StartPosition()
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

ChartWidget::Layout ChartWidget::computeLayout() const
{
    Layout l;
    l.size = size();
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

    const QFontMetricsF fm(font());
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetricsF titleMetrics(titleFont);
    const double lineHeight = fm.height();
    const double w = width();
    const double h = height();

    double top = OuterMargin;
    if (!m_title.isEmpty()) {
        l.titleRect = QRectF(OuterMargin, OuterMargin, w - 2 * OuterMargin, titleMetrics.height());
        top += titleMetrics.height() + LabelGap;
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
    double widest = 0.0;
    for (const AxisTick &t : l.yTicks)
        widest = std::max(widest, fm.horizontalAdvance(t.label));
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
                [&](const QString &s) { return fm.horizontalAdvance(s); }, signs);
        ApplyTickFormatter(l.xTicks, m_xTickFormatter);
        if (l.xTicks.empty())
            break;
        const double overhang = l.toPixel(l.xTicks.back().value, 0).x()
                                + fm.horizontalAdvance(l.xTicks.back().label) / 2 - (w - OuterMargin);
        if (overhang <= 0)
            break;
        rightMargin += std::ceil(overhang);
    }

    const double labelTop = plotBottom + labelRow;
    for (AxisTick &t : l.xTicks) {
        const double cx = l.toPixel(t.value, 0).x();
        const double tw = fm.horizontalAdvance(t.label);
        t.labelRect = QRectF(cx - tw / 2, labelTop, tw, lineHeight);
    }
    std::erase_if(l.xTicks, [&](const AxisTick &t) {
        return t.labelRect.left() < 0 || t.labelRect.right() > w;
    });
    for (AxisTick &t : l.yTicks) {
        const double cy = l.toPixel(0, t.value).y();
        const double tw = fm.horizontalAdvance(t.label);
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

QPointF ChartWidget::mapToData(const QPointF &pixel) const
{
    return layout().toData(pixel);
}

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

void ChartWidget::paintEvent(QPaintEvent *event)
{
    m_updatePending = false;
    QPainter painter(this);
    // A neighbour's repaint that only touches the margin (a button overlapping the frame's
    // edge) leaves the lines alone.
    m_exposed = event->rect();
    paintLayout(painter, layout(), Look::Window);
    m_exposed = QRect();

    if (m_dragging) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_dragStart, m_dragEnd).normalized());
    }
}

void ChartWidget::paintChart(QPainter &painter, const QRectF &target, Look look)
{
    const QSizeF own(size());
    if (own.isEmpty() || target.isEmpty())
        return;
    // The widget's own layout, scaled: ticks, labels and marks stand where the user sees them,
    // and the decorations, which paint in widget coordinates, need no change.
    const double scale = std::min(target.width() / own.width(), target.height() / own.height());
    painter.save();
    painter.translate(target.center() - QPointF(own.width(), own.height()) * (scale / 2));
    painter.scale(scale, scale);
    paintLayout(painter, layout(), look);
    painter.restore();
}

// A point size is another length on a device of another resolution (a printer, a PDF): the
// texts keep the size they have on the screen, in the chart's own coordinates.
QFont ChartWidget::fontOn(const QPainter &painter, QFont font) const
{
    const QPaintDevice *device = painter.device();
    if (font.pointSizeF() > 0 && device && device->logicalDpiY() != logicalDpiY())
        font.setPointSizeF(font.pointSizeF() * logicalDpiY() / device->logicalDpiY());
    return font;
}

// The one paint path of the screen, the copies and the paper.
void ChartWidget::paintLayout(QPainter &painter, const Layout &l, Look look)
{
    const bool paper = look == Look::Paper;
    painter.setFont(fontOn(painter, font()));
    if (paper)
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(l.size)), Qt::white);
    const QColor background = paper ? QColor(Qt::white) : m_plotBackground;
    if (background.isValid())
        painter.fillRect(l.plot.adjusted(0, 0, 1, 1), background);

    const QColor text = paper ? QColor(Qt::black) : palette().color(QPalette::WindowText);
    if (m_gridVisible) {
        // Mixed opaque: translucent dotted lines cost more than the whole curve.
        const QColor back = background.isValid() ? background : palette().color(QPalette::Window);
        const QColor grid = QColor::fromRgbF(back.redF() * 0.75f + text.redF() * 0.25f,
                                             back.greenF() * 0.75f + text.greenF() * 0.25f,
                                             back.blueF() * 0.75f + text.blueF() * 0.25f);
        painter.setPen(QPen(grid, 1, Qt::DotLine));
        for (const AxisTick &t : l.xTicks) {
            const double x = PixelCentre(l.toPixel(t.value, 0).x());
            painter.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
        }
        for (const AxisTick &t : l.yTicks) {
            const double y = PixelCentre(l.toPixel(0, t.value).y());
            painter.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
        }
    }

    const QRectF inside = l.plot.adjusted(0, 0, 1, 1);
    if (l.plot.width() > 1 && l.plot.height() > 1
        && (m_exposed.isNull() || inside.intersects(QRectF(m_exposed)))) {
        painter.save();
        painter.setClipRect(inside, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
        for (const Layer *layer : m_layers) {
            if (layer->kind() == LayerKind::Point)
                drawPointLayer(painter, l, *layer, paper);
            else
                drawLineLayer(painter, l, *layer);
        }
        for (const ChartDecoration *decoration : m_decorations) {
            painter.save();
            decoration->paint(painter, *this);
            painter.restore();
        }
        painter.restore();
    }

    drawAxes(painter, l, text);
}

void ChartWidget::drawAxes(QPainter &painter, const Layout &l, const QColor &text) const
{
    painter.setPen(QPen(text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(l.plot);
    for (const AxisTick &t : l.xTicks) {
        const double x = PixelCentre(l.toPixel(t.value, 0).x());
        painter.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.bottom() + TickLength));
        painter.drawText(t.labelRect, Qt::AlignCenter | Qt::TextDontClip, t.label);
    }
    for (const AxisTick &t : l.yTicks) {
        const double y = PixelCentre(l.toPixel(0, t.value).y());
        painter.drawLine(QPointF(l.plot.left() - TickLength, y), QPointF(l.plot.left(), y));
        painter.drawText(t.labelRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, t.label);
    }
    if (!m_title.isEmpty()) {
        QFont titleFont = font();
        titleFont.setBold(true);
        // Labels and title are measured on the screen; on a page the same text may come out a
        // little wider, and must not lose a letter to its rectangle.
        painter.setFont(fontOn(painter, titleFont));
        painter.drawText(l.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, m_title);
        painter.setFont(fontOn(painter, font()));
    }
}

void ChartWidget::drawLineLayer(QPainter &painter, const Layout &l, const Layer &layer)
{
    const int width = std::max(1, layer.lineWidth());
    // Segments that leave the plot are cut at its edge (with room for the pen), so a
    // deep zoom never hands the painter coordinates far outside the image.
    const QRectF clip = l.plot.adjusted(-width - 2, -width - 2, width + 3, width + 3);
    // A long line at a scale drawn before is drawn again as it was thinned then.
    const PointStore &store = layer.store();
    const bool keep = store.points.size() >= KeptLineMinimum;
    ThinnedLine scale{l.x0, l.y0, l.sx, l.sy, l.range.left(), l.range.top(), clip,
                      ColumnsPerUnit(painter), width, {}};
    if (const ThinnedLine *kept = keep ? store.thinned(scale) : nullptr) {
        for (const ThinnedLine::Piece &piece : kept->pieces) {
            painter.setPen(QPen(piece.colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(piece.points.data(), static_cast<int>(piece.points.size()));
        }
        return;
    }
    m_kept = keep ? &scale : nullptr;
    m_run.clear();
    const QColor own = layer.colour();
    const QColor *runColour = &own;
    auto flush = [&] {
        if (m_run.size() >= 2)
            strokeRun(painter, clip, *runColour, width);
        m_run.clear();
    };
    for (const LayerPoint &p : layer.points()) {
        if (!IsDrawable(p)) {
            flush(); // a null point breaks the line
            continue;
        }
        const QPointF q = l.toPixel(p.x, p.y);
        // A segment takes the colour of the point it leads to.
        const QColor *colour = p.colour.isValid() ? &p.colour : &own;
        if (m_run.size() == 1) {
            runColour = colour;
        } else if (m_run.size() > 1 && colour != runColour && *colour != *runColour) {
            const QPointF joint = m_run.back();
            flush();
            m_run.push_back(joint);
            runColour = colour;
        }
        m_run.push_back(q);
    }
    flush();
    if (m_kept)
        store.keepThinned(std::move(scale));
    m_kept = nullptr;
    // A long curve's scratch is not kept between paints: its line is.
    if (keep) {
        std::vector<QPointF>().swap(m_run);
        std::vector<QPointF>().swap(m_piece);
    }
}

void ChartWidget::strokeRun(QPainter &painter, const QRectF &clip, const QColor &colour, int width)
{
    const double dpr = DevicePixelsPerUnit(painter);
    const bool paper = OnPaper(painter);
    const double columns = ColumnsPerUnit(painter);
    const double y0 = m_run.front().y();
    if (std::all_of(m_run.begin(), m_run.end(), [y0](const QPointF &p) { return p.y() == y0; })) {
        fillRow(painter, clip, colour, width, dpr, paper);
        m_kept = nullptr; // a row is filled, not kept
        return;
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    auto draw = [&] {
        if (m_piece.size() >= 2) {
            ReduceColumns(m_piece, m_reduced, columns);
            painter.drawPolyline(m_reduced.data(), static_cast<int>(m_reduced.size()));
            if (m_kept)
                m_kept->pieces.push_back({colour, m_reduced});
        }
        m_piece.clear();
    };
    auto inside = [&clip](const QPointF &p) {
        return p.x() >= clip.left() && p.x() <= clip.right() && p.y() >= clip.top()
               && p.y() <= clip.bottom();
    };
    m_piece.clear();
    for (std::size_t i = 1; i < m_run.size(); ++i) {
        QPointF a = m_run[i - 1];
        QPointF b = m_run[i];
        if (inside(a) && inside(b)) {
            if (m_piece.empty())
                m_piece.push_back(a);
            m_piece.push_back(b);
            continue;
        }
        if (!ClipSegment(a, b, clip)) {
            draw();
            continue;
        }
        if (m_piece.empty() || a != m_run[i - 1]) {
            draw();
            m_piece.push_back(a);
        }
        m_piece.push_back(b);
        if (b != m_run[i])
            draw();
    }
    draw();
}

// A line along one pixel row (the axis line, the bisection interval) is filled on whole
// device pixels without antialiasing: smeared over two rows the black axis reads as a
// grey double line. It covers `width` rows centred on the row of its y.
void ChartWidget::fillRow(QPainter &painter, const QRectF &clip, const QColor &colour, int width,
                          double dpr, bool paper) const
{
    const double y = m_run.front().y();
    const auto [lo, hi] = std::minmax_element(m_run.begin(), m_run.end(),
                                              [](const QPointF &a, const QPointF &b) {
                                                  return a.x() < b.x();
                                              });
    const double left = std::max(lo->x(), clip.left());
    const double right = std::min(hi->x(), clip.right());
    if (left > right || y < clip.top() || y > clip.bottom())
        return;
    const double top = std::floor(y) - (width - 1) / 2;
    if (paper) {
        // On paper (a PDF, a printer, the print preview) a stroke, which a viewer showing the
        // page small still draws, where it may drop a thin filled rectangle.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        const double centre = top + width / 2.0;
        painter.drawLine(QPointF(std::floor(left), centre), QPointF(std::floor(right) + 1, centre));
        return;
    }
    const QRectF row(QPointF(DeviceEdge(std::floor(left), dpr), DeviceEdge(top, dpr)),
                     QPointF(DeviceEdge(std::floor(right) + 1, dpr), DeviceEdge(top + width, dpr)));
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(row, colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

void ChartWidget::drawPointLayer(QPainter &painter, const Layout &l, const Layer &layer,
                                 bool outlined) const
{
    const double h = 2.0 * (layer.markerSize() > 0 ? layer.markerSize() : DefaultMarkerHalfWidth);
    const double halfWidth = DefaultMarkerHalfWidth;
    const double margin = halfWidth + h;
    const QRectF reach = l.plot.adjusted(-margin, -margin, margin, margin);
    // Markers have no outline on the screen; on white a white or yellow one would vanish.
    if (outlined)
        painter.setPen(QPen(QColor(64, 64, 64), 0.5));
    else
        painter.setPen(Qt::NoPen);
    for (const LayerPoint &p : layer.points()) {
        if (!IsDrawable(p))
            continue;
        const QPointF q = l.toPixel(p.x, p.y);
        if (!reach.contains(q))
            continue;
        painter.setBrush(layer.colourOf(p));
        // Snapped so that, without antialiasing, the marker spans exactly h pixel rows
        // and is symmetric about one pixel column.
        const double cx = std::floor(q.x()) + 0.5;
        const double top = std::round(q.y() - h / 2);
        const double bottom = top + h;
        switch (layer.marker()) {
        case MarkerShape::TriangleUp: {
            const QPointF triangle[3] = {{cx, top},
                                         {cx + halfWidth, bottom},
                                         {cx - halfWidth, bottom}};
            painter.drawPolygon(triangle, 3);
            break;
        }
        case MarkerShape::TriangleDown: {
            const QPointF triangle[3] = {{cx - halfWidth, top}, {cx + halfWidth, top}, {cx, bottom}};
            painter.drawPolygon(triangle, 3);
            break;
        }
        case MarkerShape::None:
            painter.drawRect(QRectF(cx - halfWidth, top, 2 * halfWidth, h));
            break;
        }
    }
}

void ChartWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A drag is read in the scale a running zoom ends on, not in one of its frames, so
    // that its result does not depend on the moment it starts.
    if (isZoomAnimating())
        finishZoomAnimation();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+click names a point of the data, not the corner of a zoom.
        if (hasScale() && plotArea().contains(event->position()))
            emit pointChosen(mapToData(event->position()));
        event->accept();
        return;
    }
    m_dragging = true;
    m_dragStart = m_dragEnd = event->position().toPoint();
    event->accept();
}

void ChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_dragEnd = event->position().toPoint();
    update();
}

void ChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_dragEnd = event->position().toPoint();
    update();
    const int dx = m_dragEnd.x() - m_dragStart.x();
    const int dy = m_dragEnd.y() - m_dragStart.y();
    if (dx >= MinimumDragPixels && dy >= MinimumDragPixels) {
        if (!hasScale())
            return; // nothing to zoom into yet
        const Layout &l = layout();
        const QPointF topLeft = l.toData(m_dragStart);
        const QPointF bottomRight = l.toData(m_dragEnd);
        zoomTo(QRectF(QPointF(topLeft.x(), bottomRight.y()), QPointF(bottomRight.x(), topLeft.y())));
    } else if (dx < 0 && dy < 0 && std::max(-dx, -dy) >= MinimumDragPixels) {
        undoZoom();
    }
}

// Zoom without dragging, the context menu and copying.

void ChartWidget::zoomStateChanged()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit zoomChanged();
}

void ChartWidget::zoomAround(const QPointF &fixed, double factor, bool animated)
{
    if (!(factor > 0.0) || !std::isfinite(factor) || !hasScale())
        return;
    const QRectF shown = displayedRange();
    const QRectF target(QPointF(fixed.x() + (shown.left() - fixed.x()) / factor,
                                fixed.y() + (shown.top() - fixed.y()) / factor),
                        QPointF(fixed.x() + (shown.right() - fixed.x()) / factor,
                                fixed.y() + (shown.bottom() - fixed.y()) / factor));
    const bool wasAnimated = m_animatedZoom;
    m_animatedZoom = wasAnimated && animated;
    autoRange();
    const QRectF full = Widened(m_autoRange);
    // Reaching the automatic scale again (within rounding, as after a notch in and one
    // out) ends the zoom: there is nothing more to see beyond it.
    const double reach = 1.0 - 1e-9;
    if (factor < 1.0 && m_hasPoints && target.width() >= full.width() * reach
        && target.height() >= full.height() * reach)
        undoZoom();
    else
        zoomTo(target); // refused where a double cannot resolve the range any more
    m_animatedZoom = wasAnimated;
}

void ChartWidget::zoomAtPixel(const QPointF &pixel, double factor)
{
    // From the scale the zoom is heading for, not from a frame of its animation.
    finishZoomAnimation();
    if (!hasScale())
        return;
    const QPointF fixed = mapToData(pixel);
    const QRectF before = visibleRange();
    zoomAround(fixed, factor, false);
    if (!m_zoomed || visibleRange() == before)
        return;
    // The new scale's labels may move the plot's edges: shift the range until the point is
    // back under the pointer (the labels settle within a pass or two).
    bool shifted = false;
    for (int pass = 0; pass < 3; ++pass) {
        const QPointF offset = fixed - mapToData(pixel);
        const QRectF moved = m_zoomRange.translated(offset);
        if (offset.isNull() || !std::isfinite(moved.left()) || !std::isfinite(moved.top()))
            break;
        m_zoomRange = moved;
        shifted = true;
    }
    if (shifted)
        zoomStateChanged();
}

void ChartWidget::zoomIn()
{
    finishZoomAnimation();
    zoomAround(displayedRange().center(), KeyZoomFactor, true);
}

void ChartWidget::zoomOut()
{
    finishZoomAnimation();
    zoomAround(displayedRange().center(), 1.0 / KeyZoomFactor, true);
}

void ChartWidget::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || m_dragging) {
        QWidget::wheelEvent(event);
        return;
    }
    // One notch is 120; finer wheels and touchpads zoom by the matching fraction.
    zoomAtPixel(event->position(), std::pow(WheelZoomFactor, delta / 120.0));
    event->accept();
}

QImage ChartWidget::chartImage()
{
    finishZoomAnimation();
    const double ratio = 2.0 * devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size())), Look::Paper);
    return image;
}

void ChartWidget::copyChart()
{
    QGuiApplication::clipboard()->setImage(chartImage());
}

void ChartWidget::addMenuAction(QAction *action)
{
    if (action && !m_menuActions.contains(action))
        m_menuActions.append(action);
}

QMenu *ChartWidget::createContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(QStringLiteral("Kopiuj wykres"), this, &ChartWidget::copyChart);
    QAction *restore = menu->addAction(QStringLiteral("Przywróć skalę"), this,
                                       &ChartWidget::undoZoom);
    restore->setEnabled(m_zoomed);
    bool separated = false;
    for (const QPointer<QAction> &action : std::as_const(m_menuActions)) {
        if (!action)
            continue;
        if (!separated)
            menu->addSeparator();
        separated = true;
        menu->addAction(action);
    }
    return menu;
}

void ChartWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_dragging) {
        event->ignore();
        return;
    }
    setMenuPixel(event->pos());
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
    event->accept();
}

void ChartWidget::addDecoration(ChartDecoration *decoration)
{
    if (!decoration
        || std::find(m_decorations.begin(), m_decorations.end(), decoration) != m_decorations.end())
        return;
    m_decorations.push_back(decoration);
    decorationChanged();
}

void ChartWidget::removeDecoration(ChartDecoration *decoration)
{
    const auto it = std::find(m_decorations.begin(), m_decorations.end(), decoration);
    if (it == m_decorations.end())
        return;
    m_decorations.erase(it);
    decorationChanged();
}

bool ChartWidget::hasDecoration(const ChartDecoration *decoration) const
{
    return std::find(m_decorations.begin(), m_decorations.end(), decoration) != m_decorations.end();
}

void ChartWidget::decorationChanged()
{
    update();
}

void ChartWidget::setAutoRangeLimitX(double left, double right)
{
    m_limitX = true;
    m_limitLeft = left;
    m_limitRight = right;
    layerChanged();
}

void ChartWidget::clearAutoRangeLimitX()
{
    if (!m_limitX)
        return;
    m_limitX = false;
    layerChanged();
}

void ChartWidget::setMenuPixel(const QPoint &pixel)
{
    // Read in the scale shown as the menu opens: a zoom animation may go on meanwhile.
    m_menuPoint.reset();
    if (hasScale() && plotArea().contains(QPointF(pixel)))
        m_menuPoint = mapToData(QPointF(pixel));
}

std::optional<QPointF> ChartWidget::menuDataPoint() const
{
    return m_menuPoint;
}

void ChartWidget::setTickFormatter(Qt::Orientation axis, TickFormatter formatter)
{
    (axis == Qt::Horizontal ? m_xTickFormatter : m_yTickFormatter) = std::move(formatter);
    m_layouts.clear();
    update();
}

void ChartWidget::setFixedRange(const QRectF &range)
{
    const QRectF normal = range.normalized();
    const bool usable = std::isfinite(normal.left()) && std::isfinite(normal.right())
                        && std::isfinite(normal.top()) && std::isfinite(normal.bottom())
                        && HasExtent(normal.left(), normal.right())
                        && HasExtent(normal.top(), normal.bottom());
    m_fixedRange = usable ? normal : QRectF();
    m_autoRangeValid = false;
    update();
}

} // namespace obrylan
