#pragma once

#include "numeric/extended.h"

#include <cstddef>

namespace obrylan {

class Layer;

// Samples f on [start, bound] into a layer: x starts at start and grows by repeated
// addition of 0.0001, each sum rounded to double; a sample is taken while x <= bound.
// A double bound converts exactly, so views with a double or an extended bound share it.
// Returns the number of points added.
std::size_t SampleCurve(Layer &layer, double start, Extended bound);

} // namespace obrylan
