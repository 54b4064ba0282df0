// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget: its layers, ranges and settings, its decorations, and what it tells
// accessibility tools. Knows nothing of the polynomial or the methods. The layout, the
// painting, the zoom and the mouse and menus have units of their own (chart*.cpp).
#include "chartlayout.h"

#include "range.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrylan {

namespace {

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
        const QString zoom = ChartWidget::tr("Widoczny jest powiększony fragment x od %1 do %2.")
                                 .arg(ZoomLimit(range.left(), range.width()),
                                      ZoomLimit(range.right(), range.width()));
        return text.isEmpty() ? zoom : text + QLatin1Char(' ') + zoom;
    }
};

QAccessibleInterface *ChartAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1String(ChartWidget::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new ChartAccessibleInterface(static_cast<ChartWidget *>(object));
    return nullptr;
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setMouseTracking(true);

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

void ChartWidget::setDrawingScale(double scale)
{
    if (scale == m_drawingScale || !(scale > 0))
        return;
    m_drawingScale = scale;
    update();
}

int ChartWidget::pixels(int designed) const
{
    return std::max(1, static_cast<int>(std::lround(designed * m_drawingScale)));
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
            if (!m_limitX || (b.x0 >= m_limitLeft && b.x1 <= m_limitRight)) {
                y0 = std::min(y0, b.y0);
                y1 = std::max(y1, b.y1);
                continue;
            }
            // The height follows what is shown: a tangent to an iterate far beyond the
            // limit would otherwise squash the curve into the axis.
            for (const LayerPoint &p : layer->points())
                if (IsDrawable(p) && p.x >= m_limitLeft && p.x <= m_limitRight) {
                    y0 = std::min(y0, p.y);
                    y1 = std::max(y1, p.y);
                }
        }
        if (m_limitX && y0 > y1) // nothing within the limit: the points' own height
            for (const Layer *layer : m_layers)
                if (const PointStore::Bounds &b = layer->store().bounds(); b.any) {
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

void ChartWidget::layerChanged()
{
    m_autoRangeValid = false;
    // One repaint however many points a handler adds: update() is not free per point.
    if (!m_updatePending) {
        m_updatePending = true;
        update();
    }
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
