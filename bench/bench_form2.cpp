// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the comparison window's clicks.
#include "bench.h"

#include "drugi/drugi.h"
#include "plot/chartwidget.h"

#include <QImage>

namespace {

// What the user waits for after a click: the handler and the repaint of the three charts.
struct Form2Bench {
    TForm2 form;
    std::vector<obrylan::ChartWidget *> charts;
    std::vector<QImage> images;

    Form2Bench()
    {
        for (const char *name : {"Chart1", "Chart2", "Chart3"}) {
            auto *chart = form.findChild<obrylan::ChartWidget *>(name);
            charts.push_back(chart);
            images.emplace_back(chart->size(), QImage::Format_ARGB32_Premultiplied);
        }
    }

    void repaint()
    {
        for (std::size_t i = 0; i < charts.size(); ++i)
            charts[i]->render(&images[i]);
    }
};

} // namespace

void bench::Form2()
{
    Form2Bench b;
    const int runs = 31;

    // "Następne zero" walks through the six zeros, so the median covers curves of
    // 2,045 to 3,914 points each.
    const double nextZero = MedianMicros(runs, [&] {
        b.form.Button1Click();
        b.repaint();
    });

    // One step; a new zero is chosen, untimed, whenever the nine steps are used up.
    const double step = MedianAfter(
        runs,
        [&] {
            if (b.form.stepCounter() >= 10 || !b.form.zeroChosen())
                b.form.Button1Click();
        },
        [&] {
            b.form.Button2Click();
            b.repaint();
        });
    // The share of the three charts' repaint, at the same data.
    const double repaint = MedianMicros(runs, [&] { b.repaint(); });

    const double floor = FloorMicros(runs);
    std::printf("comparison window (floor %.1f us):\n", floor);
    auto row = [floor](const char *what, double micros) {
        std::printf("  %-55s %8.1f us %6.2f x floor\n", what, micros, micros / floor);
    };
    row("Następne zero (three curves) + repaint", nextZero);
    row("one step of the three methods + repaint", step);
    row("of which the repaint of the three charts", repaint);
}
