// SPDX-License-Identifier: GPL-3.0-or-later
// A chart layer (series): kind, colour, markers and points, as the windows add them. Holds
// data only; the chart widget paints it.
#include "layer.h"

#include "chartwidget.h"

#include <algorithm>

namespace obrylan {

Layer::Layer(const QString &name, LayerKind kind, XOrder order, const QColor &colour,
             ChartWidget *chart)
    : QObject(chart), m_chart(chart), m_kind(kind), m_order(order), m_colour(colour)
{
    setObjectName(name);
}

void Layer::setLineWidth(int width)
{
    m_lineWidth = width;
    changed();
}

void Layer::setMarker(MarkerShape shape, int verticalSize, const QColor &fill)
{
    m_marker = shape;
    m_markerSize = verticalSize;
    m_markerFill = fill;
    changed();
}

QColor Layer::colourOf(const LayerPoint &point) const
{
    if (point.colour.isValid())
        return point.colour;
    if (m_kind == LayerKind::Point && m_markerFill.isValid())
        return m_markerFill;
    return m_colour;
}

void Layer::AddPoint(double x, double y, const QColor &colour)
{
    insert({x, y, colour, false});
}

void Layer::AddNullPoint(double x, double y)
{
    insert({x, y, SeriesColour, true});
}

void Layer::ClearSeries()
{
    m_points.clear();
    changed();
}

void Layer::insert(const LayerPoint &point)
{
    if (m_order == XOrder::None || m_points.empty() || m_points.back().x <= point.x) {
        // The common case, a curve sampled left to right, appends in constant time.
        m_points.push_back(point);
    } else {
        // After every point with the same x, so equal abscissae keep the order added.
        const auto at = std::upper_bound(m_points.begin(), m_points.end(), point.x,
                                         [](double x, const LayerPoint &p) { return x < p.x; });
        m_points.insert(at, point);
    }
    changed();
}

void Layer::changed()
{
    if (m_chart)
        m_chart->layerChanged();
}

} // namespace obrylan
