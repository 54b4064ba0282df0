// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of the tables, independent of the user's locale. Plain C++, no Qt.
#pragma once

#include <string>

namespace obrylan {

// printf-style "%.Nf": always a decimal point and an ASCII minus, whatever the C locale says.
std::string FormatFixed(double value, int decimals);

// printf-style "%.Ne": one digit, a decimal point, N decimals and an exponent of at least
// two digits ("2.667e-02"), whatever the C locale says.
std::string FormatScientific(double value, int decimals);

// "%.Nf" while the value has at most `integerDigits` digits before the point; beyond, the
// same width in scientific notation ("%.Me"), so that a far iterate still fits its field.
std::string FormatFixedWithin(double value, int decimals, int integerDigits);

// The general float-to-text conversion: 15 significant digits, trailing zeros dropped,
// fixed notation for ordinary magnitudes, with the given decimal separator.
std::string FormatGeneral(double value, char decimalSeparator);

} // namespace obrylan
