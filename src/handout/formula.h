// SPDX-License-Identifier: GPL-3.0-or-later
// The update rules of the three methods as formulas for the handout: text with subscripts
// and stacked fractions, laid out and painted with QPainter. Knows no window and no number.
#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;
class QPointF;

namespace obrylan {

// One run of a formula's text: on the line, or as a subscript.
struct FormulaRun {
    QString text;
    bool subscript = false;
};
using FormulaLine = QList<FormulaRun>;

// A piece is a line of runs, or a fraction: `over` above a bar, `under` below it.
struct FormulaPiece {
    FormulaLine line;
    FormulaLine over;
    FormulaLine under;
    bool fraction = false;
};
using Formula = QList<FormulaPiece>;

// The rules as the lesson writes them.
Formula BisectionFormula();
Formula SecantFormula();
Formula NewtonFormula();

// Its extent with `font` on `device`, and its painting with the baseline of the main line
// at `baseline`.
QSizeF FormulaSize(const Formula &formula, const QFont &font, const QPaintDevice *device);
// The distance from the top of the formula to the baseline of its main line.
double FormulaAscent(const Formula &formula, const QFont &font, const QPaintDevice *device);
void PaintFormula(QPainter &painter, const QPointF &baseline, const Formula &formula,
                  const QFont &font);

} // namespace obrylan
