// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's three methods as a model: one zero, one step counter, bisection,
// the secant method and Newton's method stepped together. Plain C++, no Qt.
#include "comparison.h"

namespace obrylan {

ComparisonStepShown ComparisonStep(ComparisonState &s)
{
    const int k = s.StepCounter;
    if (k == 1) {
        s.BisectLeft = StartX0(s.ZeroCounter);
        s.NewtonX = StartX0(s.ZeroCounter);
        s.SecantA = StartX0(s.ZeroCounter);
        s.SecantB = StartX1(s.ZeroCounter);
        s.BisectRight = StartX1(s.ZeroCounter);
    }
    s.StepCounter = k + 1;

    ComparisonStepShown shown;
    shown.k = k;
    const double e = ExactZero(s.ZeroCounter);
    shown.bisection = Midpoint(s.BisectLeft, s.BisectRight);
    shown.secant = SecantPoint(s.SecantA, s.SecantB);
    shown.newton = NewtonPoint(s.NewtonX);
    shown.bisectionError = ApproxError(e, shown.bisection);
    shown.secantError = ApproxError(e, shown.secant);
    shown.newtonError = ApproxError(e, shown.newton);

    const double a = s.BisectLeft;
    const double b = s.BisectRight;
    const BisectionResult bisection = BisectionStep(a, b);
    const bool leftMoved = bisection.moved == MovedEnd::Left;
    const double m = leftMoved ? bisection.a : bisection.b;
    s.BisectLeft = bisection.a;
    s.BisectRight = bisection.b;
    shown.bracketA = leftMoved ? m : a;
    shown.bracketB = leftMoved ? b : m;

    s.PrevSecantA = s.SecantA;
    s.PrevNewtonX = s.NewtonX;
    s.NewtonX = NewtonPoint(s.NewtonX);
    // Odd steps replace SecantA, even ones SecantB; the anchor is always SecantB.
    shown.chord = k % 2 != 0;
    if (shown.chord) {
        s.SecantA = SecantPoint(s.SecantA, s.SecantB);
    } else {
        s.PrevSecantB = s.SecantB;
        s.SecantB = SecantPoint(s.SecantA, s.SecantB);
    }
    return shown;
}

} // namespace obrylan
