// SPDX-License-Identifier: GPL-3.0-or-later
// The error series of the three methods on one zero and the order and effort measured from
// it. Plain C++, no Qt, no hidden state: pure functions.
#include "errorseries.h"

#include "extended.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

void Record(MethodSeries &series, double e, double x)
{
    series.approximations.push_back(x);
    series.errors.push_back(ApproxError(e, x));
    series.residuals.push_back(PointResidual(x));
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

// As TForm2::Button2Click shows it and AdvanceMethods takes it: the midpoint of the
// interval, then BisectionStep.
MethodSeries Bisection(ZeroIndex zero, int steps, std::vector<double> &halfWidths)
{
    MethodSeries series;
    const double e = ExactZero(zero);
    double a = StartX0(zero);
    double b = StartX1(zero);
    for (int k = 1; k <= steps; ++k) {
        const double m = Midpoint(a, b);
        const BisectionResult next = BisectionStep(a, b);
        if (EndIfSettled(series, k, next.a == a && next.b == b, m))
            return series;
        Record(series, e, m);
        halfWidths.push_back(static_cast<double>((static_cast<Extended>(b) - a) * 0.5));
        a = next.a;
        b = next.b;
    }
    return series;
}

// Anchored at the second point; odd steps replace the first, even steps the second.
MethodSeries Secant(ZeroIndex zero, int steps)
{
    MethodSeries series;
    const double e = ExactZero(zero);
    double a = StartX0(zero);
    double b = StartX1(zero);
    for (int k = 1; k <= steps; ++k) {
        const CheckedPoint x = SecantPointChecked(a, b);
        if (x.stop != StepStop::None) {
            series.end = SeriesEnd::Stopped;
            series.stop = x.stop;
            return series;
        }
        double &replaced = k % 2 != 0 ? a : b;
        if (EndIfSettled(series, k, replaced == x.x, x.x))
            return series;
        Record(series, e, x.x);
        replaced = x.x;
    }
    return series;
}

MethodSeries Newton(ZeroIndex zero, int steps)
{
    MethodSeries series;
    const double e = ExactZero(zero);
    double x = StartX0(zero);
    for (int k = 1; k <= steps; ++k) {
        const CheckedPoint next = NewtonPointChecked(x);
        if (next.stop != StepStop::None) {
            series.end = SeriesEnd::Stopped;
            series.stop = next.stop;
            return series;
        }
        if (EndIfSettled(series, k, next.x == x, next.x))
            return series;
        Record(series, e, next.x);
        x = next.x;
    }
    return series;
}

} // namespace

ConvergenceSeries ComputeConvergence(ZeroIndex zero, int steps)
{
    steps = std::clamp(steps, 0, ConvergenceStepLimit);
    ConvergenceSeries series;
    series.zero = zero;
    series.methods[static_cast<std::size_t>(Method::Bisection)] = Bisection(zero, steps,
                                                                            series.halfWidths);
    series.methods[static_cast<std::size_t>(Method::Secant)] = Secant(zero, steps);
    series.methods[static_cast<std::size_t>(Method::Newton)] = Newton(zero, steps);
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
