// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the three methods and their error measures. Plain C++, no Qt, no hidden
// state: pure functions on doubles.
#pragma once

#include "objective.h"

namespace obrylan {

// Step rules of the three methods. Pure functions on doubles; intermediates are
// extended and rounded to double only where noted, since that decides the printed digits.

double Midpoint(double a, double b);
double MidpointResidual(double a, double b);
double PointResidual(double x);
// Where the line through (a, f(a)) and (b, f(b)) crosses the axis, computed from the anchor b.
double SecantPoint(double a, double b);
double NewtonPoint(double x);

enum class MovedEnd { Left, Right };

struct BisectionResult {
    double a;
    double b;
    MovedEnd moved;
};
BisectionResult BisectionStep(double a, double b);

struct SecantResult {
    double a;
    double b;
    double iterate;
};
// k counts from 1: odd steps replace a, even steps replace b; the anchor is always b.
SecantResult SecantStep(int k, double a, double b);

double NewtonStep(double x);

// The two divisions with their divisors checked, for starts that are not the catalogue's
// and for steps past those the windows take: a step that cannot be taken says why instead of
// returning a NaN or an infinity. Where it can be taken, x is bit for bit the unchecked point.
// With an objective: the same rules on its f and f', and where those have no value, why.
struct CheckedPoint {
    double x;
    StepStop stop;
};
// EqualValues when f(a) == f(b); OutOfRange when f(a), f(b) or the point is not finite.
CheckedPoint SecantPointChecked(double a, double b);
CheckedPoint SecantPointChecked(const Objective &f, double a, double b);
// ZeroDerivative when f'(x) == 0; OutOfRange when f(x), f'(x) or the point is not finite.
CheckedPoint NewtonPointChecked(double x);
CheckedPoint NewtonPointChecked(const Objective &f, double x);
// Bisection on an objective: stopped where f(a) or f(midpoint) has no value.
struct CheckedBisection {
    BisectionResult result;
    StepStop stop;
};
CheckedBisection BisectionStepChecked(const Objective &f, double a, double b);
// The reason in words (Polish, UTF-8, marked for the translators: the windows show it through
// obrylan::ModelText); empty for StepStop::None.
const char *StopReasonText(StepStop stop);

// | |e| - |x| |: the difference of the absolute values, rounded to double before abs.
double ApproxError(double e, double x);

} // namespace obrylan
