// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the three methods and their error measures. Plain C++, no Qt, no hidden
// state: pure functions on doubles.
#pragma once

namespace obrylan {

// Step rules of the three methods. Pure functions on doubles; intermediates are
// extended and rounded to double only where noted, since that decides the printed digits.

double Midpoint(double a, double b);
double MidpointResidual(double a, double b);
double PointResidual(double x);
// Where the line through (a, f(a)) and (b, f(b)) crosses the axis, computed from the anchor b.
double SecantPoint(double a, double b);
double NewtonPoint(double x);

enum class MovedEnd { Left, Right };

struct BisectionResult {
    double a;
    double b;
    MovedEnd moved;
};
BisectionResult BisectionStep(double a, double b);

struct SecantResult {
    double a;
    double b;
    double iterate;
};
// k counts from 1: odd steps replace a, even steps replace b; the anchor is always b.
SecantResult SecantStep(int k, double a, double b);

double NewtonStep(double x);

// | |e| - |x| |: the difference of the absolute values, rounded to double before abs.
double ApproxError(double e, double x);

} // namespace obrylan
