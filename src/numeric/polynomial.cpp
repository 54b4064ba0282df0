// SPDX-License-Identifier: GPL-3.0-or-later
// The test polynomial, its derivative and the catalogue of its six zeros. Plain C++, no Qt,
// no hidden state: pure functions and constants.
#include "polynomial.h"

#include "extended.h"

#include <cmath>
#include <utility>

namespace obrylan {

namespace {

// c * x^n by n successive multiplications in extended precision; no power is formed separately.
// Unrolled at compile time and with x converted once, so that the compiler can interleave the
// independent terms' chains of multiplications.
template <class Extended, int... I>
OBRYLAN_EXTENDED_INLINE Extended Times(Extended t, Extended x, std::integer_sequence<int, I...>)
{
    ((t *= x, void(I)), ...);
    return t;
}

template <int N, class Extended> OBRYLAN_EXTENDED_INLINE Extended Term(double c, Extended x)
{
    return Times(Extended(c), x, std::make_integer_sequence<int, N>{});
}

} // namespace

template <class Extended> double PolyValueIn(double x)
{
    const auto &a = PolyCoefficients;
    const Extended e = x; // exact
    // Term by term, highest degree first; Horner's scheme would change the last printed digits.
    Extended s = Term<8>(a[0], e) + Term<7>(a[1], e);
    s += Term<6>(a[2], e);
    s += Term<5>(a[3], e);
    s += Term<4>(a[4], e);
    s += Term<3>(a[5], e);
    s += Term<2>(a[6], e);
    s += Term<1>(a[7], e);
    s += a[8];
    return static_cast<double>(s);
}

template <class Extended> double PolyDerivativeIn(double x)
{
    const auto &d = DerivativeCoefficients;
    const Extended e = x;
    // x^7 first, then times 8 (exact), as the degree-8 term of f is built from x alone.
    Extended s = Term<6>(x, e) * d[0] + Term<6>(d[1], e);
    s += Term<5>(d[2], e);
    s += Term<4>(d[3], e);
    s += Term<3>(d[4], e);
    s += Term<2>(d[5], e);
    s += Term<1>(d[6], e);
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
