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
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

namespace obrylan {

class ChartWidget;

// An invalid colour: the point takes its layer's own colour.
inline const QColor SeriesColour{};

enum class LayerKind { Line, Point, FastLine };
enum class XOrder { Ascending, None };
// None is a square.
enum class MarkerShape { None, TriangleUp, TriangleDown, Diamond };

// A point's own colour, packed into five bytes (a curve holds tens of thousands of points):
// none, or 8 bits per channel, as every colour the drawings give a point is. Byte-aligned, so
// that a point with its null flag takes 24 bytes.
class PointColour
{
public:
    PointColour() = default;
    PointColour(const QColor &colour) : m_valid(colour.isValid())
    {
        const QRgb rgba = m_valid ? colour.rgba() : 0;
        std::memcpy(m_rgba, &rgba, sizeof rgba);
    }
    bool isValid() const { return m_valid; }
    QRgb rgba() const
    {
        QRgb rgba;
        std::memcpy(&rgba, m_rgba, sizeof rgba);
        return rgba;
    }
    operator QColor() const { return m_valid ? QColor::fromRgba(rgba()) : QColor(); }
    QString name() const { return QColor(*this).name(); }
    friend bool operator==(const PointColour &a, const PointColour &b)
    {
        return a.m_valid == b.m_valid && a.rgba() == b.rgba();
    }
    friend bool operator==(const PointColour &a, const QColor &b) { return QColor(a) == b; }

private:
    unsigned char m_rgba[sizeof(QRgb)] = {};
    bool m_valid = false;
};

struct LayerPoint {
    double x = 0.0;
    double y = 0.0;
    PointColour colour; // invalid: the layer's own colour
    bool isNull = false;
};
static_assert(sizeof(LayerPoint) == 24, "a point is two doubles and six bytes, padded");

// The line a chart drew from a store's points at one scale, thinned per device-pixel column and
// cut at the plot's edge: a repaint at the same scale draws it again without going through
// the points. Pieces in drawing order, each with its colour.
struct ThinnedLine {
    double x0 = 0.0, y0 = 0.0, sx = 0.0, sy = 0.0, left = 0.0, top = 0.0;
    QRectF clip;
    double columns = 0.0;
    int width = 0;
    QColor colour; // the layer's own, which points without a colour take
    struct Piece {
        QColor colour;
        std::vector<QPointF> points;
    };
    std::vector<Piece> pieces;
};

// The points of a layer. Once shared (a fixed curve, computed once and shown by every view
// that needs it) it never changes: a layer that adds to it takes a copy first. The bounds of
// its drawable points and the lines last drawn from it go with it.
struct PointStore {
    std::vector<LayerPoint> points;

    struct Bounds {
        bool any = false;
        double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
        // Every point drawable and without a colour of its own (a curve).
        bool plain = true;
        // Every x at least the one before: the points in view are found by bisection.
        bool ascending = true;
    };
    // Computed on first need.
    const Bounds &bounds() const;
    // The line drawn at this scale before, or null.
    const ThinnedLine *thinned(const ThinnedLine &scale) const;
    // Keeps a line drawn from these points: the two latest scales (a window and a copy, or
    // two windows showing the same curve).
    void keepThinned(ThinnedLine line) const;
    // After a change of the points.
    void forget();

private:
    mutable bool m_boundsKnown = false;
    mutable Bounds m_bounds;
    mutable std::vector<ThinnedLine> m_thinned;
};

// Stores whose lines are worth keeping: below this many points a line is redrawn faster
// than a kept one is looked up and copied.
inline constexpr std::size_t KeptLineMinimum = 512;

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
    // A line layer's dashes and gaps in turn, in pixels at the designed size (the chart's
    // drawing scale applies); empty: solid, as every layer is unless set.
    const std::vector<double> &dashPattern() const { return m_dashes; }
    void setDashPattern(std::vector<double> dashes);

    MarkerShape marker() const { return m_marker; }
    int markerSize() const { return m_markerSize; }
    QColor markerFill() const { return m_markerFill; }
    void setMarker(MarkerShape shape, int verticalSize, const QColor &fill);

    const std::vector<LayerPoint> &points() const { return store().points; }
    int count() const { return static_cast<int>(store().points.size()); }
    const PointStore &store() const;
    // The colour a point is drawn in: its own, else the layer's (for a point layer, the
    // marker fill, when one is set).
    QColor colourOf(const LayerPoint &point) const;

    void AddPoint(double x, double y, const QColor &colour = SeriesColour);
    void AddNullPoint(double x, double y);
    void ClearSeries();

    // Reserve room before a long run of AddPoint (a curve).
    void reserve(std::size_t n) { own().points.reserve(n); }
    // All points at once, in the order given, with one repaint.
    void append(const std::vector<LayerPoint> &points);
    // Every point replaced by a shared store's, without a copy.
    void setStore(std::shared_ptr<const PointStore> store);

private:
    void insert(const LayerPoint &point);
    // The store, made this layer's own (copied when shared) and its caches forgotten.
    PointStore &own();
    void changed();

    ChartWidget *m_chart;
    LayerKind m_kind;
    XOrder m_order;
    QColor m_colour;
    int m_lineWidth = 1;
    std::vector<double> m_dashes;
    MarkerShape m_marker = MarkerShape::None;
    int m_markerSize = 0;
    QColor m_markerFill;
    std::shared_ptr<const PointStore> m_store;
};

} // namespace obrylan
