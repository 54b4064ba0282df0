// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of the tables, independent of the user's locale. Plain C++, no Qt.
#include "format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace obrylan {

std::string FormatFixed(double value, int decimals)
{
    // to_chars is locale-independent and correctly rounded, like glibc's printf.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        return {};
    return std::string(buffer, result.ptr);
}

std::string FormatScientific(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, decimals);
    if (result.ec != std::errc{})
        return {};
    return std::string(buffer, result.ptr);
}

std::string FormatFixedWithin(double value, int decimals, int integerDigits)
{
    double limit = 1.0;
    for (int d = 0; d < integerDigits; ++d)
        limit *= 10.0;
    if (std::fabs(value) < limit || !std::isfinite(value))
        return FormatFixed(value, decimals);
    // "d." and "e+XX" take five characters where the integer digits and the point took
    // integerDigits + 1.
    return FormatScientific(value, std::max(1, integerDigits + decimals - 5));
}

std::string FormatGeneral(double value, char decimalSeparator)
{
    // "%.15g": 15 significant digits, trailing zeros dropped, fixed notation for
    // ordinary magnitudes.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    if (result.ec != std::errc{})
        return {};
    std::string text(buffer, result.ptr);
    for (char &c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

} // namespace obrylan
