// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's three methods as a model: one zero, one step counter, bisection,
// the secant method and Newton's method stepped together. Plain C++, no Qt; the window only
// renders what a step returns.
#pragma once

#include "polynomial.h"
#include "steps.h"

namespace obrylan {

// A zero allows nine steps; the tenth press does nothing.
inline constexpr int ComparisonStepCount = 9;

struct ComparisonState {
    ZeroIndex ZeroCounter = 1;
    // The number of the next step: 1 before the first, 10 once nine are done.
    int StepCounter = 1;
    double BisectLeft = 0.0;
    double BisectRight = 0.0;
    double PrevSecantA = 0.0;
    double PrevSecantB = 0.0;
    double SecantA = 0.0;
    double SecantB = 0.0;
    double PrevNewtonX = 0.0;
    double NewtonX = 0.0;
};

// What one step shows and what it draws.
struct ComparisonStepShown {
    int k = 0;
    // The three approximations and their errors against the exact zero.
    double bisection = 0.0;
    double secant = 0.0;
    double newton = 0.0;
    double bisectionError = 0.0;
    double secantError = 0.0;
    double newtonError = 0.0;
    // The interval drawn: the new one, from the end that did not move to the midpoint.
    double bracketA = 0.0;
    double bracketB = 0.0;
    // Odd steps draw the secant's chord, even steps carry it down to the axis.
    bool chord = true;
};

// Step StepCounter (1 to 9; the caller checks): the approximations are computed from the
// state before the step and are exactly the values the step stores.
ComparisonStepShown ComparisonStep(ComparisonState &state);

} // namespace obrylan
