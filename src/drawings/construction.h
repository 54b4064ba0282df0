// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings both windows share: secants, tangents and ordinates, put on the layers a window
// passes. No state of its own.
#pragma once

#include "numeric/objective.h"

namespace obrylan {

class Layer;

// The layers one method's construction is drawn on; both windows draw the same pictures
// on their own layers.
struct ConstructionLayers {
    Layer *lines;    // grey: secants, tangents and ordinates (ascending x)
    Layer *current;  // yellow mark of the new approximation
    Layer *previous; // white marks of earlier approximations
    // The function whose curve the constructions touch.
    const Objective *f = &ProgramPolynomial();
};

// The black line along the x axis, 0.01 beyond a and b.
void DrawAxisLine(Layer &axis, double a, double b);

// Grey vertical segments from the axis to the curve at a and at b; a null point keeps
// them apart. The layer is not emptied.
void DrawOrdinates(Layer &lines, double a, double b, const Objective &f = ProgramPolynomial());

// An odd secant step: the chord through the curve points above a and b, the new iterate
// where it crosses the axis, white marks at a and b.
void DrawSecantChord(const ConstructionLayers &layers, double a, double b);

// An even secant step: as the chord, with the line carried down to the axis at the new
// iterate (the lines layer is ordered by x).
void DrawSecantToAxis(const ConstructionLayers &layers, double a, double b);

// A Newton step from a to b: the tangent from the curve above a down to b, the ordinate
// at a, the yellow mark at b, and a white mark at a added to the earlier ones (unless
// the step is only redrawn and the mark is already there).
enum class PreviousMark { Add, Keep };
void DrawTangent(const ConstructionLayers &layers, double a, double b,
                 PreviousMark previous = PreviousMark::Add);

} // namespace obrylan
