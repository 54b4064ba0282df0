// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a marked template with its arguments, the one way the model and the windows do it.
#include "translatable.h"

namespace obrylan {

std::string FillTemplate(std::string_view pattern, const std::vector<std::string> &arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                text += arguments[n];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string FilledText(const TemplateText &text)
{
    return FillTemplate(text.pattern, text.arguments);
}

} // namespace obrylan
