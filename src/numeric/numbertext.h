// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a decimal number as a user types or pastes it, for every field that takes one:
// plain C++, no Qt, so that any part of the program can share it.
#pragma once

#include <string>
#include <string_view>

namespace obrylan {

enum class NumberTextKind {
    Empty,      // nothing but what a reader ignores
    NotNumber,  // no decimal number
    OutOfRange, // a decimal number too large for a double
    Number,
};

struct NumberText {
    NumberTextKind kind = NumberTextKind::Empty;
    // Number: the nearest double (zero for a number too small for one, never -0);
    // OutOfRange: an infinity of the number's sign; otherwise 0.
    double value = 0.0;
};

// The text as a reader sees it, UTF-8 in and out: spaces of every width, tabs, line breaks,
// the invisible direction marks and the byte-order mark taken out, the minus sign U+2212
// as '-', a decimal comma as '.'. Every other character is kept as it is.
std::string PlainNumberText(std::string_view utf8);

// A decimal number in the PlainNumberText of `utf8`: an optional sign, digits with at most
// one decimal point, no exponent, no "nan" or "inf". However many digits it has, it is read
// to the nearest double (ties to even).
NumberText ReadNumberText(std::string_view utf8);

// Why a field refuses what it read, in the words every field uses (Polish, marked for the
// translators: the windows show it through obrylan::ModelText). Empty: "Wpisz liczbę.";
// NotNumber: "To nie jest liczba."; OutOfRange, and a number beyond the limits of the field:
// "Poza przedziałem %1.", the field filling in its interval. Nothing for a Number.
const char *NumberTextReason(NumberTextKind kind);

} // namespace obrylan
