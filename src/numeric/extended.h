// SPDX-License-Identifier: GPL-3.0-or-later
// The extended-precision type of the numerical model's intermediates: a 64-bit significand,
// every operation rounded once to nearest, ties to even. Plain C++, no Qt.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE 754 binary64");

// Where long double is the x87 double-extended format, the hardware rounds exactly as the
// model needs and is the fast path; elsewhere (IEEE quad, plain double) it would print
// other digits, so the portable type below takes over.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define OBRYLAN_HAVE_X87_LONG_DOUBLE 1
#endif

// The hot operations are inlined into every caller whatever the compiler's size estimate says:
// a call per operation costs as much as the operation itself.
#if defined(__GNUC__)
#define OBRYLAN_EXTENDED_INLINE inline __attribute__((always_inline))
#else
#define OBRYLAN_EXTENDED_INLINE inline
#endif

#if defined(__SIZEOF_INT128__) && !defined(OBRYLAN_EXTENDED_NO_INT128)
#define OBRYLAN_EXTENDED_INT128 1
#endif

namespace obrylan {

#ifdef OBRYLAN_EXTENDED_INT128
__extension__ typedef unsigned __int128 Uint128;
#endif

// The x87 double-extended format in software: value = (-1)^negative * significand *
// 2^(exponent - 63), significand normalised (top bit set) for every finite non-zero value.
// The x87 exponent range is kept, with gradual underflow below 2^-16382 and overflow to
// infinity at 2^16384. Infinities and NaN follow IEEE 754 (NaN propagates, carries no
// payload). Only what the model uses: +, -, *, / , comparison, conversion from and to double.
class PortableExtended
{
public:
    static constexpr int kMaxExponent = 16383;  // of the leading bit of the largest finite value
    static constexpr int kMinExponent = -16382; // of the leading bit of the smallest normal value

    constexpr PortableExtended() noexcept = default; // +0
    constexpr PortableExtended(double d) noexcept;   // exact
    constexpr PortableExtended(int i) noexcept : PortableExtended(static_cast<double>(i)) {}
    // A long double operand would silently go through double first; say 0.5, not 0.5L.
    PortableExtended(long double) = delete;

    // Rounded to nearest, ties to even, with double's gradual underflow and overflow.
    explicit operator double() const noexcept;

    // The pieces, for the tests: any sign, exponent and 64-bit significand (normalised
    // here, and rounded into the range above when it lies outside).
    static PortableExtended FromParts(bool negative, int exponent, std::uint64_t significand) noexcept;
    static constexpr PortableExtended Infinity(bool negative) noexcept
    {
        return {0, kNonFinite, negative};
    }
    static constexpr PortableExtended NaN() noexcept { return {1, kNonFinite, false}; }
    constexpr bool IsNaN() const noexcept { return exp_ == kNonFinite && sig_ != 0; }
    constexpr bool IsInfinite() const noexcept { return exp_ == kNonFinite && sig_ == 0; }
    constexpr bool IsZero() const noexcept { return exp_ == kZero; }
    constexpr bool Negative() const noexcept { return neg_; }
    constexpr int Exponent() const noexcept
    {
        return sig_ >> 63 ? exp_ : 0;
    } // 0 for zero, inf, NaN
    constexpr std::uint64_t Significand() const noexcept { return sig_; }

    OBRYLAN_EXTENDED_INLINE friend PortableExtended operator+(PortableExtended a,
                                                              PortableExtended b) noexcept
    {
        return Add(a, b, b.neg_);
    }
    OBRYLAN_EXTENDED_INLINE friend PortableExtended operator-(PortableExtended a,
                                                              PortableExtended b) noexcept
    {
        return Add(a, b, !b.neg_);
    }
    friend PortableExtended operator*(PortableExtended a, PortableExtended b) noexcept;
    friend PortableExtended operator/(PortableExtended a, PortableExtended b) noexcept;
    friend PortableExtended operator-(PortableExtended a) noexcept
    {
        a.neg_ = !a.neg_;
        return a;
    }
    OBRYLAN_EXTENDED_INLINE PortableExtended &operator+=(PortableExtended b) noexcept
    {
        return *this = *this + b;
    }
    OBRYLAN_EXTENDED_INLINE PortableExtended &operator-=(PortableExtended b) noexcept
    {
        return *this = *this - b;
    }
    OBRYLAN_EXTENDED_INLINE PortableExtended &operator*=(PortableExtended b) noexcept
    {
        return *this = *this * b;
    }
    OBRYLAN_EXTENDED_INLINE PortableExtended &operator/=(PortableExtended b) noexcept
    {
        return *this = *this / b;
    }

    // IEEE comparisons: -0 equals +0, NaN is unordered (only != holds).
    friend bool operator==(PortableExtended a, PortableExtended b) noexcept
    {
        return Compare(a, b) == 0;
    }
    friend bool operator<(PortableExtended a, PortableExtended b) noexcept
    {
        return Compare(a, b) == -1;
    }
    friend bool operator>(PortableExtended a, PortableExtended b) noexcept
    {
        return Compare(a, b) == 1;
    }
    friend bool operator<=(PortableExtended a, PortableExtended b) noexcept
    {
        const int c = Compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(PortableExtended a, PortableExtended b) noexcept
    {
        const int c = Compare(a, b);
        return c == 1 || c == 0;
    }

private:
    // The exponents of zero and of infinities and NaN lie so far outside the range that a
    // product with either falls outside it as well: the multiplication's one range check
    // then sends it to the slow path.
    static constexpr std::int32_t kZero = -(1 << 28);
    static constexpr std::int32_t kNonFinite = 1 << 26;
    static constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
    static constexpr PortableExtended Zero(bool neg) noexcept { return {0, kZero, neg}; }

    constexpr PortableExtended(std::uint64_t sig, std::int32_t exp, bool neg) noexcept
        : sig_(sig), exp_(exp), neg_(neg)
    {
    }

    static constexpr PortableExtended FromDoubleEdge(std::uint64_t bits) noexcept;
    static PortableExtended Add(PortableExtended a, PortableExtended b, bool bneg) noexcept;
    // The slow paths take the fields one by one, so that the fast paths need not pack them.
    // |a| >= |b|, finite and non-zero, b at least 2^64 times smaller than a.
    static PortableExtended AddApart(std::uint64_t as, std::int32_t ae, bool an, std::uint64_t bs,
                                     std::int32_t be, bool bn) noexcept;
    static PortableExtended AddEdge(std::uint64_t as, std::int32_t ae, bool an, std::uint64_t bs,
                                    std::int32_t be, bool bn) noexcept;
    static PortableExtended MulEdge(std::uint64_t as, std::int32_t ae, bool an, std::uint64_t bs,
                                    std::int32_t be, bool bn) noexcept;
    static PortableExtended Divide(PortableExtended a, PortableExtended b) noexcept;
    // -1, 0, 1, or 2 when unordered.
    static int Compare(PortableExtended a, PortableExtended b) noexcept;
    // Rounds (hi + lo / 2^64 + a little more if sticky) * 2^(exponent - 63), hi normalised,
    // to 64 bits; the common case inline, the range edges out of line.
    static PortableExtended Round(bool neg, int exponent, std::uint64_t hi, std::uint64_t lo,
                                  bool sticky) noexcept
    {
        if (exponent >= kMinExponent && exponent <= kMaxExponent) [[likely]] {
            hi += RoundUp(hi, lo, sticky);
            if (hi == 0) [[unlikely]]
                return RoundCarry(neg, exponent);
            return {hi, exponent, neg};
        }
        return RoundEdge(neg, exponent, hi, lo, sticky);
    }
    // 1 when the bits below hi (lo, then sticky) are more than half of its last bit, or
    // exactly half and hi is odd (or sticky: then it is more than half). Without branches: that
    // is a coin toss no predictor guesses. One comparison: exactly half counts as more when the
    // tie goes up.
    static constexpr std::uint64_t RoundUp(std::uint64_t hi, std::uint64_t lo, bool sticky) noexcept
    {
        return static_cast<std::uint64_t>(lo > kTop - ((static_cast<std::uint64_t>(sticky) | hi) & 1));
    }
    static PortableExtended RoundCarry(bool neg, int exponent) noexcept;
    // The full 128-bit product hi:lo of two 64-bit significands.
    static void Product(std::uint64_t a, std::uint64_t b, std::uint64_t &hi, std::uint64_t &lo) noexcept
    {
#ifdef OBRYLAN_EXTENDED_INT128
        const Uint128 p = static_cast<Uint128>(a) * b;
        hi = static_cast<std::uint64_t>(p >> 64);
        lo = static_cast<std::uint64_t>(p);
#else
        const std::uint64_t a1 = a >> 32, a0 = a & 0xffffffffu;
        const std::uint64_t b1 = b >> 32, b0 = b & 0xffffffffu;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
        lo = (mid << 32) | (p00 & 0xffffffffu);
        hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
#endif
    }
    static PortableExtended RoundEdge(bool neg, int exponent, std::uint64_t hi, std::uint64_t lo,
                                      bool sticky) noexcept;

    std::uint64_t sig_ = 0;
    std::int32_t exp_ = kZero;
    bool neg_ = false;
};

constexpr PortableExtended::PortableExtended(double d) noexcept
{
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const unsigned biased = static_cast<unsigned>(bits >> 52) & 0x7ff;
    if (biased - 1 < 0x7fe) [[likely]] { // normal: the fraction below the implicit bit
        sig_ = (bits << 11) | kTop;
        exp_ = static_cast<std::int32_t>(biased) - 1023;
        neg_ = (bits >> 63) != 0;
    } else {
        *this = FromDoubleEdge(bits);
    }
}

constexpr PortableExtended PortableExtended::FromDoubleEdge(std::uint64_t bits) noexcept
{
    const bool neg = (bits >> 63) != 0;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if ((bits >> 52 & 0x7ff) == 0x7ff)
        return fraction != 0 ? NaN() : Infinity(neg);
    if (fraction == 0)
        return Zero(neg);
    // Subnormal double: normalised, the x87 range holds it as a normal value.
    const int lz = std::countl_zero(fraction);
    return {fraction << lz, 63 - lz - 1074, neg};
}

OBRYLAN_EXTENDED_INLINE PortableExtended operator*(PortableExtended a, PortableExtended b) noexcept
{
    using E = PortableExtended;
    std::uint64_t hi, lo;
    E::Product(a.sig_, b.sig_, hi, lo);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128): normalise by
    // a shift of 0 or 1, without a branch.
    const unsigned shift = static_cast<unsigned>(~hi >> 63);
    hi = (hi << shift) | ((lo >> 63) & shift);
    lo <<= shift;
    const int exponent = a.exp_ + b.exp_ + 1 - static_cast<int>(shift);
    const bool neg = a.neg_ != b.neg_;
    if (exponent >= E::kMinExponent && exponent <= E::kMaxExponent) [[likely]] {
        hi += E::RoundUp(hi, lo, false);
        if (hi != 0) [[likely]]
            return {hi, exponent, neg};
        return E::RoundCarry(neg, exponent);
    }
    // Zeros, infinities, NaN, overflow and underflow.
    return E::MulEdge(a.sig_, a.exp_, a.neg_, b.sig_, b.exp_, b.neg_);
}

OBRYLAN_EXTENDED_INLINE PortableExtended PortableExtended::Add(PortableExtended a,
                                                               PortableExtended b, bool bneg) noexcept
{
    if (((a.sig_ & b.sig_) >> 63) == 0) [[unlikely]]
        return AddEdge(a.sig_, a.exp_, a.neg_, b.sig_, b.exp_, bneg);
    bool aneg = a.neg_;
    // |a| >= |b| from here on; the result takes a's sign unless it cancels to zero.
    if (a.exp_ < b.exp_ || (a.exp_ == b.exp_ && a.sig_ < b.sig_)) {
        const PortableExtended t = a;
        a = b;
        b = t;
        const bool n = aneg;
        aneg = bneg;
        bneg = n;
    }
    const unsigned d = static_cast<unsigned>(a.exp_ - b.exp_);
    if (d >= 64) [[unlikely]]
        return AddApart(a.sig_, a.exp_, aneg, b.sig_, b.exp_, bneg);
    // b's significand shifted to a's scale as bhi:blo; nothing falls off, and blo's last bit
    // is 0 (the two shifts make blo 0 when d is 0).
    const std::uint64_t bhi = b.sig_ >> d;
    const std::uint64_t blo = (b.sig_ << (63 - d)) << 1;
    int exponent = a.exp_;
    std::uint64_t hi, lo;
    if (aneg == bneg) {
        hi = a.sig_ + bhi;
        lo = blo;
        if (hi < a.sig_) { // carried out of 64 bits; the bit shifted out of lo is 0
            lo = (lo >> 1) | (hi << 63);
            hi = (hi >> 1) | kTop;
            ++exponent;
        }
        return Round(aneg, exponent, hi, lo, false);
    }
    lo = 0 - blo;
    hi = a.sig_ - bhi - (blo != 0 ? 1 : 0);
    if (hi == 0) [[unlikely]] { // cancelled the upper half, or all of it
        if (lo == 0)
            return Zero(false); // exact cancellation gives +0
        const int lz = std::countl_zero(lo);
        hi = lo << lz;
        lo = 0;
        exponent -= 64 + lz;
    } else {
        const int lz = std::countl_zero(hi);
        hi = (hi << lz) | ((lo >> 1) >> (63 - lz));
        lo <<= lz;
        exponent -= lz;
    }
    return Round(aneg, exponent, hi, lo, false);
}

inline PortableExtended operator/(PortableExtended a, PortableExtended b) noexcept
{
    return PortableExtended::Divide(a, b);
}

inline int PortableExtended::Compare(PortableExtended a, PortableExtended b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return 2;
    if (a.sig_ == 0 && a.exp_ != kNonFinite)
        a.neg_ = false;
    if (b.sig_ == 0 && b.exp_ != kNonFinite)
        b.neg_ = false;
    if (a.neg_ != b.neg_)
        return a.neg_ ? -1 : 1;
    // Same sign: order the magnitudes, zero < finite < infinity.
    auto rank = [](PortableExtended v) { return v.exp_ == kNonFinite ? 2 : (v.sig_ == 0 ? 0 : 1); };
    int c;
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        c = ra < rb ? -1 : 1;
    else if (ra != 1 || (a.exp_ == b.exp_ && a.sig_ == b.sig_))
        c = 0;
    else if (a.exp_ != b.exp_)
        c = a.exp_ < b.exp_ ? -1 : 1;
    else
        c = a.sig_ < b.sig_ ? -1 : 1;
    return a.neg_ ? -c : c;
}

#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
// The hardware's x87 long double behind the same interface: every operation is one
// instruction that already rounds to a 64-bit significand, ties to even.
class NativeExtended
{
public:
    constexpr NativeExtended() noexcept = default;
    constexpr NativeExtended(double d) noexcept : v_(d) {}
    constexpr NativeExtended(int i) noexcept : v_(i) {}
    NativeExtended(long double) = delete;
    explicit constexpr operator double() const noexcept { return static_cast<double>(v_); }
    constexpr long double Value() const noexcept { return v_; }
    static constexpr NativeExtended FromValue(long double v) noexcept
    {
        NativeExtended e;
        e.v_ = v;
        return e;
    }

    friend constexpr NativeExtended operator+(NativeExtended a, NativeExtended b) noexcept
    {
        return FromValue(a.v_ + b.v_);
    }
    friend constexpr NativeExtended operator-(NativeExtended a, NativeExtended b) noexcept
    {
        return FromValue(a.v_ - b.v_);
    }
    friend constexpr NativeExtended operator*(NativeExtended a, NativeExtended b) noexcept
    {
        return FromValue(a.v_ * b.v_);
    }
    friend constexpr NativeExtended operator/(NativeExtended a, NativeExtended b) noexcept
    {
        return FromValue(a.v_ / b.v_);
    }
    friend constexpr NativeExtended operator-(NativeExtended a) noexcept
    {
        return FromValue(-a.v_);
    }
    constexpr NativeExtended &operator+=(NativeExtended b) noexcept { return *this = *this + b; }
    constexpr NativeExtended &operator-=(NativeExtended b) noexcept { return *this = *this - b; }
    constexpr NativeExtended &operator*=(NativeExtended b) noexcept { return *this = *this * b; }
    constexpr NativeExtended &operator/=(NativeExtended b) noexcept { return *this = *this / b; }
    friend constexpr bool operator==(NativeExtended a, NativeExtended b) noexcept
    {
        return a.v_ == b.v_;
    }
    friend constexpr bool operator<(NativeExtended a, NativeExtended b) noexcept
    {
        return a.v_ < b.v_;
    }
    friend constexpr bool operator>(NativeExtended a, NativeExtended b) noexcept
    {
        return a.v_ > b.v_;
    }
    friend constexpr bool operator<=(NativeExtended a, NativeExtended b) noexcept
    {
        return a.v_ <= b.v_;
    }
    friend constexpr bool operator>=(NativeExtended a, NativeExtended b) noexcept
    {
        return a.v_ >= b.v_;
    }

private:
    long double v_ = 0;
};
#endif

// The type of the model's intermediates. OBRYLAN_PORTABLE_EXTENDED (a CMake option) forces
// the portable type on x86 as well, for the tests and the benchmark.
#if defined(OBRYLAN_HAVE_X87_LONG_DOUBLE) && !defined(OBRYLAN_PORTABLE_EXTENDED)
using Extended = NativeExtended;
#else
using Extended = PortableExtended;
#endif

} // namespace obrylan
