// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the three methods and their error measures. Plain C++, no Qt, no hidden
// state: pure functions on doubles.
#include "steps.h"

#include "extended.h"
#include "polynomial.h"

#include <cmath>

namespace obrylan {

// Computes one step of bisection, the secant method or Newton's method from doubles alone, with
// polynomial values that PolyValue and PolyDerivative have already rounded to double. Differences,
// products and quotients are formed in Extended and rounded back where a cast says so. The plain
// points divide without looking at the divisor; the checked ones evaluate the function first,
// refuse with a reason, and otherwise call the plain one. Nothing is remembered between calls, so
// a caller feeds each result into the next step.
double Midpoint(double a, double b)
{
    const Extended s = static_cast<Extended>(a) + b;
    return static_cast<double>(s * 0.5);
}

double MidpointResidual(double a, double b)
{
    return std::fabs(PolyValue(Midpoint(a, b)));
}

double PointResidual(double x)
{
    return std::fabs(PolyValue(x));
}

double SecantPoint(double a, double b)
{
    const double fa = PolyValue(a);
    const double fb = PolyValue(b);
    const Extended d = static_cast<Extended>(b) - a;
    // The product is rounded to double before the division, while the divisor and the quotient
    // stay extended. Removing this cast can change the last digits of the point.
    const double n = static_cast<double>(fb * d);
    const Extended e = static_cast<Extended>(fb) - fa;
    const Extended q = n / e;
    return static_cast<double>(b - q);
}

double NewtonPoint(double x)
{
    const double y = PolyValue(x);
    const double dy = PolyDerivative(x);
    const Extended q = static_cast<Extended>(y) / dy;
    return static_cast<double>(x - q);
}

BisectionResult BisectionStep(double a, double b)
{
    const double fa = PolyValue(a);
    const double m = Midpoint(a, b);
    // Kept extended: the product of two doubles can neither overflow nor vanish there,
    // so its sign is exactly the product of the signs.
    const Extended p = static_cast<Extended>(PolyValue(m)) * fa;
    // Only a strictly negative product keeps the left half. When f(m) or f(a) is 0 the left end
    // moves to m, so a midpoint that hits a zero stays in the interval as its end.
    if (p < 0)
        return {a, m, MovedEnd::Right};
    return {m, b, MovedEnd::Left};
}

SecantResult SecantStep(int k, double a, double b)
{
    const double x = SecantPoint(a, b);
    if (k % 2 != 0)
        return {x, b, x};
    return {a, x, x};
}

double NewtonStep(double x)
{
    return NewtonPoint(x);
}

CheckedPoint SecantPointChecked(double a, double b)
{
    const double fa = PolyValue(a);
    const double fb = PolyValue(b);
    // Must come before the comparison below: two infinities of the same sign compare equal and
    // would be reported as EqualValues.
    if (!std::isfinite(fa) || !std::isfinite(fb))
        return {b, StepStop::OutOfRange};
    if (fa == fb)
        return {b, StepStop::EqualValues};
    const double x = SecantPoint(a, b);
    if (!std::isfinite(x))
        return {b, StepStop::OutOfRange};
    return {x, StepStop::None};
}

CheckedPoint NewtonPointChecked(double x)
{
    const double y = PolyValue(x);
    const double dy = PolyDerivative(x);
    if (!std::isfinite(y) || !std::isfinite(dy))
        return {x, StepStop::OutOfRange};
    if (dy == 0.0)
        return {x, StepStop::ZeroDerivative};
    const double r = NewtonPoint(x);
    if (!std::isfinite(r))
        return {x, StepStop::OutOfRange};
    return {r, StepStop::None};
}

const char *StopReasonText(StepStop stop)
{
    switch (stop) {
    case StepStop::EqualValues:
        return "f(a) = f(b)";
    case StepStop::ZeroDerivative:
        return "f′(x) = 0";
    case StepStop::OutOfRange:
        return "wartość poza zakresem";
    case StepStop::None:
        break;
    }
    return "";
}

double ApproxError(double e, double x)
{
    const Extended d = static_cast<Extended>(std::fabs(e)) - std::fabs(x);
    return std::fabs(static_cast<double>(d));
}

} // namespace obrylan
