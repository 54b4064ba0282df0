// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the numerical model: the polynomial over a whole view, on both extended paths.
#include "bench.h"

#include "numeric/extended.h"
#include "numeric/polynomial.h"

#include <cstddef>

namespace {

double HornerDouble(double x)
{
    double s = 0.0;
    for (double c : obrylan::PolyCoefficients)
        s = s * x + c;
    return s;
}

// Keeps the compiler from dropping the evaluations.
volatile double g_sink;

} // namespace

void bench::Numeric()
{
    // The abscissae of the widest view: -2.1 to 2.1 in accumulated steps of 0.0001.
    std::vector<double> xs;
    for (double x = -2.1; x <= 2.1; x = static_cast<double>(obrylan::Extended(x) + 0.0001))
        xs.push_back(x);
    const double n = static_cast<double>(xs.size());
    std::vector<double> ys(xs.size());

    // Each evaluation's result is stored, as the curve sampler stores it in the layer.
    const int runs = 201;
    const auto perEvaluation = [&](double (*f)(double)) {
        const double micros = MedianMicros(runs, [&] {
            for (std::size_t i = 0; i < xs.size(); ++i)
                ys[i] = f(xs[i]);
            g_sink = ys[ys.size() / 2];
        });
        return micros * 1000.0 / n;
    };

#ifdef OBRYLAN_PORTABLE_EXTENDED
    std::printf("Extended in this build: portable (forced by OBRYLAN_PORTABLE_EXTENDED)\n");
#elif defined(OBRYLAN_HAVE_X87_LONG_DOUBLE)
    std::printf("Extended in this build: x87 long double\n");
#else
    std::printf("Extended in this build: portable (long double is not the x87 format here)\n");
#endif
    std::printf("PolyValue over %zu abscissae, each result stored:\n", xs.size());
    const double portable = perEvaluation(obrylan::PolyValueIn<obrylan::PortableExtended>);
#ifdef OBRYLAN_HAVE_X87_LONG_DOUBLE
    const double x87 = perEvaluation(obrylan::PolyValueIn<obrylan::NativeExtended>);
    std::printf("  x87 long double:     %7.2f ns each\n", x87);
    std::printf("  portable extended:   %7.2f ns each (%.2fx x87)\n", portable, portable / x87);
#else
    std::printf("  portable extended:   %7.2f ns each\n", portable);
#endif
    std::printf("  the presentation's %zu points in portable arithmetic: %.1f ms\n", xs.size(),
                portable * n / 1e6);
    const double horner = perEvaluation(HornerDouble);
    std::printf("  plain double Horner: %7.2f ns each (a floor, not the model's digits)\n", horner);
}
