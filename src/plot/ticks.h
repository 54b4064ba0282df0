// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of an axis and their labels: which values get a labelled tick, and how a label
// is written. Pure functions, no widget.
#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace obrylan {

// One labelled tick of an axis as it is laid out now.
struct AxisTick {
    double value = 0.0;
    QString label;
    QRectF labelRect; // widget coordinates
};

// How a locale writes numbers, read once per layout: asking the locale for every label is
// slow.
struct NumberSigns {
    QString decimalPoint;
    QString minus;
};

// k * m * 10^e, computed so that small multiples of decimal steps are the nearest doubles
// (3 * 0.1 as 3 / 10, not 0.30000000000000004).
double TickValue(double k, int mantissa, int exponent);

// An exponent as superscript digits, its minus the superscript one: "⁻¹⁰".
QString Superscript(int exponent);

// An axis whose values reach this far from zero, or stay this close to it, is labelled with
// powers of ten ("1,3·10³³", "5·10⁻⁷"): written out, its labels would run to dozens of digits.
inline constexpr double ScientificFrom = 1e6;
inline constexpr double ScientificBelow = 1e-4;
// However fine the step, a label keeps at most this many decimals.
inline constexpr int MostTickDecimals = 15;
bool ScientificAxis(double lo, double hi);

// A tick value on a scale of step m * 10^exponent: as many decimals as the step has, no
// trailing zeros, the locale's decimal point and minus sign; on a scientific axis as a
// mantissa with those decimals times its power of ten.
QString TickLabel(double value, int exponent, const NumberSigns &signs, bool scientific = false);

// The value a label written by TickLabel stands for, or nothing where it is none.
std::optional<double> TickLabelValue(QString label, const NumberSigns &signs);

// The ticks of one axis over [lo, hi]: the multiples of the smallest step 1, 2 or 5 x 10^n
// whose labels, each `extent` long on screen (at least `shortest`), stay `gap` apart. An
// axis too short for two labels gets one; an empty or unusable range gets none.
std::vector<AxisTick> NiceTicks(double lo, double hi, double pixelsPerUnit, double gap,
                                double shortest, const std::function<double(const QString &)> &extent,
                                const NumberSigns &signs);

// A tool's own tick labels: the label of a tick value, or an empty text to leave that tick
// and its grid line out.
using TickFormatter = std::function<QString(double value)>;

// Relabels the ticks with `formatter` (an empty one keeps them) and drops those it leaves
// without a label.
void ApplyTickFormatter(std::vector<AxisTick> &ticks, const TickFormatter &formatter);

} // namespace obrylan
