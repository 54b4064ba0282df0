// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed curves of the views, each sampled once: the polynomial never changes, so the same
// interval and step always give the same points, and every layer showing them shares one store.
#pragma once

#include "plot/layer.h"
#include "numeric/extended.h"

#include <memory>

namespace obrylan {

// Which curves a curve is kept among: the demonstrations' views are a fixed few, while every
// start of one's own has an interval of its own, and a lesson makes hundreds of them.
enum class CurveKind { View, OwnStart };

// The samples of f from start while x <= bound, x growing by repeated addition of the step
// (see SampleCurve), computed on first use and kept among the latest few curves of its kind.
std::shared_ptr<const PointStore> SampledCurve(double start, Extended bound, double step,
                                               CurveKind kind = CurveKind::View);

} // namespace obrylan
