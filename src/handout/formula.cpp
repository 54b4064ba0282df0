// SPDX-License-Identifier: GPL-3.0-or-later
// The update rules of the three methods as formulas for the handout: text with subscripts
// and stacked fractions, laid out and painted with QPainter, their words in the language of
// the windows. Knows no window and no number.
#include "formula.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <algorithm>

namespace obrylan {

namespace {

FormulaRun T(const char *utf8)
{
    return {QString::fromUtf8(utf8), false};
}
FormulaRun Sub(const char *utf8)
{
    return {QString::fromUtf8(utf8), true};
}
// A line written as text, "_{…}" setting its contents as a subscript: "[a_{k+1}, b_{k+1}]".
FormulaLine Runs(const QString &text)
{
    FormulaLine line;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QStringLiteral("_{"), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            line.append({text.mid(from), false});
            break;
        }
        if (open > from)
            line.append({text.mid(from, open - from), false});
        line.append({text.mid(open + 2, close - open - 2), true});
        from = close + 1;
    }
    return line;
}
FormulaPiece Line(FormulaLine runs)
{
    return {std::move(runs), {}, {}, false};
}
FormulaPiece Fraction(FormulaLine over, FormulaLine under)
{
    return {{}, std::move(over), std::move(under), true};
}

// The metrics of one formula in one font on one device.
struct Metrics {
    // Members are initialised in this order: `small` must exist before `sub` measures it, and
    // `main` before the four distances taken from it.
    QFont font;
    QFont small;
    QFontMetricsF main;
    QFontMetricsF sub;
    double subDrop; // how far a subscript's baseline lies below the line's
    double axis;    // the height of a fraction's bar above the baseline
    double gap;     // between the bar and the lines above and below it
    double pad;     // the bar's overhang on each side

    Metrics(const QFont &f, const QPaintDevice *device)
        : font(f), small(Smaller(f)), main(f, device), sub(small, device),
          subDrop(main.ascent() * 0.3), axis(main.strikeOutPos()), gap(main.lineWidth() * 2 + 1),
          pad(main.horizontalAdvance(QLatin1Char(' ')) / 2)
    {
    }

    // A font sized in pixels reports a point size of -1, hence the second branch. 11 pt becomes
    // 7.7 pt; 15 px becomes 10 px by integer division, and the result stays at 1 px or more.
    static QFont Smaller(QFont f)
    {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 0.7);
        else
            f.setPixelSize(std::max(1, f.pixelSize() * 7 / 10));
        return f;
    }

    double width(const FormulaLine &line) const
    {
        double w = 0;
        for (const FormulaRun &run : line)
            w += (run.subscript ? sub : main).horizontalAdvance(run.text);
        return w;
    }
    // Subscripts are left out: smaller and set lower, they do not reach above the main font's
    // ascent.
    double ascent(const FormulaLine &) const { return main.ascent(); }
    double descent(const FormulaLine &line) const
    {
        const bool anySub = std::any_of(line.begin(), line.end(),
                                        [](const FormulaRun &r) { return r.subscript; });
        return std::max(main.descent(), anySub ? subDrop + sub.descent() : 0.0);
    }

    double width(const FormulaPiece &p) const
    {
        return p.fraction ? std::max(width(p.over), width(p.under)) + 2 * pad : width(p.line);
    }
    double ascent(const FormulaPiece &p) const
    {
        return p.fraction ? axis + gap + descent(p.over) + ascent(p.over) : ascent(p.line);
    }
    // The bar stands `axis` above the baseline, so the part below is shorter by that much. With
    // axis 4, gap 3 and lines of ascent 10 and descent 5, a fraction rises 4 + 3 + 5 + 10 = 22 and
    // falls 3 + 10 + 5 - 4 = 14.
    double descent(const FormulaPiece &p) const
    {
        return p.fraction ? gap + ascent(p.under) + descent(p.under) - axis : descent(p.line);
    }
};

// `at` is a copy, so advancing it from run to run leaves the caller's position alone.
void PaintLine(QPainter &painter, QPointF at, const FormulaLine &line, const Metrics &m)
{
    for (const FormulaRun &run : line) {
        painter.setFont(run.subscript ? m.small : m.font);
        const QPointF where = run.subscript ? at + QPointF(0, m.subDrop) : at;
        painter.drawText(where, run.text);
        at.rx() += (run.subscript ? m.sub : m.main).horizontalAdvance(run.text);
    }
}

} // namespace

Formula BisectionFormula()
{
    return {Line({T("c"), Sub("k"), T(" = ")}),
            Fraction({T("a"), Sub("k"), T(" + b"), Sub("k")}, {T("2")}),
            // Words among the symbols: one text for the translators, its order theirs.
            //: The rule's second part; "_{…}" is set as a subscript.
            Line(Runs(QCoreApplication::translate(
                "handout", ",   [a_{k+1}, b_{k+1}] = [c_{k}, b_{k}], gdy f(a_{k}) · f(c_{k}) ≥ 0, "
                           "w przeciwnym razie [a_{k}, c_{k}]")))};
}

Formula SecantFormula()
{
    return {Line({T("x"), Sub("k+1"), T(" = x"), Sub("k"), T(" − ")}),
            Fraction({T("f(x"), Sub("k"), T(") · (x"), Sub("k"), T(" − x"), Sub("k−1"), T(")")},
                     {T("f(x"), Sub("k"), T(") − f(x"), Sub("k−1"), T(")")})};
}

Formula NewtonFormula()
{
    return {Line({T("x"), Sub("k+1"), T(" = x"), Sub("k"), T(" − ")}),
            Fraction({T("f(x"), Sub("k"), T(")")}, {T("f′(x"), Sub("k"), T(")")})};
}

QSizeF FormulaSize(const Formula &formula, const QFont &font, const QPaintDevice *device)
{
    const Metrics m(font, device);
    double w = 0, up = 0, down = 0;
    for (const FormulaPiece &p : formula) {
        w += m.width(p);
        up = std::max(up, m.ascent(p));
        down = std::max(down, m.descent(p));
    }
    // The greatest rise and the greatest fall may come from different pieces, so they are added;
    // the height of the tallest piece could be too little.
    return {w, up + down};
}

double FormulaAscent(const Formula &formula, const QFont &font, const QPaintDevice *device)
{
    const Metrics m(font, device);
    double up = 0;
    for (const FormulaPiece &p : formula)
        up = std::max(up, m.ascent(p));
    return up;
}

void PaintFormula(QPainter &painter, const QPointF &baseline, const Formula &formula,
                  const QFont &font)
{
    const Metrics m(font, painter.device());
    painter.save();
    QPointF at = baseline;
    for (const FormulaPiece &p : formula) {
        const double w = m.width(p);
        if (!p.fraction) {
            PaintLine(painter, at, p.line, m);
        } else {
            // With the baseline at 100, axis 4, gap 3, descent 5 and ascent 10, the bar lies at
            // 96, the upper line's baseline at 88 and the lower one's at 109.
            const double bar = at.y() - m.axis;
            const double over = m.width(p.over);
            const double under = m.width(p.under);
            PaintLine(painter, QPointF(at.x() + (w - over) / 2, bar - m.gap - m.descent(p.over)),
                      p.over, m);
            PaintLine(painter, QPointF(at.x() + (w - under) / 2, bar + m.gap + m.ascent(p.under)),
                      p.under, m);
            painter.setPen(QPen(painter.pen().color(), m.main.lineWidth()));
            painter.drawLine(QPointF(at.x() + m.pad / 2, bar), QPointF(at.x() + w - m.pad / 2, bar));
        }
        at.rx() += w;
    }
    painter.restore();
}

} // namespace obrylan
