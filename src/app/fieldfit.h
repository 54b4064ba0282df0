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

// The pixels a line edit gives its text.
int TextRoom(const QLineEdit *field);

// Gives a field the font its widest texts need and, when the user cannot edit it, keeps
// the start of any text it is given in view: a text too wide loses its last digits,
// never its sign.
void FitField(QLineEdit *field, const QStringList &widestTexts);
// Gives a label the font its own text needs.
void FitLabel(QLabel *label);

// For a window drawn at another size: `font` (the widget's font at that size) fitted again
// to the texts FitField or FitLabel fitted `widget` to, in the room the widget has now;
// `font` itself for a widget neither fitted.
QFont FitAgain(const QWidget *widget, const QFont &font);

} // namespace obrylan
