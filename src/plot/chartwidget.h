#pragma once

#include "layer.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace obrylan {

enum class AxisLabelStyle { Auto, Value };

// Where an axis starts and ends, in percent of the length available to it.
class ChartAxis
{
public:
    void SetStartPosition(double percent) { m_start = percent; }
    void SetEndPosition(double percent) { m_end = percent; }
    void SetLabelStyle(AxisLabelStyle style) { m_labelStyle = style; }
    double startPosition() const { return m_start; }
    double endPosition() const { return m_end; }
    AxisLabelStyle labelStyle() const { return m_labelStyle; }

private:
    double m_start = 0.0;
    double m_end = 100.0;
    AxisLabelStyle m_labelStyle = AxisLabelStyle::Auto;
};

// A small chart drawn with QPainter: layers painted strictly in the order added,
// automatic axes enclosing every non-null point, a title, and zoom by mouse drag.
class ChartWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    explicit ChartWidget(QWidget *parent = nullptr);
    ~ChartWidget() override;

    // Layers are owned by the chart and drawn in the order they were added.
    Layer *addLayer(const QString &name, LayerKind kind, XOrder order, const QColor &colour);
    const std::vector<Layer *> &layers() const { return m_layers; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    ChartAxis &BottomAxis() { return m_bottomAxis; }
    ChartAxis &LeftAxis() { return m_leftAxis; }

    // The plot background; an invalid colour leaves the widget's own background.
    void setPlotBackground(const QColor &colour);

    void setAnimatedZoom(bool animated) { m_animatedZoom = animated; }
    bool animatedZoom() const { return m_animatedZoom; }

    // The data range of the automatic scale (every non-null point of every layer).
    QRectF autoRange() const;
    // The data range shown now: the zoomed one, else the automatic one.
    QRectF visibleRange() const;
    bool isZoomed() const { return m_zoomed; }
    void zoomTo(const QRectF &dataRange);
    void undoZoom();

    // Called by a layer whenever its points change: schedules one repaint.
    void layerChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::vector<Layer *> m_layers;
    QString m_title;
    ChartAxis m_bottomAxis;
    ChartAxis m_leftAxis;
    QColor m_plotBackground;
    bool m_animatedZoom = false;
    bool m_zoomed = false;
    QRectF m_zoomRange;
};

} // namespace obrylan
