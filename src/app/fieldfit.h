// SPDX-License-Identifier: GPL-3.0-or-later
// Texts whole in their fields whatever faces the system has: a field's font is set closer,
// or narrower, just as far as its widest text needs. Shared by both windows; no window logic.
#pragma once

#include <QFont>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace obrylan {

// The free narrow faces, tried when setting the letters closer is not enough.
inline const QStringList NarrowFaces{QStringLiteral("Liberation Sans Narrow"),
                                     QStringLiteral("DejaVu Sans Condensed")};

// The font in which each of `texts` fits `room` pixels: `font` itself where they fit;
// else `font` with its letters set closer, by at most a sixteenth of its size; else the
// first installed face of `narrowFaces`, closer if need be. Size and weight stay.
QFont FittingFont(const QFont &font, const QStringList &texts, int room,
                  const QStringList &narrowFaces = NarrowFaces);

// As FittingFont, and where even the narrow face is too wide, that font smaller by whole
// pixels, down to two thirds of its size: for texts of a field's own that are longer than the
// ones it is designed for (all fifteen digits of a number small rather than the last ones cut).
QFont ShrinkingFont(const QFont &font, const QStringList &texts, int room);

// The pixels a line edit gives its text.
int TextRoom(const QLineEdit *field);

// Gives a field the font its widest texts need and, when the user cannot edit it, keeps
// the start of any text it is given in view: a text too wide loses its last digits,
// never its sign.
void FitField(QLineEdit *field, const QStringList &widestTexts);
// The texts FitAgain fits `field` to from now on: those its font was last fitted to.
void SetFittedTexts(QLineEdit *field, const QStringList &texts);
// For a field FitField fitted that may show a text longer than its widest ones (a reason
// instead of a number): the font FitField gave it while `text` fits that, else a font fitted
// to `text` itself, smaller if need be (ShrinkingFont), in `room`, the field's room as designed.
void FitShownText(QLineEdit *field, const QString &text, int room);
// Gives a label the font its own text needs.
void FitLabel(QLabel *label);

// For a window drawn at another size: `font` (the widget's font at that size) fitted again
// to the texts FitField or FitLabel fitted `widget` to, in the room the widget has now
// (smaller, as ShrinkingFont, where they would not fit otherwise); `font` itself for a widget
// neither fitted.
QFont FitAgain(const QWidget *widget, const QFont &font);

} // namespace obrylan
