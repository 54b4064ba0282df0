// SPDX-License-Identifier: GPL-3.0-or-later
// The test polynomial, its derivative and the catalogue of its six zeros. Plain C++, no Qt,
// no hidden state: pure functions and constants.
#include "polynomial.h"

#include "extended.h"

#include <cmath>

namespace obrylan {

namespace {

// c * x^n by n successive multiplications in extended precision; no power is formed separately.
template <class Extended> inline Extended Term(double c, double x, int n)
{
    Extended t = c;
    for (int i = 0; i < n; ++i)
        t *= x;
    return t;
}

} // namespace

template <class Extended> double PolyValueIn(double x)
{
    const auto &a = PolyCoefficients;
    // Term by term, highest degree first; Horner's scheme would change the last printed digits.
    Extended s = Term<Extended>(a[0], x, 8) + Term<Extended>(a[1], x, 7);
    for (int k = 2; k <= 7; ++k)
        s += Term<Extended>(a[static_cast<std::size_t>(k)], x, 8 - k);
    s += a[8];
    return static_cast<double>(s);
}

template <class Extended> double PolyDerivativeIn(double x)
{
    const auto &d = DerivativeCoefficients;
    // x^7 first, then times 8 (exact), as the degree-8 term of f is built from x alone.
    Extended s = Term<Extended>(x, x, 6) * d[0] + Term<Extended>(d[1], x, 6);
    for (int k = 2; k <= 6; ++k)
        s += Term<Extended>(d[static_cast<std::size_t>(k)], x, 7 - k);
    s += d[7];
    return static_cast<double>(s);
}

template double PolyValueIn<PortableExtended>(double);
template double PolyDerivativeIn<PortableExtended>(double);
#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
template double PolyValueIn<NativeExtended>(double);
template double PolyDerivativeIn<NativeExtended>(double);
#endif

double PolyValue(double x)
{
    return PolyValueIn<Extended>(x);
}

double PolyDerivative(double x)
{
    return PolyDerivativeIn<Extended>(x);
}

int NextZeroCounter(int counter)
{
    return static_cast<int>(std::trunc(std::fmod(static_cast<double>(counter + 1), 6.0)));
}

ZeroIndex ZeroIndexOf(int counter)
{
    return static_cast<int>(std::trunc(std::fmod(static_cast<double>(counter), 6.0)));
}

} // namespace obrylan
