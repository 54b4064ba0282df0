// SPDX-License-Identifier: GPL-3.0-or-later
// The error series of every method on one zero, step by step as the comparison window takes
// them and on past its steps, with the order and the effort measured from it.
// Plain C++, no Qt, no hidden state: pure functions and constants.
#pragma once

#include "comparison.h"
#include "methods.h"
#include "polynomial.h"
#include "problem.h"
#include "steps.h"

#include <array>
#include <optional>
#include <vector>

namespace obrylan {

// The comparison window's ComparisonStepCount steps on a zero come from its own model, so
// that the series shows them bit for bit.
// How far the series goes on: far enough for bisection's straight line to reach the limit
// of a double (about 50 halvings of an interval of 0.2).
inline constexpr int ConvergenceStepLimit = 60;
// Below this error the quotients of the measured order are round-off, not convergence.
inline constexpr double OrderErrorFloor = 1e-13;
// The error the effort of a method is counted to.
inline constexpr double TargetError = 1e-10;
// The lowest power of ten on the chart's axis; a smaller error that is not 0 sits on it.
inline constexpr int ErrorFloorExponent = -17;
// Errors below this are within a few units in the last place of the zeros: the limit of
// double precision, shaded on the chart.
inline constexpr double RoundOffLimit = 1e-15;

// How a method's series ends.
enum class SeriesEnd {
    Limit,   // ConvergenceStepLimit steps, or as many as were asked for
    Stopped, // the next step is undefined (stop says why)
    Settled, // past the comparison's steps, the next step would change nothing
};

struct MethodSeries {
    // Step k at index k - 1: the approximation the step gives and its ApproxError.
    std::vector<double> approximations;
    std::vector<double> errors;
    // |f| of each approximation.
    std::vector<double> residuals;
    SeriesEnd end = SeriesEnd::Limit;
    // Why step steps() + 1 could not be taken, when the series was Stopped.
    StepStop stop = StepStop::None;
    // When Settled: the first step of the run of equal approximations it ends with.
    int settledFrom = 0;
    // For a method whose record has halfWidthBound: half the width of the interval each
    // step halves, a bound of its error; empty otherwise.
    std::vector<double> halfWidths;

    int steps() const { return static_cast<int>(errors.size()); }
};

struct ConvergenceSeries {
    ZeroIndex zero = 1;
    std::array<MethodSeries, MethodCount> methods;

    const MethodSeries &operator[](Method m) const { return methods[static_cast<std::size_t>(m)]; }
};

// Every method from the catalogue's starting points of `zero` by its record's rule, for at
// most `steps` steps: the first ComparisonStepCount are the comparison window's steps bit for
// bit (ComparisonStep takes the same rules). A method's series ends early where its next step
// is undefined (SecantPointChecked, NewtonPointChecked) or, past ComparisonStepCount, where a
// step would leave the method's state and approximation as they are, so that every later step
// would repeat it.
// A series ends Stopped also where f has no value at an approximation (its residual).
ConvergenceSeries ComputeConvergence(ZeroIndex zero, int steps = ConvergenceStepLimit);
ConvergenceSeries ComputeConvergence(const Problem &problem, ZeroIndex zero,
                                     int steps = ConvergenceStepLimit);
// One method's series on `f` from the two points {x0, x1}, its errors measured from `exact`:
// what ComputeConvergence takes for each method from the catalogue's points, for a start
// of any other points too (the main window's own start).
MethodSeries ComputeMethodSeries(const Objective &f, Method method, double x0, double x1,
                                 double exact, int steps = ConvergenceStepLimit);

// q = log(next / current) / log(current / previous), from three consecutive errors; none
// where any of them is below OrderErrorFloor (an error of 0 included) or the quotient is not
// a finite number.
std::optional<double> MeasuredOrder(double previous, double current, double next);
// The order at step k (from 1) of a series' first `shown` steps: needs steps k - 1 and k + 1.
std::optional<double> OrderAtStep(const MethodSeries &series, int k, int shown);

// What it took a method to bring its error under TargetError.
struct Effort {
    int steps = 0;
    int valueEvaluations = 0;      // of f: one per step for every method
    int derivativeEvaluations = 0; // of f': one per step of Newton's method
};
// Within the first `shown` steps; none when the error stays at or above TargetError there.
// The evaluations are the record's per step.
std::optional<Effort> EffortToTarget(const MethodSeries &series, Method method, int shown);

} // namespace obrylan
