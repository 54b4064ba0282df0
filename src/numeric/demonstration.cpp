// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's demonstration as a model: one method from two starting points, stepped
// by the rules, one row of numbers per step. Plain C++, no Qt; the window only renders it.
#include "demonstration.h"

#include "polynomial.h"

#include <cmath>

namespace obrylan {

// A failed step leaves StepCounter where it was, so it is added separately: a failure at step 3
// counts 2 + 1 = 3 presses, and six good steps leave the counter at 7 and count 6.
int DemoState::pressesCounted() const
{
    const int steps = StepCounter < 1
                          ? 0
                          : (StepCounter > DemoStepCount ? DemoStepCount : StepCounter - 1);
    return steps + (stop != StepStop::None ? 1 : 0);
}

// PointA and PointB stay 0 until the first step copies the starting points into them. Only the
// address of `f` is kept, so the function must outlive the state.
DemoState StartDemo(Method method, double x0, double x1, const Objective &f)
{
    DemoState state;
    state.method = method;
    state.f = &f;
    state.x0 = x0;
    state.x1 = x1;
    return state;
}

namespace {

// A step whose residual has no value (it overflows, or f is undefined there) did not give a
// number the table can show.
CheckedPoint WithResidual(const Objective &f, CheckedPoint point, double &residual)
{
    // A point that already failed keeps its own reason, and f is not evaluated at it.
    if (point.stop != StepStop::None)
        return point;
    const Evaluation y = f.Value(point.x);
    if (!y.defined())
        point.stop = y.undefined;
    else
        residual = std::fabs(y.value);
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
    case Method::Bisection: {
        // The sign change is tested only before the first halving. A failure returns a row with
        // the reason and leaves StepCounter alone, while `stop` blocks later presses.
        if (k == 1 && !HasSignChange(s.PointA, s.PointB, *s.f)) {
            s.stop = row.stop = StepStop::NoSignChange;
            return row;
        }
        const CheckedBisection checked = BisectionStepChecked(*s.f, s.PointA, s.PointB);
        const BisectionResult &step = checked.result;
        // The residual belongs to the midpoint of the new, halved interval, not to the point that
        // halved it: if 1 to 2 becomes 1 to 1.5, it is |f(1.25)|.
        const CheckedPoint mid = checked.stop != StepStop::None
                                     ? CheckedPoint{0.0, checked.stop}
                                     : WithResidual(*s.f, {Midpoint(step.a, step.b), StepStop::None},
                                                    row.residual);
        if (mid.stop != StepStop::None) {
            s.stop = row.stop = mid.stop;
            return row;
        }
        // The ends are stored only once the residual is known to have a value, so a failed step
        // leaves the last good interval in place.
        s.PointA = step.a;
        s.PointB = step.b;
        s.moved = step.moved;
        row.column2 = s.PointA;
        row.column3 = s.PointB;
        break;
    }
    case Method::Secant: {
        const CheckedPoint x = WithResidual(*s.f, SecantPointChecked(*s.f, s.PointA, s.PointB),
                                            row.residual);
        if (x.stop != StepStop::None) {
            s.stop = row.stop = x.stop;
            return row;
        }
        // PrevA is saved at every step, but PrevB only at even ones, just before b is replaced;
        // after an odd step it still holds the value from the even step before.
        s.PrevA = s.PointA;
        if (k % 2 == 0)
            s.PrevB = s.PointB;
        // Odd steps replace a, even steps b; the anchor is always b.
        (k % 2 != 0 ? s.PointA : s.PointB) = x.x;
        row.column2 = x.x;
        break;
    }
    case Method::Newton: {
        const CheckedPoint x = WithResidual(*s.f, NewtonPointChecked(*s.f, s.PointA), row.residual);
        if (x.stop != StepStop::None) {
            s.stop = row.stop = x.stop;
            return row;
        }
        // Newton's method steps from PointA alone; PointB keeps the second starting point unused.
        s.PrevA = s.PointA;
        s.PointA = x.x;
        row.column2 = x.x;
        break;
    }
    }
    // Only a successful step gets here. After the sixth the counter is 7, and the range check at
    // the top turns later presses away.
    s.StepCounter = k + 1;
    return row;
}

// For the secant method, b is the newest iterate only after an even step, such as the sixth; after
// an odd step the newest one is in PointA.
double DemoApproximation(const DemoState &s)
{
    switch (s.method) {
    case Method::Bisection:
        return Midpoint(s.PointA, s.PointB);
    case Method::Secant:
        return s.PointB;
    case Method::Newton:
        break;
    }
    return s.PointA;
}

double RowApproximation(Method method, const DemoRow &row)
{
    return method == Method::Bisection ? Midpoint(row.column2, row.column3) : row.column2;
}

// An end where f has no value counts as no sign change. The signs are compared without multiplying
// the values, since a product of two tiny values of one sign could underflow to 0 and pass for a
// zero at an end.
bool HasSignChange(double a, double b, const Objective &f)
{
    const Evaluation fa = f.Value(a);
    const Evaluation fb = f.Value(b);
    if (!fa.defined() || !fb.defined())
        return false;
    return !((fa.value > 0.0 && fb.value > 0.0) || (fa.value < 0.0 && fb.value < 0.0));
}

// The first zero in catalogue order within the tolerance wins, not the nearest; a distance equal
// to the tolerance still counts, and a NaN `x` gives -1.
int ApproachedZero(double x, double tolerance, const Problem &problem)
{
    for (int i = 0; i < problem.ZeroCount(); ++i)
        if (std::fabs(x - problem.Zero(i).exact) <= tolerance)
            return i;
    return -1;
}

} // namespace obrylan
