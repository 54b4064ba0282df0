// SPDX-License-Identifier: GPL-3.0-or-later
// The methods as data: one record per method, with its names, its look, what one step costs
// and its step rule. The comparison's model, the error series, the convergence window, the
// copies and the tests loop over `Methods`; a method is added by adding its record.
// Plain C++, no Qt.
#pragma once

#include "steps.h"
#include "translatable.h"

#include <array>
#include <cstdint>

namespace obrylan {

// In the order of the comparison window's charts; the records below follow it.
enum class Method { Bisection, Secant, Newton };

// What a method's next step reads: the two points it keeps. Bisection: its interval [a, b];
// the secant method: its two points, b the anchor; Newton's method: its iterate a (b is not
// read). Every method starts from the catalogue's two points as {x0, x1}.
struct MethodState {
    double a = 0.0;
    double b = 0.0;
    friend bool operator==(const MethodState &, const MethodState &) = default;
};

// One step k (from 1) of a method from a state.
struct MethodStep {
    // The approximation the step gives, and the state after it.
    double x = 0.0;
    MethodState next;
    // Not None: the step cannot be taken; x and next are the state's own and mean nothing.
    StepStop stop = StepStop::None;
    // A bracketing method: the end of the interval the step moved.
    MovedEnd moved = MovedEnd::Left;
};
using StepRule = MethodStep (*)(const Objective &f, int k, const MethodState &state);

// The look of a method wherever its line or markers are drawn beside the others'.
struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};
enum class MethodMarker { TriangleDown, TriangleUp, Square, Diamond };
// A line's dashes and gaps in turn, in pixels at the designed size; all zero: solid. With
// the marker it tells the lines apart in greyscale and to a reader who sees no colour.
using DashPattern = std::array<std::uint8_t, 4>;
inline constexpr DashPattern SolidLine{0, 0, 0, 0};

// The names are Polish (UTF-8), marked for the translators: a window shows them through
// obrylan::ModelText (src/app/modeltext.h), in the language of the windows.
struct MethodRecord {
    Method method;
    const char *name;       // as a chart's title: "Metoda połowienia"
    const char *inSentence; // the name inside a sentence: "metoda połowienia"
    const char *column;     // a table's short heading: "Połowienie"
    Rgb colour;
    MethodMarker marker;
    DashPattern dash;
    // The half-width of the interval before each step bounds the error of the step's
    // approximation (the error series keeps it).
    bool halfWidthBound;
    // What one step evaluates: f, and f'.
    int valueEvaluations;
    int derivativeEvaluations;
    // Every step checked: where it cannot be taken it says why instead of giving a NaN.
    StepRule step;
};

MethodStep BisectionRule(const Objective &f, int k, const MethodState &state);
MethodStep SecantRule(const Objective &f, int k, const MethodState &state);
MethodStep NewtonRule(const Objective &f, int k, const MethodState &state);

// Bisection keeps the green of its interval in the comparison window; the other two, drawn
// there in the same grey, get colours of their own and every method a marker and a dash
// pattern of its own (long dashes, dash and dot, solid).
inline constexpr auto Methods = std::to_array<MethodRecord>({
    {Method::Bisection,
     OBRYLAN_TR_NOOP("model", "Metoda połowienia"),
     OBRYLAN_TR_NOOP("model", "metoda połowienia"),
     OBRYLAN_TR_NOOP("model", "Połowienie"),
     {0, 128, 0},
     MethodMarker::TriangleDown,
     {9, 4, 0, 0},
     true,
     1,
     0,
     &BisectionRule},
    {Method::Secant,
     OBRYLAN_TR_NOOP("model", "Metoda siecznych"),
     OBRYLAN_TR_NOOP("model", "metoda siecznych"),
     OBRYLAN_TR_NOOP("model", "Sieczne"),
     {0, 80, 208},
     MethodMarker::TriangleUp,
     {6, 3, 2, 3},
     false,
     1,
     0,
     &SecantRule},
    {Method::Newton,
     OBRYLAN_TR_NOOP("model", "Metoda Newtona"),
     OBRYLAN_TR_NOOP("model", "metoda Newtona"),
     OBRYLAN_TR_NOOP("model", "Newton"),
     {192, 48, 0},
     MethodMarker::Square,
     SolidLine,
     false,
     1,
     1,
     &NewtonRule},
});
inline constexpr int MethodCount = static_cast<int>(Methods.size());

// Every record at the index of its method, or the build stops here. (A record without its
// rule fails the model's tests, which step every record: a function's address is not a
// constant to compare in every build.)
constexpr bool RecordsInOrder()
{
    for (int i = 0; i < MethodCount; ++i)
        if (static_cast<int>(Methods[i].method) != i)
            return false;
    return true;
}
static_assert(RecordsInOrder(), "Methods must list every method once, in the order of Method");

constexpr const MethodRecord &RecordOf(Method method)
{
    return Methods[static_cast<std::size_t>(method)];
}

// The starting state of every method from the catalogue's two points.
constexpr MethodState StartState(double x0, double x1)
{
    return {x0, x1};
}

} // namespace obrylan
