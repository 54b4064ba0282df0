// SPDX-License-Identifier: GPL-3.0-or-later
// Where Newton's method goes from a start: which of the six zeros it reaches, for one
// abscissa or for a row of pixel columns. Plain C++, no Qt, no state.
#pragma once

#include "numeric/objective.h"

#include <cstdint>
#include <vector>

namespace obrylan {

// An iterate this close to a zero has reached it.
inline constexpr double BasinTolerance = 1e-10;
// Newton steps taken at most before a start counts as reaching no zero.
inline constexpr int BasinMaxSteps = 50;
// The answer for a start from which no zero is reached.
inline constexpr int NoBasin = -1;

// The position in ZerosAscending of the zero that Newton's method reaches from x (the start
// itself or one of its first BasinMaxSteps iterates lies within BasinTolerance of it), or
// NoBasin: not within those steps, or a step stopped on f'(x) = 0 or a value out of range.
int BasinOf(double x);

// One answer per pixel column: column c is answered at firstCentre + c * step, its centre.
std::vector<std::int8_t> BasinColumns(double firstCentre, double step, int columns);

// The same for a function of one's own: its objective and its zeros in ascending order (at
// most 127), each step checked.
int BasinOf(const Objective &f, const std::vector<double> &zeros, double x);
std::vector<std::int8_t> BasinColumns(const Objective &f, const std::vector<double> &zeros,
                                      double firstCentre, double step, int columns);

} // namespace obrylan
