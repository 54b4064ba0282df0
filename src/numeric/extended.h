// SPDX-License-Identifier: GPL-3.0-or-later
// The extended-precision type of the numerical model's intermediates. Plain C++, no Qt.
#pragma once

#include <limits>

namespace obrylan {

// Intermediates are carried in the x87 double-extended format; the printed
// digits depend on it, so refuse to build where long double is anything else.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE 754 binary64");

} // namespace obrylan
