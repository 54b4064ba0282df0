// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's methods as a model: every method of `Methods` stepped together on
// one zero. Plain C++, no Qt.
#include "comparison.h"

namespace obrylan {

// Every method starts from the same pair of points, and `previous` equals `methods` until a step
// is taken. The state keeps only the address of `problem`, which must outlive it.
ComparisonState StartComparison(ZeroIndex zero, const Problem &problem)
{
    ComparisonState s;
    s.problem = &problem;
    s.ZeroCounter = zero;
    const CatalogueZero &z = problem.Zero(zero);
    s.methods.fill(StartState(z.x0, z.x1));
    s.previous = s.methods;
    return s;
}

ComparisonStepShown ComparisonStep(ComparisonState &s)
{
    // The number is read first because step 1 rebuilds the whole state from the catalogue, which
    // also clears earlier stops and sets the counter back to 1.
    const int k = s.StepCounter;
    if (k == 1)
        s = StartComparison(s.ZeroCounter, *s.problem);
    s.StepCounter = k + 1;

    ComparisonStepShown shown;
    shown.k = k;
    shown.chord = k % 2 != 0;
    const double e = s.problem->Zero(s.ZeroCounter).exact;
    s.previous = s.methods;
    for (std::size_t m = 0; m < std::size_t(MethodCount); ++m) {
        // A stopped method's rule is not called again: its step is made up from its kept state and
        // first stop reason, with its `a` as the approximation.
        const MethodStep step = s.stopped[m] != StepStop::None
                                    ? MethodStep{s.methods[m].a, s.methods[m], s.stopped[m]}
                                    : Methods[m].step(*s.problem->f, k, s.methods[m]);
        shown.steps[m] = step;
        if (step.stop != StepStop::None) {
            s.stopped[m] = step.stop;
            continue;
        }
        shown.errors[m] = ApproxError(e, step.x);
        s.methods[m] = step.next;
    }

    // With 1 and 2 before the step and midpoint 1.5, a moved left end gives 1.5 and 2, otherwise 1
    // and 1.5.
    const MethodState &before = s.previous[std::size_t(Method::Bisection)];
    const MethodStep &bisection = shown[Method::Bisection];
    const bool leftMoved = bisection.moved == MovedEnd::Left;
    shown.bracketA = leftMoved ? bisection.x : before.a;
    shown.bracketB = leftMoved ? before.b : bisection.x;
    return shown;
}

} // namespace obrylan
