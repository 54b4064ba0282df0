// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own as the windows work on it: its f and f' as the step rules' objective,
// and the catalogue of its zeros over the interval it was given on. Plain C++, no Qt.
#pragma once

#include "function/function.h"
#include "function/zeros.h"
#include "numeric/problem.h"

#include <string>

namespace obrylan {

class FunctionObjective final : public Objective
{
public:
    explicit FunctionObjective(Function f) : m_f(std::move(f)) {}
    Evaluation Value(double x) const override;
    Evaluation Derivative(double x) const override;
    const Function &function() const { return m_f; }

private:
    Function m_f;
};

// The function, its zeros in [a, b] (each with starting points as the catalogue has them) and
// what the search found.
struct OwnProblem {
    Problem problem;
    ZeroSearch search;
    std::string text; // as typed
};

// Reads `text` and searches [a, b]: none when the text is no function (the error says why).
struct OwnProblemResult {
    std::optional<OwnProblem> own;
    ParseError error;
};
OwnProblemResult MakeOwnProblem(std::string_view text, double a, double b);

// `--function TEXT [--interval A,B]`: the function, or the message why not (a marked
// template with its arguments: FilledText gives it in Polish). The interval is two numbers
// with a decimal point, or with decimal commas ("-1,5,2,5"); without one, the default
// [DefaultZeroLeft, DefaultZeroRight].
struct CommandLineFunction {
    std::optional<OwnProblem> own;
    TemplateText error;
};
CommandLineFunction FunctionFromCommandLine(std::string_view text, std::string_view interval);

} // namespace obrylan
