// SPDX-License-Identifier: GPL-3.0-or-later
// The test polynomial, its derivative and the catalogue of its six zeros. Plain C++, no Qt,
// no hidden state: pure functions and constants.
#pragma once

#include <array>

namespace obrylan {

// f(x) = x^8 - 2x^7 - 4.44x^6 + 12.88x^5 - 1.68x^4 - 22.4x^3 + 16.64x^2 + 11.52x - 11.52
// a[0] multiplies x^8, a[8] is the constant term.
inline constexpr std::array<double, 9> PolyCoefficients{1.0,   -2.0,  -4.44, 12.88, -1.68,
                                                        -22.4, 16.64, 11.52, -11.52};

// f'(x) from x^7 down to the constant, each k*a[8-k] multiplied in double.
// The x^2 entry is therefore 3*(-22.4) = -67.19999999999999, not the double nearest -67.2.
inline constexpr std::array<double, 8> DerivativeCoefficients{
    8.0 * PolyCoefficients[0], 7.0 * PolyCoefficients[1], 6.0 * PolyCoefficients[2],
    5.0 * PolyCoefficients[3], 4.0 * PolyCoefficients[4], 3.0 * PolyCoefficients[5],
    2.0 * PolyCoefficients[6], 1.0 * PolyCoefficients[7]};

using ZeroIndex = int;
inline constexpr int ZeroCount = 6;

struct ZeroEntry {
    double exact;
    double x0;
    double x1;
};

// Index 1 is the zero -2; visiting 1, 2, 3, 4, 5, 0 goes through the zeros in ascending order.
inline constexpr std::array<ZeroEntry, ZeroCount> ZeroCatalogue{{
    {2.0, 1.90222222, 2.09777778},
    {-2.0, -2.07222222, -1.85277778},
    {-1.2, -1.34583333, -1.1075},
    {-1.0, -1.09333333, -0.712},
    {1.0, 0.90333333, 1.09777778},
    {1.2, 1.11833333, 1.42633333},
}};

// The six real zeros in ascending order, as the presentation marks them.
inline constexpr std::array<double, ZeroCount> ZerosAscending{-2.0, -1.2, -1.0, 1.0, 1.2, 2.0};

double PolyValue(double x);
double PolyDerivative(double x);

// The same two evaluations with a chosen extended type (PortableExtended, and NativeExtended
// where the hardware has it), so that the tests and the benchmark can hold both side by side.
template <class Extended> double PolyValueIn(double x);
template <class Extended> double PolyDerivativeIn(double x);

inline double ExactZero(ZeroIndex i)
{
    return ZeroCatalogue[static_cast<std::size_t>(i)].exact;
}
inline double StartX0(ZeroIndex i)
{
    return ZeroCatalogue[static_cast<std::size_t>(i)].x0;
}
inline double StartX1(ZeroIndex i)
{
    return ZeroCatalogue[static_cast<std::size_t>(i)].x1;
}

// The counter rule of "Następne zero": trunc(fmod(n + 1, 6.0)).
int NextZeroCounter(int counter);
// The index the step handler derives from the counter: trunc(fmod(n, 6.0)).
ZeroIndex ZeroIndexOf(int counter);

} // namespace obrylan
