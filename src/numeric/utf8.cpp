// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding UTF-8, one character at a time.
#include "utf8.h"

namespace obrylan {

// Turns UTF-8 bytes into code points and back. FirstCodePoint judges the sequence at the front of
// a text and gives its value with the number of bytes it takes; DecodeUtf8 repeats this and drops
// those bytes until none are left, which ends because the length is at least 1. EncodeUtf8 picks
// one to four bytes by the size of the value.
CodePoint FirstCodePoint(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {ReplacementCharacter, 1};
    }
    // Checked before the loop, because byte(i) does not check its index.
    if (text.size() < length)
        return {ReplacementCharacter, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {ReplacementCharacter, 1};
        // Six bits from each further byte: C5 82 gives 0x05, then 0x142.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {ReplacementCharacter, 1};
    return {value, length};
}

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    // A character takes at least one byte, so this is room enough for all.
    out.reserve(text.size());
    while (!text.empty()) {
        const CodePoint c = FirstCodePoint(text);
        out.push_back(c.value);
        text.remove_prefix(c.length);
    }
    return out;
}

std::string EncodeUtf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace obrylan
