// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the basins band's computation: one answer for each of the main chart's 854
// pixel columns, against one evaluation of f and f' per column. Not a test: asserts nothing.
#include "bench.h"

#include "basins/basins.h"
#include "numeric/demonstration.h"
#include "numeric/polynomial.h"

#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr int Columns = 854;
constexpr double FrameMicros = 16000.0;

// Keeps the compiler from dropping the work.
volatile int g_sinkZero;
volatile double g_sinkValue;

} // namespace

void bench::Basins()
{
    constexpr int runs = 101;
    const double widest = obrylan::OwnStartLimit;
    const struct {
        QString what;
        double left;
        double right;
    } views[] = {
        {QStringLiteral("854 columns over the presentation's -2.1..2.1"), -2.1, 2.1},
        {QStringLiteral("854 columns over %1..%2, the widest own start").arg(-widest).arg(widest),
         -widest, widest},
        {QStringLiteral("854 columns over -1.8..-1.7, between basins"), -1.8, -1.7},
    };
    Heading("basins band: the zero reached from every pixel column",
            "one f and f' per column, stored");
    double worst = 0.0;
    for (const auto &view : views) {
        const double step = (view.right - view.left) / Columns;
        const double first = view.left + step / 2;
        std::vector<double> values(Columns);
        const Stats floor = Measure(runs, {}, [&] {
            for (int c = 0; c < Columns; ++c) {
                const double x = first + c * step;
                values[static_cast<std::size_t>(c)] = obrylan::PolyValue(x)
                                                      + obrylan::PolyDerivative(x);
            }
            g_sinkValue = values[Columns / 2];
        });
        const Stats columns = Measure(runs, {}, [&] {
            const std::vector<std::int8_t> answers = obrylan::BasinColumns(first, step, Columns);
            g_sinkZero = answers[Columns / 2];
        });
        Row(qUtf8Printable(view.what), columns, floor, false);
        worst = std::max(worst, columns.median);
    }
    std::printf("  against one frame of %.0f us: at most %.3f\n", FrameMicros, worst / FrameMicros);
}
