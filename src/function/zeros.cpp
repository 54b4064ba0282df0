// SPDX-License-Identifier: GPL-3.0-or-later
// The zeros of a function of one's own: a grid in the program's own arithmetic finds where
// they are, GNU MPFR at 256 bits refines each one in the function as typed (its decimals
// exact), tells a zero from a pole, and finds the double roots where the sign does not
// change. Plain C++, no Qt.
#include "function/zeros.h"

#include <mpfr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace obrylan {

namespace {

constexpr mpfr_prec_t Wide = ZeroPrecisionBits;

// A number at 256 bits that frees itself.
struct WideNumber {
    mpfr_t v;
    WideNumber() { mpfr_init2(v, Wide); }
    ~WideNumber() { mpfr_clear(v); }
    WideNumber(const WideNumber &) = delete;
    WideNumber &operator=(const WideNumber &) = delete;
};

// The function as typed at 256 bits, with a scale of each value for telling a rounding
// residue from a true value: the size of the terms a sum cancelled, the argument's share in a
// function's value (|g'(u)| times the scale of u), in double, which is plenty for a scale.
class WideFunction
{
public:
    explicit WideFunction(const Function &f)
        : m_f(f), m_depth(static_cast<std::size_t>(std::max(f.StackDepth(), 1))),
          m_stack(new __mpfr_struct[m_depth]), m_scale(m_depth),
          m_literals(new __mpfr_struct[std::max<std::size_t>(f.Literals().size(), 1)])
    {
        for (std::size_t i = 0; i < m_depth; ++i)
            mpfr_init2(&m_stack[i], Wide);
        for (std::size_t i = 0; i < f.Literals().size(); ++i) {
            mpfr_init2(&m_literals[i], Wide);
            mpfr_set_str(&m_literals[i], f.Literals()[i].decimal.c_str(), 10, MPFR_RNDN);
        }
        mpfr_const_pi(m_pi.v, MPFR_RNDN);
        mpfr_set_ui(m_e.v, 1, MPFR_RNDN);
        mpfr_exp(m_e.v, m_e.v, MPFR_RNDN);
    }
    ~WideFunction()
    {
        for (std::size_t i = 0; i < m_depth; ++i)
            mpfr_clear(&m_stack[i]);
        for (std::size_t i = 0; i < m_f.Literals().size(); ++i)
            mpfr_clear(&m_literals[i]);
    }
    WideFunction(const WideFunction &) = delete;
    WideFunction &operator=(const WideFunction &) = delete;

    // f(x) into out, and its scale; false where f is undefined.
    bool At(mpfr_srcptr x, mpfr_ptr out, double *scale = nullptr)
    {
        std::size_t top = 0; // the number of values on the stack
        for (const Instruction &in : m_f.Program()) {
            mpfr_ptr r = nullptr;
            switch (in.op) {
            case Operation::Number:
                mpfr_set(&m_stack[top], &m_literals[static_cast<std::size_t>(in.index)], MPFR_RNDN);
                m_scale[top] = std::fabs(m_f.Literals()[static_cast<std::size_t>(in.index)].value);
                ++top;
                continue;
            case Operation::X:
                mpfr_set(&m_stack[top], x, MPFR_RNDN);
                m_scale[top] = std::fabs(mpfr_get_d(x, MPFR_RNDN));
                ++top;
                continue;
            case Operation::Pi:
            case Operation::E:
                mpfr_set(&m_stack[top], in.op == Operation::Pi ? m_pi.v : m_e.v, MPFR_RNDN);
                m_scale[top] = in.op == Operation::Pi ? 3.2 : 2.8;
                ++top;
                continue;
            case Operation::Negate:
                mpfr_neg(&m_stack[top - 1], &m_stack[top - 1], MPFR_RNDN);
                continue;
            default:
                break;
            }
            const bool unary = in.op == Operation::IntegerPower || in.op == Operation::Call;
            mpfr_ptr a = &m_stack[top - (unary ? 1 : 2)];
            mpfr_ptr b = &m_stack[top - 1];
            double &sa = m_scale[top - (unary ? 1 : 2)];
            const double sb = m_scale[top - 1];
            r = a;
            switch (in.op) {
            case Operation::Add:
                mpfr_add(r, a, b, MPFR_RNDN);
                sa = sa + sb;
                break;
            case Operation::Subtract:
                mpfr_sub(r, a, b, MPFR_RNDN);
                sa = sa + sb;
                break;
            case Operation::Multiply:
                mpfr_mul(r, a, b, MPFR_RNDN);
                sa = sa * sb;
                break;
            case Operation::Divide:
                if (mpfr_zero_p(b))
                    return false;
                sa = sa / std::fabs(mpfr_get_d(b, MPFR_RNDN));
                mpfr_div(r, a, b, MPFR_RNDN);
                break;
            case Operation::IntegerPower:
                if (in.index < 0 && mpfr_zero_p(a))
                    return false;
                mpfr_pow_si(r, a, in.index, MPFR_RNDN);
                sa = in.index > 0 ? std::pow(sa, in.index) : std::fabs(mpfr_get_d(r, MPFR_RNDN));
                break;
            case Operation::TimesPower:
                mpfr_pow_si(b, b, in.index, MPFR_RNDN);
                mpfr_mul(r, a, b, MPFR_RNDN);
                sa = sa * std::pow(sb, in.index);
                break;
            case Operation::Power:
                if (mpfr_zero_p(a) && mpfr_sgn(b) < 0)
                    return false;
                mpfr_pow(r, a, b, MPFR_RNDN);
                sa = std::fabs(mpfr_get_d(r, MPFR_RNDN)) + sa;
                break;
            case Operation::Call:
                if (!Call(in.name, a, sa))
                    return false;
                break;
            default:
                break;
            }
            if (!mpfr_number_p(r))
                return false;
            if (!unary)
                --top;
        }
        mpfr_set(out, &m_stack[0], MPFR_RNDN);
        if (scale)
            *scale = m_scale[0];
        return true;
    }

private:
    // a := g(a) and its scale, for the function g; false outside g's domain.
    bool Call(FunctionName g, mpfr_ptr a, double &scale)
    {
        const double u = mpfr_get_d(a, MPFR_RNDN);
        double slope = 1.0; // |g'(u)|
        switch (g) {
        case FunctionName::Sin:
            mpfr_sin(a, a, MPFR_RNDN);
            slope = std::fabs(std::cos(u));
            break;
        case FunctionName::Cos:
            mpfr_cos(a, a, MPFR_RNDN);
            slope = std::fabs(std::sin(u));
            break;
        case FunctionName::Tan:
            mpfr_tan(a, a, MPFR_RNDN);
            slope = 1.0 + std::pow(mpfr_get_d(a, MPFR_RNDN), 2);
            break;
        case FunctionName::Cot:
            if (mpfr_zero_p(a))
                return false;
            mpfr_cot(a, a, MPFR_RNDN);
            slope = 1.0 + std::pow(mpfr_get_d(a, MPFR_RNDN), 2);
            break;
        case FunctionName::Asin:
        case FunctionName::Acos:
            if (mpfr_cmp_si(a, 1) > 0 || mpfr_cmp_si(a, -1) < 0)
                return false;
            g == FunctionName::Asin ? mpfr_asin(a, a, MPFR_RNDN) : mpfr_acos(a, a, MPFR_RNDN);
            slope = 1.0 / std::sqrt(std::max(1.0 - u * u, 1e-300));
            break;
        case FunctionName::Atan:
            mpfr_atan(a, a, MPFR_RNDN);
            slope = 1.0 / (1.0 + u * u);
            break;
        case FunctionName::Sinh:
            mpfr_sinh(a, a, MPFR_RNDN);
            slope = std::cosh(u);
            break;
        case FunctionName::Cosh:
            mpfr_cosh(a, a, MPFR_RNDN);
            slope = std::fabs(std::sinh(u));
            break;
        case FunctionName::Tanh:
            mpfr_tanh(a, a, MPFR_RNDN);
            slope = 1.0 - std::pow(std::tanh(u), 2);
            break;
        case FunctionName::Exp:
            mpfr_exp(a, a, MPFR_RNDN);
            slope = std::exp(u);
            break;
        case FunctionName::Ln:
        case FunctionName::Log10:
            if (mpfr_sgn(a) <= 0)
                return false;
            g == FunctionName::Ln ? mpfr_log(a, a, MPFR_RNDN) : mpfr_log10(a, a, MPFR_RNDN);
            slope = 1.0 / std::fabs(u);
            break;
        case FunctionName::Sqrt:
            if (mpfr_sgn(a) < 0)
                return false;
            mpfr_sqrt(a, a, MPFR_RNDN);
            slope = 0.5 / std::max(std::sqrt(std::fabs(u)), 1e-300);
            break;
        case FunctionName::Cbrt:
            mpfr_cbrt(a, a, MPFR_RNDN);
            slope = 1.0 / (3.0 * std::max(std::pow(std::cbrt(u), 2), 1e-300));
            break;
        case FunctionName::Abs:
            mpfr_abs(a, a, MPFR_RNDN);
            break;
        }
        scale = std::fabs(mpfr_get_d(a, MPFR_RNDN)) + slope * scale;
        return true;
    }

    const Function &m_f;
    std::size_t m_depth;
    std::unique_ptr<__mpfr_struct[]> m_stack;
    std::vector<double> m_scale;
    std::unique_ptr<__mpfr_struct[]> m_literals;
    WideNumber m_pi, m_e;
};

// A residue of rounding: what the extended arithmetic cannot tell from zero.
constexpr double ResidueFactor = 0x1p-62;
// A bracket refined this many halvings below the grid's part.
constexpr int BisectionHalvings = 120;
// f shrinking (a zero) or growing (a pole) by at least this across the refinement.
constexpr double ShrinkFactor = 0x1p-40;

int Sign(double v)
{
    return (v > 0) - (v < 0);
}

struct GridSample {
    double x;
    FunctionValue f;
};

class Search
{
public:
    Search(const Function &f, double a, double b) : m_f(f), m_wide(f), m_a(a), m_b(b) {}

    ZeroSearch Run()
    {
        ZeroSearch out;
        SampleGrid();
        // Where f is identically zero there is no list of zeros to give.
        int run = 0;
        for (const auto &s : m_samples) {
            run = s.f.defined() && s.f.value == 0.0 ? run + 1 : 0;
            if (run >= 3) {
                out.status = ZeroSearchStatus::ZeroOnStretch;
                return out;
            }
        }
        std::vector<Candidate> candidates = Candidates();
        if (static_cast<int>(candidates.size()) > 2 * ZeroCountLimit) {
            out.status = ZeroSearchStatus::TooManyZeros;
            return out;
        }
        for (const Candidate &c : candidates)
            Refine(c, out);
        if (static_cast<int>(out.zeros.size()) > ZeroCountLimit) {
            out.zeros.clear();
            out.breaks.clear();
            out.status = ZeroSearchStatus::TooManyZeros;
            return out;
        }
        const auto byPlace = [](const auto &p, const auto &q) { return Place(p) < Place(q); };
        std::sort(out.zeros.begin(), out.zeros.end(), byPlace);
        std::sort(out.breaks.begin(), out.breaks.end(), byPlace);
        for (FunctionZero &z : out.zeros)
            Starts(z, out);
        out.status = out.zeros.empty() ? ZeroSearchStatus::NoZeros : ZeroSearchStatus::Found;
        return out;
    }

private:
    enum class Kind { SignChange, GridZero, Minimum, Gap };
    struct Candidate {
        Kind kind;
        std::size_t i; // SignChange: between i and i+1; GridZero, Minimum: at i; Gap: i - 1
                       // and j + 1 defined around the undefined samples i..j
        std::size_t j = 0;
    };

    static double Place(const FunctionZero &z) { return z.exact; }
    static double Place(const SignBreak &b) { return b.at; }

    const Function &m_f;
    WideFunction m_wide;
    double m_a, m_b;
    std::vector<GridSample> m_samples;
    WideNumber m_x, m_y, m_l, m_r, m_m, m_t;

    double Step() const { return (m_b - m_a) / ZeroGridParts; }

    void SampleGrid()
    {
        m_samples.reserve(ZeroGridParts + 1);
        for (int i = 0; i <= ZeroGridParts; ++i) {
            const double x = i == ZeroGridParts ? m_b : m_a + (m_b - m_a) * i / ZeroGridParts;
            m_samples.push_back({x, m_f.Value(x)});
        }
    }

    bool Defined(std::size_t i) const { return m_samples[i].f.defined(); }
    double F(std::size_t i) const { return m_samples[i].f.value; }

    std::vector<Candidate> Candidates() const
    {
        std::vector<Candidate> out;
        const std::size_t n = m_samples.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!Defined(i)) {
                // A change of sign across a few undefined samples: a pole or a jump there.
                std::size_t j = i;
                while (j + 1 < n && !Defined(j + 1) && j - i < 2)
                    ++j;
                if (i > 0 && j + 1 < n && Defined(i - 1) && Defined(j + 1)
                    && Sign(F(i - 1)) * Sign(F(j + 1)) < 0)
                    out.push_back({Kind::Gap, i, j});
                continue;
            }
            if (F(i) == 0.0) {
                out.push_back({Kind::GridZero, i});
                continue;
            }
            if (i + 1 < n && Defined(i + 1) && Sign(F(i)) * Sign(F(i + 1)) < 0)
                out.push_back({Kind::SignChange, i});
            // A local minimum of |f| without a change of sign whose parabola through the three
            // samples comes near zero: perhaps a double root.
            if (i > 0 && i + 1 < n && Defined(i - 1) && Defined(i + 1)
                && Sign(F(i - 1)) == Sign(F(i)) && Sign(F(i + 1)) == Sign(F(i))) {
                const double l = std::fabs(F(i - 1)), m = std::fabs(F(i)), r = std::fabs(F(i + 1));
                if (m < l && m <= r) {
                    const double curvature = l + r - 2 * m;
                    const double slope = (r - l) / 2;
                    const double vertex = m - slope * slope / (2 * curvature);
                    if (curvature > 0 && vertex <= 0.25 * m)
                        out.push_back({Kind::Minimum, i});
                }
            }
        }
        return out;
    }

    // |f| at 256 bits; false where undefined.
    bool Magnitude(mpfr_srcptr x, mpfr_ptr out, double *scale = nullptr)
    {
        if (!m_wide.At(x, out, scale))
            return false;
        mpfr_abs(out, out, MPFR_RNDN);
        return true;
    }

    void Refine(const Candidate &c, ZeroSearch &out)
    {
        switch (c.kind) {
        case Kind::GridZero: {
            // The program's arithmetic gives exactly 0 at a grid point: a zero there, unless the
            // function as typed says otherwise and the samples beside it change sign (then
            // the refinement below decides).
            const std::size_t i = c.i;
            const bool left = i > 0 && Defined(i - 1) && F(i - 1) != 0.0;
            const bool right = i + 1 < m_samples.size() && Defined(i + 1) && F(i + 1) != 0.0;
            if (left && right && Sign(F(i - 1)) * Sign(F(i + 1)) < 0) {
                Bisect(m_samples[i - 1].x, m_samples[i + 1].x, out);
            } else if (left && right) {
                Minimum(m_samples[i - 1].x, m_samples[i + 1].x, out, true);
            } else {
                AddZero(out, m_samples[i].x, Multiplicity(m_samples[i].x), false);
            }
            return;
        }
        case Kind::SignChange:
            Bisect(m_samples[c.i].x, m_samples[c.i + 1].x, out);
            return;
        case Kind::Minimum:
            Minimum(m_samples[c.i - 1].x, m_samples[c.i + 1].x, out, false);
            return;
        case Kind::Gap: {
            // |f| growing towards the gap from both sides is a pole.
            const std::size_t l = c.i - 1, r = c.j + 1;
            const bool leftGrows = l == 0 || !Defined(l - 1) || std::fabs(F(l)) > std::fabs(F(l - 1));
            const bool rightGrows = r + 1 >= m_samples.size() || !Defined(r + 1)
                                    || std::fabs(F(r)) > std::fabs(F(r + 1));
            const double at = m_samples[(c.i + c.j) / 2].x;
            out.breaks.push_back({at, leftGrows && rightGrows ? BreakKind::Pole : BreakKind::Jump});
            return;
        }
        }
    }

    void AddZero(ZeroSearch &out, double z, int multiplicity, bool signChange)
    {
        if (!out.zeros.empty() && out.zeros.back().exact == z)
            return;
        out.zeros.push_back({z, z, z, signChange, multiplicity});
    }

    // A change of sign between the doubles l and r, refined by halving at 256 bits.
    void Bisect(double l, double r, ZeroSearch &out)
    {
        WideNumber fl, fr, fm, first;
        mpfr_set_d(m_l.v, l, MPFR_RNDN);
        mpfr_set_d(m_r.v, r, MPFR_RNDN);
        if (!m_wide.At(m_l.v, fl.v) || !m_wide.At(m_r.v, fr.v))
            return;
        const int sl = mpfr_sgn(fl.v), sr = mpfr_sgn(fr.v);
        if (sl == 0 || sr == 0 || sl == sr) {
            // The extended rounding put a sign where the function as typed has none: the zero
            // lies at the end where |f| is smaller.
            const double z = mpfr_cmpabs(fl.v, fr.v) <= 0 ? l : r;
            AddZero(out, z, Multiplicity(z), sl != sr);
            return;
        }
        const double startSmall = std::min(std::fabs(mpfr_get_d(fl.v, MPFR_RNDN)),
                                           std::fabs(mpfr_get_d(fr.v, MPFR_RNDN)));
        const double startLarge = std::max(std::fabs(mpfr_get_d(fl.v, MPFR_RNDN)),
                                           std::fabs(mpfr_get_d(fr.v, MPFR_RNDN)));
        bool exact = false, undefinedInside = false;
        for (int k = 0; k < BisectionHalvings; ++k) {
            mpfr_add(m_m.v, m_l.v, m_r.v, MPFR_RNDN);
            mpfr_div_2ui(m_m.v, m_m.v, 1, MPFR_RNDN);
            if (!m_wide.At(m_m.v, fm.v)) {
                undefinedInside = true;
                break;
            }
            const int sm = mpfr_sgn(fm.v);
            if (sm == 0) {
                exact = true;
                break;
            }
            if (sm == sl) {
                mpfr_swap(m_l.v, m_m.v);
                mpfr_swap(fl.v, fm.v);
            } else {
                mpfr_swap(m_r.v, m_m.v);
                mpfr_swap(fr.v, fm.v);
            }
        }
        if (!exact) {
            mpfr_add(m_m.v, m_l.v, m_r.v, MPFR_RNDN);
            mpfr_div_2ui(m_m.v, m_m.v, 1, MPFR_RNDN);
            // A zero at 0 itself is 0, not the tiny midpoint the halvings end on.
            if (mpfr_sgn(m_l.v) < 0 && mpfr_sgn(m_r.v) > 0) {
                mpfr_set_zero(m_t.v, 1);
                if (m_wide.At(m_t.v, fm.v) && mpfr_zero_p(fm.v)) {
                    mpfr_set_zero(m_m.v, 1);
                    exact = true;
                }
            }
        }
        const double z = mpfr_get_d(m_m.v, MPFR_RNDN);
        if (undefinedInside) {
            out.breaks.push_back({z, BreakKind::Pole});
            return;
        }
        const double small = std::min(std::fabs(mpfr_get_d(fl.v, MPFR_RNDN)),
                                      std::fabs(mpfr_get_d(fr.v, MPFR_RNDN)));
        const double large = std::max(std::fabs(mpfr_get_d(fl.v, MPFR_RNDN)),
                                      std::fabs(mpfr_get_d(fr.v, MPFR_RNDN)));
        if (exact || small <= ShrinkFactor * startSmall) {
            AddZero(out, z, Multiplicity(z), true);
        } else {
            const bool pole = large * ShrinkFactor >= startLarge;
            out.breaks.push_back({z, pole ? BreakKind::Pole : BreakKind::Jump});
        }
    }

    // A local minimum of |f| in [l, r] by golden-section search at 256 bits; a zero when it
    // reaches zero within the extended arithmetic's rounding of the terms.
    void Minimum(double l, double r, ZeroSearch &out, bool gridZero)
    {
        constexpr double Golden = 0.6180339887498949;
        WideNumber c, d, fc, fd, width, stop;
        mpfr_set_d(m_l.v, l, MPFR_RNDN);
        mpfr_set_d(m_r.v, r, MPFR_RNDN);
        // Down to 2^-200 of the grid's part: far below what a double root needs.
        mpfr_set_d(stop.v, (r - l) * 0x1p-200, MPFR_RNDN);
        auto inner = [&](mpfr_ptr at, mpfr_srcptr from, mpfr_srcptr to) {
            mpfr_sub(at, to, from, MPFR_RNDN);
            mpfr_mul_d(at, at, Golden, MPFR_RNDN);
            mpfr_add(at, from, at, MPFR_RNDN);
        };
        inner(c.v, m_r.v, m_l.v);
        inner(d.v, m_l.v, m_r.v);
        if (!Magnitude(c.v, fc.v) || !Magnitude(d.v, fd.v))
            return;
        for (int k = 0; k < 400; ++k) {
            mpfr_sub(width.v, m_r.v, m_l.v, MPFR_RNDN);
            if (mpfr_cmp(width.v, stop.v) <= 0 || mpfr_zero_p(fc.v) || mpfr_zero_p(fd.v))
                break;
            if (mpfr_cmp(fc.v, fd.v) <= 0) {
                mpfr_swap(m_r.v, d.v);
                mpfr_swap(d.v, c.v);
                mpfr_swap(fd.v, fc.v);
                inner(c.v, m_r.v, m_l.v);
                if (!Magnitude(c.v, fc.v))
                    return;
            } else {
                mpfr_swap(m_l.v, c.v);
                mpfr_swap(c.v, d.v);
                mpfr_swap(fc.v, fd.v);
                inner(d.v, m_l.v, m_r.v);
                if (!Magnitude(d.v, fd.v))
                    return;
            }
        }
        mpfr_ptr best = mpfr_cmp(fc.v, fd.v) <= 0 ? c.v : d.v;
        double scale = 0.0;
        if (!Magnitude(best, m_t.v, &scale))
            return;
        const double residue = mpfr_get_d(m_t.v, MPFR_RNDU);
        if (gridZero || mpfr_zero_p(m_t.v) || residue <= 0x1p-200
            || (std::isfinite(scale) && residue <= ResidueFactor * scale)) {
            const double z = mpfr_get_d(best, MPFR_RNDN);
            AddZero(out, z, std::max(2, Multiplicity(z)), false);
        }
    }

    // The order in which |f| vanishes at z: how much it shrinks when the distance halves.
    int Multiplicity(double z)
    {
        const double h = Step() * 0x1p-20;
        double near = 0, far = 0;
        for (const double side : {-1.0, 1.0}) {
            mpfr_set_d(m_x.v, z, MPFR_RNDN);
            mpfr_set_d(m_t.v, side * h, MPFR_RNDN);
            mpfr_add(m_x.v, m_x.v, m_t.v, MPFR_RNDN);
            WideNumber half;
            mpfr_set_d(half.v, z, MPFR_RNDN);
            mpfr_div_2ui(m_t.v, m_t.v, 1, MPFR_RNDN);
            mpfr_add(half.v, half.v, m_t.v, MPFR_RNDN);
            if (!Magnitude(m_x.v, m_y.v))
                continue;
            far += mpfr_get_d(m_y.v, MPFR_RNDN);
            if (!Magnitude(half.v, m_y.v))
                continue;
            near += mpfr_get_d(m_y.v, MPFR_RNDN);
        }
        if (!(near > 0) || !(far > 0))
            return 1;
        const long k = std::lround(std::log2(far / near));
        return static_cast<int>(std::clamp(k, 1L, 9L));
    }

    // The nearest decimal with `digits` decimals below (down) or above x.
    static double Decimal(double x, int digits, bool up)
    {
        const double q = std::pow(10.0, -digits);
        // Beyond 15 digits there is no rounder decimal to be had.
        if (!(std::fabs(x / q) < 1e15))
            return x;
        const double k = up ? std::ceil(x / q) : std::floor(x / q);
        const std::string text = std::to_string(static_cast<long long>(k)) + "e"
                                 + std::to_string(-digits);
        double v = x;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    }

    // Starting points as the program's catalogue has them: x0 < zero < x1 round decimals,
    // no other zero, pole or undefined point between them, and for a change of sign f(x0) and
    // f(x1) of opposite signs.
    void Starts(FunctionZero &z, const ZeroSearch &found)
    {
        double left = m_a, right = m_b;
        auto limit = [&](double at) {
            if (at < z.exact)
                left = std::max(left, at);
            else if (at > z.exact)
                right = std::min(right, at);
        };
        for (const FunctionZero &other : found.zeros)
            limit(other.exact);
        for (const SignBreak &b : found.breaks)
            limit(b.at);
        for (const auto &s : m_samples)
            if (!s.f.defined())
                limit(s.x);
        const double room = (m_b - m_a) / 40;
        // At the interval's end the room lies beyond it.
        const double leftRoom = z.exact > m_a ? (z.exact - left) / 2 : room;
        const double rightRoom = z.exact < m_b ? (right - z.exact) / 2 : room;
        double w = std::min({room, leftRoom, rightRoom / 0.75});
        for (int attempt = 0; attempt < 30 && w > 0; ++attempt, w /= 2) {
            const int digits = 1 - static_cast<int>(std::floor(std::log10(w)));
            const double x0 = Decimal(z.exact - w, digits, false);
            const double x1 = Decimal(z.exact + 0.75 * w, digits, true);
            if (!(x0 < z.exact && z.exact < x1))
                continue;
            const FunctionValue f0 = m_f.Value(x0), f1 = m_f.Value(x1);
            if (!f0.defined() || !f1.defined() || f0.value == 0.0 || f1.value == 0.0)
                continue;
            if (z.signChange && Sign(f0.value) * Sign(f1.value) >= 0)
                continue;
            z.x0 = x0;
            z.x1 = x1;
            return;
        }
        // Nothing rounder holds: the neighbouring doubles, the narrowest bracket there is.
        z.x0 = std::nextafter(z.exact, -INFINITY);
        z.x1 = std::nextafter(z.exact, INFINITY);
        if (z.signChange) {
            const FunctionValue f0 = m_f.Value(z.x0), f1 = m_f.Value(z.x1);
            z.signChange = f0.defined() && f1.defined() && Sign(f0.value) * Sign(f1.value) < 0;
        }
    }
};

} // namespace

ZeroSearch FindZeros(const Function &f, double a, double b)
{
    if (!(a < b) || !(std::fabs(a) <= ZeroIntervalLimit) || !(std::fabs(b) <= ZeroIntervalLimit)
        || !(b - a >= ZeroIntervalMinWidth)) {
        ZeroSearch out;
        out.status = ZeroSearchStatus::BadInterval;
        return out;
    }
    Search search(f, a, b);
    return search.Run();
}

} // namespace obrylan
