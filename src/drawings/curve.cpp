// SPDX-License-Identifier: GPL-3.0-or-later
// The one curve-sampling routine of every view: abscissae by repeated addition of the
// step, ordinates from the polynomial.
#include "curve.h"

#include "curvecache.h"
#include "plot/layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace obrylan {

std::size_t SampleCurve(Layer &layer, double start, Extended bound, double step)
{
    // The same interval always gives the same points: sampled once, then shared.
    const std::shared_ptr<const PointStore> curve = SampledCurve(start, bound, step);
    if (layer.count() == 0)
        layer.setStore(curve);
    else
        layer.append(curve->points);
    return curve->points.size();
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

std::vector<LayerPoint> OwnCurve(const Objective &f, double start, double bound)
{
    std::vector<LayerPoint> points;
    if (!(start < bound))
        return points;
    points.reserve(OwnCurveSamples + 1);
    const double step = (bound - start) / OwnCurveSamples;
    std::vector<double> heights;
    for (int i = 0; i <= OwnCurveSamples; ++i) {
        const double x = i == OwnCurveSamples ? bound : start + i * step;
        const Evaluation y = f.Value(x);
        points.push_back({x, y.defined() ? y.value : 0.0, SeriesColour, !y.defined()});
        if (y.defined())
            heights.push_back(std::fabs(y.value));
    }
    if (heights.empty())
        return points;
    const auto at = heights.begin() + std::ptrdiff_t(heights.size() * 9 / 10);
    std::nth_element(heights.begin(), at, heights.end());
    const double band = std::max(*at * BandFactor, 1.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        LayerPoint &p = points[i];
        if (p.isNull)
            continue;
        // Far beyond the band, or across a change of sign between two steep neighbours.
        const bool far = std::fabs(p.y) > band;
        const bool jump = i > 0 && !points[i - 1].isNull && (p.y > 0) != (points[i - 1].y > 0)
                          && std::fabs(p.y - points[i - 1].y) > band;
        if (far || jump) {
            p.isNull = true;
            p.y = 0.0;
        }
    }
    return points;
}

} // namespace

std::size_t SampleCurve(Layer &layer, const Problem &problem, double start, double bound)
{
    if (problem.IsProgramPolynomial())
        return SampleCurve(layer, start, bound);
    const std::vector<LayerPoint> points = OwnCurve(*problem.f, start, bound);
    layer.append(points);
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
