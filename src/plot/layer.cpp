// SPDX-License-Identifier: GPL-3.0-or-later
// A chart layer (series): kind, colour, markers and points, as the windows add them. Holds
// data only; the chart widget paints it.
#include "layer.h"

#include <utility>

#include "chartwidget.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

// Keeps one series: its look, and its points in a store that several layers may share. AddPoint,
// AddNullPoint and append write through own(), which first gives this layer a store nobody else
// holds, so a write never shows up in another layer. The store also keeps what is derived from its
// points, the bounds and the thinned lines, until own() drops them for the next write. Changes to
// look or points end in changed(), which tells the chart.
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

void Layer::setDashPattern(std::vector<double> dashes)
{
    m_dashes = std::move(dashes);
    changed();
}

void Layer::setMarker(MarkerShape shape, int verticalSize, const QColor &fill)
{
    m_marker = shape;
    m_markerSize = verticalSize;
    m_markerFill = fill;
    changed();
}

// The point's own colour wins, then the marker fill, which counts for point layers only, then the
// series colour.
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

// Clearing through own() also drops the bounds and thinned lines of the old points.
void Layer::ClearSeries()
{
    // A store of its own keeps its room for the next points; a shared one is let go.
    if (m_store && m_store.use_count() == 1)
        own().points.clear();
    else
        m_store.reset();
    changed();
}

// A layer without a store reads as an empty one, so callers need no null check.
const PointStore &Layer::store() const
{
    static const PointStore empty;
    return m_store ? *m_store : empty;
}

PointStore &Layer::own()
{
    if (!m_store)
        m_store = std::make_shared<PointStore>();
    else if (m_store.use_count() > 1) {
        auto copy = std::make_shared<PointStore>();
        // Only the points are copied; the derived data would be forgotten below anyway.
        copy->points = m_store->points;
        m_store = std::move(copy);
    }
    // Only this layer holds it, and it was made non-const.
    auto &store = const_cast<PointStore &>(*m_store);
    // Forgotten before the caller writes: bounds() called between own() and the write would keep a
    // stale result.
    store.forget();
    return store;
}

// Taken as it is, without sorting: for an ordered layer the points must already ascend in x, as
// insert() searches by halves.
void Layer::setStore(std::shared_ptr<const PointStore> store)
{
    m_store = std::move(store);
    changed();
}

void Layer::append(const std::vector<LayerPoint> &points)
{
    if (points.empty())
        return;
    std::vector<LayerPoint> &mine = own().points;
    const bool inOrder = m_order == XOrder::None
                         || std::is_sorted(points.begin(), points.end(),
                                           [](const LayerPoint &a, const LayerPoint &b) {
                                               return a.x < b.x;
                                           });
    // A block goes in whole, with one notice to the chart, if it starts no further left than the
    // last point: after x = 2 the block 2, 3 does, while 1, 3 is inserted point by point.
    if (inOrder && (m_order == XOrder::None || mine.empty() || mine.back().x <= points.front().x)) {
        mine.insert(mine.end(), points.begin(), points.end());
        changed();
        return;
    }
    for (const LayerPoint &p : points)
        insert(p);
}

void Layer::insert(const LayerPoint &point)
{
    std::vector<LayerPoint> &mine = own().points;
    if (m_order == XOrder::None || mine.empty() || mine.back().x <= point.x) {
        // The common case, a curve sampled left to right, appends in constant time.
        mine.push_back(point);
    } else {
        // After every point with the same x, so equal abscissae keep the order added.
        const auto at = std::upper_bound(mine.begin(), mine.end(), point.x,
                                         [](double x, const LayerPoint &p) { return x < p.x; });
        mine.insert(at, point);
    }
    changed();
}

const PointStore::Bounds &PointStore::bounds() const
{
    if (!m_boundsKnown) {
        Bounds b;
        for (const LayerPoint &p : points) {
            if (p.colour.isValid())
                b.plain = false;
            if (p.isNull || !std::isfinite(p.x) || !std::isfinite(p.y)) {
                b.plain = false;
                continue;
            }
            // While the order holds, x1 is the previous drawable point's x, so 1, 3, 2 fails at 2
            // < 3; equal abscissae pass.
            if (b.any && p.x < b.x1)
                b.ascending = false;
            if (!b.any) {
                b.any = true;
                b.x0 = b.x1 = p.x;
                b.y0 = b.y1 = p.y;
                continue;
            }
            b.x0 = std::min(b.x0, p.x);
            b.x1 = std::max(b.x1, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.y1 = std::max(b.y1, p.y);
        }
        m_bounds = b;
        m_boundsKnown = true;
    }
    return m_bounds;
}

namespace {

bool SameScale(const ThinnedLine &a, const ThinnedLine &b)
{
    // Compared exactly, so the slightest pan or zoom counts as another scale.
    return a.x0 == b.x0 && a.y0 == b.y0 && a.sx == b.sx && a.sy == b.sy && a.left == b.left
           && a.top == b.top && a.clip == b.clip && a.columns == b.columns && a.width == b.width
           && a.colour == b.colour;
}

} // namespace

// The pointer holds only until the next keepThinned() or forget().
const ThinnedLine *PointStore::thinned(const ThinnedLine &scale) const
{
    for (const ThinnedLine &line : m_thinned)
        if (SameScale(line, scale))
            return &line;
    return nullptr;
}

void PointStore::keepThinned(ThinnedLine line) const
{
    // At most two lines are kept; the one added first goes, however recently it was used.
    if (m_thinned.size() >= 2)
        m_thinned.erase(m_thinned.begin());
    m_thinned.push_back(std::move(line));
}

void PointStore::forget()
{
    m_boundsKnown = false;
    m_thinned.clear();
}

void Layer::changed()
{
    if (m_chart)
        m_chart->layerChanged();
}

} // namespace obrylan
