// SPDX-License-Identifier: GPL-3.0-or-later
// A chart layer (series): kind, colour, markers and points, as the windows add them. Holds
// data only; the chart widget paints it.
//
// Naming: the layer operations of the program's own vocabulary (AddPoint, AddNullPoint,
// ClearSeries) keep their established case; the rest of the layer's interface follows Qt's
// camelCase (setLineWidth / lineWidth). A getter and its setter share a case. README has
// the whole rule.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

namespace obrylan {

class ChartWidget;

// An invalid colour: the point takes its layer's own colour.
inline const QColor SeriesColour{};

enum class LayerKind { Line, Point, FastLine };
enum class XOrder { Ascending, None };
enum class MarkerShape { None, TriangleUp, TriangleDown };

struct LayerPoint {
    double x = 0.0;
    double y = 0.0;
    QColor colour; // invalid: the layer's own colour
    bool isNull = false;
};

// One series of a chart: its look, its x order and its points. The chart paints from
// this model; adding or clearing points only schedules one repaint.
class Layer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)

public:
    Layer(const QString &name, LayerKind kind, XOrder order, const QColor &colour,
          ChartWidget *chart);

    LayerKind kind() const { return m_kind; }
    XOrder xOrder() const { return m_order; }
    QColor colour() const { return m_colour; }

    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);

    MarkerShape marker() const { return m_marker; }
    int markerSize() const { return m_markerSize; }
    QColor markerFill() const { return m_markerFill; }
    void setMarker(MarkerShape shape, int verticalSize, const QColor &fill);

    const std::vector<LayerPoint> &points() const { return m_points; }
    int count() const { return static_cast<int>(m_points.size()); }
    // The colour a point is drawn in: its own, else the layer's (for a point layer, the
    // marker fill, when one is set).
    QColor colourOf(const LayerPoint &point) const;

    void AddPoint(double x, double y, const QColor &colour = SeriesColour);
    void AddNullPoint(double x, double y);
    void ClearSeries();

    // Reserve room before a long run of AddPoint (a curve).
    void reserve(std::size_t n) { m_points.reserve(n); }

private:
    void insert(const LayerPoint &point);
    void changed();

    ChartWidget *m_chart;
    LayerKind m_kind;
    XOrder m_order;
    QColor m_colour;
    int m_lineWidth = 1;
    MarkerShape m_marker = MarkerShape::None;
    int m_markerSize = 0;
    QColor m_markerFill;
    std::vector<LayerPoint> m_points;
};

} // namespace obrylan
