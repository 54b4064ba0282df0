// SPDX-License-Identifier: GPL-3.0-or-later
// The test polynomial, its derivative and the catalogue of its six zeros. Plain C++, no Qt,
// no hidden state: pure functions and constants.
#include "polynomial.h"

#include "extended.h"

#include <cmath>
#include <utility>

namespace obrylan {

namespace {

// t * x * ... * x, N multiplications each rounded on its own; no power is formed separately.
// Unrolled at compile time (with x converted once by the caller), so that the compiler can
// interleave the independent terms' chains of multiplications.
template <class Extended, int... I>
OBRYLAN_EXTENDED_INLINE Extended TimesEach(Extended t, Extended x, std::integer_sequence<int, I...>)
{
    ((t *= x, void(I)), ...);
    return t;
}

template <int N, class Extended> OBRYLAN_EXTENDED_INLINE Extended Times(Extended t, Extended x)
{
    return TimesEach(t, x, std::make_integer_sequence<int, N>{});
}

// c * x^N by N successive multiplications.
template <int N, class Extended> OBRYLAN_EXTENDED_INLINE Extended Term(double c, Extended x)
{
    return Times<N>(Extended(c), x);
}

} // namespace

template <class Extended> double PolyValueIn(double x)
{
    const auto &a = PolyCoefficients;
    const Extended e = x; // exact
    // Term by term, highest degree first; Horner's scheme would change the last printed digits.
    // The two leading terms share one chain of multiplications: 1 * x is x, and
    // -2 * x * ... * x rounds at every step as x * ... * x does, times -2, because a power of
    // two moves only the exponent, and no power of a double up to x^8 comes near the ends of
    // the extended range. So the digits are those of the terms formed one by one.
    static_assert(PolyCoefficients[0] == 1.0 && PolyCoefficients[1] == -2.0);
    const Extended x7 = Times<6>(e, e);
    Extended s = x7 * e + x7 * Extended(a[1]);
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
