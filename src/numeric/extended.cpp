// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended type's rarer paths: infinities, NaN, zeros, the edges of the
// exponent range, division and the conversion to double. Plain C++, no Qt.
#include "extended.h"

namespace obrylan {

namespace {

// Shifts hi:lo right by n bits; whatever falls off is or-ed into sticky.
void ShiftRightJam(std::uint64_t &hi, std::uint64_t &lo, bool &sticky, int n)
{
    if (n <= 0)
        return;
    if (n >= 128) {
        sticky = sticky || hi != 0 || lo != 0;
        hi = lo = 0;
    } else if (n >= 64) {
        sticky = sticky || lo != 0 || (n > 64 && (hi << (128 - n)) != 0);
        lo = n == 64 ? hi : hi >> (n - 64);
        hi = 0;
    } else {
        sticky = sticky || (lo << (64 - n)) != 0;
        lo = (lo >> n) | (hi << (64 - n));
        hi >>= n;
    }
}

// hi:lo divided by d, hi < d: the quotient fits 64 bits.
std::uint64_t Divide128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t &remainder)
{
#ifdef OBRYLAN_EXTENDED_INT128
    const Uint128 n = (static_cast<Uint128>(hi) << 64) | lo;
    const auto q = static_cast<std::uint64_t>(n / d);
    remainder = lo - q * d;
    return q;
#else
    // Restoring division, one quotient bit at a time; division is rare in the model.
    std::uint64_t r = hi, q = 0;
    for (int i = 63; i >= 0; --i) {
        const bool carry = (r >> 63) != 0;
        r = (r << 1) | ((lo >> i) & 1);
        q <<= 1;
        if (carry || r >= d) {
            r -= d;
            q |= 1;
        }
    }
    remainder = r;
    return q;
#endif
}

} // namespace

PortableExtended PortableExtended::RoundCarry(bool neg, int exponent) noexcept
{
    if (exponent + 1 > kMaxExponent)
        return Infinity(neg);
    return {kTop, exponent + 1, neg};
}

PortableExtended PortableExtended::RoundEdge(bool neg, int exponent, std::uint64_t hi,
                                             std::uint64_t lo, bool sticky) noexcept
{
    if (exponent > kMaxExponent)
        return Infinity(neg);
    if (exponent >= kMinExponent)
        return Round(neg, exponent, hi, lo, sticky);
    // Gradual underflow: the last bit stays at 2^(kMinExponent - 63), fewer bits are kept.
    ShiftRightJam(hi, lo, sticky, kMinExponent - exponent);
    const bool up = (lo > kTop) || (lo == kTop && (sticky || (hi & 1)));
    hi += up;
    if (hi == 0)
        return Zero(neg);
    const int lz = std::countl_zero(hi);
    return {hi << lz, kMinExponent - lz, neg};
}

PortableExtended PortableExtended::FromParts(bool negative, int exponent,
                                             std::uint64_t significand) noexcept
{
    if (significand == 0)
        return Zero(negative);
    const int lz = std::countl_zero(significand);
    // Far outside the range the result is infinity or zero either way; clamp to stay in int.
    long long e = static_cast<long long>(exponent) - lz;
    if (e > kMaxExponent + 1)
        e = kMaxExponent + 1;
    if (e < kMinExponent - 200)
        e = kMinExponent - 200;
    return Round(negative, static_cast<int>(e), significand << lz, 0, false);
}

PortableExtended PortableExtended::AddEdge(std::uint64_t as, std::int32_t ae, bool an,
                                           std::uint64_t bs, std::int32_t be, bool bn) noexcept
{
    const PortableExtended a{as, ae, an}, b{bs, be, bn};
    if (a.IsNaN() || b.IsNaN())
        return NaN();
    if (a.IsInfinite()) {
        if (b.IsInfinite() && bn != an)
            return NaN();
        return a;
    }
    if (b.IsInfinite())
        return b;
    if (a.IsZero() && b.IsZero())
        return Zero(an && bn); // -0 only for -0 + -0
    if (a.IsZero())
        return b;
    return a;
}

PortableExtended PortableExtended::AddApart(std::uint64_t as, std::int32_t ae, bool an,
                                            std::uint64_t bs, std::int32_t be, bool bn) noexcept
{
    const unsigned d = static_cast<unsigned>(ae - be);
    // b's significand shifted to a's scale lies below a's last bit, as blo with what falls
    // off in sticky.
    std::uint64_t blo;
    bool sticky = false;
    if (d == 64) {
        blo = bs;
    } else if (d < 128) {
        blo = bs >> (d - 64);
        sticky = (bs << (128 - d)) != 0;
    } else {
        blo = 0;
        sticky = true;
    }
    if (an == bn)
        return Round(an, ae, as, blo, sticky);
    // a.sig:0 - 0:blo, one less when bits fell off: the exact difference is then that plus a
    // fraction in (0, 1), which only the sticky bit needs to know. (Bits fall off only when
    // d > 64, so blo < 2^63 and blo + 1 cannot wrap.)
    const std::uint64_t sub = blo + (sticky ? 1 : 0);
    std::uint64_t lo = 0 - sub;
    std::uint64_t hi = as - (sub != 0 ? 1 : 0);
    int exponent = ae;
    // a's significand was normalised, so at most one bit is lost.
    const int lz = std::countl_zero(hi);
    hi = (hi << lz) | ((lo >> 1) >> (63 - lz));
    lo <<= lz;
    exponent -= lz;
    return Round(an, exponent, hi, lo, sticky);
}

PortableExtended PortableExtended::MulEdge(std::uint64_t as, std::int32_t ae, bool an,
                                           std::uint64_t bs, std::int32_t be, bool bn) noexcept
{
    const PortableExtended a{as, ae, an}, b{bs, be, bn};
    const bool neg = an != bn;
    if (a.IsNaN() || b.IsNaN())
        return NaN();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero())
            return NaN();
        return Infinity(neg);
    }
    if (a.IsZero() || b.IsZero())
        return Zero(neg);
    // Both finite: the product overflows or underflows.
    std::uint64_t hi, lo;
    Product(as, bs, hi, lo);
    int exponent = ae + be + 1;
    if ((hi >> 63) == 0) {
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        --exponent;
    }
    return RoundEdge(neg, exponent, hi, lo, false);
}

PortableExtended PortableExtended::Divide(PortableExtended a, PortableExtended b) noexcept
{
    const bool neg = a.neg_ != b.neg_;
    if (((a.sig_ & b.sig_) >> 63) == 0) [[unlikely]] {
        if (a.IsNaN() || b.IsNaN())
            return NaN();
        if (a.IsInfinite())
            return b.IsInfinite() ? NaN() : Infinity(neg);
        if (b.IsInfinite())
            return Zero(neg);
        if (b.IsZero())
            return a.IsZero() ? NaN() : Infinity(neg);
        return Zero(neg); // a is zero
    }
    // The significands' quotient lies in (1/2, 2): scale the dividend so that the integer
    // quotient has exactly 64 bits, then one more bit and the remainder decide the rounding.
    int exponent = a.exp_ - b.exp_;
    std::uint64_t nhi, nlo;
    if (a.sig_ < b.sig_) {
        nhi = a.sig_;
        nlo = 0;
        --exponent;
    } else {
        nhi = a.sig_ >> 1;
        nlo = a.sig_ << 63;
    }
    std::uint64_t r;
    const std::uint64_t q = Divide128(nhi, nlo, b.sig_, r);
    const bool half = (r >> 63) != 0 || (r << 1) >= b.sig_;
    const std::uint64_t rest = (r << 1) - (half ? b.sig_ : 0);
    return Round(neg, exponent, q, half ? kTop : 0, rest != 0);
}

PortableExtended::operator double() const noexcept
{
    const std::uint64_t sign = static_cast<std::uint64_t>(neg_) << 63;
    if ((sig_ >> 63) == 0) {
        if (exp_ == kNonFinite)
            return sig_ != 0 ? std::numeric_limits<double>::quiet_NaN()
                             : std::bit_cast<double>(sign | (std::uint64_t(0x7ff) << 52));
        return std::bit_cast<double>(sign); // signed zero
    }
    constexpr std::uint64_t fractionMask = (std::uint64_t(1) << 52) - 1;
    if (exp_ > 1023)
        return std::bit_cast<double>(sign | (std::uint64_t(0x7ff) << 52));
    if (exp_ >= -1022) {
        std::uint64_t keep = sig_ >> 11;
        const std::uint64_t rest = sig_ & 0x7ff;
        keep += (rest > 0x400) || (rest == 0x400 && (keep & 1));
        int exponent = exp_;
        if (keep >> 53) {
            keep >>= 1;
            ++exponent;
            if (exponent > 1023)
                return std::bit_cast<double>(sign | (std::uint64_t(0x7ff) << 52));
        }
        return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52)
                                     | (keep & fractionMask));
    }
    // Below double's normal range the last bit stays at 2^-1074.
    const int shift = -1011 - exp_; // > 11
    std::uint64_t keep = 0;
    bool round = false, sticky = false;
    if (shift < 64) {
        keep = sig_ >> shift;
        round = ((sig_ >> (shift - 1)) & 1) != 0;
        sticky = (sig_ << (65 - shift)) != 0;
    } else if (shift == 64) {
        round = true; // the top bit
        sticky = (sig_ << 1) != 0;
    }
    keep += round && (sticky || (keep & 1));
    // A carry into bit 52 gives the smallest normal double, which these bits encode as well.
    return std::bit_cast<double>(sign | keep);
}

} // namespace obrylan
