// SPDX-License-Identifier: GPL-3.0-or-later
// f and f' of a function of one's own in the model's extended arithmetic: +, -, *, / in the
// extended type, everything else correctly rounded to it by GNU MPFR, so that each value is
// unique and the same on every processor. Plain C++, no Qt.
#include "function/function.h"
#include "function/mpfrextended.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace obrylan {

namespace {

// The scratch numbers of this thread's MPFR operations, at the extended precision.
struct Scratch {
    // a and b take the operands and r the result. The functions here share this one set, so a
    // result in r has to be converted out before the next operation overwrites it.
    mpfr_t a, b, r;
    // The argument list is variadic and ends at a null pointer, which needs the cast: a bare
    // nullptr or 0 would not be passed as an mpfr_ptr.
    Scratch() { mpfr_inits2(ExtendedPrecision, a, b, r, static_cast<mpfr_ptr>(nullptr)); }
    ~Scratch() { mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr)); }
    // An mpfr_t owns its digits through a pointer, so a member-wise copy would have both
    // destructors clear the same memory.
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
};

// Built at a thread's first use and cleared when the thread ends, so that operations do not
// allocate their numbers anew and threads never share them.
Scratch &Numbers()
{
    thread_local Scratch scratch;
    return scratch;
}

// r rounded once more into the extended range, subnormals included, then checked: the
// value, or why there is none.
Undefined Finish(int ternary, Extended &out, Undefined nan)
{
    Scratch &s = Numbers();
    // The ternary value tells which way r was already rounded. It passes through both calls, in
    // this order, so that rounding to a subnormal takes the first rounding into account instead of
    // rounding twice.
    ternary = mpfr_check_range(s.r, ternary, MPFR_RNDN);
    mpfr_subnormalize(s.r, ternary, MPFR_RNDN);
    // MPFR answers NaN where the operation has no real value; what that means depends on the
    // operation, so the caller names the reason.
    if (mpfr_nan_p(s.r))
        return nan;
    // The divide-by-zero flag tells an exact infinity at a pole from a finite result too large for
    // the range. The flags are sticky, so callers clear them just before the operation.
    if (mpfr_inf_p(s.r))
        return mpfr_divby0_p() ? Undefined::Pole : Undefined::OutOfRange;
    out = FromMpfr(s.r);
    return Undefined::None;
}

struct Constants {
    Extended pi, e, ln10;
    Constants()
    {
        // Run opens a range only for programs marked as using MPFR, and a constant may be asked
        // for without one, hence a range of its own here.
        ExtendedRange range;
        Scratch &s = Numbers();
        mpfr_const_pi(s.r, MPFR_RNDN);
        pi = FromMpfr(s.r);
        // e is computed as exp(1) and, below, ln 10 as log(10). The three results lie far from
        // both ends of the range, so they are converted directly, without Finish.
        mpfr_set_ui(s.a, 1, MPFR_RNDN);
        mpfr_exp(s.r, s.a, MPFR_RNDN);
        e = FromMpfr(s.r);
        mpfr_set_ui(s.a, 10, MPFR_RNDN);
        mpfr_log(s.r, s.a, MPFR_RNDN);
        ln10 = FromMpfr(s.r);
    }
};

// pi, e and ln 10, each the extended number nearest to it.
const Constants &Constant()
{
    // Built once, on first use, by whichever thread comes first (the language makes the others
    // wait), then only read.
    static const Constants constants;
    return constants;
}

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

MpfrFunction MpfrOf(FunctionName name)
{
    switch (name) {
    case FunctionName::Sin:
        return mpfr_sin;
    case FunctionName::Cos:
        return mpfr_cos;
    case FunctionName::Tan:
        return mpfr_tan;
    case FunctionName::Cot:
        return mpfr_cot;
    case FunctionName::Asin:
        return mpfr_asin;
    case FunctionName::Acos:
        return mpfr_acos;
    case FunctionName::Atan:
        return mpfr_atan;
    case FunctionName::Sinh:
        return mpfr_sinh;
    case FunctionName::Cosh:
        return mpfr_cosh;
    case FunctionName::Tanh:
        return mpfr_tanh;
    case FunctionName::Exp:
        return mpfr_exp;
    case FunctionName::Ln:
        return mpfr_log;
    case FunctionName::Log10:
        return mpfr_log10;
    case FunctionName::Sqrt:
        return mpfr_sqrt;
    case FunctionName::Cbrt:
        return mpfr_cbrt;
    // Call answers Abs itself before it gets here; the case keeps the switch complete.
    case FunctionName::Abs:
        return mpfr_abs;
    }
    // For a value outside the cases above, so that every path returns a function.
    return mpfr_abs;
}

// name(a), correctly rounded to the extended type.
Undefined Call(FunctionName name, Extended a, Extended &out)
{
    // Domain errors are caught here, before MPFR, so that each gets its own reason; what MPFR
    // itself rejects afterwards is reported as OutOfRange.
    const Extended zero = 0.0, one = 1.0;
    switch (name) {
    case FunctionName::Abs:
        out = a == zero ? zero : (a < zero ? -a : a); // |-0| is +0
        return Undefined::None;
    case FunctionName::Ln:
    case FunctionName::Log10:
        // Zero is refused along with the negatives, and -0 compares equal to zero. The root below
        // accepts zero and fails only under it.
        if (a <= zero)
            return Undefined::LogarithmOfNonPositive;
        break;
    case FunctionName::Sqrt:
        if (a < zero)
            return Undefined::RootOfNegative;
        break;
    case FunctionName::Asin:
    case FunctionName::Acos:
        if (a < -one || a > one)
            return Undefined::ArcOutOfDomain;
        break;
    case FunctionName::Cot:
        if (a == zero)
            return Undefined::Pole;
        break;
    default:
        break;
    }
    Scratch &s = Numbers();
    ToMpfr(s.a, a);
    // Without this a flag left by an earlier operation could make Finish report an overflow as a
    // pole.
    mpfr_clear_flags();
    return Finish(MpfrOf(name)(s.r, s.a, MPFR_RNDN), out, Undefined::OutOfRange);
}

// a^b for any b, correctly rounded to the extended type.
Undefined Pow(Extended a, Extended b, Extended &out)
{
    Scratch &s = Numbers();
    ToMpfr(s.a, a);
    ToMpfr(s.b, b);
    // Zero to a negative power is a division by zero; left to MPFR it would come back as an
    // infinity and be named a pole.
    if (mpfr_zero_p(s.a) && mpfr_sgn(s.b) < 0)
        return Undefined::DivisionByZero;
    mpfr_clear_flags();
    // The NaN case is a negative base with an exponent that is not an integer: (-8)^0.5 ends as
    // NegativeBasePower, while (-8)^2 gives 64.
    return Finish(mpfr_pow(s.r, s.a, s.b, MPFR_RNDN), out, Undefined::NegativeBasePower);
}

// A value and, when it depends on x, its derivative.
struct Dual {
    Extended v;
    // Counts only where varies is true. The rules in Run leave out the terms of a constant
    // operand, which saves roundings and avoids 0 times infinity, a NaN.
    Extended d;
    bool varies;
};
// A value alone, for f without f'.
struct Plain {
    Extended v;
};

template <bool Derive> struct RunResult {
    // The value and the derivative fail separately. value is filled in only when undefined is
    // None, and derivative has a meaning only when derivativeUndefined is None as well.
    Undefined undefined = Undefined::None;
    Undefined derivativeUndefined = Undefined::None;
    Extended value;
    Extended derivative;
};

// Runs a postfix program: operands are pushed, and each operation replaces its operands with its
// result. Nothing is checked on the way, so the program must be well formed, its literal indices
// valid and depth at least the deepest stack it reaches. Derive adds the derivative beside each
// value but must not alter how a value is computed, or Value and ValueAndDerivative would disagree
// about f(x).
template <bool Derive>
RunResult<Derive> Run(const std::vector<Instruction> &program, const std::vector<Literal> &literals,
                      int depth, bool usesMpfr, double x)
{
    RunResult<Derive> result;
    using Slot = std::conditional_t<Derive, Dual, Plain>;
    // Kept between calls and only ever enlarged, so repeated evaluation does not allocate. Old
    // contents stay in it, which does no harm because a slot is pushed before it is read.
    thread_local std::vector<Slot> stackStore;
    if (stackStore.size() < static_cast<std::size_t>(depth))
        stackStore.resize(static_cast<std::size_t>(depth));
    // Taken after the resize, which may move the storage.
    Slot *stack = stackStore.data();
    int top = -1; // index of the top of the stack
    const Extended zero = 0.0, one = 1.0;
    // Pushes a value that does not depend on x, or x itself.
    auto push = [&](Extended v, bool isX) {
        if constexpr (Derive)
            stack[++top] = {v, isX ? one : zero, isX};
        else
            stack[++top] = {v};
    };
    // Held until Run returns by whichever path, failures included, so that it covers every MPFR
    // call of the program.
    std::optional<ExtendedRange> range;
    if (usesMpfr)
        range.emplace();
    const Extended ex = x;
    // A failed derivative leaves the value to be computed on.
    auto noDerivative = [&](Undefined why) {
        // The first reason is the one kept; later failures of the derivative do not replace it.
        if (result.derivativeUndefined == Undefined::None)
            result.derivativeUndefined = why;
    };
    auto fail = [&](Undefined why) {
        result.undefined = why;
        return result;
    };
    for (const Instruction &in : program) {
        switch (in.op) {
        case Operation::Number:
            push(literals[static_cast<std::size_t>(in.index)].value, false);
            // Operands, like the negation below, finish here with continue; the code after the
            // switch is for operations that store a result in r.
            continue;
        case Operation::X:
            push(ex, true);
            continue;
        case Operation::Pi:
            push(Constant().pi, false);
            continue;
        case Operation::E:
            push(Constant().e, false);
            continue;
        case Operation::Negate:
            // Works in place: the stack keeps its height, and varies stays as it was.
            stack[top].v = -stack[top].v;
            if constexpr (Derive)
                stack[top].d = -stack[top].d;
            continue;
        default:
            break;
        }
        // A one-operand operation reads the top, the others the slot below it, with b as the right
        // operand. a is a reference into the stack, so no slot may be written until r is complete.
        const Slot &a = in.op == Operation::IntegerPower || in.op == Operation::Call
                            ? stack[top]
                            : stack[top - 1];
        const Slot b = stack[top];
        // varies starts as false, and cases that break early rely on it.
        Slot r{};
        switch (in.op) {
        case Operation::Add:
            r.v = a.v + b.v;
            if constexpr (Derive) {
                r.varies = a.varies || b.varies;
                // With one varying operand its derivative is taken as it stands, without an
                // addition.
                r.d = a.varies && b.varies ? a.d + b.d : (a.varies ? a.d : b.d);
            }
            break;
        case Operation::Subtract:
            r.v = a.v - b.v;
            if constexpr (Derive) {
                r.varies = a.varies || b.varies;
                r.d = a.varies && b.varies ? a.d - b.d : (a.varies ? a.d : -b.d);
            }
            break;
        case Operation::Multiply:
            r.v = a.v * b.v;
            if constexpr (Derive) {
                r.varies = a.varies || b.varies;
                // (uv)' = u'v + uv', the two products in that order.
                if (a.varies && b.varies) {
                    const Extended left = a.d * b.v;
                    const Extended right = a.v * b.d;
                    r.d = left + right;
                } else {
                    r.d = a.varies ? a.d * b.v : a.v * b.d;
                }
            }
            break;
        case Operation::Divide:
            // An overflow upstream must not come back finite as a quotient.
            if (!IsFinite(a.v) || !IsFinite(b.v))
                return fail(Undefined::OutOfRange);
            if (b.v == zero)
                return fail(Undefined::DivisionByZero);
            r.v = a.v / b.v;
            if constexpr (Derive) {
                r.varies = a.varies || b.varies;
                // (u/v)' = (u' - (u/v) v') / v.
                if (b.varies) {
                    // Reuses the rounded quotient. For 1/x at x = 2: r.v = 0.5, t = 0.5 and then
                    // -0.5, and r.d = -0.5 / 2 = -0.25.
                    Extended t = r.v * b.d;
                    t = a.varies ? a.d - t : -t;
                    r.d = t / b.v;
                } else {
                    r.d = a.d / b.v;
                }
            }
            break;
        case Operation::IntegerPower: {
            const int n = in.index < 0 ? -in.index : in.index;
            // u^0 is 1 for every u, zero included, and counts as a constant because varies stays
            // false.
            if (n == 0) {
                r.v = one;
                break;
            }
            // u*u*...*u from the left, each product rounded; the derivative by the product
            // rule at every step, (pu)' = p'u + pu'.
            Extended p = a.v, dp = zero;
            if constexpr (Derive)
                dp = a.d;
            // For x^3 at x = 2, p = 2 and dp = 1 at the start; k = 2 gives dp = 1*2 + 2*1 = 4 and
            // p = 4; k = 3 gives dp = 4*2 + 4*1 = 12 and p = 8. dp goes first because it needs p
            // from before the multiplication.
            for (int k = 2; k <= n; ++k) {
                if constexpr (Derive) {
                    if (a.varies) {
                        const Extended left = dp * a.v;
                        const Extended right = p * a.d;
                        dp = left + right;
                    }
                }
                p = p * a.v;
            }
            r.v = p;
            if constexpr (Derive) {
                r.d = dp;
                r.varies = a.varies;
            }
            if (in.index < 0) {
                // A negative power is the reciprocal of the positive one. An overflowed p would
                // turn into a plausible 0, and p can be zero through underflow as well as from u =
                // 0.
                if (!IsFinite(p))
                    return fail(Undefined::OutOfRange);
                if (p == zero)
                    return fail(Undefined::DivisionByZero);
                r.v = one / p;
                if constexpr (Derive) {
                    if (a.varies) {
                        // (1/p)' = -p'/p^2, with one of the two divisions already contained in
                        // r.v.
                        const Extended t = -(r.v * dp);
                        r.d = t / p;
                    }
                }
            }
            break;
        }
        case Operation::TimesPower: {
            // a*u*u*...*u from the left: the factors of the power one by one onto a.
            Extended p = a.v, dp = zero;
            if constexpr (Derive)
                dp = a.d;
            // Whether the product so far depends on x. It starts with a alone and turns true after
            // the first factor that varies.
            bool varies = false;
            if constexpr (Derive)
                varies = a.varies;
            // For 5*x^2 at x = 3: p = 5, dp = 0; k = 1 gives dp = 5*1 = 5, p = 15; k = 2 gives dp
            // = 5*3 + 15*1 = 30, p = 45. Computing x^2 first and then multiplying could round
            // differently.
            for (int k = 1; k <= in.index; ++k) {
                if constexpr (Derive) {
                    if (varies && b.varies) {
                        const Extended left = dp * b.v;
                        const Extended right = p * b.d;
                        dp = left + right;
                    } else if (b.varies) {
                        dp = p * b.d;
                    } else if (varies) {
                        dp = dp * b.v;
                    }
                    varies = varies || b.varies;
                }
                p = p * b.v;
            }
            r.v = p;
            if constexpr (Derive) {
                r.d = dp;
                r.varies = a.varies || b.varies;
            }
            break;
        }
        case Operation::Power: {
            // MPFR accepts infinities and can return a finite number for them, 2 to minus infinity
            // being 0, which would hide an earlier overflow.
            if (!IsFinite(a.v) || !IsFinite(b.v))
                return fail(Undefined::OutOfRange);
            const Undefined why = Pow(a.v, b.v, r.v);
            if (why != Undefined::None)
                return fail(why);
            if constexpr (Derive) {
                r.varies = a.varies || b.varies;
                if (b.varies) {
                    // (u^v)' = u^v (v' ln u + v u'/u), for u > 0 only.
                    Extended l;
                    // The value may exist where this rule does not apply: x^x at x = -2 is 0.25
                    // and is kept, with the derivative reported as missing.
                    if (!(a.v > zero) || Call(FunctionName::Ln, a.v, l) != Undefined::None) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    // For x^x at x = 1: l = 0, so t = 0; u = 1*1/1 = 1 makes t = 1, and r.d = 1*1
                    // = 1.
                    Extended t = b.d * l;
                    if (a.varies) {
                        Extended u = b.v * a.d;
                        u = u / a.v;
                        t = t + u;
                    }
                    r.d = r.v * t;
                } else if (a.varies) {
                    // (u^c)' = c u^(c-1) u'.
                    Extended w;
                    // For x^0.5 at x = 0 the value is 0, but w would be 0^(-0.5), which Pow
                    // refuses, so only the derivative is lost.
                    if (Pow(a.v, b.v - one, w) != Undefined::None) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    w = b.v * w;
                    r.d = w * a.d;
                }
            }
            break;
        }
        case Operation::Call: {
            // As with powers, a function can make an infinity finite again: the arc tangent of one
            // is pi/2.
            if (!IsFinite(a.v))
                return fail(Undefined::OutOfRange);
            const Undefined why = Call(in.name, a.v, r.v);
            if (why != Undefined::None)
                return fail(why);
            if constexpr (Derive) {
                r.varies = a.varies;
                // A constant argument needs no derivative, which spares the second MPFR call that
                // some of the rules below make.
                if (!a.varies)
                    break;
                Extended w;
                // Puts f(at) into w for a derivative rule. A failure costs only the derivative,
                // since r.v is already out of the scratch numbers.
                auto primitive = [&](FunctionName f, Extended at) {
                    if (Call(f, at, w) != Undefined::None) {
                        noDerivative(Undefined::OutOfRange);
                        return false;
                    }
                    return true;
                };
                switch (in.name) {
                case FunctionName::Sin:
                    if (primitive(FunctionName::Cos, a.v))
                        r.d = w * a.d;
                    break;
                case FunctionName::Cos:
                    if (primitive(FunctionName::Sin, a.v))
                        r.d = -(w * a.d);
                    break;
                case FunctionName::Tan:
                    // 1 + tan^2 uses the value just found instead of calling MPFR again; the
                    // cotangent, the hyperbolic tangent and the exponential do likewise.
                    w = r.v * r.v;
                    w = one + w;
                    r.d = w * a.d;
                    break;
                case FunctionName::Cot:
                    w = r.v * r.v;
                    w = one + w;
                    r.d = -(w * a.d);
                    break;
                case FunctionName::Asin:
                case FunctionName::Acos:
                    w = a.v * a.v;
                    w = one - w;
                    // At -1 and 1 the value exists but the tangent is vertical, so w is zero and
                    // there is no derivative.
                    if (!(w > zero)) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    // w is both argument and result, which works because the argument is passed by
                    // value. At 0.6, w goes from about 0.64 to 0.8, and the arc sine's derivative
                    // is about 1.25.
                    if (primitive(FunctionName::Sqrt, w)) {
                        r.d = a.d / w;
                        if (in.name == FunctionName::Acos)
                            r.d = -r.d;
                    }
                    break;
                case FunctionName::Atan:
                    w = a.v * a.v;
                    w = one + w;
                    r.d = a.d / w;
                    break;
                case FunctionName::Sinh:
                    if (primitive(FunctionName::Cosh, a.v))
                        r.d = w * a.d;
                    break;
                case FunctionName::Cosh:
                    if (primitive(FunctionName::Sinh, a.v))
                        r.d = w * a.d;
                    break;
                case FunctionName::Tanh:
                    w = r.v * r.v;
                    w = one - w;
                    r.d = w * a.d;
                    break;
                case FunctionName::Exp:
                    r.d = r.v * a.d;
                    break;
                case FunctionName::Ln:
                    // Call has already refused zero and negative arguments, so the division has a
                    // positive divisor; the same holds for Log10.
                    r.d = a.d / a.v;
                    break;
                case FunctionName::Log10:
                    w = a.v * Constant().ln10;
                    r.d = a.d / w;
                    break;
                case FunctionName::Sqrt:
                    // The root of 0 is 0, but its derivative would divide by it; the cube root has
                    // the same gap at 0.
                    if (r.v == zero) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    w = r.v * Extended(2.0);
                    r.d = a.d / w;
                    break;
                case FunctionName::Cbrt:
                    if (r.v == zero) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    // The derivative of the cube root written through the root itself, u'/(3 r^2):
                    // at u = 8, r = 2, w = 12 and the result is u'/12.
                    w = r.v * r.v;
                    w = w * Extended(3.0);
                    r.d = a.d / w;
                    break;
                case FunctionName::Abs:
                    // The graph has a corner at 0, with slopes -1 and 1 on its sides, so the value
                    // 0 stays and the derivative is refused.
                    if (a.v == zero) {
                        noDerivative(Undefined::NoDerivative);
                        break;
                    }
                    r.d = a.v < zero ? -a.d : a.d;
                    break;
                }
            }
            break;
        }
        default:
            break;
        }
        // +, - and * carry an overflow on as an infinity or a NaN, which the operations above
        // and the end catch; checking each would cost as much as the operation.
        if (in.op != Operation::IntegerPower && in.op != Operation::Call)
            --top;
        // Written last, since for a two-operand operation this is the slot a refers to.
        stack[top] = r;
    }
    // The last check for an overflow carried here by +, - or *; a well-formed program leaves its
    // result in the bottom slot.
    if (!IsFinite(stack[0].v))
        return fail(Undefined::OutOfRange);
    result.value = stack[0].v;
    // A function without x has derivative exactly zero, whatever its d holds. Whether the
    // derivative is finite is left to ValueAndDerivative.
    if constexpr (Derive)
        result.derivative = stack[0].varies ? stack[0].d : zero;
    return result;
}

} // namespace

FunctionValue Function::Value(double x) const
{
    const RunResult<false> e = Run<false>(m_program, m_literals, m_stackDepth, m_usesMpfr, x);
    if (e.undefined != Undefined::None)
        return {0.0, e.undefined};
    const double v = static_cast<double>(e.value);
    // A number that fits the extended type can still be too large for a double, so the range is
    // tested again after the conversion.
    if (!std::isfinite(v))
        return {0.0, Undefined::OutOfRange};
    return {v, Undefined::None};
}

FunctionValues Function::ValueAndDerivative(double x) const
{
    const RunResult<true> e = Run<true>(m_program, m_literals, m_stackDepth, m_usesMpfr, x);
    FunctionValues out;
    if (e.undefined != Undefined::None) {
        out.undefined = e.undefined;
        // Without a value there is no derivative either, and both carry the same reason.
        out.derivativeUndefined = e.undefined;
        return out;
    }
    out.value = static_cast<double>(e.value);
    if (!std::isfinite(out.value)) {
        out.value = 0.0;
        out.undefined = out.derivativeUndefined = Undefined::OutOfRange;
        return out;
    }
    // From here the value stands, whatever happens to the derivative.
    out.derivativeUndefined = e.derivativeUndefined;
    if (out.derivativeUndefined == Undefined::None) {
        out.derivative = IsFinite(e.derivative) ? static_cast<double>(e.derivative) : 0.0;
        // Catches both an overflow during the derivative's own arithmetic and one in the
        // conversion to double; the derivative is then set to 0 with its reason, never left
        // infinite or NaN.
        if (!IsFinite(e.derivative) || !std::isfinite(out.derivative)) {
            out.derivative = 0.0;
            out.derivativeUndefined = Undefined::OutOfRange;
        }
    }
    return out;
}

} // namespace obrylan
