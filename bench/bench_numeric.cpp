// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the numerical model: the polynomial over a whole view.
#include "bench.h"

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
    for (double x = -2.1; x <= 2.1; x = static_cast<double>(static_cast<long double>(x) + 0.0001))
        xs.push_back(x);

    const int runs = 201;
    const double extended = MedianMicros(runs, [&] {
        double s = 0.0;
        for (double x : xs)
            s += obrylan::PolyValue(x);
        g_sink = s;
    });
    const double horner = MedianMicros(runs, [&] {
        double s = 0.0;
        for (double x : xs)
            s += HornerDouble(x);
        g_sink = s;
    });
    const double n = static_cast<double>(xs.size());
    std::printf("PolyValue over %zu abscissae: %.1f us (%.2f ns each)\n", xs.size(), extended,
                extended * 1000.0 / n);
    std::printf("plain double Horner, same points: %.1f us (%.2f ns each); ratio %.2f\n", horner,
                horner * 1000.0 / n, extended / horner);
}
