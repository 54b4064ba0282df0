// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of an axis and their labels.
#include "ticks.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

// Picks evenly spaced tick values for an axis, writes each as text in the locale's signs and reads
// such text back. NiceTicks drives the layout: it counts whole multiples k of a step, turns each
// into a value with TickValue and a label with TickLabel, and moves to coarser steps until the
// measured labels fit. The choice between plain and power-of-ten labels is made once from the axis
// range. ApplyTickFormatter can then replace the labels; nothing keeps state between calls.
double TickValue(double k, int mantissa, int exponent)
{
    // Also turns a k of -0.0, which std::ceil gives for -0.3, into plain zero.
    if (k == 0.0)
        return 0.0;
    return exponent >= 0 ? k * mantissa * std::pow(10.0, exponent)
                         : k * mantissa / std::pow(10.0, -exponent);
}

namespace {

void ChopZeros(QString &text)
{
    // Without a point the zeros are significant: "100" would shrink to "1".
    if (!text.contains(QLatin1Char('.')))
        return;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
}

} // namespace

QString Superscript(int exponent)
{
    // A table, because the superscript digits are not contiguous in Unicode.
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar c : QString::number(std::abs(exponent)))
        text += QChar(digits[c.digitValue()]);
    return exponent < 0 ? QChar(u'⁻') + text : text;
}

bool ScientificAxis(double lo, double hi)
{
    const double largest = std::max(std::abs(lo), std::abs(hi));
    return largest >= ScientificFrom || (largest > 0.0 && largest < ScientificBelow);
}

QString TickLabel(double value, int exponent, const NumberSigns &signs, bool scientific)
{
    QString text;
    if (scientific && value != 0.0) {
        // The decimals the step needs beside the value's own power of ten: m·10ⁿ.
        const int power = static_cast<int>(std::floor(std::log10(std::abs(value))));
        // With value 1250000 and exponent 4, power is 6, so two decimals give "1.25e+06" and the
        // label 1.25·10⁶.
        const int decimals = std::clamp(power - exponent, 0, MostTickDecimals);
        QString e = QString::number(value, 'e', decimals);
        const qsizetype at = e.indexOf(QLatin1Char('e'));
        QString mantissa = e.left(at);
        // Read from the text rather than taken from power, since rounding can carry: 9.96 at one
        // decimal becomes "1.0e+01".
        const int shown = e.mid(at + 1).toInt();
        ChopZeros(mantissa);
        text = mantissa + QStringLiteral("·10") + Superscript(shown);
    } else {
        text = QString::number(value, 'f', std::clamp(-exponent, 0, MostTickDecimals));
        ChopZeros(text);
    }
    // The signs are replaced last, because ChopZeros looks for a plain point.
    if (signs.decimalPoint != QLatin1String("."))
        text.replace(QLatin1Char('.'), signs.decimalPoint);
    if (signs.minus != QLatin1String("-"))
        text.replace(QLatin1Char('-'), signs.minus);
    return text;
}

std::optional<double> TickLabelValue(QString label, const NumberSigns &signs)
{
    label.replace(signs.decimalPoint, QStringLiteral("."));
    label.replace(signs.minus, QStringLiteral("-"));
    int power = 0;
    const qsizetype times = label.indexOf(QStringLiteral("·10"));
    if (times >= 0) {
        static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        const QString exponent = label.mid(times + 3);
        const bool negative = exponent.startsWith(QChar(u'⁻'));
        QString plain;
        for (const QChar c : exponent.mid(negative ? 1 : 0)) {
            const qsizetype digit = digits.indexOf(c);
            if (digit < 0)
                return std::nullopt;
            plain += QChar(char16_t(u'0' + digit));
        }
        bool ok = false;
        power = plain.toInt(&ok);
        if (!ok)
            return std::nullopt;
        power = negative ? -power : power;
        label.truncate(times);
    }
    bool ok = false;
    const double mantissa = label.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Parsing mantissa and power as one decimal text avoids the rounding of a separate
    // multiplication; 17 digits preserve any double.
    const double value =
        power == 0
            ? mantissa
            : (QString::number(mantissa, 'g', 17) + u'e' + QString::number(power)).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<AxisTick> NiceTicks(double lo, double hi, double pixelsPerUnit, double gap,
                                double shortest, const std::function<double(const QString &)> &extent,
                                const NumberSigns &signs)
{
    // The negated comparisons also reject NaN.
    if (!(hi > lo) || !(pixelsPerUnit > 0.0) || !std::isfinite(hi - lo)
        || !std::isfinite(pixelsPerUnit))
        return {};
    const double minimumStep = (shortest + gap) / pixelsPerUnit;
    int exponent = static_cast<int>(std::floor(std::log10(minimumStep)));
    const bool scientific = ScientificAxis(lo, hi);
    std::vector<AxisTick> ticks;
    std::vector<AxisTick> previous;
    for (int tries = 0; tries < 40; ++tries, ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            const double step = TickValue(1.0, mantissa, exponent);
            // The tolerance keeps a tick on the range's edge: 0.3 / 0.1 gives 2.9999999999999996,
            // which would floor to 2.
            const double first = std::ceil(lo / step - 1e-9);
            const double last = std::floor(hi / step + 1e-9);
            // Skipped before the swap below, so that previous keeps the last ticks laid out.
            if (step < minimumStep * (1 - 1e-9) || !(last - first < 1000.0))
                continue;
            previous.swap(ticks);
            ticks.clear();
            double longest = 0.0;
            for (double k = first; k <= last; ++k) {
                AxisTick tick;
                tick.value = TickValue(k, mantissa, exponent);
                tick.label = TickLabel(tick.value, exponent, signs, scientific);
                longest = std::max(longest, extent(tick.label));
                ticks.push_back(tick);
            }
            // No multiple lies in the range: for 1.2 to 4.8, step 2 gives 2 and 4, step 5 nothing,
            // so 4 is returned.
            if (ticks.empty() && !previous.empty())
                return {previous[previous.size() / 2]}; // too short for two labels: one
            if (ticks.size() <= 1 || step * pixelsPerUnit >= longest + gap)
                return ticks;
        }
    }
    return {};
}

void ApplyTickFormatter(std::vector<AxisTick> &ticks, const TickFormatter &formatter)
{
    // Calling an empty std::function would throw.
    if (!formatter)
        return;
    for (AxisTick &tick : ticks)
        tick.label = formatter(tick.value);
    std::erase_if(ticks, [](const AxisTick &tick) { return tick.label.isEmpty(); });
}

} // namespace obrylan
