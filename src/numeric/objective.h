// SPDX-License-Identifier: GPL-3.0-or-later
// The function the methods work on, as the step rules see it: f and f' at a point, or why
// they have no value there. The program's polynomial is one; a function of one's own is
// another. Plain C++, no Qt.
#pragma once

namespace obrylan {

// Why a step was not taken, or why f or f' has no value at a point.
enum class StepStop {
    None,
    EqualValues,    // the secant's f(a) = f(b)
    ZeroDerivative, // Newton's f'(x) = 0
    OutOfRange,     // a value or the new point is not a finite double
    NoSignChange,   // bisection from two points where f has the same sign
    // f or f' undefined at the point, as a function of one's own can be:
    DivisionByZero,
    LogarithmOfNonPositive,
    RootOfNegative,
    ArcOutOfDomain,
    Pole,
    NegativeBasePower,
    NoDerivative,
};

// A value of f or f': `value` means something only when `undefined` is None.
struct Evaluation {
    double value = 0.0;
    StepStop undefined = StepStop::None;
    bool defined() const { return undefined == StepStop::None; }
};

class Objective
{
public:
    virtual ~Objective() = default;
    // f(x) and f'(x), each rounded to double once; never a NaN or an infinity: a value that
    // is not a finite double is OutOfRange.
    virtual Evaluation Value(double x) const = 0;
    virtual Evaluation Derivative(double x) const = 0;
};

// PolyValue and PolyDerivative.
const Objective &ProgramPolynomial();

} // namespace obrylan
