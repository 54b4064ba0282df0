// SPDX-License-Identifier: GPL-3.0-or-later
// The numerical model against the digits the program must print.

#include "numeric/comparison.h"
#include "numeric/errorseries.h"
#include "numeric/extended.h"
#include "numeric/format.h"
#include "numeric/numbertext.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

using namespace obrylan;

namespace {

// Turns the std::string from FormatFixed into a QString, so a failed QCOMPARE prints both texts.
// The tests below compare printed digits through it, where decimals set the precision: Fixed(-2.0,
// 1) is "-2.0".
QString Fixed(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(v, decimals));
}

// The same term order as PolyValue, but rounding to double after every operation.
double PlainDoublePolyValue(double x)
{
    // The coefficients run from the highest power down: a[0] belongs to x^8 and a[8] is the
    // constant.
    const auto &a = PolyCoefficients;
    // Multiplies the coefficient by x again and again instead of computing x^n first. The two ways
    // round differently, and the expected digits depend on this one.
    auto term = [x](double c, int n) {
        for (int i = 0; i < n; ++i)
            c *= x;
        return c;
    };
    // The two highest terms are added first and the constant last. Floating-point addition is not
    // associative, so another order of the sum could change the last digits.
    double s = term(a[0], 8) + term(a[1], 7);
    for (int k = 2; k <= 7; ++k)
        s += term(a[static_cast<std::size_t>(k)], 8 - k);
    return s + a[8];
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of rows for the slot it is named after. No test leaves a result for the next one, so
// each can be run by itself.
class TestNumeric : public QObject
{
    Q_OBJECT

private slots:
    void derivativeCoefficients();

    void valueAtZeros_data();
    void valueAtZeros();

    void startingPoints_data();
    void startingPoints();

    void derivativeAtZeros_data();
    void derivativeAtZeros();

    void catalogueInvariants();
    void catalogueTexts();
    void zeroCounter_data();
    void zeroCounter();

    void midpoint();
    void bisectionOnZeroTwo();
    void bisectionRuns_data();
    void bisectionRuns();
    void secantOnMinusTwo();
    void newtonOnMinusTwo();
    void newtonFixedPoint();
    void approxError_data();
    void approxError();
    void checkedSteps_data();
    void checkedSteps();
    void comparisonPastItsSteps_data();
    void comparisonPastItsSteps();

    void formattingIgnoresLocale();
    void formatGeneral_data();
    void formatGeneral();
    void readNumberText_data();
    void readNumberText();
};

// QCOMPARE of two doubles allows a relative difference of about one part in 10^12. The comparisons
// here therefore check size and sign, while differences in the last place need an exact operator.
void TestNumeric::derivativeCoefficients()
{
    // 3 * (-22.4) rounded to double, one unit in the last place short of -67.2.
    QCOMPARE(DerivativeCoefficients[5], -67.19999999999999);
    // The exact inequality tells the two neighbours apart: they differ by about 1.4e-14, far
    // inside the tolerance QCOMPARE allows near 67.
    QVERIFY(DerivativeCoefficients[5] != -67.2);
    const double expected[] = {8.0, -14.0, -26.64, 64.4, -6.72, -67.19999999999999, 33.28, 11.52};
    for (std::size_t i = 0; i < 8; ++i)
        QCOMPARE(DerivativeCoefficients[i], expected[i]);
}

// At an exact zero only rounding error is left, so the values depend on the precision of each
// intermediate result. The columns hold the model's value, its text to 15 decimals and the value
// from plain double arithmetic.
void TestNumeric::valueAtZeros_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<double>("plainDouble");
    QTest::newRow("2") << 2.0 << 1.4210854715202004e-14 << "0.000000000000014"
                       << 1.7763568394002505e-14;
    QTest::newRow("-2") << -2.0 << -5.684341886080802e-14 << "-0.000000000000057"
                        << -5.3290705182007514e-14;
    // Rounding to 15 decimals takes -2.98e-15 to -3e-15, while plain double arithmetic ends on the
    // other side of zero.
    QTest::newRow("-1.2") << -1.2 << -2.9776528465141894e-15 << "-0.000000000000003"
                          << 5.329070518200751e-15;
    // Plain double arithmetic cancels to exactly 0.0 here. A fuzzy comparison with zero passes
    // only for zero itself, so this row is exact.
    QTest::newRow("-1") << -1.0 << -1.1102230246251565e-15 << "-0.000000000000001" << 0.0;
    QTest::newRow("1") << 1.0 << 2.4424906541753444e-15 << "0.000000000000002"
                       << 3.552713678800501e-15;
    QTest::newRow("1.2") << 1.2 << 4.21624540836163e-15 << "0.000000000000004"
                         << 1.7763568394002505e-15;
}

void TestNumeric::valueAtZeros()
{
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(QString, printed);
    QFETCH(double, plainDouble);
    QCOMPARE(PolyValue(x), value);
    QCOMPARE(Fixed(PolyValue(x), 15), printed);
    // Guards the extended intermediates: rounding every operation to double gives other digits.
    QCOMPARE(PlainDoublePolyValue(x), plainDouble);
    // An exact comparison, so it fails on any row where the two ways of computing give the same
    // double.
    QVERIFY(PlainDoublePolyValue(x) != PolyValue(x));
}

void TestNumeric::startingPoints_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("fx0");
    QTest::addColumn<double>("fx1");
    QTest::addColumn<double>("dfx0");
    QTest::newRow("0") << 0 << -3.9480467569968036 << 8.895594201576586 << 22.807631164095774;
    QTest::newRow("1") << 1 << 28.86355479622728 << -25.12922295746295 << -501.95424330934196;
    QTest::newRow("2") << 2 << -4.286993477926661 << 0.7297968339801018 << 43.124932622880785;
    QTest::newRow("3") << 3 << 0.7214275448618134 << -6.316934346601514 << -1.624128061735954;
    QTest::newRow("4") << 4 << -0.36896010833526943 << 0.13594057859444159 << 4.971276160098555;
    QTest::newRow("5") << 5 << 0.13230864332521647 << -1.4282908815980482 << -0.45923170249197437;
}

void TestNumeric::startingPoints()
{
    QFETCH(int, index);
    QFETCH(double, fx0);
    QFETCH(double, fx1);
    QFETCH(double, dfx0);
    QCOMPARE(PolyValue(StartX0(index)), fx0);
    QCOMPARE(PolyValue(StartX1(index)), fx1);
    QCOMPARE(PolyDerivative(StartX0(index)), dfx0);
}

// Taken from the lowest zero to the highest, the slopes alternate in sign: -307.2, 15.8, -13.2,
// 2.64, -2.81, 61.4. None is 0, so f crosses the axis at each zero and Newton's division by the
// slope is defined there.
void TestNumeric::derivativeAtZeros_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("slope");
    QTest::newRow("2") << 2.0 << 61.440000000000126;
    QTest::newRow("-2") << -2.0 << -307.1999999999999;
    QTest::newRow("-1.2") << -1.2 << 15.78762240000002;
    QTest::newRow("-1") << -1.0 << -13.199999999999985;
    QTest::newRow("1") << 1.0 << 2.6400000000000174;
    QTest::newRow("1.2") << 1.2 << -2.8114943999999706;
}

void TestNumeric::derivativeAtZeros()
{
    QFETCH(double, x);
    QFETCH(double, slope);
    QCOMPARE(PolyDerivative(x), slope);
}

// Checks what the methods take for granted about the starting intervals. Changed ends must still
// enclose one catalogue zero each, with a sign change across it.
void TestNumeric::catalogueInvariants()
{
    for (int i = 0; i < ZeroCount; ++i) {
        QVERIFY(StartX0(i) < ExactZero(i));
        QVERIFY(ExactZero(i) < StartX1(i));
        QVERIFY(std::signbit(PolyValue(StartX0(i))) != std::signbit(PolyValue(StartX1(i))));
        // Compares with the same stored doubles, so == picks out the interval's own zero. Any
        // other zero must lie strictly outside both ends, or a method could converge to the wrong
        // one.
        for (double z : ZerosAscending)
            QVERIFY(z == ExactZero(i) || z < StartX0(i) || z > StartX1(i));
    }
    // Visiting 1, 2, 3, 4, 5, 0 goes up through the zeros.
    int counter = 1;
    // Index 0 is the zero 2.0, the largest, so the ascending walk starts at index 1 (-2.0) and
    // takes index 0 last.
    for (double z : ZerosAscending) {
        QCOMPARE(ExactZero(counter), z);
        counter = NextZeroCounter(counter);
    }
    // After six moves the counter is back where it began, so the cycle closes without skipping a
    // zero.
    QCOMPARE(counter, 1);
}

// The texts keep their trailing zeros: -1.1075 is shown with eight decimals as -1.10750000.
void TestNumeric::catalogueTexts()
{
    QCOMPARE(Fixed(StartX1(2), 8), QStringLiteral("-1.10750000"));
    QCOMPARE(Fixed(StartX1(3), 8), QStringLiteral("-0.71200000"));
    // In index order, which is not ascending: index 0 is 2.0 and index 1 is -2.0.
    const char *zeros[] = {"2.0", "-2.0", "-1.2", "-1.0", "1.0", "1.2"};
    for (int i = 0; i < ZeroCount; ++i)
        QCOMPARE(Fixed(ExactZero(i), 1), QString::fromLatin1(zeros[i]));
}

// The counter goes up by one and wraps, so 5 is followed by 0.
void TestNumeric::zeroCounter_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (int n = 0; n < 6; ++n)
        QTest::addRow("%d", n) << n << (n + 1) % 6;
}

void TestNumeric::zeroCounter()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(NextZeroCounter(from), to);
    // For counters 0 to 5 the index is the counter itself.
    QCOMPARE(ZeroIndexOf(from), from);
}

// The ends 1.90222222 and 2.09777778 add up to 4, so the first midpoint is the zero itself. In the
// overflow case the sum would be 3.2e308, beyond the largest double of about 1.8e308.
void TestNumeric::midpoint()
{
    QCOMPARE(Midpoint(1.90222222, 2.09777778), 2.0);
    // a + b is kept extended: no overflow for huge ends, unlike a plain double sum.
    QCOMPARE(Midpoint(1.5e308, 1.7e308), 1.6e308);
    // The residual is |f| at the midpoint. At 2.0 that is about 1.4e-14 and not 0, because f
    // carries rounding error there.
    QCOMPARE(MidpointResidual(1.90222222, 2.09777778), std::fabs(PolyValue(2.0)));
}

// The first midpoint hits the zero, yet bisection goes on: f(2.0) comes out as a tiny positive
// number, the sign of the right end, so the right end moves to 2.0. From then on every midpoint
// lies left of the zero and only the left end moves.
void TestNumeric::bisectionOnZeroTwo()
{
    double a = StartX0(0);
    double b = StartX1(0);
    const char *left[] = {"1.90222222", "1.95111111", "1.97555556",
                          "1.98777778", "1.99388889", "1.99694444"};
    for (int k = 1; k <= 6; ++k) {
        // The step returns the new ends, and the loop has to carry them into the next round.
        const auto step = BisectionStep(a, b);
        QCOMPARE(step.moved, k == 1 ? MovedEnd::Right : MovedEnd::Left);
        a = step.a;
        b = step.b;
        // The distance to 2 halves each time: 0.09777778 after the first step, 0.04888889 after
        // the second, which gives 1.95111111.
        QCOMPARE(Fixed(a, 8), QString::fromLatin1(left[k - 1]));
        QCOMPARE(b, 2.0);
    }
    // The approximation after six steps is the midpoint of the last interval, (1.99694444 + 2) /
    // 2, not one of its ends.
    QCOMPARE(Fixed(Midpoint(a, b), 10), QStringLiteral("1.9984722222"));
}

void TestNumeric::bisectionRuns_data()
{
    // Index, the printed ends and residual of the sixth row, which end the sixth step moved.
    QTest::addColumn<int>("index");
    // A row is the left end, the right end and the residual at their midpoint, joined by single
    // spaces. Five halvings lie between the two rows: for -2 the width goes from 0.10972222 to
    // 0.00342882.
    QTest::addColumn<QString>("rowOne");
    QTest::addColumn<QString>("rowSix");
    QTest::addColumn<QString>("xp");
    QTest::addColumn<bool>("sixthMovedRight");
    QTest::newRow("-2") << 1 << "-2.07222222 -1.96250000 5.689158251418498"
                        << "-2.00021701 -1.99678819 0.457425769335512"
                        << "-1.9985026034" << false;
    QTest::newRow("1.2") << 5 << "1.11833333 1.27233333 0.012795118188643"
                         << "1.19533333 1.20014583 0.006278807782474"
                         << "1.1977395800" << true;
}

void TestNumeric::bisectionRuns()
{
    QFETCH(int, index);
    QFETCH(QString, rowOne);
    QFETCH(QString, rowSix);
    QFETCH(QString, xp);
    QFETCH(bool, sixthMovedRight);
    double a = StartX0(index);
    double b = StartX1(index);
    // Captures the ends by reference, so each call describes the interval as it stands then. The
    // residual belongs to the midpoint the next step would test.
    auto row = [&] {
        return Fixed(a, 8) + ' ' + Fixed(b, 8) + ' ' + Fixed(MidpointResidual(a, b), 15);
    };
    // Starts with a placeholder. The loop overwrites it every time, so after it the variable tells
    // which end the sixth step moved.
    MovedEnd moved{};
    for (int k = 1; k <= 6; ++k) {
        const auto step = BisectionStep(a, b);
        a = step.a;
        b = step.b;
        moved = step.moved;
        if (k == 1)
            QCOMPARE(row(), rowOne);
    }
    QCOMPARE(row(), rowSix);
    QCOMPARE(moved == MovedEnd::Right, sixthMovedRight);
    QCOMPARE(Fixed(Midpoint(a, b), 10), xp);
}

// The secant method keeps two points and replaces them in turn: a on odd steps, b on even ones. So
// -1.95491122 becomes a, then -2.04335504 becomes b.
void TestNumeric::secantOnMinusTwo()
{
    const char *iterates[] = {"-1.95491122", "-2.04335504", "-1.99271155",
                              "-1.99890877", "-2.00003037", "-1.99999988"};
    double a = StartX0(1);
    double b = StartX1(1);
    for (int k = 1; k <= 6; ++k) {
        // Taken before the step from the same two points, so the step's iterate can be checked
        // against the bare secant formula.
        const double anchored = SecantPoint(a, b);
        const auto step = SecantStep(k, a, b);
        QCOMPARE(step.iterate, anchored);
        QCOMPARE(k % 2 ? step.a : step.b, step.iterate);
        // The point whose turn it is not must come through unchanged. This has to run before a and
        // b are overwritten below.
        QCOMPARE(k % 2 ? step.b : step.a, k % 2 ? b : a);
        a = step.a;
        b = step.b;
        QCOMPARE(Fixed(step.iterate, 8), QString::fromLatin1(iterates[k - 1]));
    }
    // Step six is even, so the last iterate is in b.
    QCOMPARE(Fixed(b, 10), QStringLiteral("-1.9999998756"));
}

// Near the zero each error is roughly 3.7 times the square of the one before: 7.6e-4, then 2.2e-6,
// then about 2e-11. From the fourth step on, ten decimals show only zeros, so just the first three
// iterates are listed.
void TestNumeric::newtonOnMinusTwo()
{
    const char *iterates[] = {"-2.01471986", "-2.00076076", "-2.00000216"};
    double x = StartX0(1);
    for (int k = 1; k <= 6; ++k) {
        x = NewtonStep(x);
        if (k <= 3)
            QCOMPARE(Fixed(x, 8), QString::fromLatin1(iterates[k - 1]));
    }
    QCOMPARE(Fixed(x, 10), QStringLiteral("-2.0000000000"));
}

void TestNumeric::newtonFixedPoint()
{
    // Once f/f' no longer changes x after rounding, the iterate repeats itself.
    double x = StartX0(1);
    // Twelve steps are twice what the printed run takes, which leaves room for the iterate to
    // settle.
    for (int k = 0; k < 12; ++k)
        x = NewtonPoint(x);
    QCOMPARE(NewtonPoint(x), x);
}

// The errors are printed to 14 decimals. In the last row |1| - |-1| gives 0, where |1 - (-1)|
// would give 2.
void TestNumeric::approxError_data()
{
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("printed");
    QTest::newRow("bisection -1.2") << -1.2 << Midpoint(StartX0(2), StartX1(2)) << "0.02666666500000";
    QTest::newRow("exact") << 2.0 << 2.0 << "0.00000000000000";
    // The difference of absolute values, not the absolute difference.
    QTest::newRow("opposite signs") << 1.0 << -1.0 << "0.00000000000000";
}

void TestNumeric::approxError()
{
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(QString, printed);
    QCOMPARE(Fixed(ApproxError(e, x), 14), printed);
}

// The column b matters only for the secant rows; Newton needs one point, and its rows fill b with
// 0.0.
void TestNumeric::checkedSteps_data()
{
    QTest::addColumn<bool>("newton");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("stop");
    const int none = static_cast<int>(StepStop::None);
    // Where a step can be taken, the checked point is the unchecked one.
    QTest::newRow("secant from the catalogue") << false << StartX0(2) << StartX1(2) << none;
    QTest::newRow("newton from the catalogue") << true << StartX0(5) << 0.0 << none;
    // Both points are 1.5, so f(a) - f(b), the divisor of the secant formula, is 0.
    QTest::newRow("secant on one point")
        << false << 1.5 << 1.5 << static_cast<int>(StepStop::EqualValues);
    // x^8 overflows a double: f is infinite.
    QTest::newRow("secant overflow")
        << false << 1e300 << 1.0 << static_cast<int>(StepStop::OutOfRange);
    QTest::newRow("newton overflow")
        << true << -1e300 << 0.0 << static_cast<int>(StepStop::OutOfRange);
}

void TestNumeric::checkedSteps()
{
    QFETCH(bool, newton);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, stop);
    const CheckedPoint point = newton ? NewtonPointChecked(a) : SecantPointChecked(a, b);
    QCOMPARE(static_cast<int>(point.stop), stop);
    // The point must be a finite number even when the step was refused, so an infinity or a NaN
    // never reaches the caller.
    QVERIFY(std::isfinite(point.x));
    // A step that was taken must agree with the unchecked formula; a refused one must have words
    // to show instead.
    if (point.stop == StepStop::None)
        QCOMPARE(point.x, newton ? NewtonPoint(a) : SecantPoint(a, b));
    else
        QVERIFY(*StopReasonText(point.stop) != '\0');
}

void TestNumeric::comparisonPastItsSteps_data()
{
    QTest::addColumn<int>("zero");
    for (int zero = 0; zero < ZeroCount; ++zero)
        QTest::newRow(qPrintable(Fixed(ExactZero(zero), 1))) << zero;
}

// Past the nine steps the secant method meets f(a) = f(b) on every zero: the method keeps its
// state, says why, and no step gives a NaN; every method steps as it would alone.
void TestNumeric::comparisonPastItsSteps()
{
    QFETCH(int, zero);
    constexpr int Steps = ConvergenceStepLimit;
    ComparisonState state = StartComparison(zero);
    // A second copy of the starting states, advanced below by calling each method directly. It
    // shows what each method would do without the comparison around it.
    std::array<MethodState, MethodCount> alone = state.methods;
    bool secantStopped = false;
    for (int k = 1; k <= Steps; ++k) {
        // ComparisonStep changes the state in place, so the earlier one is copied first for the
        // check of a stopped method.
        const ComparisonState before = state;
        const ComparisonStepShown shown = ComparisonStep(state);
        QCOMPARE(shown.k, k);
        for (int m = 0; m < MethodCount; ++m) {
            const MethodStep &step = shown.steps[std::size_t(m)];
            // The step number is passed along because the secant method decides by its parity
            // which point to replace.
            const MethodStep single = Methods[std::size_t(m)].step(ProgramPolynomial(), k,
                                                                   alone[std::size_t(m)]);
            QCOMPARE(int(step.stop), int(single.stop));
            if (step.stop == StepStop::None) {
                QCOMPARE(step.x, single.x);
                QVERIFY(std::isfinite(step.x) && std::isfinite(shown.errors[std::size_t(m)]));
                // Advances only after a step that was taken. A stopped method stays at its last
                // good state and is asked again from there at the next k.
                alone[std::size_t(m)] = single.next;
            } else {
                QVERIFY(state.methods[std::size_t(m)] == before.methods[std::size_t(m)]);
                QVERIFY(*StopReasonText(step.stop) != '\0');
                // Remembers a stop from any step, so the check after the loop sees it whichever k
                // it happened at.
                secantStopped |= Methods[std::size_t(m)].method == Method::Secant;
            }
            // Holds after both branches: either the two copies advanced alike, or neither moved.
            QVERIFY(state.methods[std::size_t(m)] == alone[std::size_t(m)]);
        }
    }
    // Makes sure the stopped branch was really entered; if every step succeeded, the checks in it
    // would pass without having run.
    QVERIFY(secantStopped);
}

void TestNumeric::formattingIgnoresLocale()
{
    // A comma locale must not leak into printf-style texts. Without one the test would check
    // nothing, so it takes the system's pl_PL.UTF-8 or else compiles it here (no root needed).
    struct Restore {
        // A copy, because later setlocale calls may overwrite the text that setlocale returned.
        std::string numeric;
        // Kept apart from the value, since qgetenv alone does not clearly separate an unset
        // variable from an empty one.
        bool hadLocPath = qEnvironmentVariableIsSet("LOCPATH");
        QByteArray locPath = qgetenv("LOCPATH");
        // Runs on every way out, including the early return of a failed check, so later tests get
        // the old locale back. LOCPATH is put back first because setlocale looks there when it
        // loads a locale.
        ~Restore()
        {
            if (hadLocPath)
                qputenv("LOCPATH", locPath);
            else
                qunsetenv("LOCPATH");
            std::setlocale(LC_NUMERIC, numeric.c_str());
        }
    } restore{std::setlocale(LC_NUMERIC, nullptr) ? std::setlocale(LC_NUMERIC, nullptr) : "C"};

    const char *const polish = "pl_PL.UTF-8";
    QTemporaryDir compiled;
    // A null result means the locale could not be loaded, and the current one then stays in force.
    bool found = std::setlocale(LC_NUMERIC, polish) != nullptr;
    if (!found && compiled.isValid()) {
        QProcess localedef;
        // The output is given as a path, so localedef writes a directory of that name there and
        // leaves the system's locale archive alone.
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), compiled.filePath(QString::fromLatin1(polish))});
        // Waits up to two minutes. The outcome is judged by the second setlocale below: if
        // localedef is missing or fails, the locale is still not found.
        localedef.waitForFinished(120000);
        // LOCPATH names the parent directory, in which the C library looks for a subdirectory
        // called pl_PL.UTF-8.
        qputenv("LOCPATH", QFile::encodeName(compiled.path()));
        found = std::setlocale(LC_NUMERIC, polish) != nullptr;
    }
    QVERIFY2(found, "the locale pl_PL.UTF-8 is missing and localedef could not compile it "
                    "(Debian: libc-bin, locales); without a comma locale nothing is checked");
    // Confirms that the comma is in force before the formats are checked. With it, a plain printf
    // would write -0,71200000.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));

    QCOMPARE(Fixed(-0.712, 8), QStringLiteral("-0.71200000"));
    QCOMPARE(Fixed(-2.0, 1), QStringLiteral("-2.0"));
}

// The general format keeps up to 15 significant digits and drops trailing zeros with a bare
// separator: 1/3 ends after fifteen threes, and 2.0 becomes "2".
void TestNumeric::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("comma");
    QTest::newRow("xp 1.2") << Midpoint(1.19533333, 1.20014583) << "1.19773958"
                            << "1,19773958";
    QTest::newRow("15 digits") << -1.9985026034375 << "-1.9985026034375"
                               << "-1,9985026034375";
    QTest::newRow("round") << 1.0 / 3.0 << "0.333333333333333"
                           << "0,333333333333333";
    QTest::newRow("integer") << 2.0 << "2"
                             << "2";
}

// The separator is an argument, so both texts must have the same digits and differ only in that
// character.
void TestNumeric::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, dot);
    QFETCH(QString, comma);
    QCOMPARE(QString::fromStdString(FormatGeneral(value, '.')), dot);
    QCOMPARE(QString::fromStdString(FormatGeneral(value, ',')), comma);
}

// The rows run from plain numbers through invisible marks, grouping, rounding and range limits to
// empty and rejected texts. A row without a number expects the value 0, and one out of range an
// infinity with the sign of the text.
void TestNumeric::readNumberText_data()
{
    QTest::addColumn<QByteArray>("text"); // UTF-8
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    const int number = int(NumberTextKind::Number);
    const int notNumber = int(NumberTextKind::NotNumber);
    const int outOfRange = int(NumberTextKind::OutOfRange);
    const int empty = int(NumberTextKind::Empty);
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("point") << QByteArray("2.25") << number << 2.25;
    QTest::newRow("comma") << QByteArray("-1,5") << number << -1.5;
    QTest::newRow("plus, no whole part") << QByteArray("+.5") << number << 0.5;
    QTest::newRow("no fraction after the point") << QByteArray("5.") << number << 5.0;
    QTest::newRow("Unicode minus") << QByteArray("\u22121") << number << -1.0;
    QTest::newRow("right-to-left mark") << QByteArray("\u200F2") << number << 2.0;
    QTest::newRow("embedding and pop") << QByteArray("\u202B-1,5\u202C") << number << -1.5;
    QTest::newRow("isolates, spaces") << QByteArray("\u2066 3 \u2069") << number << 3.0;
    QTest::newRow("byte-order mark, left-to-right mark")
        << QByteArray("\uFEFF\u200E7") << number << 7.0;
    QTest::newRow("override marks around a minus")
        << QByteArray("\u202E\u2212\u202D0,25") << number << -0.25;
    QTest::newRow("tab and line break") << QByteArray("\t2\n") << number << 2.0;
    // A space between digits is skipped, so "1 000,5" reads as 1000.5; the comma is still the
    // decimal separator.
    QTest::newRow("thousands by narrow no-break space")
        << QByteArray("1\u202F000,5") << number << 1000.5;
    QTest::newRow("thousands by no-break space") << QByteArray("-1\u00A0000") << number << -1000.0;
    // A long exact decimal, rounded once: the halfway case between 1 and the next double ties
    // to even, a single 1 far beyond it rounds up.
    const QByteArray half("1.00000000000000011102230246251565404236316680908203125");
    QTest::newRow("halfway: to even") << half << number << 1.0;
    QTest::newRow("just above halfway")
        << half + QByteArray(300, '0') + "1" << number << std::nextafter(1.0, 2.0);
    QTest::newRow("fifty digits of pi")
        << QByteArray("3.14159265358979323846264338327950288419716939937510") << number
        << 3.141592653589793;
    // The value is 1e-401, below the smallest positive double of about 4.9e-324. It counts as a
    // number and becomes 0, while a value too large is reported as out of range.
    QTest::newRow("400 zeros and a 1") << "0." + QByteArray(400, '0') + "1" << number << 0.0;
    QTest::newRow("400 zeros and a 1, negative")
        << "-0." + QByteArray(400, '0') + "1" << number << 0.0;
    QTest::newRow("-0") << QByteArray("-0") << number << 0.0;
    QTest::newRow("-0,000 with the Unicode minus") << QByteArray("\u22120,000") << number << 0.0;
    QTest::newRow("32767 ones") << QByteArray(32767, '1') << outOfRange << inf;
    QTest::newRow("400 nines, negative") << "-" + QByteArray(400, '9') << outOfRange << -inf;
    // The largest double has 309 digits before the point, so with the closing null the text fits.
    char largest[400];
    std::snprintf(largest, sizeof largest, "%.0f", std::numeric_limits<double>::max()); // exact
    QTest::newRow("the largest double, every digit")
        << QByteArray(largest) << number << std::numeric_limits<double>::max();
    QTest::newRow("nothing") << QByteArray("") << empty << 0.0;
    // A space, two direction marks and a space count as empty, not as an unreadable number.
    QTest::newRow("only what is ignored") << QByteArray(" \u200E\u2069 ") << empty << 0.0;
    // Rejected are exponents, names such as "nan", second separators or signs, hexadecimal, a
    // trailing sign, digits outside ASCII, broken UTF-8 ("\xff", and "2\xc3" cut off in
    // mid-character) and a stray letter. The text itself names the row.
    for (const char *text : {"-", ".", "-,", "1e3", "1E3", "nan", "inf", "1,2.3", "1..2", "--1",
                             "+-1", "0x10", "1-", "\u0661", "\uFF11", "\xff", "2\xc3", "1 2a"})
        QTest::newRow(text) << QByteArray(text) << notNumber << 0.0;
}

// What is invisible is ignored, the digits are read to the nearest double however many, and
// a number too large for a double is out of range, not "no number".
void TestNumeric::readNumberText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(double, value);
    // The view takes its length from the byte array, so the reader gets exactly these bytes, valid
    // UTF-8 or not.
    const NumberText read = ReadNumberText(
        std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(int(read.kind), kind);
    QCOMPARE(read.value, value);
    // Needed beside the comparison of values, because -0.0 == 0.0 is true and would hide a
    // negative zero from "-0" or "-0,000".
    QCOMPARE(std::signbit(read.value), std::signbit(value)); // -0 is 0
}

// Builds a main without an application object. The one external process, localedef, is waited for
// with a blocking call, which needs no event loop.
QTEST_APPLESS_MAIN(TestNumeric)
#include "tst_numeric.moc"
