// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of a function of one's own: reading the text, evaluating it over the
// presentation's abscissae, sampling one view's curve, finding the zeros; each against a floor
// measured in the same run, the last two also against a frame.
#include "bench.h"

#include "function/examples.h"
#include "function/function.h"
#include "function/mpfrextended.h"
#include "function/zeros.h"
#include "numeric/extended.h"
#include "numeric/polynomial.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using obrylan::Extended;

// Runs each of FunctionExamples through four rounds of Measure, pairing the program's own path
// (ParseFunction, then Function::Value or FindZeros) with a simpler loop, and prints each pair as
// one Row. In the three rounds that evaluate, the simpler loop calls Compiled, which picks a C++
// expression by the example's index and sends cos, exp and the like through Mpfr. The last two
// rounds also keep their slowest median and print it as a share of a frame. Every timed block
// writes to the volatile g_sink, a write the compiler may not drop, so the results stay in use.
volatile double g_sink;

constexpr double FrameMicros = 16000.0;
// One view's pixel columns (the main chart's plot width), two samples each: what a curve
// drawn as the chart thins it needs.
constexpr int ViewColumns = 854;
constexpr int SamplesPerColumn = 2;

// g(a) correctly rounded at 64 bits, as a C++ program of the expression would call it.
Extended Mpfr(int (*g)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Extended a)
{
    // One pair per thread, made at the first call and cleared when the thread ends, so the floor
    // does not pay for an allocation at every value. Each call overwrites both numbers, whichever
    // g it is given.
    thread_local struct Pair {
        mpfr_t in, out;
        // The argument list is variadic and ends at a null mpfr_ptr; the cast makes sure that a
        // pointer is passed, not an integer.
        Pair() { mpfr_inits2(obrylan::ExtendedPrecision, in, out, static_cast<mpfr_ptr>(nullptr)); }
        ~Pair() { mpfr_clears(in, out, static_cast<mpfr_ptr>(nullptr)); }
    } p;
    obrylan::ToMpfr(p.in, a);
    const int t = g(p.out, p.in, MPFR_RNDN);
    // t tells on which side of the exact value g rounded. Both calls need it, in this order, to
    // fit the result to the exponent range in force without a wrong second rounding; callers hold
    // an ExtendedRange around the call for that reason.
    mpfr_subnormalize(p.out, mpfr_check_range(p.out, t, MPFR_RNDN), MPFR_RNDN);
    return obrylan::FromMpfr(p.out);
}

// Each example written out in C++ in the extended type, the same operations in the same
// order: the floor of evaluating it (no reading of a program, no checks but the domain's).
double Compiled(std::size_t example, double x)
{
    // x and the constants are widened once here, so the arithmetic below stays in the extended
    // type and is rounded to double only at the return.
    const Extended e = x, one = 1.0, two = 2.0, three = 3.0;
    switch (example) {
    case 0:
        return static_cast<double>(e * e - two);
    case 1: {
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_cos, e) - e);
    }
    case 2: {
        const Extended t = e - one;
        return static_cast<double>(t * t);
    }
    case 3:
        return static_cast<double>(e * e * e - two * e + two);
    case 4: {
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_atan, e));
    }
    case 5: {
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_cbrt, e));
    }
    case 6:
        return static_cast<double>(e * e * e - e);
    case 7: {
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_exp, e) - three * e);
    }
    case 8: {
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_sin, e));
    }
    case 9:
        // The pole at x = 1 gives 0.0 instead of a division by zero.
        return e == one ? 0.0 : static_cast<double>(one / (e - one));
    case 10:
        return obrylan::PolyValue(x);
    case 11: {
        const Extended t = e - one;
        return static_cast<double>(t * t * t);
    }
    case 12: {
        // Written as a negation so that NaN gives 0.0 too, along with zero and the negative
        // numbers, before any logarithm is taken.
        if (!(x > 0))
            return 0.0;
        obrylan::ExtendedRange range;
        return static_cast<double>(Mpfr(mpfr_log, e));
    }
    default:
        return 0.0;
    }
}

std::string Label(const char *text)
{
    std::string s = text;
    // A text of 41 characters becomes 37 and three dots, 40 in all; one of exactly 40 is left
    // whole.
    if (s.size() > 40)
        s = s.substr(0, 37) + "...";
    return s;
}

} // namespace

void bench::Function()
{
    using namespace obrylan;
    // This catches an example added or removed, but not two exchanged: the order must be kept by
    // hand, since Compiled(7, x) has to be the same expression as FunctionExamples[7].
    static_assert(FunctionExamples.size() == 13, "one compiled floor per example");
    std::vector<double> xs;
    // The sum is formed in the extended type and rounded to double at each step; 4.2 / 0.0001
    // gives the 42,000 points.
    for (double x = -2.1; x <= 2.1; x = static_cast<double>(Extended(x) + 0.0001))
        xs.push_back(x);
    // Sized before any timing, so the loops below only store into it.
    std::vector<double> ys(xs.size());

    // A hundred readings per sample: one alone is below the clock's resolution.
    constexpr int Readings = 100;
    Heading("own function: reading the text, 100 times",
            "the text copied into a string and its characters into a vector, 100 times");
    for (const FunctionExample &example : FunctionExamples) {
        const Stats parse = Measure(201, {}, [&] {
            for (int r = 0; r < Readings; ++r)
                g_sink = ParseFunction(example.text).function ? 1.0 : 0.0;
        });
        const Stats floor = Measure(201, {}, [&] {
            for (int r = 0; r < Readings; ++r) {
                const std::string copy = example.text;
                std::vector<char32_t> chars(copy.begin(), copy.end());
                g_sink = static_cast<double>(chars.size());
            }
        });
        Row(Label(example.text).c_str(), parse, floor, false);
    }

    Heading("own function: f at the presentation's 42,000 abscissae, each stored",
            "the same expression compiled in C++ in the extended type");
    for (std::size_t k = 0; k < FunctionExamples.size(); ++k) {
        // Read once, outside the timed block, so that the row measures evaluation alone.
        const obrylan::Function f = *ParseFunction(FunctionExamples[k].text).function;
        const Stats model = Measure(21, {}, [&] {
            for (std::size_t i = 0; i < xs.size(); ++i)
                ys[i] = f.Value(xs[i]).value;
            g_sink = ys[ys.size() / 2];
        });
        const Stats floor = Measure(21, {}, [&] {
            for (std::size_t i = 0; i < xs.size(); ++i)
                ys[i] = Compiled(k, xs[i]);
            g_sink = ys[ys.size() / 2];
        });
        Row(Label(FunctionExamples[k].text).c_str(), model, floor, false);
    }

    Heading("own function: one view's curve, 854 columns x 2 samples over the example's interval",
            "the compiled expression; bound: half a frame");
    double worstView = 0.0;
    for (std::size_t k = 0; k < FunctionExamples.size(); ++k) {
        const FunctionExample &example = FunctionExamples[k];
        const obrylan::Function f = *ParseFunction(example.text).function;
        // 854 * 2 = 1708 intervals, hence 1709 samples with both ends of the interval; the buffer
        // has that one extra place.
        const int n = ViewColumns * SamplesPerColumn;
        const double step = (example.right - example.left) / n;
        std::vector<double> view(static_cast<std::size_t>(n) + 1);
        const Stats model = Measure(51, {}, [&] {
            // Each abscissa is computed from i, not by adding step repeatedly, so rounding errors
            // do not pile up across the view.
            for (int i = 0; i <= n; ++i)
                view[static_cast<std::size_t>(i)] = f.Value(example.left + step * i).value;
            g_sink = view[view.size() / 2];
        });
        const Stats floor = Measure(51, {}, [&] {
            for (int i = 0; i <= n; ++i)
                view[static_cast<std::size_t>(i)] = Compiled(k, example.left + step * i);
            g_sink = view[view.size() / 2];
        });
        Row(Label(example.text).c_str(), model, floor, false);
        worstView = std::max(worstView, model.median);
    }
    // Medians are in microseconds: a slowest view of 4000 would print as 0.250. The bound is only
    // printed here, not enforced.
    std::printf("  against one frame of %.0f us: the slowest view %.3f of a frame (bound 0.5)\n",
                FrameMicros, worstView / FrameMicros);

    Heading("own function: the zeros over [-10, 10]",
            "the grid's samples alone, by the compiled expression; bound: one frame");
    double worstZeros = 0.0;
    for (std::size_t k = 0; k < FunctionExamples.size(); ++k) {
        const FunctionExample &example = FunctionExamples[k];
        const obrylan::Function f = *ParseFunction(example.text).function;
        const Stats zeros = Measure(11, {}, [&] {
            g_sink = static_cast<double>(FindZeros(f, DefaultZeroLeft, DefaultZeroRight).zeros.size());
        });
        const Stats floor = Measure(11, {}, [&] {
            // Summing puts every sample into the value written to g_sink, so none can be left out
            // as unused.
            double s = 0.0;
            for (int i = 0; i <= ZeroGridParts; ++i)
                s += Compiled(k, DefaultZeroLeft
                                     + (DefaultZeroRight - DefaultZeroLeft) * i / ZeroGridParts);
            g_sink = s;
        });
        Row(Label(example.text).c_str(), zeros, floor, false);
        worstZeros = std::max(worstZeros, zeros.median);
    }
    std::printf("  against one frame of %.0f us: the slowest search %.3f of a frame (bound 1)\n",
                FrameMicros, worstZeros / FrameMicros);
}
