// SPDX-License-Identifier: GPL-3.0-or-later
// The program's polynomial as a problem, and the catalogue's order of zeros. Plain C++.
#include "problem.h"

#include <algorithm>

namespace obrylan {

const Problem &PolynomialProblem()
{
    static const Problem problem = [] {
        Problem p;
        // Not owned: the polynomial lives as long as the program.
        p.f = std::shared_ptr<const Objective>(&ProgramPolynomial(), [](const Objective *) {});
        for (const ZeroEntry &z : ZeroCatalogue)
            p.zeros.push_back({z.exact, z.x0, z.x1, true, 1});
        return p;
    }();
    return problem;
}

std::vector<CatalogueZero> IndexedAsCatalogue(std::vector<CatalogueZero> ascending)
{
    // The largest first, so that index 1 is the smallest.
    if (ascending.size() > 1)
        std::rotate(ascending.rbegin(), ascending.rbegin() + 1, ascending.rend());
    return ascending;
}

} // namespace obrylan
