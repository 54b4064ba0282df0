// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the error per step on a logarithmic scale, as the convergence window shows it
// and the handout prints it: its axes, its layers in the methods' looks, their points and its
// title. Sets up a chart it does not own; knows no window.
#pragma once

#include "convergencedecoration.h"

#include "numeric/errorseries.h"
#include "numeric/methods.h"

#include <QString>

#include <array>

namespace obrylan {

class ChartWidget;
class Layer;

// Owned by the chart, in drawing order: the half-width of the interval of the method whose
// record keeps it (`Series1`), then per method in the order of `Methods` its line and its
// marks (`Series2` and `Series3` for the first, and so on).
struct ErrorChartLayers {
    Layer *halfWidth = nullptr;
    std::array<Layer *, MethodCount> lines{};
    std::array<Layer *, MethodCount> marks{};
};

// Powers of ten on the left, "0" on the line of exact zeros below them, whole steps below;
// the layers added.
ErrorChartLayers SetUpErrorChart(ChartWidget &chart);

// The first shown[m] steps of each method: its errors, or its |f| with the half-width of the
// first method that keeps one; an error of exactly 0 on the zero line, joined to the step
// before. Returns the highest decade drawn.
double DrawErrorSeries(const ErrorChartLayers &layers, const ConvergenceSeries &series,
                       const std::array<int, MethodCount> &shown, bool residuals);

// Fixed axes: steps 1 to `longest`, from below the zero line to above the decade `highest`,
// so that they stay put while steps come and go.
void FixErrorRange(ChartWidget &chart, int longest, double highest);

// A method's line in the legend, in the look of its line and marks.
ConvergenceDecoration::Entry MethodLegendEntry(const MethodRecord &method, const QString &text);

// The title of the chart of errors (not of |f|).
QString ErrorChartTitle();

} // namespace obrylan
