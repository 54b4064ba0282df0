// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 as the readers of typed text take it (numbers, a function of one's own): a byte that
// begins no well-formed sequence (overlong, a surrogate, beyond U+10FFFF, cut short) is one
// U+FFFD of one byte, so that it is reported where it stands. Plain C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace obrylan {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes, at least 1
};

// The character at the start of a text that is not empty.
CodePoint FirstCodePoint(std::string_view text);

// Every character of a text.
std::vector<char32_t> DecodeUtf8(std::string_view text);

std::string EncodeUtf8(char32_t c);

} // namespace obrylan
