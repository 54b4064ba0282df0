// SPDX-License-Identifier: GPL-3.0-or-later
// Where Newton's method goes from a start: which of the six zeros it reaches, for one
// abscissa or for a row of pixel columns. Plain C++, no Qt, no state.
#include "basins.h"

#include "numeric/polynomial.h"
#include "numeric/steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace obrylan {

namespace {

int ZeroWithinTolerance(double x)
{
    for (std::size_t i = 0; i < ZerosAscending.size(); ++i)
        if (std::fabs(x - ZerosAscending[i]) <= BasinTolerance)
            return static_cast<int>(i);
    return NoBasin;
}

} // namespace

int BasinOf(double x)
{
    for (int step = 0;; ++step) {
        if (!std::isfinite(x))
            return NoBasin;
        // Stopping as soon as a zero is within reach keeps a row of columns cheap: most
        // starts get there in a handful of steps.
        if (const int zero = ZeroWithinTolerance(x); zero != NoBasin)
            return zero;
        if (step == BasinMaxSteps)
            return NoBasin;
        // The very step the demonstration takes. A zero derivative, or f or f' out of range,
        // makes its quotient infinite or NaN, so the steps NewtonPointChecked refuses are the
        // ones whose result is not finite; this way each step evaluates f and f' once.
        x = NewtonPoint(x);
    }
}

std::vector<std::int8_t> BasinColumns(double firstCentre, double step, int columns)
{
    std::vector<std::int8_t> out(static_cast<std::size_t>(std::max(columns, 0)));
    for (std::size_t c = 0; c < out.size(); ++c)
        out[c] = static_cast<std::int8_t>(BasinOf(firstCentre + static_cast<double>(c) * step));
    return out;
}

int BasinOf(const Objective &f, const std::vector<double> &zeros, double x)
{
    for (int step = 0;; ++step) {
        for (std::size_t i = 0; i < zeros.size(); ++i)
            if (std::fabs(x - zeros[i]) <= BasinTolerance)
                return static_cast<int>(i);
        if (step == BasinMaxSteps)
            return NoBasin;
        const CheckedPoint next = NewtonPointChecked(f, x);
        if (next.stop != StepStop::None)
            return NoBasin;
        x = next.x;
    }
}

std::vector<std::int8_t> BasinColumns(const Objective &f, const std::vector<double> &zeros,
                                      double firstCentre, double step, int columns)
{
    std::vector<std::int8_t> out(static_cast<std::size_t>(std::max(columns, 0)));
    for (std::size_t c = 0; c < out.size(); ++c)
        out[c] = static_cast<std::int8_t>(
            BasinOf(f, zeros, firstCentre + static_cast<double>(c) * step));
    return out;
}

} // namespace obrylan
