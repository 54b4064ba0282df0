// SPDX-License-Identifier: GPL-3.0-or-later
// The one curve-sampling routine of every view: abscissae by repeated addition of the
// step, ordinates from the polynomial.
#include "curve.h"

#include "curvecache.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace obrylan {

namespace {

std::size_t Shared(Layer &layer, const std::shared_ptr<const PointStore> &curve)
{
    if (layer.count() == 0)
        layer.setStore(curve);
    else
        layer.append(curve->points);
    return curve->points.size();
}

} // namespace

// The same interval always gives the same points: sampled once, then shared.
std::size_t SampleCurve(Layer &layer, double start, Extended bound, double step)
{
    return Shared(layer, SampledCurve(start, bound, step));
}

std::size_t SampleOwnStartCurve(Layer &layer, double start, Extended bound, double step)
{
    return Shared(layer, SampledCurve(start, bound, step, CurveKind::OwnStart));
}

std::size_t SampleCurveAround(Layer &layer, double x0, double x1)
{
    constexpr Extended margin = 0.005;
    return SampleCurve(layer, static_cast<double>(x0 - margin), x1 + margin);
}

namespace {

// Heights beyond this many times the curve's 90th percentile of |f| are a pole's, not the
// curve's shape.
constexpr double BandFactor = 8.0;

// `band` 0: taken from these samples; the finer samples of a zoom keep the whole curve's.
std::vector<LayerPoint> OwnCurve(const Objective &f, double start, double bound,
                                 int samples = OwnCurveSamples, double *band = nullptr)
{
    std::vector<LayerPoint> points;
    if (!(start < bound) || samples < 1)
        return points;
    points.reserve(std::size_t(samples) + 1);
    const double step = (bound - start) / samples;
    std::vector<double> heights;
    for (int i = 0; i <= samples; ++i) {
        const double x = i == samples ? bound : start + i * step;
        const Evaluation y = f.Value(x);
        points.push_back({x, y.defined() ? y.value : 0.0, SeriesColour, !y.defined()});
        if (y.defined())
            heights.push_back(std::fabs(y.value));
    }
    if (heights.empty())
        return points;
    double limit = band ? *band : 0.0;
    if (limit <= 0.0) {
        const auto at = heights.begin() + std::ptrdiff_t(heights.size() * 9 / 10);
        std::nth_element(heights.begin(), at, heights.end());
        limit = std::max(*at * BandFactor, 1.0);
        if (band)
            *band = limit;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        LayerPoint &p = points[i];
        if (p.isNull)
            continue;
        // Far beyond the band, or across a change of sign between two steep neighbours.
        const bool far = std::fabs(p.y) > limit;
        const bool jump = i > 0 && !points[i - 1].isNull && (p.y > 0) != (points[i - 1].y > 0)
                          && std::fabs(p.y - points[i - 1].y) > limit;
        if (far || jump) {
            p.isNull = true;
            p.y = 0.0;
        }
    }
    return points;
}

// The latest curves of one's own over their whole intervals, each kept with its function, so
// that a view shown again (a method chosen anew, the next zero's view of the same interval)
// samples nothing. An entry holds its objective: a new function is never taken for an old one
// at the same address.
struct KeptOwnCurve {
    std::shared_ptr<const Objective> f;
    double start;
    double bound;
    double band;
    std::vector<LayerPoint> points;
};

const KeptOwnCurve &OwnCurveKept(const std::shared_ptr<const Objective> &f, double start, double bound)
{
    constexpr std::size_t Kept = 16;
    static std::vector<KeptOwnCurve> kept;
    const auto hit = std::find_if(kept.begin(), kept.end(), [&](const KeptOwnCurve &k) {
        return k.f == f && k.start == start && k.bound == bound;
    });
    if (hit != kept.end()) {
        std::rotate(hit, hit + 1, kept.end());
        return kept.back();
    }
    if (kept.size() >= Kept)
        kept.erase(kept.begin());
    double band = 0.0;
    std::vector<LayerPoint> points = OwnCurve(*f, start, bound, OwnCurveSamples, &band);
    kept.push_back({f, start, bound, band, std::move(points)});
    return kept.back();
}

// A curve of one's own follows the chart's zoom: the whole interval's samples always, and
// inside a zoomed range as many more as its device pixel columns ask for, so that a deep
// zoom still draws the function, not the chords between far samples. It keeps the function
// alive for as long as the layer may need it.
class OwnCurveFollower : public QObject
{
public:
    static constexpr const char *Name = "OwnCurveFollower";

    OwnCurveFollower(Layer &layer, ChartWidget *chart)
        : QObject(&layer), m_layer(layer), m_chart(chart)
    {
        setObjectName(QLatin1String(Name));
        connect(chart, &ChartWidget::zoomChanged, this, [this] { Resample(); });
    }

    void Follow(std::shared_ptr<const Objective> f, double start, double bound)
    {
        m_f = std::move(f);
        m_start = start;
        m_bound = bound;
        const KeptOwnCurve &curve = OwnCurveKept(m_f, start, bound);
        m_band = curve.band;
        m_base = curve.points;
    }
    void Stop() { m_f.reset(); }
    const std::vector<LayerPoint> &base() const { return m_base; }
    // What the layer holds once the curve is written: a zoom resamples only while it still
    // holds just that, never a layer that another drawing has emptied or refilled since.
    void Written() { m_written = Signature(); }

private:
    struct Mark {
        int count = -1;
        double first = 0.0;
        double last = 0.0;
        bool operator==(const Mark &) const = default;
    };
    Mark Signature() const
    {
        const std::vector<LayerPoint> &p = m_layer.points();
        return p.empty() ? Mark{0} : Mark{int(p.size()), p.front().x, p.back().x};
    }

    void Resample()
    {
        if (!m_f || m_layer.count() == 0 || !(Signature() == m_written)) {
            m_f.reset();
            return;
        }
        std::vector<LayerPoint> points;
        if (m_chart->isZoomed()) {
            const QRectF view = m_chart->visibleRange();
            const double left = std::max(m_start, view.left());
            const double right = std::min(m_bound, view.right());
            const double columns = std::max(1.0, m_chart->plotArea().width()
                                                     * m_chart->devicePixelRatioF());
            std::vector<LayerPoint> fine;
            if (left < right)
                fine = OwnCurve(*m_f, left, right,
                                std::min(OwnZoomSamples, static_cast<int>(2 * columns)), &m_band);
            points.reserve(m_base.size() + fine.size());
            std::size_t i = 0;
            for (; i < m_base.size() && m_base[i].x < left; ++i)
                points.push_back(m_base[i]);
            points.insert(points.end(), fine.begin(), fine.end());
            for (; i < m_base.size(); ++i)
                if (m_base[i].x > right)
                    points.push_back(m_base[i]);
        } else {
            points = m_base;
        }
        m_layer.ClearSeries();
        m_layer.append(points);
        Written();
    }

    Layer &m_layer;
    ChartWidget *m_chart;
    std::shared_ptr<const Objective> m_f;
    double m_start = 0.0;
    double m_bound = 0.0;
    double m_band = 0.0;
    std::vector<LayerPoint> m_base;
    Mark m_written;
};

OwnCurveFollower *FollowerOf(Layer &layer, bool make)
{
    auto *follower = static_cast<OwnCurveFollower *>(
        layer.findChild<QObject *>(QLatin1String(OwnCurveFollower::Name), Qt::FindDirectChildrenOnly));
    auto *chart = qobject_cast<ChartWidget *>(layer.parent());
    if (!follower && make && chart)
        follower = new OwnCurveFollower(layer, chart);
    return follower;
}

} // namespace

int OwnCurveMostPoints()
{
    return OwnCurveSamples + 1 + OwnZoomSamples + 1;
}

std::size_t SampleCurve(Layer &layer, const Problem &problem, double start, double bound)
{
    if (problem.IsProgramPolynomial()) {
        if (OwnCurveFollower *follower = FollowerOf(layer, false))
            follower->Stop();
        return SampleCurve(layer, start, bound);
    }
    std::vector<LayerPoint> points;
    OwnCurveFollower *follower = FollowerOf(layer, true);
    if (follower) {
        follower->Follow(problem.f, start, bound);
        points = follower->base();
    } else {
        points = OwnCurveKept(problem.f, start, bound).points;
    }
    layer.append(points);
    if (follower)
        follower->Written();
    return points.size();
}

std::size_t SampleCurveAround(Layer &layer, const Problem &problem, double x0, double x1)
{
    if (problem.IsProgramPolynomial())
        return SampleCurveAround(layer, x0, x1);
    // A tenth of the interval on either side, so that the starting points stand inside.
    const double margin = (x1 - x0) / 10;
    return SampleCurve(layer, problem, x0 - margin, x1 + margin);
}

} // namespace obrylan
