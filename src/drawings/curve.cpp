// SPDX-License-Identifier: GPL-3.0-or-later
// The one curve-sampling routine of every view: abscissae by repeated addition of the
// step, ordinates from the polynomial.
#include "curve.h"

#include "curvecache.h"
#include "plot/layer.h"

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

} // namespace obrylan
