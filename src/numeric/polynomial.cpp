// SPDX-License-Identifier: GPL-3.0-or-later
// The test polynomial, its derivative and the catalogue of its six zeros. Plain C++, no Qt,
// no hidden state: pure functions and constants.
#include "polynomial.h"

#include "extended.h"

#include <cmath>

namespace obrylan {

namespace {

// Every one of t times x, each product rounded on its own.
template <class Extended, class... T> OBRYLAN_EXTENDED_INLINE void TimesEach(Extended x, T &...t)
{
    ((t *= x), ...);
}

// x^7 and c[k] * x^(6 - k) for k = 0 ... 5, each by successive multiplications, no power formed
// separately. The chains advance side by side, one multiplication each per round, so that
// their latencies overlap; the order of independent products changes no digit.
template <class Extended>
OBRYLAN_EXTENDED_INLINE void Chains(Extended x, Extended &x7, Extended (&c)[6])
{
    x7 = x;
    TimesEach(x, x7, c[0], c[1], c[2], c[3], c[4], c[5]);
    TimesEach(x, x7, c[0], c[1], c[2], c[3], c[4]);
    TimesEach(x, x7, c[0], c[1], c[2], c[3]);
    TimesEach(x, x7, c[0], c[1], c[2]);
    TimesEach(x, x7, c[0], c[1]);
    TimesEach(x, x7, c[0]);
}

} // namespace

template <class Extended> double PolyValueIn(double x)
{
    const auto &a = PolyCoefficients;
    const Extended e = x; // exact
    // Term by term, highest degree first, each a[k] * x * ... * x; Horner's scheme would change
    // the last printed digits. The two leading terms share one chain of multiplications:
    // 1 * x is x, and -2 * x * ... * x rounds at every step as x * ... * x does, times -2,
    // because a power of two moves only the exponent, and no power of a double up to x^8 comes
    // near the ends of the extended range. So the digits are those of the terms one by one.
    static_assert(PolyCoefficients[0] == 1.0 && PolyCoefficients[1] == -2.0);
    Extended x7, t[6] = {a[2], a[3], a[4], a[5], a[6], a[7]};
    Chains(e, x7, t);
    Extended s = x7 * e + x7 * Extended(a[1]);
    // Written out: a loop here is not unrolled, and the terms go through memory (twice as slow).
    s += t[0];
    s += t[1];
    s += t[2];
    s += t[3];
    s += t[4];
    s += t[5];
    s += a[8];
    return static_cast<double>(s);
}

template <class Extended> double PolyDerivativeIn(double x)
{
    const auto &d = DerivativeCoefficients;
    const Extended e = x;
    // x^7 first, then times 8 (exact), as the degree-8 term of f is built from x alone.
    Extended x7, t[6] = {d[1], d[2], d[3], d[4], d[5], d[6]};
    Chains(e, x7, t);
    Extended s = x7 * d[0] + t[0];
    s += t[1];
    s += t[2];
    s += t[3];
    s += t[4];
    s += t[5];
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
