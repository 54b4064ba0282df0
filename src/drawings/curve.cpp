// SPDX-License-Identifier: GPL-3.0-or-later
// The one curve-sampling routine of every view: abscissae by repeated addition of the
// step, ordinates from the polynomial.
#include "curve.h"

#include "plot/layer.h"
#include "numeric/polynomial.h"

#include <cmath>

namespace obrylan {

std::size_t SampleCurve(Layer &layer, double start, Extended bound, double step)
{
    if (!(start <= bound))
        return 0;
    layer.reserve(layer.points().size()
                  + static_cast<std::size_t>(static_cast<double>((bound - start) / step)) + 2);
    std::size_t added = 0;
    // Accumulated, never start + k * step: that would sample one point too many at the end.
    for (double x = start; x <= bound; x = static_cast<double>(static_cast<Extended>(x) + step)) {
        layer.AddPoint(x, PolyValue(x));
        ++added;
    }
    return added;
}

std::size_t SampleCurveAround(Layer &layer, double x0, double x1)
{
    constexpr Extended margin = 0.005;
    return SampleCurve(layer, static_cast<double>(x0 - margin), x1 + margin);
}

} // namespace obrylan
