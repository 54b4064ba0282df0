// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' controls overlap their neighbours by a pixel (a button's edge under the next
// button, a field's last row under the field below it, a chart's first row under a button).
// Qt repaints every widget a dirty rectangle touches, so each repaint of one control also
// repainted its neighbour just for the pixels that neighbour never shows. Masking off the
// pixels a later sibling covers keeps each repaint to the control itself.
#pragma once

class QWidget;

namespace obrylan {

// Keeps every child of `container` masked to the part no later sibling covers, from now on:
// the masks follow the children's moves, resizes, showing and hiding, and their restacking.
void HideCoveredPixels(QWidget *container);

} // namespace obrylan
