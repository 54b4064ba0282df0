// SPDX-License-Identifier: GPL-3.0-or-later
// The functions offered as examples, each with its interval and the lesson it shows: one
// list for the dialog and the tests. Plain C++, no Qt.
#pragma once

#include <array>

namespace obrylan {

struct FunctionExample {
    const char *text;   // as it would be typed
    double left, right; // the interval shown and searched
    const char *lesson; // one line, Polish, marked for the translators (context "model")
};

extern const std::array<FunctionExample, 13> FunctionExamples;

// The program's polynomial among them, typed in the order it is evaluated.
const FunctionExample &ProgramPolynomialExample();

} // namespace obrylan
