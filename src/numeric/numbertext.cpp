// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a decimal number as a user types or pastes it: what is invisible or a space is
// ignored, the Unicode minus and the decimal comma are read, and the digits are rounded once.
#include "numbertext.h"
#include "utf8.h"

#include "translatable.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace obrylan {

namespace {

// Spaces and line breaks, and the characters that only steer the direction of writing or
// mark the byte order: a field shows none of them, so none may change what is read.
bool Ignored(char32_t c)
{
    switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case 0x00A0: // no-break space
    case 0x061C: // Arabic letter mark
    case 0x1680:
    case 0x200B: // zero width space
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x202F: // narrow no-break space, between thousands in Polish
    case 0x205F:
    case 0x3000:
    case 0xFEFF: // byte-order mark
        return true;
    default:
        break;
    }
    return (c >= 0x2000 && c <= 0x200A)     // spaces of every width
           || (c >= 0x202A && c <= 0x202E)  // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069); // isolates
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string PlainNumberText(std::string_view utf8)
{
    std::string plain;
    plain.reserve(utf8.size());
    while (!utf8.empty()) {
        const CodePoint c = FirstCodePoint(utf8);
        if (c.value == 0x2212)
            plain += '-';
        else if (c.value == U',')
            plain += '.';
        else if (!Ignored(c.value))
            plain.append(utf8.substr(0, c.length));
        utf8.remove_prefix(c.length);
    }
    return plain;
}

NumberText ReadNumberText(std::string_view utf8)
{
    const std::string plain = PlainNumberText(utf8);
    if (plain.empty())
        return {};
    std::string_view text = plain;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits with one decimal point at most, and at least one digit.
    std::size_t digits = 0;
    std::size_t points = 0;
    bool wholePart = false; // a digit other than 0 before the point: at least 1 in magnitude
    for (const char c : text) {
        if (IsDigit(c)) {
            ++digits;
            wholePart = wholePart || (points == 0 && c != '0');
        } else if (c == '.') {
            ++points;
        } else {
            return {NumberTextKind::NotNumber, 0.0};
        }
    }
    if (digits == 0 || points > 1)
        return {NumberTextKind::NotNumber, 0.0};
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    const double infinity = std::numeric_limits<double>::infinity();
    if (error == std::errc::result_out_of_range) {
        // Beyond the largest double, or nearer to zero than half the smallest.
        if (wholePart)
            return {NumberTextKind::OutOfRange, negative ? -infinity : infinity};
        return {NumberTextKind::Number, 0.0};
    }
    if (error != std::errc{} || end != text.data() + text.size())
        return {NumberTextKind::NotNumber, 0.0};
    if (value == 0.0)
        return {NumberTextKind::Number, 0.0};
    return {NumberTextKind::Number, negative ? -value : value};
}

const char *NumberTextReason(NumberTextKind kind)
{
    switch (kind) {
    case NumberTextKind::Empty:
        return OBRYLAN_TR_NOOP("model", "Wpisz liczbę.");
    case NumberTextKind::NotNumber:
        return OBRYLAN_TR_NOOP("model", "To nie jest liczba.");
    case NumberTextKind::OutOfRange:
        return OBRYLAN_TR_NOOP("model", "Poza przedziałem %1.");
    case NumberTextKind::Number:
        break;
    }
    return "";
}

} // namespace obrylan
