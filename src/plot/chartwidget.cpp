#include "chartwidget.h"

#include <QPainter>

namespace obrylan {

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent) {}

ChartWidget::~ChartWidget() = default;

Layer *ChartWidget::addLayer(const QString &name, LayerKind kind, XOrder order,
                             const QColor &colour)
{
    auto *layer = new Layer(name, kind, order, colour, this);
    m_layers.push_back(layer);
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

QRectF ChartWidget::autoRange() const { return {}; }
QRectF ChartWidget::visibleRange() const { return m_zoomed ? m_zoomRange : autoRange(); }

void ChartWidget::zoomTo(const QRectF &dataRange)
{
    m_zoomed = true;
    m_zoomRange = dataRange;
    update();
}

void ChartWidget::undoZoom()
{
    m_zoomed = false;
    update();
}

void ChartWidget::layerChanged() { update(); }

void ChartWidget::paintEvent(QPaintEvent *) {}
void ChartWidget::mousePressEvent(QMouseEvent *) {}
void ChartWidget::mouseMoveEvent(QMouseEvent *) {}
void ChartWidget::mouseReleaseEvent(QMouseEvent *) {}

} // namespace obrylan
