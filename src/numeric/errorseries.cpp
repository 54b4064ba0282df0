// SPDX-License-Identifier: GPL-3.0-or-later
// The error series of every method on one zero and the order and effort measured from
// it. Plain C++, no Qt, no hidden state: pure functions.
#include "errorseries.h"

#include "extended.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

void Record(MethodSeries &series, double x, double error, double residual)
{
    series.approximations.push_back(x);
    series.errors.push_back(error);
    series.residuals.push_back(residual);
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

} // namespace

ConvergenceSeries ComputeConvergence(ZeroIndex zero, int steps)
{
    return ComputeConvergence(PolynomialProblem(), zero, steps);
}

ConvergenceSeries ComputeConvergence(const Problem &problem, ZeroIndex zero, int steps)
{
    ConvergenceSeries series;
    series.zero = zero;
    const CatalogueZero &z = problem.Zero(zero);
    for (const MethodRecord &method : Methods)
        series.methods[static_cast<std::size_t>(method.method)] =
            ComputeMethodSeries(*problem.f, method.method, z.x0, z.x1, z.exact, steps);
    return series;
}

MethodSeries ComputeMethodSeries(const Objective &f, Method m, double x0, double x1, double exact,
                                 int steps)
{
    steps = std::clamp(steps, 0, ConvergenceStepLimit);
    const MethodRecord &method = RecordOf(m);
    MethodSeries out;
    MethodState state = StartState(x0, x1);
    for (int k = 1; k <= steps; ++k) {
        const MethodStep step = method.step(f, k, state);
        const Evaluation residual = step.stop == StepStop::None ? f.Value(step.x) : Evaluation{};
        const StepStop stop = step.stop != StepStop::None ? step.stop : residual.undefined;
        if (stop != StepStop::None) {
            out.end = SeriesEnd::Stopped;
            out.stop = stop;
            break;
        }
        if (EndIfSettled(out, k, step.next == state, step.x))
            break;
        Record(out, step.x, ApproxError(exact, step.x), std::fabs(residual.value));
        if (method.halfWidthBound)
            out.halfWidths.push_back(HalfWidth(state.a, state.b));
        state = step.next;
    }
    return out;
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
    // A method whose half-width bounds its error converges as the half-width does: its
    // error itself jumps about as the midpoint passes the zero, which q would only echo.
    if (series.halfWidths.size() > i + 1)
        return MeasuredOrder(series.halfWidths[i - 1], series.halfWidths[i],
                             series.halfWidths[i + 1]);
    return MeasuredOrder(series.errors[i - 1], series.errors[i], series.errors[i + 1]);
}

std::optional<Effort> EffortToTarget(const MethodSeries &series, Method method, int shown)
{
    shown = std::min(shown, series.steps());
    for (int k = 1; k <= shown; ++k) {
        if (series.errors[static_cast<std::size_t>(k - 1)] < TargetError)
            return Effort{k, k * RecordOf(method).valueEvaluations,
                          k * RecordOf(method).derivativeEvaluations};
    }
    return std::nullopt;
}

} // namespace obrylan
