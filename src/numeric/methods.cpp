// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the method records, each step checked. Plain C++, no Qt.
#include "methods.h"

namespace obrylan {

MethodStep BisectionRule(const Objective &f, int k, const MethodState &s)
{
    // A zero without a change of sign (a double root) is refused, not halved towards nothing.
    if (k == 1) {
        const Evaluation fa = f.Value(s.a);
        const Evaluation fb = f.Value(s.b);
        if (fa.defined() && fb.defined()
            && ((fa.value > 0.0 && fb.value > 0.0) || (fa.value < 0.0 && fb.value < 0.0)))
            return {s.a, s, StepStop::NoSignChange};
    }
    const CheckedBisection checked = BisectionStepChecked(f, s.a, s.b);
    if (checked.stop != StepStop::None)
        return {s.a, s, checked.stop};
    const BisectionResult &next = checked.result;
    // The new midpoint is the end that moved.
    const double m = next.moved == MovedEnd::Left ? next.a : next.b;
    return {m, {next.a, next.b}, StepStop::None, next.moved};
}

// Anchored at b; odd steps replace a, even steps b.
MethodStep SecantRule(const Objective &f, int k, const MethodState &s)
{
    const CheckedPoint p = SecantPointChecked(f, s.a, s.b);
    if (p.stop != StepStop::None)
        return {s.a, s, p.stop};
    MethodStep step{p.x, s};
    (k % 2 != 0 ? step.next.a : step.next.b) = p.x;
    return step;
}

MethodStep NewtonRule(const Objective &f, int, const MethodState &s)
{
    const CheckedPoint p = NewtonPointChecked(f, s.a);
    if (p.stop != StepStop::None)
        return {s.a, s, p.stop};
    return {p.x, {p.x, s.b}};
}

} // namespace obrylan
