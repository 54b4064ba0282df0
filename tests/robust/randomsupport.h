// SPDX-License-Identifier: GPL-3.0-or-later
// What the random sequence's units share: the program's headers, the model's replay of a
// window's state and small checks.

#pragma once

#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "numeric/comparison.h"
#include "numeric/demonstration.h"
#include "numeric/errorseries.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "app/currentfunction.h"
#include "app/messageseam.h"
#include "basins/basinsband.h"
#include "drawings/curve.h"
#include "function/examples.h"
#include "pierwszy/menutable.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include "numeric/extended.h"
#include "numeric/steps.h"

#include "quietoffscreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QImage>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace randomtest {

using namespace obrylan;

constexpr unsigned long long DefaultSeed = 20261222;
constexpr long DefaultActions = 2000;

// What Qt was asked to write to standard error, but the offscreen platform's notes and the
// environment's: the program must write nothing there, and the sequence fails on any line.
inline QStringList &UnexpectedMessages()
{
    static QStringList said;
    return said;
}

inline void RecordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Said once by Qt where the session has no runtime folder (CTest's environment).
    if (!quiet::IsOffscreenNote(message)
        && !message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
        && type != QtInfoMsg) // the test's own report
        UnexpectedMessages().append(message);
    quiet::Handler(type, context, message);
}

// After the offscreen platform's notes are silenced.
inline void RecordUnexpectedMessages()
{
    qInstallMessageHandler(RecordMessage);
}

inline long long EnvNumber(const char *name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

inline QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

inline bool FiniteRect(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top())
           && std::isfinite(r.bottom());
}

// Wide enough for a scale: narrower ranges are refused by a zoom.
inline bool HasExtent(double lo, double hi)
{
    return hi - lo > std::max(std::abs(lo), std::abs(hi)) * 1e-12;
}

inline bool SameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// Whether a chart has a scale a zoom can start from.
inline bool HasScale(const ChartWidget *chart)
{
    return chart->isZoomed() || chart->isZoomAnimating() || !chart->autoRange().isNull()
           || std::any_of(chart->layers().begin(), chart->layers().end(),
                          [](const Layer *l) { return l->count() > 0; });
}

// The headings of the results table as a method item sets them.
inline QStringList ExpectedHeadings(int mode)
{
    if (mode == TForm1::DemoBisection)
        return {QStringLiteral("ak"), QStringLiteral("bk"), QStringLiteral("abs( f ((ak+bk)/2))")};
    if (mode == TForm1::DemoSecant || mode == TForm1::DemoNewton)
        return {QStringLiteral("x"), QString(), QStringLiteral("abs( f (x))")};
    return {QString(), QString(), QString()};
}

// Marks nothing copied yet, so that a copy that does not happen is seen.
const QString NothingCopied = QStringLiteral("(nothing copied)");
inline void ClearClipboard()
{
    QGuiApplication::clipboard()->setText(NothingCopied);
}

// A copy as a worksheet takes it: every number with the user's decimal separator.
inline QString Worksheet(const QString &copy)
{
    static const QRegularExpression number(QStringLiteral(
                                               "(^|[\\t ])(-?[0-9]+)\\.([0-9]+)(?=$|[\\t;])"),
                                           QRegularExpression::MultilineOption);
    if (copy == NothingCopied)
        return copy;
    QString out = copy;
    return out.replace(number, QStringLiteral("\\1\\2%1\\3").arg(QLocale().decimalPoint()));
}

// The items of the menu table that show an information box, and the method items.
inline QList<const char *> ItemsWhere(const std::function<bool(const form1::MenuItem &)> &which)
{
    QList<const char *> names;
    for (const form1::MenuItem &item : form1::MenuItems)
        if (which(item))
            names.append(item.name);
    return names;
}
const QList<const char *> InformationItems = ItemsWhere(
    [](const form1::MenuItem &item) { return item.information; });
const QList<const char *> MethodItems = ItemsWhere(
    [](const form1::MenuItem &item) { return std::string_view(item.menu) == "Metodyiteracyjne1"; });

// What every window works on now: the program's polynomial or a function of one's own.
inline const Problem &Current()
{
    return CurrentFunction::problem();
}

// The most points a layer of the main chart can hold in any view or step.
inline int MainLayerLimit(int series)
{
    // Series3: the presentation's six zeros after the view's own; Series4: Newton's earlier
    // iterates, one per step.
    static constexpr int limits[] = {0, 42000, 2, ZeroCount + 1, DemoStepCount, 1, 8, 2};
    // A function of one's own: its curve at its samples, every zero in the presentation.
    if (CurrentFunction::isOwn() && series == 1)
        return OwnCurveMostPoints();
    if (CurrentFunction::isOwn() && series == 3)
        return std::max(1, Current().ZeroCount());
    return limits[series];
}

// The same for the comparison window, by layer number.
inline int ComparisonLayerLimit(int series)
{
    // Series11: Newton's earlier iterates, one per step.
    static constexpr int limits[] = {0, 3914, 2, 1, 3914, 1, 2, 1, 8, 3914, 1, ComparisonStepCount,
                                     1, 4,    2, 2, 2};
    if (CurrentFunction::isOwn() && (series == 1 || series == 4 || series == 9))
        return OwnCurveMostPoints();
    return limits[series];
}

// "Wartość dokładna:" of a zero of the current function: the catalogue's with one decimal,
// one's own with the digits it has.
inline QString ExactText(ZeroIndex i)
{
    return CurrentFunction::isOwn()
               ? QString::fromStdString(FormatFixedWithin(Current().Zero(i).exact, 8, 1))
               : Fixed(ExactZero(i), 1);
}

// What a copy names after the method: the function of one's own and its interval.
inline QString FunctionCaption()
{
    const OwnProblem *own = CurrentFunction::own();
    if (!own)
        return {};
    const auto end = [](double v) { return QString::fromStdString(FormatGeneral(v, '.')); };
    return QStringLiteral("f(x) = %1 na przedziale [%2, %3]")
        .arg(QString::fromStdString(own->text), end(own->problem.left), end(own->problem.right));
}

inline QString Describe(const LayerPoint &p)
{
    return QStringLiteral("(%1,%2,%3%4)")
        .arg(p.x, 0, 'g', 17)
        .arg(p.y, 0, 'g', 17)
        .arg(p.colour.isValid() ? p.colour.name() : QStringLiteral("own"))
        .arg(p.isNull ? QStringLiteral(",null") : QString());
}

// The general conversion as the main window uses it: the user's decimal separator.
inline QString General(double value)
{
    const QString separator = QLocale().decimalPoint();
    return QString::fromStdString(FormatGeneral(value, '.')).replace(QLatin1Char('.'), separator);
}

// What the results table of the main window shows, replayed from the catalogue: the texts of
// MaskEdit5 to MaskEdit34 (headings excepted) and the iterates after the steps done.
struct MainExpected {
    QString cells[35];
    double pointA = 0.0;
    double pointB = 0.0;
    // What the last row offers as its approximation (one's own start names its zero).
    double approximation = 0.0;
};

// A start of one's own, as the sequence chose it.
struct OwnPoints {
    double x0 = 0.0;
    double x1 = 0.0;
};

// What the dialog "Własna funkcja" was answered with: nothing (Esc, Cancel), a function of
// one's own with its interval, or the program's polynomial.
struct FunctionAnswer {
    enum Kind { None, Own, Polynomial } kind = None;
    QString text;
    double a = 0.0, b = 0.0;
    bool seen = false;
};

// Far values keep their field's width in scientific notation; catalogue values never are.
inline QString Within(double value, int decimals, int integerDigits = 1)
{
    return QString::fromStdString(FormatFixedWithin(value, decimals, integerDigits));
}

// `stopped`: the window says a press after the steps done failed; the model must agree. The
// demonstration's own model is the oracle: the window must render what DemoStep returns.
inline MainExpected ReplayMain(int mode, int zeroCounter, int stepCounter,
                               const std::optional<OwnPoints> &own = std::nullopt,
                               bool stopped = false)
{
    MainExpected out;
    if (mode < TForm1::DemoBisection || mode > TForm1::DemoNewton)
        return out;
    static constexpr int firstOfColumn[] = {5, 14, 21, 28};
    const auto cell = [&out](int row, int column) -> QString & {
        return out.cells[firstOfColumn[column - 1] + row - 1];
    };
    const Problem &problem = Current();
    const int i = CurrentZeroIndex(zeroCounter);
    const Method method = mode == TForm1::DemoSecant   ? Method::Secant
                          : mode == TForm1::DemoNewton ? Method::Newton
                                                       : Method::Bisection;
    const bool bisection = method == Method::Bisection;
    DemoState demo = StartDemo(method, own ? own->x0 : problem.Zero(i).x0,
                               own ? own->x1 : problem.Zero(i).x1, *problem.f);
    out.approximation = bisection ? Midpoint(demo.x0, demo.x1) : demo.x0;
    out.pointA = demo.x0;
    out.pointB = demo.x1;
    const int steps = std::min(stepCounter - 1, DemoStepCount);
    for (int k = 1; k <= steps; ++k) {
        const std::optional<DemoRow> row = DemoStep(demo);
        cell(k, 1) = QString::number(k);
        if (!row || row->stop != StepStop::None) {
            cell(k, 4) = QStringLiteral("(the model cannot take this step)");
            return out;
        }
        cell(k, 2) = Within(row->column2, 8);
        if (bisection)
            cell(k, 3) = Within(row->column3, 8);
        cell(k, 4) = Within(row->residual, 15, 2);
        out.approximation = RowApproximation(method, *row);
        out.pointA = demo.PointA;
        out.pointB = demo.PointB;
    }
    if (steps == DemoStepCount) {
        const double xp = DemoApproximation(demo);
        out.cells[20] = QStringLiteral("xp =");
        out.cells[27] = bisection && demo.moved == MovedEnd::Right ? General(xp) : Within(xp, 10);
        out.cells[34] = cell(DemoStepCount, 4);
    } else if (stopped) {
        // One step beyond those done: a failed step still writes its row.
        const int k = steps + 1;
        const std::optional<DemoRow> row = DemoStep(demo);
        cell(k, 1) = QString::number(k);
        cell(k, 2) = QStringLiteral("—");
        cell(k, 4) = row && row->stop != StepStop::None
                         ? QString::fromUtf8(StopReasonText(row->stop))
                         : QStringLiteral("(the step can be taken)");
    }
    return out;
}

// The comparison window after `steps` steps on one zero: the six numbers of the last step
// (approximations, then errors) and the iterates the next step starts from.
struct ComparisonExpected {
    QString fields[9];
    double bisectLeft, bisectRight, secantA, secantB, newtonX;
};

inline ComparisonExpected ReplayComparison(int zero, int steps)
{
    ComparisonExpected out{};
    ComparisonState state = StartComparison(zero, Current());
    for (int k = 1; k <= steps; ++k) {
        const ComparisonStepShown shown = ComparisonStep(state);
        for (const Method m : TForm2::ShownMethods) {
            const bool taken = shown[m].stop == StepStop::None;
            out.fields[2 + int(m)] = taken ? Fixed(shown[m].x, 14) : QStringLiteral("—");
            out.fields[5 + int(m)] = taken ? Fixed(shown.error(m), 14)
                                           : QString::fromUtf8(StopReasonText(shown[m].stop));
        }
    }
    out.bisectLeft = state.BisectLeft();
    out.bisectRight = state.BisectRight();
    out.secantA = state.SecantA();
    out.secantB = state.SecantB();
    out.newtonX = state.NewtonX();
    return out;
}

} // namespace randomtest
