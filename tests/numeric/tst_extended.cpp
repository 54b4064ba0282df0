// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended type against GNU MPFR (64-bit precision, round to nearest, the x87
// exponent range with gradual underflow) and, on x86, against the hardware's long double.
#include "numeric/extended.h"
#include "numeric/polynomial.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <mpfr.h>

using obrylan::PortableExtended;

// The data tables hold operands in columns of this type, which QTest stores through Qt's meta-type
// system. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(PortableExtended)

namespace {

using Op = PortableExtended (*)(PortableExtended, PortableExtended);
using MpfrOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// These four wrappers give the operators one function-pointer type, so kOperations can pair each
// with its MPFR counterpart.
PortableExtended Add(PortableExtended a, PortableExtended b)
{
    return a + b;
}
PortableExtended Sub(PortableExtended a, PortableExtended b)
{
    return a - b;
}
PortableExtended Mul(PortableExtended a, PortableExtended b)
{
    return a * b;
}
PortableExtended Div(PortableExtended a, PortableExtended b)
{
    return a / b;
}

// The leading bit of a normalised 64-bit significand; the x87 format stores it explicitly.
// MakePair also tests it to see whether a changed significand is still normalised.
constexpr std::uint64_t kTop = std::uint64_t(1) << 63;

// Random pairs per operation and distribution; 10^6 by default. Slow runners (memcheck,
// emulated processors) may ask for fewer.
long PairCount(long full)
{
    const char *text = std::getenv("OBRYLAN_EXTENDED_PAIRS");
    if (!text || !*text)
        return full;
    const long wanted = std::strtol(text, nullptr, 10);
    // The variable can lower the count but not raise it. With full = 1000000, "20000" gives 20000,
    // while "0", "abc", "-5" and "2000000" all give 1000000, because strtol returns 0 for text
    // without a number.
    return wanted > 0 && wanted < full ? wanted : full;
}

// The text carries the same fields that Identical compares, so the edge-case tests can compare two
// descriptions and show both values on failure. NaNs share one text, whatever their sign.
std::string Describe(PortableExtended v)
{
    if (v.IsNaN())
        return "NaN";
    // The longest text is 1 sign, 18 characters of significand, 4 for "*2^(", up to 11 of
    // exponent, 4 for "-63)" and 6 for " (inf)": 44 and the terminator.
    char text[80];
    std::snprintf(text, sizeof text, "%c0x%016llx*2^(%d-63)%s", v.Negative() ? '-' : '+',
                  static_cast<unsigned long long>(v.Significand()), v.Exponent(),
                  v.IsInfinite() ? " (inf)" : "");
    return text;
}

// Stricter than operator==, under which -0 equals +0 and NaN differs from itself: here the sign of
// a zero counts, and two NaNs match.
bool Identical(PortableExtended a, PortableExtended b)
{
    if (a.IsNaN() || b.IsNaN())
        return a.IsNaN() && b.IsNaN();
    return a.Negative() == b.Negative() && a.IsInfinite() == b.IsInfinite()
           && a.Exponent() == b.Exponent() && a.Significand() == b.Significand();
}

// MPFR numbers with the x87's precision and exponent range: MPFR writes m * 2^e with
// 1/2 <= m < 1, so the largest finite value is below 2^16384 and the smallest subnormal
// 2^-16445 has e = -16444.
class Mpfr
{
public:
    // The default precision is that of the x87 significand. mpfr_init2 leaves the number as NaN,
    // so it must be set before it is read.
    explicit Mpfr(mpfr_prec_t precision = 64) { mpfr_init2(v, precision); }
    ~Mpfr() { mpfr_clear(v); }
    // mpfr_t holds a pointer to its digits. A member-wise copy would share them, and both
    // destructors would then free the same memory.
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
    mpfr_t v;
};

// MPFR's exponent range is state of the library, not of a number, so this guard saves it, narrows
// it and puts it back on destruction. That holds too when QFAIL leaves a test early. Keep the
// guard alive for as long as results are computed and subnormalised.
struct X87Range {
    X87Range() : emin(mpfr_get_emin()), emax(mpfr_get_emax())
    {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~X87Range()
    {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    mpfr_exp_t emin, emax;
};

// Exact as long as `out` has at least 64 bits of precision. NaN, infinity and zero go first, since
// they have no normalised significand to scale; infinities and zeros keep their sign.
void ToMpfr(mpfr_ptr out, PortableExtended v)
{
    if (v.IsNaN()) {
        mpfr_set_nan(out);
    } else if (v.IsInfinite()) {
        mpfr_set_inf(out, v.Negative() ? -1 : 1);
    } else if (v.IsZero()) {
        mpfr_set_zero(out, v.Negative() ? -1 : 1);
    } else {
        // The value is significand * 2^(exponent - 63). For 3.0 that is 0xC000000000000000, or 3 *
        // 2^62, with exponent 1: 3 * 2^62 * 2^-62 = 3.
        mpfr_set_uj_2exp(out, v.Significand(), v.Exponent() - 63, MPFR_RNDN); // exact
        if (v.Negative())
            mpfr_neg(out, out, MPFR_RNDN);
    }
}

// The inverse of ToMpfr. The argument must fit in 64 bits of precision, otherwise the copy into
// `scaled` would round a second time.
PortableExtended FromMpfr(mpfr_srcptr v)
{
    if (mpfr_nan_p(v))
        return PortableExtended::NaN();
    // Read before the infinity and zero branches, because both pass the sign on and -0 has to stay
    // distinct from +0.
    const bool negative = mpfr_signbit(v) != 0;
    if (mpfr_inf_p(v))
        return PortableExtended::Infinity(negative);
    if (mpfr_zero_p(v))
        return PortableExtended::FromParts(negative, 0, 0);
    // Set up once and overwritten by each call, which saves an allocation per conversion. The
    // calls share it, so two threads must not convert at the same time.
    static Mpfr scaled;
    const mpfr_exp_t e = mpfr_get_exp(v);
    // The same significand as an integer in [2^63, 2^64).
    mpfr_abs(scaled.v, v, MPFR_RNDN);
    // Replacing the exponent by 64 scales the fraction from [1/2, 1) to an integer of 64 bits. For
    // 3 = 0.75 * 2^2, e is 2 and the significand becomes 0.75 * 2^64 = 0xC000000000000000.
    mpfr_set_exp(scaled.v, 64);
    const std::uint64_t significand = mpfr_get_uj(scaled.v, MPFR_RNDN);
    // MPFR's fraction lies in [1/2, 1) and this type's in [1, 2), so the exponent is one lower: 3
    // has e = 2 in MPFR and exponent 1 here. Subnormals come out with a full significand and a
    // smaller exponent.
    return PortableExtended::FromParts(negative, static_cast<int>(e - 1), significand);
}

// One operation through MPFR, rounded once into the x87 format. The scratch numbers live
// as long as the checker: setting them up per pair would cost more than the operations.
class Reference
{
public:
    // Needs a live X87Range: the overflow to infinity in the operation and the rounding of small
    // results both depend on the limits it sets.
    PortableExtended operator()(MpfrOp op, PortableExtended a, PortableExtended b)
    {
        ToMpfr(x.v, a);
        ToMpfr(y.v, b);
        const int ternary = op(r.v, x.v, y.v, MPFR_RNDN);
        // The operation has rounded to 64 bits, but a subnormal has room for fewer: at MPFR
        // exponent -16400, -16400 + 16444 + 1 = 45 bits. The ternary value tells on which side of
        // the exact result the first rounding fell, so the second step gives the result of a
        // single rounding.
        mpfr_subnormalize(r.v, ternary, MPFR_RNDN);
        return FromMpfr(r.v);
    }

    // Whether a + b, a - b, a * b lies exactly halfway between two 64-bit neighbours: the
    // exact result then needs 65 bits.
    bool IsTie(MpfrOp op, PortableExtended a, PortableExtended b)
    {
        // A quotient is not a tie (see MakePair), and adding or subtracting zero leaves the other
        // operand exact.
        if (op == mpfr_div || a.IsZero() || b.IsZero())
            return false;
        ToMpfr(x.v, a);
        ToMpfr(y.v, b);
        // A nonzero ternary value means that even 256 bits were too few, so the result needs far
        // more than 65. Full cancellation to zero is exact and no tie either.
        if (op(exact.v, x.v, y.v, MPFR_RNDN) != 0 || mpfr_zero_p(exact.v))
            return false;
        // The minimal precision counts from the leading one to the last one. 2^64 + 1 needs 65
        // bits and lies midway between the 64-bit neighbours 2^64 and 2^64 + 2.
        return mpfr_min_prec(exact.v) == 65;
    }

private:
    // 256 bits hold any product of two 64-bit significands, which needs at most 128, and sums
    // whose operands are not too far apart.
    Mpfr x, y, r, exact{256};
};

#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
long double ToLong(PortableExtended v)
{
    if (v.IsNaN())
        return std::numeric_limits<long double>::quiet_NaN();
    if (v.IsInfinite())
        return v.Negative() ? -HUGE_VALL : HUGE_VALL;
    // Exact: every value of the type lies on the x87 grid, subnormals included.
    const long double m = std::ldexp(static_cast<long double>(v.Significand()), v.Exponent() - 63);
    // Negating m rather than the significand also turns a zero into -0 when the sign is set.
    return v.Negative() ? -m : m;
}

PortableExtended FromLong(long double v)
{
    if (std::isnan(v))
        return PortableExtended::NaN();
    const bool negative = std::signbit(v);
    if (std::isinf(v))
        return PortableExtended::Infinity(negative);
    // Zero has to leave here: std::frexp gives exponent 0 for it, which would become -1 below and
    // fail Identical against a zero built with exponent 0.
    if (v == 0)
        return PortableExtended::FromParts(negative, 0, 0);
    int e = 0;
    // frexp yields m in [0.5, 1), subnormals included, so ldexp(m, 64) is an integer in [2^63,
    // 2^64) and the cast loses nothing. The smallest subnormal, 2^-16445, gives e = -16444, hence
    // exponent -16445 and significand 2^63.
    const long double m = std::frexp(std::fabs(v), &e);
    return PortableExtended::FromParts(negative, e - 1,
                                       static_cast<std::uint64_t>(std::ldexp(m, 64)));
}

// One operation per call, so the hardware rounds once, just like the portable operator it is
// compared with. A symbol other than '+', '-' or '*' divides.
long double Hardware(char op, long double a, long double b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}
#endif

// Random operands. Significands of several kinds: full 64 bits, double precision (the model's
// inputs), short ones, and long runs of ones or zeros, which meet the carry and sticky edges.
class Operands
{
public:
    // Equal seeds give equal sequences of Bits(), so a failing pair turns up again when the same
    // build is run again.
    explicit Operands(std::uint64_t seed) : state_(seed) {}

    // Whatever kind is drawn, the top bit is set, so callers get a normalised significand that is
    // never zero.
    std::uint64_t Significand()
    {
        const std::uint64_t r = Bits();
        switch (Bits() % 5) {
        case 0:
            return r | kTop;
        case 1:
            // Clearing the low 11 bits leaves 64 - 11 = 53, the precision of a double.
            return (r | kTop) & ~std::uint64_t(0x7ff);
        case 2:
            return kTop | (r >> (Bits() % 64)); // few bits after the leading one
        case 3: {
            const unsigned from = static_cast<unsigned>(Bits() % 64);
            // With from = 60 the run is 0xf, and the result is 0x800000000000000f or, inverted,
            // 0xfffffffffffffff0. With from = 0 the inverted run is empty and kTop remains alone.
            const std::uint64_t run = ~std::uint64_t(0) >> from;
            return kTop | ((Bits() & 1) ? run : ~run);
        }
        default:
            // Two separate bytes of random bits, at bits 0 to 7 and 40 to 47, with zeros between
            // them.
            return kTop | (r & 0xff) | (r & (std::uint64_t(0xff) << 40));
        }
    }

    PortableExtended Value(int exponentLow, int exponentHigh)
    {
        return PortableExtended::FromParts(Bits() & 1, Uniform(exponentLow, exponentHigh),
                                           Significand());
    }

    // Both ends are included: Uniform(-140, 140) picks among 281 values. `low` must not exceed
    // `high`, or the divisor could become zero. The modulo favours some values by an amount too
    // small to matter for such short ranges.
    int Uniform(int low, int high)
    {
        return low + static_cast<int>(Bits() % static_cast<std::uint64_t>(high - low + 1));
    }
    double Real(double low, double high)
    {
        // The upper 53 bits fit a double exactly, and scaling by 2^-53 makes them a fraction in
        // [0, 1).
        return low + (high - low) * static_cast<double>(Bits() >> 11) * 0x1p-53;
    }
    // splitmix64: cheap, and good enough to spread operands.
    std::uint64_t Bits()
    {
        // The increment is odd, so the state runs through all 2^64 values before it repeats;
        // unsigned overflow wraps by definition.
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// The numeric values matter: the tables store a kind as int, and hardwareAgrees picks one by i %
// 5. A new kind needs that divisor changed as well as a branch in MakePair.
enum class Kind { Model, Wide, Edge, Cancel, Tie };

// A pair for one operation from one distribution.
std::pair<PortableExtended, PortableExtended> MakePair(Operands &g, Kind kind, char op)
{
    if (kind == Kind::Model) {
        // The magnitudes the polynomial and the step rules meet, every alignment of an addition.
        const PortableExtended a = g.Value(-70, 70);
        // Shifts beyond 64 either way are included, where the smaller operand lies wholly below
        // the larger one's last bit and can affect nothing but the rounding.
        const int shift = g.Uniform(-140, 140);
        return {a, PortableExtended::FromParts(g.Bits() & 1, a.Exponent() + shift, g.Significand())};
    }
    if (kind == Kind::Wide) {
        // Covers the exponents of doubles, -1074 to 1023, and a little more at both ends.
        return {g.Value(-1100, 1100), g.Value(-1100, 1100)};
    }
    if (kind == Kind::Edge) {
        // Products and quotients that overflow or fall into the x87's subnormals.
        const int big = g.Uniform(8000, 8300);
        // Upwards, the exponents of a and b lie in 8000 to 8360, so a product's lies around 16000
        // to 16720, on both sides of the overflow at 2^16384. Downwards the signs are reversed, on
        // both sides of the smallest subnormal 2^-16445.
        const bool over = g.Bits() & 1;
        const PortableExtended a = g.Value(over ? big : -big - 60, over ? big + 60 : -big);
        // A quotient subtracts exponents, so the divisor takes the opposite sign to reach the same
        // limits.
        if (op == '/')
            return {a, g.Value(over ? -big - 60 : big, over ? -big : big + 60)};
        // Sums cannot get there from such operands, so they draw fresh ones from the bottom of the
        // range, and `a` goes unused.
        if (op == '+' || op == '-')
            return {g.Value(-16445, -16300), g.Value(-16445, -16300)};
        return {a, g.Value(over ? big : -big - 60, over ? big + 60 : -big)};
    }
    if (kind == Kind::Cancel) {
        // Equal or nearly equal magnitudes against each other: the result loses most bits.
        const PortableExtended a = g.Value(-60, 60);
        std::uint64_t s = a.Significand();
        int e = a.Exponent();
        switch (g.Uniform(0, 3)) {
        case 0:
            break; // exact cancellation
        case 1:
            // A negative int converts modulo 2^64, so the addition also steps downwards. It can
            // run out of the normalised range: 2^64 - 1 plus 5 wraps to 4, which the kTop check
            // below catches.
            s += g.Uniform(-100, 100);
            break;
        case 2:
            // Shifting by at least 1 leaves the top bit alone; the larger the shift, the more
            // leading bits agree and cancel.
            s ^= g.Bits() >> g.Uniform(1, 63);
            break;
        default:
            // Puts b one binade lower, so the operands must be aligned by one bit before they
            // cancel. For a = 1.0, b has a magnitude of about 0.75.
            e -= 1;
            s = (s >> 1 | kTop) ^ (g.Bits() >> g.Uniform(20, 63));
            break;
        }
        if (!(s & kTop))
            s = a.Significand();
        // Same sign for a subtraction, opposite for an addition.
        const bool neg = (op == '-') ? a.Negative() : !a.Negative();
        return {a, PortableExtended::FromParts(neg, e, s)};
    }
    if (kind == Kind::Tie) {
        if (op == '*') {
            // Odd factors of 33 and 32 or 33 bits: a 65-bit product is a tie.
            const std::uint64_t x = (g.Bits() >> 31) | (std::uint64_t(1) << 32) | 1;
            // An odd product needs all of its bits. 33 by 32 bits gives 64 or 65 of them and 33 by
            // 33 gives 65 or 66, so part of the pairs are ties. These factors do not have kTop
            // set, so FromParts must accept such significands.
            const int yBits = g.Uniform(32, 33);
            const std::uint64_t y = (g.Bits() >> (64 - yBits)) | (std::uint64_t(1) << (yBits - 1))
                                    | 1;
            return {PortableExtended::FromParts(g.Bits() & 1, g.Uniform(-40, 40), x),
                    PortableExtended::FromParts(g.Bits() & 1, g.Uniform(-40, 40), y)};
        }
        if (op == '/') {
            // Exact quotients, the nearest a division comes to a tie (a true tie is impossible).
            const std::uint64_t q = (g.Bits() >> 32) | (std::uint64_t(1) << 31);
            // Both factors stay below 2^32, so q * d cannot overflow 64 bits, and dividing by d
            // gives back q times a power of two.
            const std::uint64_t d = (g.Bits() >> 32) | (std::uint64_t(1) << 31);
            return {PortableExtended::FromParts(g.Bits() & 1, g.Uniform(-20, 20), q * d),
                    PortableExtended::FromParts(g.Bits() & 1, g.Uniform(-20, 20), d)};
        }
        // b's last bit lands just below a's last bit.
        const PortableExtended a = g.Value(-60, 60);
        // b's exponent is d lower, so its lowest set bit, d - 1, weighs 2^(e - d - 63 + d - 1) =
        // 2^(e - 64), half of a's last bit at 2^(e - 63). The sum is a tie if it stays in a's
        // binade; a carry or a cancellation moves the rounding position.
        const int d = g.Uniform(1, 63);
        std::uint64_t s = g.Significand();
        s &= ~((std::uint64_t(1) << d) - 1);
        s |= std::uint64_t(1) << (d - 1);
        return {a, PortableExtended::FromParts(g.Bits() & 1, a.Exponent() - d, s | kTop)};
    }
    qFatal("unknown operand kind");
}

struct Operation {
    char symbol;
    Op op;
    MpfrOp mpfr;
};

const Operation kOperations[] = {{'+', Add, mpfr_add},
                                 {'-', Sub, mpfr_sub},
                                 {'*', Mul, mpfr_mul},
                                 {'/', Div, mpfr_div}};

// Returns a reference into the table, which lives as long as the program. An unknown symbol aborts
// the run instead of testing the wrong operation.
const Operation &OperationOf(char symbol)
{
    for (const Operation &o : kOperations)
        if (o.symbol == symbol)
            return o;
    qFatal("unknown operation");
}

// The polynomial in the model's order, through MPFR.
double PolyValueMpfr(double x)
{
    const auto &a = obrylan::PolyCoefficients;
    Mpfr s, t;
    mpfr_set_zero(s.v, 1);
    for (int k = 0; k <= 7; ++k) {
        mpfr_set_d(t.v, a[static_cast<std::size_t>(k)], MPFR_RNDN);
        // Coefficient k belongs to x^(8-k), formed by one multiplication at a time, each rounded
        // to 64 bits. Using a computed power or Horner's scheme would round differently and break
        // the bit-for-bit comparison.
        for (int i = 0; i < 8 - k; ++i)
            mpfr_mul_d(t.v, t.v, x, MPFR_RNDN);
        // The first term is copied, not added to the zero, so that a term of -0 would keep its
        // sign.
        if (k == 0)
            mpfr_set(s.v, t.v, MPFR_RNDN);
        else
            mpfr_add(s.v, s.v, t.v, MPFR_RNDN);
    }
    mpfr_add_d(s.v, s.v, a[8], MPFR_RNDN);
    // The one rounding to double; until here the sum has 64 bits.
    return mpfr_get_d(s.v, MPFR_RNDN);
}

double PolyDerivativeMpfr(double x)
{
    const auto &d = obrylan::DerivativeCoefficients;
    Mpfr s, t;
    // The leading term is formed in another order than the rest: x^7 first, by six
    // multiplications, and then the coefficient. The later terms start from their coefficient.
    // Rounding makes the two orders differ, so they are not interchangeable.
    mpfr_set_d(s.v, x, MPFR_RNDN);
    for (int i = 0; i < 6; ++i)
        mpfr_mul_d(s.v, s.v, x, MPFR_RNDN);
    mpfr_mul_d(s.v, s.v, d[0], MPFR_RNDN);
    for (int k = 1; k <= 6; ++k) {
        mpfr_set_d(t.v, d[static_cast<std::size_t>(k)], MPFR_RNDN);
        for (int i = 0; i < 7 - k; ++i)
            mpfr_mul_d(t.v, t.v, x, MPFR_RNDN);
        mpfr_add(s.v, s.v, t.v, MPFR_RNDN);
    }
    mpfr_add_d(s.v, s.v, d[7], MPFR_RNDN);
    return mpfr_get_d(s.v, MPFR_RNDN);
}

// Comparing bits tells -0 from +0, which == does not. NaNs may differ in sign or payload, so the
// tests handle them apart.
std::uint64_t Bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

// The abscissae of the whole-polynomial view: -2.1 to 2.1 by accumulated steps of 0.0001.
std::vector<double> ViewAbscissae()
{
    std::vector<double> xs;
    // The sum is formed in the extended type and rounded to double at every step, so the rounding
    // errors add up. Computing -2.1 + i * 0.0001 instead would give other abscissae.
    for (double x = -2.1; x <= 2.1; x = static_cast<double>(obrylan::Extended(x) + 0.0001))
        xs.push_back(x);
    return xs;
}

} // namespace

// Qt Test runs each slot by name, and a slot with a matching _data slot once per row of the table
// that one fills. The hardware tests exist only where long double is the x87 type; MPFR serves as
// the reference on every platform.
class TestExtended : public QObject
{
    Q_OBJECT

private slots:
    void randomPairs_data();
    void randomPairs();
    void powers();
    void edgeCases_data();
    void edgeCases();
    void toDouble_data();
    void toDouble();
    void toDoubleRandom();
    void comparison();
    void polynomialAgreesWithMpfr();
    void polynomialAtTheExtremes_data();
    void polynomialAtTheExtremes();
#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
    void hardwareAgrees_data();
    void hardwareAgrees();
    // Qt Test looks the table up by the test's name, so this forwards to the MPFR test's rows:
    // both references judge the same cases.
    void hardwareEdgeCases_data()
    {
        edgeCases_data();
    }
    void hardwareEdgeCases();
    void hardwareToDouble_data()
    {
        toDouble_data();
    }
    void hardwareToDouble();
    void pathsAgreeOnTheModel();
#endif
};

void TestExtended::randomPairs_data()
{
    QTest::addColumn<char>("op");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("share"); // thousandths of the pair count
    for (char op : {'+', '-', '*', '/'}) {
        const bool sum = op == '+' || op == '-';
        const QString name = QString(QChar(op));
        QTest::newRow(qPrintable(name + " model")) << op << int(Kind::Model) << 1000;
        QTest::newRow(qPrintable(name + " wide")) << op << int(Kind::Wide) << 100;
        QTest::newRow(qPrintable(name + " edge")) << op << int(Kind::Edge) << 50;
        QTest::newRow(qPrintable(name + " tie")) << op << int(Kind::Tie) << 200;
        // Cancellation needs a sum or a difference; MakePair picks b's sign for those two.
        if (sum)
            QTest::newRow(qPrintable(name + " cancel")) << op << int(Kind::Cancel) << 200;
    }
}

void TestExtended::randomPairs()
{
    QFETCH(char, op);
    QFETCH(int, kind);
    QFETCH(int, share);
    // Declared before the loop and alive to the end, so it covers the reference results, their
    // conversion and the tie check.
    const X87Range range;
    const Operation &o = OperationOf(op);
    Reference reference;
    // Kinds stay below 131, so no two rows share a seed.
    Operands g(0x5eed0000u + static_cast<unsigned>(op) * 131u + static_cast<unsigned>(kind));
    // Multiplying first keeps the thousandths: 20000 pairs with a share of 50 give 1000. The
    // default maximum, 10^6 * 1000, still fits a 32-bit long.
    const long n = PairCount(1000000) * share / 1000;
    long ties = 0, zeros = 0;
    for (long i = 0; i < n; ++i) {
        const auto [a, b] = MakePair(g, Kind(kind), op);
        const PortableExtended got = o.op(a, b);
        const PortableExtended want = reference(o.mpfr, a, b);
        if (!Identical(got, want))
            QFAIL(qPrintable(QString("%1 %2 %3: %4, MPFR %5")
                                 .arg(Describe(a).c_str())
                                 .arg(op)
                                 .arg(Describe(b).c_str())
                                 .arg(Describe(got).c_str(), Describe(want).c_str())));
        if (Kind(kind) == Kind::Tie && reference.IsTie(o.mpfr, a, b))
            ++ties;
        zeros += got.IsZero();
    }
    // The tables hold what they claim to hold.
    if (Kind(kind) == Kind::Tie && op != '/')
        QVERIFY2(ties > n / 3, qPrintable(QString("only %1 ties in %2").arg(ties).arg(n)));
    // One in four of these pairs is equal in magnitude by construction, so about n / 4 results are
    // zero; n / 8 leaves room for chance.
    if (Kind(kind) == Kind::Cancel)
        QVERIFY(zeros > n / 8);
}

void TestExtended::powers()
{
    // x^2 ... x^8 and c * x^n for |x| <= 3, each product rounded on its own, as the terms of
    // the polynomial are formed.
    const X87Range range;
    Operands g(0x70feu);
    // Each x leads to eight products, so the division keeps the number of checks near the pair
    // count.
    const long n = PairCount(1000000) / 8;
    Mpfr t;
    for (long i = 0; i < n; ++i) {
        const double x = g.Real(-3.0, 3.0);
        // Odd i start from a coefficient and go through all nine in turn. Even i start from x
        // itself, so p is x^2 after the first product and x^9 after the last.
        const double c = (i % 2) ? obrylan::PolyCoefficients[static_cast<std::size_t>(i % 9)] : x;
        PortableExtended p = c;
        mpfr_set_d(t.v, c, MPFR_RNDN);
        for (int k = 1; k <= 8; ++k) {
            p = p * x;
            mpfr_mul_d(t.v, t.v, x, MPFR_RNDN);
            // No mpfr_subnormalize is needed: a nonzero x is at least 2^-51 in magnitude, so the
            // products stay far above the subnormals.
            if (!Identical(p, FromMpfr(t.v)))
                QFAIL(qPrintable(QString("%1 * %2^%3: %4, MPFR %5")
                                     .arg(c, 0, 'g', 17)
                                     .arg(x, 0, 'g', 17)
                                     .arg(k)
                                     .arg(Describe(p).c_str(), Describe(FromMpfr(t.v)).c_str())));
        }
    }
}

void TestExtended::edgeCases_data()
{
    using E = PortableExtended;
    QTest::addColumn<char>("op");
    QTest::addColumn<E>("a");
    QTest::addColumn<E>("b");
    const E inf = E::Infinity(false), ninf = E::Infinity(true), nan = E::NaN();
    const E zero = 0.0, nzero = -0.0;
    // Its last bit weighs 2^(kMaxExponent - 63). Adding 2^(kMaxExponent - 64) is half of that, and
    // as the significand is odd the tie goes up, to infinity. A quarter, 2^(kMaxExponent - 65), is
    // rounded away.
    const E maxValue = E::FromParts(false, E::kMaxExponent, ~std::uint64_t(0));
    const E minNormal = E::FromParts(false, E::kMinExponent, kTop);
    // Subnormals are written with a full significand and an exponent below kMinExponent. This is
    // the last step above zero: half of it ties to 0, the even neighbour, and 1.5 of it ties to 2
    // steps.
    const E minSub = E::FromParts(false, E::kMinExponent - 63, kTop);
    const E one = 1.0, three = 3.0;
    // 1 - 2^-64, the neighbour of 1 from below. Spacing is 2^-64 under 1 and 2^-63 above, so 1 -
    // 2^-64 is exact while 1 + 2^-64 is a tie that goes back to 1.
    const E ulpBelowOne = E::FromParts(false, -1, ~std::uint64_t(0));
    struct Row {
        const char *name;
        char op;
        E a, b;
    } rows[] = {
        {"x - x is +0", '-', three, three},
        {"-x + x is +0", '+', -three, three},
        {"+0 + -0", '+', zero, nzero},
        {"-0 + -0", '+', nzero, nzero},
        {"-0 - +0", '-', nzero, zero},
        {"0 * -x", '*', zero, -three},
        {"-0 / x", '/', nzero, three},
        {"x / 0", '/', one, zero},
        {"x / -0", '/', one, nzero},
        {"0 / 0", '/', zero, nzero},
        {"inf - inf", '-', inf, inf},
        {"inf + -inf", '+', inf, ninf},
        {"inf + x", '+', inf, three},
        {"x - inf", '-', three, inf},
        {"inf * 0", '*', inf, zero},
        {"-inf * x", '*', ninf, three},
        {"inf / inf", '/', inf, ninf},
        {"x / inf", '/', three, ninf},
        {"inf / x", '/', ninf, -three},
        {"NaN + x", '+', nan, one},
        {"x * NaN", '*', one, nan},
        {"NaN / 0", '/', nan, zero},
        {"max + max overflows", '+', maxValue, maxValue},
        {"max * 2 overflows", '*', maxValue, 2.0},
        {"max rounds up to inf", '+', maxValue, E::FromParts(false, E::kMaxExponent - 64, kTop)},
        {"max stays at a quarter ulp", '+', maxValue, E::FromParts(false, E::kMaxExponent - 65, kTop)},
        {"min normal / 2 is subnormal", '/', minNormal, 2.0},
        {"min normal * min normal underflows to 0", '*', minNormal, minNormal},
        {"min subnormal / 2 ties to 0", '/', minSub, 2.0},
        {"min subnormal * 0.75 rounds up", '*', minSub, 0.75},
        {"min subnormal * 1.5 ties to 2", '*', minSub, 1.5},
        {"subnormal sum becomes normal", '+',
         E::FromParts(false, E::kMinExponent - 1, ~std::uint64_t(0)),
         E::FromParts(false, E::kMinExponent - 1, ~std::uint64_t(0))},
        {"min normal - min subnormal", '-', minNormal, minSub},
        {"1 - ulp", '-', one, E::FromParts(false, -64, kTop)},
        {"1 - half ulp below", '-', one, E::FromParts(false, -65, kTop)},
        {"1 + half ulp ties to even", '+', one, E::FromParts(false, -64, kTop)},
        {"ulp below one + half ulp ties up", '+', ulpBelowOne, E::FromParts(false, -65, kTop)},
        {"1 - 2^-200", '-', one, E::FromParts(false, -200, kTop)},
        {"1 + 2^-200", '+', one, E::FromParts(false, -200, kTop)},
        {"1 / 3", '/', one, three},
        {"2^64-1 / 2^64-1", '/', E::FromParts(false, 0, ~std::uint64_t(0)),
         E::FromParts(false, 0, ~std::uint64_t(0))},
        {"(2^64-1)^2", '*', E::FromParts(false, 0, ~std::uint64_t(0)),
         E::FromParts(false, 0, ~std::uint64_t(0))},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.op << row.a << row.b;
}

void TestExtended::edgeCases()
{
    QFETCH(char, op);
    QFETCH(PortableExtended, a);
    QFETCH(PortableExtended, b);
    const X87Range range;
    const Operation &o = OperationOf(op);
    const PortableExtended got = o.op(a, b);
    QCOMPARE(Describe(got), Describe(Reference()(o.mpfr, a, b)));
}

void TestExtended::toDouble_data()
{
    // The one rounding to double: ties, carries into the next binade, double's subnormals
    // and overflow.
    QTest::addColumn<PortableExtended>("v");
    // A double in the normal range drops the low 11 bits, so 0x400 is a tie: with bit 11 clear it
    // goes down, and 0xc00, with bit 11 set, goes up. At exponent -1030 the subnormal step 2^-1074
    // is bit 19 of the significand, so bit 18 is the tie.
    struct Row {
        const char *name;
        bool negative;
        int exponent;
        std::uint64_t significand;
    } rows[] = {
        {"exact", false, 0, kTop | (std::uint64_t(1) << 11)},
        {"tie to even (down)", false, 0, kTop | 0x400},
        {"tie to even (up)", false, 0, kTop | 0xc00},
        {"carry into next binade", true, 5, ~std::uint64_t(0)},
        {"max double rounds to inf", false, 1023, ~std::uint64_t(0)},
        {"just below max double's tie", false, 1023, ~std::uint64_t(0) - 0x400},
        {"2^1024 is inf", true, 1024, kTop},
        {"min normal", false, -1022, kTop},
        {"below min normal rounds up to it", false, -1023, ~std::uint64_t(0)},
        {"subnormal tie", false, -1030, kTop | (std::uint64_t(1) << 18)},
        {"subnormal tie (odd)", false, -1030, kTop | (std::uint64_t(3) << 18)},
        {"min subnormal", true, -1074, kTop},
        {"half min subnormal ties to 0", false, -1075, kTop},
        {"above half min subnormal", true, -1075, kTop | 1},
        {"far below", false, -5000, kTop},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << PortableExtended::FromParts(row.negative, row.exponent,
                                                               row.significand);
    QTest::newRow("-0") << PortableExtended(-0.0);
    QTest::newRow("-inf") << PortableExtended::Infinity(true);
}

void TestExtended::toDouble()
{
    QFETCH(PortableExtended, v);
    Mpfr m;
    // No X87Range here: the conversion is exact, and mpfr_get_d does the single rounding, with
    // double's own subnormals and overflow.
    ToMpfr(m.v, v);
    QCOMPARE(Bits(static_cast<double>(v)), Bits(mpfr_get_d(m.v, MPFR_RNDN)));
}

void TestExtended::toDoubleRandom()
{
    // Random values over double's whole range, its subnormals and beyond; and every double
    // converts both ways unchanged.
    QVERIFY(std::isnan(static_cast<double>(PortableExtended::NaN())));
    Mpfr m;
    Operands g(0xd0b1eu);
    const long n = PairCount(1000000);
    for (long i = 0; i < n; ++i) {
        // Reaches below 2^-1075, where results become zero, and above 2^1024, where they become
        // infinite.
        const PortableExtended v = g.Value(-1140, 1030);
        ToMpfr(m.v, v);
        const double want = mpfr_get_d(m.v, MPFR_RNDN);
        if (Bits(static_cast<double>(v)) != Bits(want))
            QFAIL(qPrintable(QString("%1 gives %2, MPFR %3")
                                 .arg(Describe(v).c_str())
                                 .arg(static_cast<double>(v), 0, 'g', 17)
                                 .arg(want, 0, 'g', 17)));
        // Random bits used as a double reach subnormals and infinities as well. NaNs are left out
        // because their bits need not survive.
        const double d = std::bit_cast<double>(g.Bits());
        if (!std::isnan(d) && Bits(static_cast<double>(PortableExtended(d))) != Bits(d))
            QFAIL(qPrintable(QString("double %1 does not survive").arg(d, 0, 'g', 17)));
    }
}

void TestExtended::comparison()
{
    using E = PortableExtended;
    const E nan = E::NaN();
    QVERIFY(E(-0.0) == E(0.0));
    QVERIFY(!(E(-0.0) < E(0.0)));
    QVERIFY(E(-1.0) < E(-0.5) && E(-0.5) < E(0.0) && E(0.0) < E(1e-300)
            && E(1e300) < E::Infinity(false));
    QVERIFY(E::Infinity(true) < E(-1e300));
    QVERIFY(E::FromParts(false, 0, kTop) < E::FromParts(false, 0, kTop | 1));
    // For negative values the larger significand is the smaller number, so the order of the
    // magnitudes must flip.
    QVERIFY(E::FromParts(true, 0, kTop | 1) < E::FromParts(true, 0, kTop));
    QVERIFY(E(2.0) >= E(2.0) && E(2.0) <= E(2.0) && E(3.0) > E(2.0));
    // With a NaN every ordered comparison is false, so <= cannot be written as the negation of >.
    QVERIFY(!(nan == nan) && !(nan < E(1.0)) && !(nan > E(1.0)) && !(nan <= nan) && !(nan >= nan));
    QVERIFY(nan != nan);
    // The sign test of the bisection step: a product of doubles keeps the product of the signs.
    QVERIFY(E(-1e-300) * 1e-300 < 0);
    // The product is -0, which has its sign bit set but is not less than zero.
    QVERIFY(!(E(0.0) * -5.0 < 0));
}

void TestExtended::polynomialAgreesWithMpfr()
{
    // The model's own evaluation, through whichever type this build uses, against the same
    // order of operations in MPFR: every abscissa of the whole view and random points around.
    std::vector<double> xs = ViewAbscissae();
    // An exact grid would have 42001 points with both ends. The accumulated error carries the last
    // one past 2.1, and this count pins that behaviour down before the values are compared.
    QCOMPARE(xs.size(), std::size_t(42000));
    Operands g(0x9017u);
    for (int i = 0; i < 20000; ++i)
        xs.push_back(g.Real(-3.0, 3.0));
    for (double x : xs) {
        if (Bits(obrylan::PolyValue(x)) != Bits(PolyValueMpfr(x)))
            QFAIL(qPrintable(QString("PolyValue(%1)").arg(x, 0, 'g', 17)));
        if (Bits(obrylan::PolyDerivative(x)) != Bits(PolyDerivativeMpfr(x)))
            QFAIL(qPrintable(QString("PolyDerivative(%1)").arg(x, 0, 'g', 17)));
    }
}

void TestExtended::polynomialAtTheExtremes_data()
{
    // The evaluation takes shortcuts that hold only while no power leaves the extended range:
    // the largest and smallest doubles, zeros and the non-finite values, in the portable type
    // whatever this build uses, against the terms formed one by one in MPFR (x87 range).
    QTest::addColumn<double>("x");
    // Even DBL_MAX^8 stays below 2^8192, and the smallest double to the eighth is 2^-8592, so the
    // powers of finite x fit the extended range although they are far outside double's.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *name;
        double x;
    } rows[] = {
        {"max", DBL_MAX},
        {"-max", -DBL_MAX},
        {"1e300", 1e300},
        {"min normal", DBL_MIN},
        {"-min subnormal", -5e-324},
        {"1e-300", 1e-300},
        {"+0", 0.0},
        {"-0", -0.0},
        {"inf", inf},
        {"-inf", -inf},
        {"NaN", std::nan("")},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.x;
}

void TestExtended::polynomialAtTheExtremes()
{
    QFETCH(double, x);
    const X87Range range;
    const double got = obrylan::PolyValueIn<PortableExtended>(x);
    const double want = PolyValueMpfr(x);
    // A NaN result has no bits worth comparing, so both sides need only agree that it is one.
    if (std::isnan(want))
        QVERIFY2(std::isnan(got), qPrintable(QString::number(got, 'g', 17)));
    else
        QCOMPARE(Bits(got), Bits(want));
}

#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
void TestExtended::hardwareAgrees_data()
{
    QTest::addColumn<char>("op");
    for (char op : {'+', '-', '*', '/'})
        QTest::newRow(std::string(1, op).c_str()) << op;
}

void TestExtended::hardwareAgrees()
{
    // The portable type against the x87 itself, on the model's magnitudes, the wide range,
    // the range edges and the cancellations and ties.
    QFETCH(char, op);
    const Operation &o = OperationOf(op);
    Operands g(0x4a4du + static_cast<unsigned>(op));
    const long n = PairCount(1000000);
    for (long i = 0; i < n; ++i) {
        // Cycles through the five kinds, so each gets a fifth of the pairs. '*' and '/' skip
        // Cancel and so run 4 of every 5.
        const Kind kind = Kind(i % 5);
        if (kind == Kind::Cancel && op != '+' && op != '-')
            continue;
        const auto [a, b] = MakePair(g, kind, op);
        const PortableExtended got = o.op(a, b);
        // The hardware computes directly in the format under test, so neither MPFR nor an X87Range
        // is involved.
        const PortableExtended want = FromLong(Hardware(op, ToLong(a), ToLong(b)));
        if (!Identical(got, want))
            QFAIL(qPrintable(QString("%1 %2 %3: %4, x87 %5")
                                 .arg(Describe(a).c_str())
                                 .arg(op)
                                 .arg(Describe(b).c_str())
                                 .arg(Describe(got).c_str(), Describe(want).c_str())));
        // got and want are identical by now, so a difference here lies in the conversion to double
        // and not in the operation.
        if (Bits(static_cast<double>(got)) != Bits(static_cast<double>(ToLong(want))))
            QFAIL(qPrintable(QString("to double: %1").arg(Describe(got).c_str())));
    }
}

void TestExtended::hardwareEdgeCases()
{
    QFETCH(char, op);
    QFETCH(PortableExtended, a);
    QFETCH(PortableExtended, b);
    QCOMPARE(Describe(OperationOf(op).op(a, b)),
             Describe(FromLong(Hardware(op, ToLong(a), ToLong(b)))));
}

void TestExtended::hardwareToDouble()
{
    QFETCH(PortableExtended, v);
    QCOMPARE(Bits(static_cast<double>(v)), Bits(static_cast<double>(ToLong(v))));
}

void TestExtended::pathsAgreeOnTheModel()
{
    // Both paths of the model's evaluation, bit for bit, over the whole view and beyond it.
    using obrylan::NativeExtended;
    std::vector<double> xs = ViewAbscissae();
    Operands g(0x7a7du);
    for (int i = 0; i < 200000; ++i)
        xs.push_back(g.Real(-3.0, 3.0));
    for (double x : xs) {
        // Names both types explicitly, since PolyValue by itself would test just the one this
        // build uses.
        if (Bits(obrylan::PolyValueIn<PortableExtended>(x))
            != Bits(obrylan::PolyValueIn<NativeExtended>(x)))
            QFAIL(qPrintable(QString("PolyValue(%1)").arg(x, 0, 'g', 17)));
        if (Bits(obrylan::PolyDerivativeIn<PortableExtended>(x))
            != Bits(obrylan::PolyDerivativeIn<NativeExtended>(x)))
            QFAIL(qPrintable(QString("PolyDerivative(%1)").arg(x, 0, 'g', 17)));
    }
}
#endif

// Runs without an application object, as the tests use neither an event loop nor widgets. The
// class is declared in a source file, so the moc output has to be included after it.
QTEST_APPLESS_MAIN(TestExtended)
#include "tst_extended.moc"
