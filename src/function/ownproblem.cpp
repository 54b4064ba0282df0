// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own as the windows' problem: the objective and the catalogue of zeros.
// Plain C++, no Qt.
#include "function/ownproblem.h"

#include "numeric/numbertext.h"
#include "numeric/translatable.h"

#include <cmath>

namespace obrylan {

// Makes a typed function usable as a Problem. FunctionFromCommandLine reads and checks the
// interval, then calls MakeOwnProblem, which parses the text, searches the interval for zeros and
// wraps the function in a FunctionObjective. That objective turns the function's results into
// Evaluations, each a number with the reason it may be undefined. Failures come back in the result
// as an empty optional with an error beside it.
Evaluation FunctionObjective::Value(double x) const
{
    const FunctionValue v = m_f.Value(x);
    return {v.value, v.undefined};
}

Evaluation FunctionObjective::Derivative(double x) const
{
    const FunctionValues v = m_f.ValueAndDerivative(x);
    // Where f has no value, f' is reported as undefined too, and the reason given is that of f.
    if (v.undefined != Undefined::None)
        return {0.0, v.undefined};
    return {v.derivative, v.derivativeUndefined};
}

OwnProblemResult MakeOwnProblem(std::string_view text, double a, double b)
{
    ParsedFunction parsed = ParseFunction(text);
    if (!parsed.function)
        return {std::nullopt, parsed.error};
    OwnProblem own;
    own.text = std::string(text);
    // The search needs the function before it is moved into the objective below. Its status is not
    // tested here: a search without zeros still yields a problem, and own.search tells the
    // outcome.
    own.search = FindZeros(*parsed.function, a, b);
    own.problem.left = a;
    own.problem.right = b;
    std::vector<CatalogueZero> ascending;
    for (const FunctionZero &z : own.search.zeros)
        ascending.push_back({z.exact, z.x0, z.x1, z.signChange, z.multiplicity});
    own.problem.zeros = IndexedAsCatalogue(std::move(ascending));
    own.problem.f = std::make_shared<FunctionObjective>(std::move(*parsed.function));
    return {std::move(own), {}};
}

namespace {

// The two ends of "A,B": one comma between them, or three where each end has its own.
bool ReadInterval(std::string_view text, double &a, double &b)
{
    std::vector<std::size_t> commas;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',')
            commas.push_back(i);
    if (commas.size() != 1 && commas.size() != 3)
        return false;
    // The middle comma separates the ends in both cases: index 0 of one, index 1 of three.
    // "-1,5,2,5" is cut into "-1,5" and "2,5". Two commas, as in "1,5,2", could be cut either way
    // and were refused above.
    const std::size_t cut = commas[commas.size() / 2];
    const NumberText left = ReadNumberText(text.substr(0, cut));
    const NumberText right = ReadNumberText(text.substr(cut + 1));
    if (left.kind != NumberTextKind::Number || right.kind != NumberTextKind::Number)
        return false;
    a = left.value;
    b = right.value;
    return true;
}

} // namespace

CommandLineFunction FunctionFromCommandLine(std::string_view text, std::string_view interval)
{
    double a = DefaultZeroLeft;
    double b = DefaultZeroRight;
    if (!interval.empty() && !ReadInterval(interval, a, b))
        return {std::nullopt,
                {OBRYLAN_TR_NOOP("model",
                                 "przedział „%1” to nie dwie liczby A,B (np. -2,3 albo -1.5,2.5)"),
                 {std::string(interval)}}};
    // Written as !(a < b), the test also refuses an end that is NaN. It runs before the text is
    // parsed, so when both are bad the interval is the one reported.
    if (!(a < b) || std::fabs(a) > ZeroIntervalLimit || std::fabs(b) > ZeroIntervalLimit
        || b - a < ZeroIntervalMinWidth)
        return {std::nullopt, ZeroSearchText(ZeroSearchStatus::BadInterval)};
    OwnProblemResult own = MakeOwnProblem(text, a, b);
    if (!own.own)
        return {std::nullopt, ParseErrorText(own.error)};
    return {std::move(own.own), {}};
}

} // namespace obrylan
