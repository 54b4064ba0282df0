// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks of an axis and their labels.
#include "ticks.h"

#include <algorithm>
#include <cmath>

namespace obrylan {

// Chooses round tick positions for an axis and writes their labels. NiceTicks tries steps of 1, 2
// and 5 times a power of ten, from fine to coarse, until the labels fit; TickValue and TickLabel
// make each tick from its whole multiple k, so no rounding error builds up along the axis.
// ApplyTickFormatter can then replace the labels.
double TickValue(double k, int mantissa, int exponent)
{
    if (k == 0.0)
        return 0.0;
    // Dividing by a positive power keeps decimals clean: 3 / 10 gives 0.3, where 3 * 0.1 gives
    // 0.30000000000000004.
    return exponent >= 0 ? k * mantissa * std::pow(10.0, exponent)
                         : k * mantissa / std::pow(10.0, -exponent);
}

QString TickLabel(double value, int exponent, const NumberSigns &signs)
{
    const int decimals = std::max(0, -exponent);
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0) {
        // Only after a decimal point, or 100 would become 1; it must also precede the replacement
        // of the point, which it looks for.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (signs.decimalPoint != QLatin1String("."))
        text.replace(QLatin1Char('.'), signs.decimalPoint);
    if (signs.minus != QLatin1String("-"))
        text.replace(QLatin1Char('-'), signs.minus);
    return text;
}

std::vector<AxisTick> NiceTicks(double lo, double hi, double pixelsPerUnit, double gap,
                                double shortest, const std::function<double(const QString &)> &extent,
                                const NumberSigns &signs)
{
    if (!(hi > lo) || !(pixelsPerUnit > 0.0) || !std::isfinite(hi - lo)
        || !std::isfinite(pixelsPerUnit))
        return {};
    // With shortest 20, gap 10 and 100 pixels per unit this is 0.3, so the search starts at 0.1
    // and first accepts 0.5.
    const double minimumStep = (shortest + gap) / pixelsPerUnit;
    int exponent = static_cast<int>(std::floor(std::log10(minimumStep)));
    std::vector<AxisTick> ticks;
    std::vector<AxisTick> previous;
    for (int tries = 0; tries < 40; ++tries, ++exponent) {
        for (const int mantissa : {1, 2, 5}) {
            const double step = TickValue(1.0, mantissa, exponent);
            const double first = std::ceil(lo / step - 1e-9);
            // The tolerance keeps a tick on the very end: 0.3 / 0.1 comes out just below 3 and
            // would floor to 2.
            const double last = std::floor(hi / step + 1e-9);
            if (step < minimumStep * (1 - 1e-9) || !(last - first < 1000.0))
                continue;
            previous.swap(ticks);
            ticks.clear();
            double longest = 0.0;
            for (double k = first; k <= last; ++k) {
                AxisTick tick;
                tick.value = TickValue(k, mantissa, exponent);
                tick.label = TickLabel(tick.value, exponent, signs);
                longest = std::max(longest, extent(tick.label));
                ticks.push_back(tick);
            }
            // The finer step had ticks whose labels did not fit and this one has none in range, so
            // the middle one of those stands alone.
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
    if (!formatter)
        return;
    for (AxisTick &tick : ticks)
        tick.label = formatter(tick.value);
    // An empty label from the formatter removes its tick altogether.
    std::erase_if(ticks, [](const AxisTick &tick) { return tick.label.isEmpty(); });
}

} // namespace obrylan
