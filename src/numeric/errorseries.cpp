// SPDX-License-Identifier: GPL-3.0-or-later
// The error series of the three methods on one zero and the order and effort measured from
// it. Plain C++, no Qt, no hidden state: pure functions.
#include "errorseries.h"

#include "extended.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

void Record(MethodSeries &series, double x, double error)
{
    series.approximations.push_back(x);
    series.errors.push_back(error);
    series.residuals.push_back(PointResidual(x));
}

double HalfWidth(double a, double b)
{
    return static_cast<double>((static_cast<Extended>(b) - a) * 0.5);
}

// Past the comparison's steps a step that changes neither the state nor the approximation
// would be repeated for ever: the series ends before it.
bool EndIfSettled(MethodSeries &series, int k, bool stateUnchanged, double x)
{
    const std::vector<double> &shown = series.approximations;
    if (k <= ComparisonStepCount || !stateUnchanged || shown.empty() || shown.back() != x)
        return false;
    series.end = SeriesEnd::Settled;
    series.settledFrom = static_cast<int>(shown.size());
    while (series.settledFrom > 1 && shown[static_cast<std::size_t>(series.settledFrom - 2)] == x)
        --series.settledFrom;
    return true;
}

// Each method on by itself from step `k`, with the comparison's rules and every step
// checked. Bisection: the midpoint of the interval, then BisectionStep.
void Bisection(MethodSeries &series, std::vector<double> &halfWidths, double e, int k, int steps,
               double a, double b)
{
    for (; k <= steps; ++k) {
        const double m = Midpoint(a, b);
        const BisectionResult next = BisectionStep(a, b);
        if (EndIfSettled(series, k, next.a == a && next.b == b, m))
            return;
        Record(series, m, ApproxError(e, m));
        halfWidths.push_back(HalfWidth(a, b));
        a = next.a;
        b = next.b;
    }
}

// Anchored at the second point; odd steps replace the first, even steps the second.
void Secant(MethodSeries &series, double e, int k, int steps, double a, double b)
{
    for (; k <= steps; ++k) {
        const CheckedPoint x = SecantPointChecked(a, b);
        if (x.stop != StepStop::None) {
            series.end = SeriesEnd::Stopped;
            series.stop = x.stop;
            return;
        }
        double &replaced = k % 2 != 0 ? a : b;
        if (EndIfSettled(series, k, replaced == x.x, x.x))
            return;
        Record(series, x.x, ApproxError(e, x.x));
        replaced = x.x;
    }
}

void Newton(MethodSeries &series, double e, int k, int steps, double x)
{
    for (; k <= steps; ++k) {
        const CheckedPoint next = NewtonPointChecked(x);
        if (next.stop != StepStop::None) {
            series.end = SeriesEnd::Stopped;
            series.stop = next.stop;
            return;
        }
        if (EndIfSettled(series, k, next.x == x, next.x))
            return;
        Record(series, next.x, ApproxError(e, next.x));
        x = next.x;
    }
}

} // namespace

ConvergenceSeries ComputeConvergence(ZeroIndex zero, int steps)
{
    steps = std::clamp(steps, 0, ConvergenceStepLimit);
    ConvergenceSeries series;
    series.zero = zero;
    MethodSeries &bisection = series.methods[static_cast<std::size_t>(Method::Bisection)];
    MethodSeries &secant = series.methods[static_cast<std::size_t>(Method::Secant)];
    MethodSeries &newton = series.methods[static_cast<std::size_t>(Method::Newton)];

    // The comparison window's own steps through its model, as long as each is defined (with
    // the catalogue's zeros, all nine are).
    ComparisonState state;
    state.ZeroCounter = zero;
    state.BisectLeft = state.SecantA = state.NewtonX = StartX0(zero);
    state.BisectRight = state.SecantB = StartX1(zero);
    int k = 1;
    for (; k <= std::min(steps, ComparisonStepCount); ++k) {
        if (SecantPointChecked(state.SecantA, state.SecantB).stop != StepStop::None
            || NewtonPointChecked(state.NewtonX).stop != StepStop::None)
            break;
        series.halfWidths.push_back(HalfWidth(state.BisectLeft, state.BisectRight));
        const ComparisonStepShown shown = ComparisonStep(state);
        Record(bisection, shown.bisection, shown.bisectionError);
        Record(secant, shown.secant, shown.secantError);
        Record(newton, shown.newton, shown.newtonError);
    }

    const double e = ExactZero(zero);
    Bisection(bisection, series.halfWidths, e, k, steps, state.BisectLeft, state.BisectRight);
    Secant(secant, e, k, steps, state.SecantA, state.SecantB);
    Newton(newton, e, k, steps, state.NewtonX);
    return series;
}

std::optional<double> MeasuredOrder(double previous, double current, double next)
{
    if (!(previous >= OrderErrorFloor && current >= OrderErrorFloor && next >= OrderErrorFloor))
        return std::nullopt;
    const double below = std::log(current / previous);
    const double q = std::log(next / current) / below;
    if (below == 0.0 || !std::isfinite(q))
        return std::nullopt;
    return q;
}

std::optional<double> OrderAtStep(const MethodSeries &series, int k, int shown)
{
    shown = std::min(shown, series.steps());
    if (k < 2 || k + 1 > shown)
        return std::nullopt;
    const auto i = static_cast<std::size_t>(k - 1);
    return MeasuredOrder(series.errors[i - 1], series.errors[i], series.errors[i + 1]);
}

std::optional<Effort> EffortToTarget(const MethodSeries &series, Method method, int shown)
{
    shown = std::min(shown, series.steps());
    for (int k = 1; k <= shown; ++k) {
        if (series.errors[static_cast<std::size_t>(k - 1)] < TargetError)
            return Effort{k, k, method == Method::Newton ? k : 0};
    }
    return std::nullopt;
}

} // namespace obrylan
