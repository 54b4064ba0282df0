// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the benchmark units: timing helpers that report medians after a warm-up. Not a test:
// nothing here asserts a time.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// Median wall time of `runs` calls of `body`, in microseconds, each after an untimed
// `prepare` (which may be empty).
inline double MedianAfter(int runs, const std::function<void()> &prepare,
                          const std::function<void()> &body)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double MedianMicros(int runs, const std::function<void()> &body)
{
    return MedianAfter(runs, {}, body);
}

// The floor every click is measured against: PolyValue at the 42,000 abscissae of the
// presentation, drawn as one plain QPainter::drawPolyline into an image of the main
// chart's size (854 x 416). Median over `runs`, in microseconds.
double FloorMicros(int runs);

// Each section of the benchmark is one function, in its own file.
void Numeric();
void Plot();
void Form1();
void Form2();
void Memory();

} // namespace bench
