// SPDX-License-Identifier: GPL-3.0-or-later
// The real zeros of a function of one's own in an interval, each with starting points as the
// catalogue of the program's polynomial has them, and the poles where the sign changes
// without a zero. Plain C++, no Qt.
#pragma once

#include "function/function.h"

#include <vector>

namespace obrylan {

// The interval searched by default, and the bound of every interval: |a|, |b| <= this.
inline constexpr double DefaultZeroLeft = -10.0;
inline constexpr double DefaultZeroRight = 10.0;
inline constexpr double ZeroIntervalLimit = 1e6;
// The narrowest interval searched, so that the grid's points stay distinct.
inline constexpr double ZeroIntervalMinWidth = 1e-6;
// The grid: the interval in this many equal parts. Zeros closer together than one part, or a
// pair of them inside one part, may be missed.
inline constexpr int ZeroGridParts = 4000;
// At most this many zeros are listed; beyond, a narrower interval is asked for.
inline constexpr int ZeroCountLimit = 60;
// The precision of the refinement: the zero of the function as typed, decimals exact.
inline constexpr int ZeroPrecisionBits = 256;

struct FunctionZero {
    double exact;     // the zero, the double nearest to it
    double x0, x1;    // x0 < exact < x1, no other zero between them
    bool signChange;  // f(x0) and f(x1) (as Function::Value gives them) of opposite signs
    int multiplicity; // the order in which f vanishes there: 1 simple, 2 double, ...
};

enum class BreakKind { Pole, Jump };
// A change of sign that is not a zero: |f| grows without bound there (a pole), or jumps.
struct SignBreak {
    double at;
    BreakKind kind;
};

struct ZeroSearch {
    ZeroSearchStatus status = ZeroSearchStatus::Found;
    std::vector<FunctionZero> zeros; // ascending
    std::vector<SignBreak> breaks;   // ascending
};

ZeroSearch FindZeros(const Function &f, double a = DefaultZeroLeft, double b = DefaultZeroRight);

} // namespace obrylan
