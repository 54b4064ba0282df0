// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the plain C++ rooms for the translators without needing Qt: at run time it
// is the Polish text itself, which the windows look up in CONTEXT of the English catalogue
// (QCoreApplication::translate(CONTEXT, text)); lupdate reads it as QT_TRANSLATE_NOOP.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#define OBRYLAN_TR_NOOP(context, text) text

namespace obrylan {

// A marked template and what its %1, %2, ... stand for: the model fills it in Polish, a
// window translates the pattern first and fills it with the same arguments, in the same way.
struct TemplateText {
    const char *pattern = "";
    std::vector<std::string> arguments;
};

// Every %1 ... %9 of `pattern` replaced by its argument in one pass (an argument's own "%2"
// stays as it is); a placeholder without an argument is kept.
std::string FillTemplate(std::string_view pattern, const std::vector<std::string> &arguments);
// The Polish text: the pattern as marked, filled.
std::string FilledText(const TemplateText &text);

} // namespace obrylan
