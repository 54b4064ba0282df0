// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the three methods and their error measures. Plain C++, no Qt, no hidden
// state: pure functions on doubles.
#include "steps.h"

#include "extended.h"
#include "polynomial.h"
#include "translatable.h"

#include <cmath>

namespace obrylan {

double Midpoint(double a, double b)
{
    const Extended s = static_cast<Extended>(a) + b;
    return static_cast<double>(s * 0.5);
}

// The polynomial is taken at the midpoint already rounded to double, the same point BisectionStep
// works with.
double MidpointResidual(double a, double b)
{
    return std::fabs(PolyValue(Midpoint(a, b)));
}

double PointResidual(double x)
{
    return std::fabs(PolyValue(x));
}

namespace {

// The secant's point from the values at its two points: anchored at b.
double SecantFrom(double a, double b, double fa, double fb)
{
    const Extended d = static_cast<Extended>(b) - a;
    // The product is rounded to double before the division; keeping it extended could change the
    // last digits. With a = 0, b = 2, fa = -1, fb = 3: d = 2, n = 6, e = 4, q = 1.5, and the point
    // is 0.5.
    const double n = static_cast<double>(fb * d);
    const Extended e = static_cast<Extended>(fb) - fa;
    const Extended q = n / e;
    return static_cast<double>(b - q);
}

double NewtonFrom(double x, double y, double dy)
{
    const Extended q = static_cast<Extended>(y) / dy;
    return static_cast<double>(x - q);
}

// The bisection step from f(a), the midpoint and f(midpoint). Kept extended: the product of
// two doubles can neither overflow nor vanish there, so its sign is exactly the product of
// the signs.
BisectionResult BisectFrom(double a, double b, double fa, double m, double fm)
{
    const Extended p = static_cast<Extended>(fm) * fa;
    // A zero product is not a change of sign, so when f(m) is 0 the left end moves and m stays in
    // the interval as the new a.
    if (p < 0)
        return {a, m, MovedEnd::Right};
    return {m, b, MovedEnd::Left};
}

class Polynomial final : public Objective
{
public:
    Evaluation Value(double x) const override { return Finite(PolyValue(x)); }
    Evaluation Derivative(double x) const override { return Finite(PolyDerivative(x)); }

private:
    static Evaluation Finite(double v)
    {
        // A NaN or an infinity is replaced by 0.0 and a reason, which keeps the promise of
        // Objective that no value is ever non-finite.
        return std::isfinite(v) ? Evaluation{v} : Evaluation{0.0, StepStop::OutOfRange};
    }
};

} // namespace

const Objective &ProgramPolynomial()
{
    // Built on the first call and the same object ever after: Problem::IsProgramPolynomial
    // compares its address, and PolynomialProblem holds it without owning it.
    static const Polynomial polynomial;
    return polynomial;
}

double SecantPoint(double a, double b)
{
    return SecantFrom(a, b, PolyValue(a), PolyValue(b));
}

double NewtonPoint(double x)
{
    return NewtonFrom(x, PolyValue(x), PolyDerivative(x));
}

// f(b) is never evaluated: the choice of half rests on the signs at a and m alone, so a change of
// sign over [a, b] is the caller's to ensure.
BisectionResult BisectionStep(double a, double b)
{
    const double fa = PolyValue(a);
    const double m = Midpoint(a, b);
    return BisectFrom(a, b, fa, m, PolyValue(m));
}

// On a stop the interval comes back unchanged and the moved end means nothing. Opposite signs at
// the ends are not checked here; BisectionRule does that at k = 1.
CheckedBisection BisectionStepChecked(const Objective &f, double a, double b)
{
    const Evaluation fa = f.Value(a);
    if (!fa.defined())
        return {{a, b, MovedEnd::Left}, fa.undefined};
    const double m = Midpoint(a, b);
    const Evaluation fm = f.Value(m);
    if (!fm.defined())
        return {{a, b, MovedEnd::Left}, fm.undefined};
    return {BisectFrom(a, b, fa.value, m, fm.value), StepStop::None};
}

SecantResult SecantStep(int k, double a, double b)
{
    const double x = SecantPoint(a, b);
    // After an odd step the newest point is a, yet the next step is still anchored at the older b.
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
    return SecantPointChecked(ProgramPolynomial(), a, b);
}

CheckedPoint SecantPointChecked(const Objective &f, double a, double b)
{
    const Evaluation fa = f.Value(a);
    const Evaluation fb = f.Value(b);
    if (!fa.defined())
        return {b, fa.undefined};
    if (!fb.defined())
        return {b, fb.undefined};
    // Must come before SecantFrom, which divides by the difference of these two values.
    if (fa.value == fb.value)
        return {b, StepStop::EqualValues};
    const double x = SecantFrom(a, b, fa.value, fb.value);
    // Finite values can still give a point out of range: with a = 0, b = 1e10 and f(b) = 1e300 the
    // product in SecantFrom exceeds the largest double.
    if (!std::isfinite(x))
        return {b, StepStop::OutOfRange};
    return {x, StepStop::None};
}

CheckedPoint NewtonPointChecked(double x)
{
    return NewtonPointChecked(ProgramPolynomial(), x);
}

CheckedPoint NewtonPointChecked(const Objective &f, double x)
{
    const Evaluation y = f.Value(x);
    // Checked before f' is asked for, so where both are undefined the reason given is that of f.
    if (!y.defined())
        return {x, y.undefined};
    const Evaluation dy = f.Derivative(x);
    if (!dy.defined())
        return {x, dy.undefined};
    // This holds even where f(x) is 0 too: at a double root the answer is ZeroDerivative, not x as
    // a finished result.
    if (dy.value == 0.0)
        return {x, StepStop::ZeroDerivative};
    const double r = NewtonFrom(x, y.value, dy.value);
    if (!std::isfinite(r))
        return {x, StepStop::OutOfRange};
    return {r, StepStop::None};
}

const char *StopReasonText(StepStop stop)
{
    switch (stop) {
    case StepStop::EqualValues:
        return OBRYLAN_TR_NOOP("model", "f(a) = f(b)");
    case StepStop::ZeroDerivative:
        return OBRYLAN_TR_NOOP("model", "f′(x) = 0");
    case StepStop::OutOfRange:
        return OBRYLAN_TR_NOOP("model", "wartość poza zakresem");
    case StepStop::NoSignChange:
        return OBRYLAN_TR_NOOP("model", "f(a) i f(b) tego samego znaku");
    case StepStop::DivisionByZero:
        return OBRYLAN_TR_NOOP("model", "dzielenie przez zero");
    case StepStop::LogarithmOfNonPositive:
        return OBRYLAN_TR_NOOP("model", "logarytm liczby niedodatniej");
    case StepStop::RootOfNegative:
        return OBRYLAN_TR_NOOP("model", "pierwiastek kwadratowy z liczby ujemnej");
    case StepStop::ArcOutOfDomain:
        return OBRYLAN_TR_NOOP("model",
                               "arcus sinus lub arcus cosinus liczby spoza przedziału [-1, 1]");
    case StepStop::Pole:
        return OBRYLAN_TR_NOOP("model", "biegun funkcji");
    case StepStop::NegativeBasePower:
        return OBRYLAN_TR_NOOP("model", "potęga liczby ujemnej o wykładniku niecałkowitym");
    case StepStop::NoDerivative:
        return OBRYLAN_TR_NOOP("model", "pochodna nie istnieje");
    case StepStop::None:
        break;
    }
    return "";
}

double ApproxError(double e, double x)
{
    // Signs are dropped before subtracting, so e = 1 and x = -1 give 0; the measure suits only an
    // approximation on the same side of zero as e.
    const Extended d = static_cast<Extended>(std::fabs(e)) - std::fabs(x);
    return std::fabs(static_cast<double>(d));
}

} // namespace obrylan
