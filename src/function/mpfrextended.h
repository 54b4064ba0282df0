// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type and GNU MPFR at its precision: exact conversions both ways, and the x87
// exponent range with gradual underflow while the model computes, so that every correctly
// rounded function value is one extended number. Plain C++, no Qt; only src/function
// includes it.
#pragma once

#include "numeric/extended.h"

#include <mpfr.h>

#include <cmath>

namespace obrylan {

// The extended type's significand.
inline constexpr mpfr_prec_t ExtendedPrecision = 64;

// While alive, MPFR's exponents are those of the extended type (2^-16445 the smallest
// subnormal, below 2^16384 the largest finite); the caller's range comes back afterwards.
class ExtendedRange
{
public:
    ExtendedRange() : m_emin(mpfr_get_emin()), m_emax(mpfr_get_emax())
    {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~ExtendedRange()
    {
        mpfr_set_emin(m_emin);
        mpfr_set_emax(m_emax);
    }
    ExtendedRange(const ExtendedRange &) = delete;
    ExtendedRange &operator=(const ExtendedRange &) = delete;

private:
    mpfr_exp_t m_emin, m_emax;
};

inline bool IsFinite(PortableExtended v)
{
    return !v.IsNaN() && !v.IsInfinite();
}

inline void ToMpfr(mpfr_ptr out, PortableExtended v)
{
    if (v.IsZero()) {
        mpfr_set_zero(out, v.Negative() ? -1 : 1);
        return;
    }
    mpfr_set_uj_2exp(out, v.Significand(), v.Exponent() - 63, MPFR_RNDN); // exact
    if (v.Negative())
        mpfr_neg(out, out, MPFR_RNDN);
}

// v is finite, non-NaN and representable (rounded at 64 bits within the extended range).
inline PortableExtended PortableFromMpfr(mpfr_srcptr v)
{
    const bool negative = mpfr_signbit(v) != 0;
    if (mpfr_zero_p(v))
        return negative ? -PortableExtended(0.0) : PortableExtended(0.0);
    const mpfr_exp_t e = mpfr_get_exp(v);
    mpfr_t scaled;
    mpfr_init2(scaled, ExtendedPrecision);
    mpfr_abs(scaled, v, MPFR_RNDN);
    mpfr_set_exp(scaled, 64);
    const auto significand = static_cast<std::uint64_t>(mpfr_get_uj(scaled, MPFR_RNDN));
    mpfr_clear(scaled);
    return PortableExtended::FromParts(negative, static_cast<int>(e - 1), significand);
}

#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
inline bool IsFinite(NativeExtended v)
{
    return std::isfinite(v.Value());
}
inline void ToMpfr(mpfr_ptr out, NativeExtended v)
{
    mpfr_set_ld(out, v.Value(), MPFR_RNDN); // exact at 64 bits
}
#endif

// The extended value of v, which the caller has rounded to 64 bits in the extended range;
// the second argument only chooses the type.
inline PortableExtended FromMpfrAs(mpfr_srcptr v, PortableExtended)
{
    return PortableFromMpfr(v);
}
#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
inline NativeExtended FromMpfrAs(mpfr_srcptr v, NativeExtended)
{
    return NativeExtended::FromValue(mpfr_get_ld(v, MPFR_RNDN));
}
#endif
inline Extended FromMpfr(mpfr_srcptr v)
{
    return FromMpfrAs(v, Extended{});
}

} // namespace obrylan
