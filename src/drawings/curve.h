// SPDX-License-Identifier: GPL-3.0-or-later
// The one curve-sampling routine of every view: abscissae by repeated addition of the
// step, ordinates from the polynomial.
#pragma once

#include "numeric/extended.h"
#include "numeric/problem.h"

#include <cstddef>

namespace obrylan {

class Layer;

// The abscissa step of every view of the demonstrations.
inline constexpr double CurveStep = 0.0001;

// Samples f on [start, bound] into a layer: x starts at start and grows by repeated
// addition of the step, each sum rounded to double; a sample is taken while x <= bound.
// A double bound converts exactly, so views with a double or an extended bound share it.
// Only the wide views of one's own starts take a coarser step. Returns the number of
// points added.
std::size_t SampleCurve(Layer &layer, double start, Extended bound, double step = CurveStep);
// The same for the view of a start of one's own, kept among the latest few of those.
std::size_t SampleOwnStartCurve(Layer &layer, double start, Extended bound, double step);

// The curve of the secant and Newton views: 0.005 beyond both starting points, from
// x0 - 0.005 rounded to double while x <= x1 + 0.005 kept extended.
std::size_t SampleCurveAround(Layer &layer, double x0, double x1);

// The curve of a problem: the program's polynomial exactly as above; a function of one's own
// at OwnCurveSamples points over [start, bound], with a gap where it has no value and where
// it leaves the band of its typical heights (a pole), so that neither joins +inf to -inf
// nor flattens the picture. A zoom of the chart adds, inside its range, two samples per
// device pixel column; its end gives back the whole interval's samples.
inline constexpr int OwnCurveSamples = 2400;
std::size_t SampleCurve(Layer &layer, const Problem &problem, double start, double bound);
// The samples a zoom adds at most, however many pixel columns the view has.
inline constexpr int OwnZoomSamples = 4096;
// The most points such a curve holds: the interval's samples and, zoomed, the view's.
int OwnCurveMostPoints();
std::size_t SampleCurveAround(Layer &layer, const Problem &problem, double x0, double x1);

} // namespace obrylan
