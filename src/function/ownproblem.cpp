// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own as the windows' problem: the objective and the catalogue of zeros.
// Plain C++, no Qt.
#include "function/ownproblem.h"

namespace obrylan {

Evaluation FunctionObjective::Value(double x) const
{
    const FunctionValue v = m_f.Value(x);
    return {v.value, v.undefined};
}

Evaluation FunctionObjective::Derivative(double x) const
{
    const FunctionValues v = m_f.ValueAndDerivative(x);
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

} // namespace obrylan
