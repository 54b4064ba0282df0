// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's interaction: the mouse (drag to zoom, Ctrl+click to choose a point), the wheel,
// copying the picture and the context menu.
#include "chartlayout.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace obrylan {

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
    m_pointer = event->position();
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

// The pointer is followed (mouse tracking is on) so that the keys can zoom where it is.
void ChartWidget::enterEvent(QEnterEvent *event)
{
    m_pointer = event->position();
    QWidget::enterEvent(event);
}

void ChartWidget::leaveEvent(QEvent *event)
{
    m_pointer.reset();
    QWidget::leaveEvent(event);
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
    QAction *copy = menu->addAction(tr("Kopiuj wykres"), this, &ChartWidget::copyChart);
    copy->setObjectName(QLatin1String(CopyItemName));
    QAction *restore = menu->addAction(tr("Przywróć skalę"), this, &ChartWidget::undoZoom);
    restore->setEnabled(m_zoomed);
    // The key the windows give it, shown as a hint; the menu's own copy of the key acts
    // only while the menu is open.
    restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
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

} // namespace obrylan
