// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's demonstration as a model: one method from two starting points, stepped
// by the rules, one row of numbers per step. Plain C++, no Qt; the window only renders it.
#include "demonstration.h"

#include "polynomial.h"

#include <cmath>

namespace obrylan {

int DemoState::pressesCounted() const
{
    const int steps = StepCounter < 1
                          ? 0
                          : (StepCounter > DemoStepCount ? DemoStepCount : StepCounter - 1);
    return steps + (stop != StepStop::None ? 1 : 0);
}

DemoState StartDemo(DemoMethod method, double x0, double x1)
{
    DemoState state;
    state.method = method;
    state.x0 = x0;
    state.x1 = x1;
    return state;
}

namespace {

// A step whose residual overflows did not give a number the table can show.
CheckedPoint WithResidual(CheckedPoint point, double &residual)
{
    if (point.stop != StepStop::None)
        return point;
    residual = PointResidual(point.x);
    if (!std::isfinite(residual))
        point.stop = StepStop::OutOfRange;
    return point;
}

} // namespace

std::optional<DemoRow> DemoStep(DemoState &s)
{
    const int k = s.StepCounter;
    if (k < 1 || k > DemoStepCount || s.stop != StepStop::None)
        return std::nullopt;
    if (k == 1) {
        s.PointA = s.x0;
        s.PointB = s.x1;
    }
    DemoRow row;
    row.k = k;
    switch (s.method) {
    case DemoMethod::Bisection: {
        const BisectionResult step = BisectionStep(s.PointA, s.PointB);
        s.PointA = step.a;
        s.PointB = step.b;
        s.moved = step.moved;
        row.column2 = s.PointA;
        row.column3 = s.PointB;
        row.residual = MidpointResidual(s.PointA, s.PointB);
        break;
    }
    case DemoMethod::Secant: {
        const CheckedPoint x = WithResidual(SecantPointChecked(s.PointA, s.PointB), row.residual);
        if (x.stop != StepStop::None) {
            s.stop = row.stop = x.stop;
            return row;
        }
        s.PrevA = s.PointA;
        if (k % 2 == 0)
            s.PrevB = s.PointB;
        // Odd steps replace a, even steps b; the anchor is always b.
        (k % 2 != 0 ? s.PointA : s.PointB) = x.x;
        row.column2 = x.x;
        break;
    }
    case DemoMethod::Newton: {
        const CheckedPoint x = WithResidual(NewtonPointChecked(s.PointA), row.residual);
        if (x.stop != StepStop::None) {
            s.stop = row.stop = x.stop;
            return row;
        }
        s.PrevA = s.PointA;
        s.PointA = x.x;
        row.column2 = x.x;
        break;
    }
    }
    s.StepCounter = k + 1;
    return row;
}

double DemoApproximation(const DemoState &s)
{
    switch (s.method) {
    case DemoMethod::Bisection:
        return Midpoint(s.PointA, s.PointB);
    case DemoMethod::Secant:
        return s.PointB;
    case DemoMethod::Newton:
        break;
    }
    return s.PointA;
}

double RowApproximation(DemoMethod method, const DemoRow &row)
{
    return method == DemoMethod::Bisection ? Midpoint(row.column2, row.column3) : row.column2;
}

bool HasSignChange(double a, double b)
{
    const double fa = PolyValue(a);
    const double fb = PolyValue(b);
    return !((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0));
}

int ApproachedZero(double x, double tolerance)
{
    for (int i = 0; i < ZeroCount; ++i)
        if (std::fabs(x - ExactZero(i)) <= tolerance)
            return i;
    return -1;
}

} // namespace obrylan
