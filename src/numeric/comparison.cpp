// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's methods as a model: every method of `Methods` stepped together on
// one zero. Plain C++, no Qt.
#include "comparison.h"

namespace obrylan {

ComparisonState StartComparison(ZeroIndex zero)
{
    ComparisonState s;
    s.ZeroCounter = zero;
    s.methods.fill(StartState(StartX0(zero), StartX1(zero)));
    s.previous = s.methods;
    return s;
}

ComparisonStepShown ComparisonStep(ComparisonState &s)
{
    const int k = s.StepCounter;
    if (k == 1)
        s = StartComparison(s.ZeroCounter);
    s.StepCounter = k + 1;

    ComparisonStepShown shown;
    shown.k = k;
    shown.chord = k % 2 != 0;
    const double e = ExactZero(s.ZeroCounter);
    s.previous = s.methods;
    for (std::size_t m = 0; m < std::size_t(MethodCount); ++m) {
        const MethodStep step = Methods[m].step(k, s.methods[m]);
        shown.steps[m] = step;
        if (step.stop != StepStop::None)
            continue;
        shown.errors[m] = ApproxError(e, step.x);
        s.methods[m] = step.next;
    }

    const MethodState &before = s.previous[std::size_t(Method::Bisection)];
    const MethodStep &bisection = shown[Method::Bisection];
    const bool leftMoved = bisection.moved == MovedEnd::Left;
    shown.bracketA = leftMoved ? bisection.x : before.a;
    shown.bracketB = leftMoved ? before.b : bisection.x;
    return shown;
}

} // namespace obrylan
