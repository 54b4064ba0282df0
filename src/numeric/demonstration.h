// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's demonstration as a model: one method from two starting points, stepped
// by the rules, one row of numbers per step. Plain C++, no Qt; the window only renders it.
#pragma once

#include "methods.h"
#include "problem.h"
#include "steps.h"

#include <optional>

namespace obrylan {

// The table has six rows; later presses only redraw the last step.
inline constexpr int DemoStepCount = 6;
// Starting points of one's own are taken from this interval, and the view never widens
// beyond it: an iterate outside is marked at its edge.
inline constexpr double OwnStartLimit = 10.0;

// One row of the results table as numbers.
struct DemoRow {
    int k = 0;
    double column2 = 0.0; // ak, or the new iterate
    double column3 = 0.0; // bk (bisection only)
    double residual = 0.0;
    // Not None: the step could not be taken; the row shows the reason instead.
    StepStop stop = StepStop::None;
};

// Everything a press of "Następny krok" reads and writes, and nothing the window shows.
struct DemoState {
    Method method = Method::Bisection;
    // The function stepped on: the program's polynomial unless one's own is chosen.
    const Objective *f = &ProgramPolynomial();
    double x0 = 0.0;
    double x1 = 0.0;
    // The number of the next step: 1 before the first, 7 once six are done.
    int StepCounter = 1;
    double PointA = 0.0;
    double PointB = 0.0;
    double PrevA = 0.0;
    double PrevB = 0.0;
    // Bisection: the end the last step moved.
    MovedEnd moved = MovedEnd::Left;
    // A step that could not be taken ends the demonstration: later presses do nothing.
    StepStop stop = StepStop::None;

    // Presses that changed the table: the steps taken, and a step that failed.
    int pressesCounted() const;
};

DemoState StartDemo(Method method, double x0, double x1, const Objective &f = ProgramPolynomial());

// One press: step StepCounter when it is 1 to 6 and no step has failed. Returns the row it
// writes, or nothing when the press only redraws (or does nothing after a failure).
std::optional<DemoRow> DemoStep(DemoState &state);

// The approximation of the final row: the midpoint of the last interval for bisection, the
// last iterate otherwise.
double DemoApproximation(const DemoState &state);

// The iterate a row offers as its approximation (the midpoint of the interval for bisection).
double RowApproximation(Method method, const DemoRow &row);

// Bisection needs a change of sign between its ends (a zero at an end counts).
bool HasSignChange(double a, double b, const Objective &f = ProgramPolynomial());

// The catalogue's zero within `tolerance` of x, as its index, or -1 where none is.
inline constexpr double ApproachTolerance = 1e-6;
int ApproachedZero(double x, double tolerance = ApproachTolerance,
                   const Problem &problem = PolynomialProblem());

} // namespace obrylan
