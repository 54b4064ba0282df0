// SPDX-License-Identifier: GPL-3.0-or-later
// What the convergence window's units share: the methods' looks on its chart, its number texts,
// the heights on its log axis and the order of its choice of zeros. Only the window's own units
// include it.
#pragma once

#include "convergencedecoration.h"

#include "app/modeltext.h"
#include "numeric/errorseries.h"
#include "numeric/format.h"
#include "numeric/methods.h"
#include "plot/layer.h"
#include "plot/ticks.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trzeci {

// The model's and the chart's names the window's units use, said once for all of them.
using obrylan::ConvergenceSeries;
using obrylan::Layer;
using obrylan::LayerKind;
using obrylan::MarkerShape;
using obrylan::Method;
using obrylan::MethodRecord;
using obrylan::Methods;
using obrylan::MethodSeries;
using obrylan::SeriesEnd;
using obrylan::XOrder;

using obrylan::ZeroLineExponent;
// What the axes show beyond the points: half a step on either side, and a little above
// the highest decade and below the zero line.
constexpr double StepMargin = 0.5;
constexpr double DecadeMargin = 0.4;
constexpr double ZeroLineMargin = 0.6;
using obrylan::LineWidth;
using obrylan::MarkerSize;

// A method's look on this chart, from its record.
inline QColor ColourOf(const MethodRecord &method)
{
    return QColor(method.colour.red, method.colour.green, method.colour.blue);
}

inline MarkerShape ShapeOf(const MethodRecord &method)
{
    switch (method.marker) {
    case obrylan::MethodMarker::TriangleDown:
        return MarkerShape::TriangleDown;
    case obrylan::MethodMarker::TriangleUp:
        return MarkerShape::TriangleUp;
    case obrylan::MethodMarker::Diamond:
        return MarkerShape::Diamond;
    case obrylan::MethodMarker::Square:
        break;
    }
    return MarkerShape::None; // drawn as a square
}

// The chart's layers and the summaries are named by the method's place in the list.
inline QString LineName(std::size_t m)
{
    return QStringLiteral("Series%1").arg(2 + 2 * m);
}

inline QString MarksName(std::size_t m)
{
    return QStringLiteral("Series%1").arg(3 + 2 * m);
}

// As clear as the methods' lines: dark, as wide, dotted.
inline const QColor HalfWidthColour(40, 96, 40);
inline const std::vector<double> HalfWidthDashes{2, 3};

inline std::vector<double> DashesOf(const MethodRecord &method)
{
    std::vector<double> dashes;
    for (const std::uint8_t length : method.dash)
        if (length > 0)
            dashes.push_back(length);
    return dashes;
}

inline QString Fixed(double value, int decimals)
{
    return QString::fromStdString(obrylan::FormatFixed(value, decimals));
}

inline QString Scientific(double value)
{
    return QString::fromStdString(obrylan::FormatScientific(value, 3));
}

// 10 with the exponent set as superscript digits: "10⁻¹⁰".
inline QString PowerOfTen(int exponent)
{
    return QStringLiteral("10") + obrylan::Superscript(exponent);
}

inline QString Steps(int n)
{
    return n == 1 ? QCoreApplication::translate("TForm3", "po 1 kroku")
                  : QCoreApplication::translate("TForm3", "po %1 krokach").arg(n);
}

// A method's name as the model's record gives it, in the language shown.
inline QString Name(const char *text)
{
    return obrylan::ModelText(text);
}

// The word in the table where a method's line ends before the steps asked for.
inline QString EndWord(obrylan::SeriesEnd end)
{
    return end == obrylan::SeriesEnd::Stopped ? QCoreApplication::translate("TForm3", "zatrzymana")
                                              : QCoreApplication::translate("TForm3", "bez zmian");
}

// The height of a value on the log axis: its decade, not below the floor; 0 on the zero line.
inline double AxisHeight(double value)
{
    if (value == 0.0)
        return ZeroLineExponent;
    return std::max(std::log10(value), double(obrylan::ErrorFloorExponent));
}

inline int ComboIndexOf(obrylan::ZeroIndex zero, int count)
{
    // The catalogue's order from -2: indices 1, 2, 3, 4, 5, 0.
    return count > 0 ? (zero + count - 1) % count : -1;
}

inline obrylan::ZeroIndex ZeroOfComboIndex(int index, int count)
{
    return count > 0 ? (index + 1) % count : 0;
}

// Room for the window manager's frame, which is known only once the window is shown.
inline const QSize FrameAllowance(16, 48);

// A small screen, or a large scale factor, gets a smaller window, down to what its layout
// needs; the placement then moves it into view.
inline void FitToScreen(QWidget *window, const QPoint &designed)
{
    const QScreen *screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - FrameAllowance;
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
}

} // namespace trzeci
