// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings both windows share: secants, tangents and ordinates, put on the layers a window
// passes. No state of its own.
#include "construction.h"

#include "plot/layer.h"
#include "numeric/extended.h"
#include "numeric/steps.h"

#include <QColor>

namespace obrylan {

void DrawAxisLine(Layer &axis, double a, double b)
{
    // The ends are computed in extended precision and rounded to double once.
    constexpr Extended margin = 0.01;
    axis.AddPoint(static_cast<double>(a - margin), 0.0, Qt::black);
    axis.AddPoint(static_cast<double>(b + margin), 0.0, Qt::black);
}

namespace {

// The curve's height at x; the steps drawn never stand where f has no value.
double HeightAt(const Objective &f, double x)
{
    return f.Value(x).value;
}

} // namespace

void DrawOrdinates(Layer &lines, double a, double b, const Objective &f)
{
    lines.AddPoint(a, 0.0);
    lines.AddPoint(a, HeightAt(f, a));
    lines.AddNullPoint(b, 0.0);
    lines.AddPoint(b, 0.0);
    lines.AddPoint(b, HeightAt(f, b));
}

namespace {

void DrawSecant(const ConstructionLayers &layers, double a, double b, bool toAxis)
{
    layers.lines->ClearSeries();
    layers.current->ClearSeries();
    layers.previous->ClearSeries();
    const Objective &f = *layers.f;
    const double x = SecantPointChecked(f, a, b).x;
    if (toAxis)
        layers.lines->AddPoint(x, 0.0);
    layers.lines->AddPoint(a, HeightAt(f, a));
    layers.lines->AddPoint(b, HeightAt(f, b));
    layers.current->AddPoint(x, 0.0);
    layers.previous->AddPoint(a, 0.0);
    layers.previous->AddPoint(b, 0.0);
    DrawOrdinates(*layers.lines, a, b, f);
}

} // namespace

void DrawSecantChord(const ConstructionLayers &layers, double a, double b)
{
    DrawSecant(layers, a, b, false);
}

void DrawSecantToAxis(const ConstructionLayers &layers, double a, double b)
{
    DrawSecant(layers, a, b, true);
}

void DrawTangent(const ConstructionLayers &layers, double a, double b, PreviousMark previous)
{
    layers.lines->ClearSeries();
    layers.current->ClearSeries();
    const double fa = HeightAt(*layers.f, a);
    layers.lines->AddPoint(a, fa);
    layers.lines->AddPoint(b, 0.0);
    layers.current->AddPoint(b, 0.0);
    // White in its own right, not only through the layer's fill.
    if (previous == PreviousMark::Add)
        layers.previous->AddPoint(a, 0.0, Qt::white);
    layers.lines->AddPoint(a, 0.0);
    layers.lines->AddPoint(a, fa);
}

} // namespace obrylan
