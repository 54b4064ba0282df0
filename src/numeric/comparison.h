// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's methods as a model: one zero, one step counter, every method of
// `Methods` stepped together. Plain C++, no Qt; the window only renders what a step returns.
#pragma once

#include "methods.h"
#include "polynomial.h"
#include "problem.h"
#include "steps.h"

#include <array>

namespace obrylan {

// The steps a zero allows; a press after them does nothing.
inline constexpr int ComparisonStepCount = 9;

struct ComparisonState {
    // The function and its zeros; the program's polynomial unless one's own is chosen.
    const Problem *problem = &PolynomialProblem();
    ZeroIndex ZeroCounter = 1;
    // The number of the next step: 1 before the first, ComparisonStepCount + 1 once all are
    // done.
    int StepCounter = 1;
    // Each method's state in the order of `Methods`, and as it was before the last step (what
    // the drawings of that step start from). A method whose step could not be taken keeps
    // its state, so that its later steps stop for the same reason.
    std::array<MethodState, MethodCount> methods{};
    std::array<MethodState, MethodCount> previous{};
    // Why a method's step could not be taken: from then on the method stays where it stopped.
    std::array<StepStop, MethodCount> stopped{};

    const MethodState &operator[](Method m) const { return methods[std::size_t(m)]; }
    // The window's names of the three methods' iterates.
    double BisectLeft() const { return (*this)[Method::Bisection].a; }
    double BisectRight() const { return (*this)[Method::Bisection].b; }
    double SecantA() const { return (*this)[Method::Secant].a; }
    double SecantB() const { return (*this)[Method::Secant].b; }
    double NewtonX() const { return (*this)[Method::Newton].a; }
    double PrevSecantA() const { return previous[std::size_t(Method::Secant)].a; }
    double PrevSecantB() const { return previous[std::size_t(Method::Secant)].b; }
    double PrevNewtonX() const { return previous[std::size_t(Method::Newton)].a; }
};

// What one step shows and what it draws.
struct ComparisonStepShown {
    int k = 0;
    // Each method's step (its approximation, or why it could not be taken) and the error of
    // the approximation against the exact zero (0 for a step not taken).
    std::array<MethodStep, MethodCount> steps{};
    std::array<double, MethodCount> errors{};
    // The interval drawn: the new one, from the end that did not move to the midpoint.
    double bracketA = 0.0;
    double bracketB = 0.0;
    // Odd steps draw the secant's chord, even steps carry it down to the axis.
    bool chord = true;

    const MethodStep &operator[](Method m) const { return steps[std::size_t(m)]; }
    double error(Method m) const { return errors[std::size_t(m)]; }
};

// The methods' states at the catalogue's starting points of a zero, before step 1.
ComparisonState StartComparison(ZeroIndex zero, const Problem &problem = PolynomialProblem());

// Step StepCounter (the caller checks it is within ComparisonStepCount): each method takes
// its checked step; the approximations are computed from the state before the step and are
// exactly the values the step stores. A method whose step cannot be taken keeps its state.
ComparisonStepShown ComparisonStep(ComparisonState &state);

} // namespace obrylan
