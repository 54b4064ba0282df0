// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the error per step on a logarithmic scale: one setup, one drawing of the
// series, for the convergence window and the handout alike.
#include "errorchart.h"

#include "trzeciparts.h"

#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace obrylan {

using namespace trzeci;

// Setup and drawing share the returned layer pointers: DrawErrorSeries refills the same layers on
// each call, and the height it returns goes to FixErrorRange as `highest`. Set a chart up once,
// since every call adds a further set of layers.
ErrorChartLayers SetUpErrorChart(ChartWidget &chart)
{
    chart.setPlotBackground(Qt::white);
    chart.setTickFormatter(Qt::Vertical, [](double value) -> QString {
        const double decade = std::round(value);
        // Axis values are exponents, not errors. A tick between decades stays blank: -3.5 rounds
        // to -4, which is 0.5 away. The tolerance only absorbs floating-point noise.
        if (std::abs(value - decade) > 1e-6 || decade < ZeroLineExponent)
            return {};
        if (decade == ZeroLineExponent)
            return QStringLiteral("0");
        // Tested after the zero line, which lies below the decades and would otherwise lose its
        // "0".
        if (decade < ErrorFloorExponent)
            return {};
        return PowerOfTen(static_cast<int>(decade));
    });
    chart.setTickFormatter(Qt::Horizontal, [](double value) -> QString {
        const double step = std::round(value);
        if (std::abs(value - step) > 1e-6 || step < 1)
            return {};
        return QString::number(static_cast<int>(step));
    });
    ErrorChartLayers layers;
    layers.halfWidth = chart.addLayer(QStringLiteral("Series1"), LayerKind::Line, XOrder::Ascending,
                                      HalfWidthColour);
    layers.halfWidth->setLineWidth(LineWidth);
    layers.halfWidth->setDashPattern(HalfWidthDashes);
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const QColor colour = ColourOf(Methods[m]);
        // The line goes in before its marks because layers are drawn in the order added, so the
        // markers lie over it.
        layers.lines[m] = chart.addLayer(LineName(m), LayerKind::Line, XOrder::Ascending, colour);
        layers.lines[m]->setLineWidth(LineWidth);
        layers.lines[m]->setDashPattern(DashesOf(Methods[m]));
        layers.marks[m] = chart.addLayer(MarksName(m), LayerKind::Point, XOrder::Ascending, colour);
        layers.marks[m]->setMarker(ShapeOf(Methods[m]), MarkerSize, colour);
    }
    return layers;
}

double DrawErrorSeries(const ErrorChartLayers &layers, const ConvergenceSeries &series,
                       const std::array<int, MethodCount> &shown, bool residuals)
{
    // Emptied first because the count() test below takes an empty layer to mean that no method has
    // drawn its half-width yet.
    layers.halfWidth->ClearSeries();
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        layers.lines[m]->ClearSeries();
        layers.marks[m]->ClearSeries();
    }
    // Starting at 0, the decade of 1, keeps the result from going below 0 when every error is
    // under 1 or nothing is drawn.
    double highest = 0.0;
    for (std::size_t m = 0; m < Methods.size(); ++m) {
        const MethodSeries &s = series.methods[m];
        const std::vector<double> &values = residuals ? s.residuals : s.errors;
        // A method may have stopped early: with 10 steps asked for and 6 values stored, 6 are
        // drawn.
        const int n = std::min(shown[m], static_cast<int>(values.size()));
        for (int k = 1; k <= n; ++k) {
            const double y = AxisHeight(values[static_cast<std::size_t>(k - 1)]);
            highest = std::max(highest, y);
            // log 0 has no height: the marker sits on the zero line, joined to the step
            // before, so that the line reads on to the zero reached.
            layers.lines[m]->AddPoint(k, y);
            layers.marks[m]->AddPoint(k, y);
        }
        // The half-width beside |f|: one line, of the first method that keeps it.
        if (residuals && Methods[m].halfWidthBound && layers.halfWidth->count() == 0) {
            // n was limited by the residuals, so halfWidths must hold at least n entries.
            for (int k = 1; k <= n; ++k) {
                const double y = AxisHeight(s.halfWidths[static_cast<std::size_t>(k - 1)]);
                highest = std::max(highest, y);
                layers.halfWidth->AddPoint(k, y);
            }
        }
    }
    return highest;
}

void FixErrorRange(ChartWidget &chart, int longest, double highest)
{
    // The smaller exponent is the rectangle's top, keeping its height positive. A `highest` of 0.3
    // is rounded up to 1 before the margin is added.
    chart.setFixedRange(QRectF(QPointF(1 - StepMargin, ZeroLineExponent - ZeroLineMargin),
                               QPointF(longest + StepMargin, std::ceil(highest) + DecadeMargin)));
}

// Takes colour, shape and dashes from the same functions as SetUpErrorChart, so legend and chart
// cannot differ.
ConvergenceDecoration::Entry MethodLegendEntry(const MethodRecord &method, const QString &text)
{
    return {text, ColourOf(method), ShapeOf(method), true, DashesOf(method)};
}

QString ErrorChartTitle()
{
    // A free function has no tr(), so the context is named here and must match the one in the
    // translation files.
    return QCoreApplication::translate("ErrorChart",
                                       "Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)");
}

} // namespace obrylan
