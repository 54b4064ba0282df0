// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows work on: a function and the catalogue of its zeros, each with the exact
// value and the two starting points. The program's polynomial is the default; a function of
// one's own brings its own. Plain C++, no Qt.
#pragma once

#include "objective.h"
#include "polynomial.h"

#include <memory>
#include <vector>

namespace obrylan {

struct CatalogueZero {
    double exact = 0.0;
    double x0 = 0.0;
    double x1 = 0.0;
    // f(x0) and f(x1) of opposite signs; without, bisection cannot start.
    bool signChange = true;
    int multiplicity = 1;
};

// The zeros are indexed as the polynomial's catalogue is: index 1 is the smallest, the next
// zero of "Następne zero" is the next index, and after the largest (index 0) it comes round.
struct Problem {
    std::shared_ptr<const Objective> f;
    std::vector<CatalogueZero> zeros;
    // The interval the function was given on (the presentation's view).
    double left = -10.0;
    double right = 10.0;

    int ZeroCount() const { return static_cast<int>(zeros.size()); }
    const CatalogueZero &Zero(ZeroIndex i) const { return zeros[static_cast<std::size_t>(i)]; }
    // The index the method items start on: the smallest zero.
    ZeroIndex FirstZero() const { return ZeroCount() > 1 ? 1 : 0; }
    // "Następne zero" for this catalogue: (counter + 1) modulo the count.
    int NextZero(int counter) const { return ZeroCount() > 0 ? (counter + 1) % ZeroCount() : 0; }
    bool IsProgramPolynomial() const { return f.get() == &ProgramPolynomial(); }
};

// The program's polynomial and its catalogue.
const Problem &PolynomialProblem();

// The catalogue's indices for zeros given in ascending order.
std::vector<CatalogueZero> IndexedAsCatalogue(std::vector<CatalogueZero> ascending);

} // namespace obrylan
