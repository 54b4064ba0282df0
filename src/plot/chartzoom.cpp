// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's zoom: set, ended, animated from the range shown to its target, and the zoom
// without dragging (the wheel at the pointer, the keys at the pointer or at the anchor).
#include "chartlayout.h"

#include "range.h"

#include <QAccessible>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrylan {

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

void ChartWidget::zoomStateChanged()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    emit zoomChanged();
}

// `shown` magnified by `factor` with the data point `fixed` kept where it is.
QRectF ChartWidget::ZoomedAround(const QRectF &shown, const QPointF &fixed, double factor)
{
    return QRectF(QPointF(fixed.x() + (shown.left() - fixed.x()) / factor,
                          fixed.y() + (shown.top() - fixed.y()) / factor),
                  QPointF(fixed.x() + (shown.right() - fixed.x()) / factor,
                          fixed.y() + (shown.bottom() - fixed.y()) / factor));
}

void ChartWidget::zoomAround(const QPointF &fixed, double factor, bool animated)
{
    if (!(factor > 0.0) || !std::isfinite(factor) || !hasScale())
        return;
    zoomToward(ZoomedAround(displayedRange(), fixed, factor), factor, animated);
}

void ChartWidget::zoomToward(const QRectF &target, double factor, bool animated)
{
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

void ChartWidget::setZoomAnchor(ZoomAnchor anchor)
{
    m_zoomAnchor = std::move(anchor);
}

QRectF ChartWidget::keyZoomTarget(double factor) const
{
    const QRectF target = keyZoomRange(factor);
    // Under an abscissa limit (a start of one's own, whose curve may span orders of
    // magnitude) the height follows the points in the new abscissae.
    return m_limitX ? fittedHeight(target) : target;
}

QRectF ChartWidget::keyZoomRange(double factor) const
{
    const QRectF shown = displayedRange();
    // Where the user points: that point stays under the pointer (the zoom then shifts the
    // range by what the new labels move the plot, as the wheel's does).
    if (m_pointer && hasScale() && plotArea().contains(*m_pointer))
        return ZoomedAround(shown, mapToData(*m_pointer), factor);
    const std::optional<double> anchor = m_zoomAnchor ? m_zoomAnchor() : std::nullopt;
    if (!anchor || !std::isfinite(*anchor))
        return ZoomedAround(shown, shown.center(), factor);
    // Where the window looks: brought to the middle, so that what lies around it (the zero,
    // the interval) stays in view however deep the zoom.
    const double y = shown.top() <= 0.0 && 0.0 <= shown.bottom() ? 0.0 : shown.center().y();
    const QSizeF size = shown.size() / factor;
    return QRectF(QPointF(*anchor - size.width() / 2, y - size.height() / 2), size);
}

QRectF ChartWidget::fittedHeight(const QRectF &target) const
{
    const double left = std::max(target.left(), m_limitLeft);
    const double right = std::min(target.right(), m_limitRight);
    double y0 = std::numeric_limits<double>::infinity();
    double y1 = -y0;
    for (const Layer *layer : m_layers)
        for (const LayerPoint &p : layer->points())
            if (IsDrawable(p) && p.x >= left && p.x <= right) {
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
    if (!(y0 <= y1))
        return target;
    const QRectF full = Widened(autoRange());
    // The whole width again: the automatic scale's own height, so that the zoom ends there.
    if (target.width() >= full.width() * (1.0 - 1e-9))
        return QRectF(QPointF(target.left(), full.top()), QPointF(target.right(), full.bottom()));
    const QRectF fitted = Widened(QRectF(QPointF(left, y0), QPointF(right, y1)));
    return QRectF(QPointF(target.left(), fitted.top()), QPointF(target.right(), fitted.bottom()));
}

void ChartWidget::keyZoom(double factor)
{
    finishZoomAnimation();
    if (!hasScale())
        return;
    // The height fitted to the points: no point to keep under the pointer.
    if (m_limitX) {
        zoomToward(keyZoomTarget(factor), factor, true);
        return;
    }
    // At the pointer as the wheel zooms, at once, so that the point stays under it.
    if (m_pointer && plotArea().contains(*m_pointer)) {
        zoomAtPixel(*m_pointer, factor);
        return;
    }
    zoomToward(keyZoomTarget(factor), factor, true);
}

void ChartWidget::zoomIn()
{
    keyZoom(KeyZoomFactor);
}

void ChartWidget::zoomOut()
{
    keyZoom(1.0 / KeyZoomFactor);
}

} // namespace obrylan
