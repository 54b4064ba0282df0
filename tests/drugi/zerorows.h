// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the comparison window's zeros test (columns: presses, bisectionCurve,
// otherCurves, step1, step2, step9, newtonExactFrom).

#pragma once

void AddZeroRows();
