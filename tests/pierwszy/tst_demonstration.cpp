// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstrations of the main window: method views, "Następne zero", "Następny krok"
// with its results table and drawings, the presentation and the information boxes.

#include "formfixture.h"

#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "pierwszy/menutable.h"
#include "pierwszy/texts.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <algorithm>

using namespace obrylan;

Q_DECLARE_METATYPE(Handler)

namespace {

// The index is the demonstration mode: 0 bisection, 1 secant, 2 Newton. The strings serve both as
// data row names and as the text methodView expects in MaskEdit1, so their order must follow the
// DemoMode values.
const QString ModeName[] = {QStringLiteral("Metoda połowienia"), QStringLiteral("Metoda siecznych"),
                            QStringLiteral("Metoda Newtona")};

// Gives the x values in the order the layer holds them, which is ascending, not the order in which
// a method produced them. Expected lists must be written from left to right; duplicates stay in,
// and so would null points.
QList<double> Xs(const Layer *layer)
{
    QList<double> xs;
    for (const auto &p : layer->points())
        xs << p.x;
    return xs;
}

} // namespace

// Each test drives the window through its own handlers and then reads back the numbered MaskEdit
// fields and the chart's numbered layers. Tests that must show "nothing changed" compare two
// picture() texts instead. The _data slots feed the test of the same name, one run per row.
class TestDemonstration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so a row
    // starts with a new window, an empty message list and the zero counter at 0.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void methodView_data();
    void methodView();
    void bisectionCurveOfEveryZero_data();
    void bisectionCurveOfEveryZero();
    void sixNextZerosComeBack_data();
    void sixNextZerosComeBack();
    void nextZeroAfterStepsStartsAgain();
    void reChoosingAMethodReturnsToMinusTwo();

    void rows_data();
    void rows();
    void generalConversionFollowsTheLocale();
    void seventhPressChangesNothing_data();
    void seventhPressChangesNothing();
    void bisectionBracketAfterFirstStep();
    void secantMarks_data();
    void secantMarks();
    void newtonMarksAccumulate();

    void presentationAfterStartUp();
    void presentationRepeatedIsTheSame();

    void wrongModeStep_data();
    void wrongModeStep();
    void wrongModeNextZero_data();
    void wrongModeNextZero();

    void informationBoxes_data();
    void informationBoxes();
    void aboutBox();

    void zoomSurvivesANewView();

private:
    // The message handler installed by setUp captures this object's address, so the fixture has to
    // stay in place while a test runs; cleanup removes the handler again.
    FormFixture f;
};

// Crosses the three methods with the six zeros, 18 rows. The index is the window's zero counter,
// which starts at 1 (-2.0) when a method is chosen and wraps from 5 (1.2) to 0 (2.0), hence 0 in
// the last place.
void TestDemonstration::methodView_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("x1");

    const struct {
        int index;
        const char *zero, *x0, *x1;
    } zeros[] = {
        {1, "-2.0", "-2.07222222", "-1.85277778"}, {2, "-1.2", "-1.34583333", "-1.10750000"},
        {3, "-1.0", "-1.09333333", "-0.71200000"}, {4, "1.0", "0.90333333", "1.09777778"},
        {5, "1.2", "1.11833333", "1.42633333"},    {0, "2.0", "1.90222222", "2.09777778"},
    };
    for (int mode : {0, 1, 2})
        for (const auto &z : zeros)
            QTest::addRow("%s, zero %s", qPrintable(ModeName[mode]), z.zero)
                << mode << z.index << QString::fromLatin1(z.zero) << QString::fromLatin1(z.x0)
                << QString::fromLatin1(z.x1);
}

// The starting position of every method on every zero: fields, headings, layers.
void TestDemonstration::methodView()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(QString, zero);
    QFETCH(QString, x0);
    QFETCH(QString, x1);

    (f.form.get()->*MethodItem(mode))();
    // Choosing the method has already set the counter to 1, so index 1 needs no press and index 0
    // needs five. The loop ends because the counter wraps; an index outside 0 to 5 would keep it
    // pressing forever.
    f.goToZero(index);

    QCOMPARE(f.form->demoMode(), mode);
    // The counter holds the number of the row the next press will fill, so a fresh view stands at
    // 1, not 0.
    QCOMPARE(f.form->stepCounter(), 1);
    QCOMPARE(f.text(1), ModeName[mode]);
    QCOMPARE(f.text(2), zero);
    QCOMPARE(f.text(3), x0);
    QCOMPARE(f.text(4), x1);
    const bool bisection = mode == TForm1::DemoBisection;
    QCOMPARE(f.text(11), bisection ? QStringLiteral("ak") : QStringLiteral("x"));
    QCOMPARE(f.text(12), bisection ? QStringLiteral("bk") : QString());
    QCOMPARE(f.text(13),
             bisection ? QStringLiteral("abs( f ((ak+bk)/2))") : QStringLiteral("abs( f (x))"));
    // Fields 5 to 10 hold the step numbers, 14 to 19, 21 to 26 and 28 to 33 the three value
    // columns, and 20, 27 and 34 the final row. Fields 11 to 13 are skipped because the headings
    // are already filled before the first step.
    for (int n = 5; n <= 34; ++n)
        if (n < 11 || n > 13)
            QVERIFY2(f.text(n).isEmpty(), qPrintable(QString::number(n)));

    const double a = StartX0(index), b = StartX1(index);
    // Bisection draws the curve exactly from x0; the other two methods begin 0.005 further left.
    // For the zero -2.0 that is -2.07222222 against -2.07722222.
    QCOMPARE(f.layer(1)->points().front().x, bisection ? a : a - 0.005);
    QCOMPARE(Xs(f.layer(3)), QList<double>{ExactZero(index)});
    // Layer 7 is a black line reaching 0.01 beyond both starting points, whatever the method.
    QCOMPARE(Xs(f.layer(7)), (QList<double>{a - 0.01, b + 0.01}));
    for (const auto &p : f.layer(7)->points())
        QCOMPARE(p.colour, QColor(Qt::black));
    // Layers 2, 4 and 5 carry the starting marks of one method each: the bracket for bisection,
    // both points for the secant method, x0 alone for Newton. The empty lists matter as much as
    // the filled ones, since they show that no other method's marks are drawn.
    QCOMPARE(Xs(f.layer(2)), bisection ? (QList<double>{a, b}) : QList<double>{});
    QCOMPARE(Xs(f.layer(4)), mode == TForm1::DemoSecant ? (QList<double>{a, b}) : QList<double>{});
    QCOMPARE(Xs(f.layer(5)), mode == TForm1::DemoNewton ? QList<double>{a} : QList<double>{});
    if (mode == TForm1::DemoSecant) {
        // Two grey ordinates from the axis to the curve, kept apart by a null point.
        const auto &ordinates = f.layer(6)->points();
        // Two points for each ordinate and one null between them make five. Without the null point
        // the line would run on from the curve at x0 to the axis at x1.
        QCOMPARE(ordinates.size(), std::size_t(5));
        QCOMPARE(ordinates[0].y, 0.0);
        QCOMPARE(ordinates[1].y, PolyValue(a));
        QVERIFY(ordinates[2].isNull);
        QCOMPARE(ordinates[3].y, 0.0);
        QCOMPARE(ordinates[4].y, PolyValue(b));
    } else {
        QCOMPARE(f.layer(6)->count(), 0);
    }
    // The bracket of -2.0 is 0.21944444 wide, which at a step of 0.0001 gives 2194 whole steps and
    // 2195 points. The other methods draw 0.01 more in all, so 100 points more.
    if (index == 1)
        QCOMPARE(f.layer(1)->count(), bisection ? 2195 : 2295);
}

// The counts follow from the bracket's width divided by 0.0001, rounded down, plus one for the
// starting point. For index 0 that is 0.19555556, so 1955 steps and 1956 points. They change with
// the starting points or the drawing step.
void TestDemonstration::bisectionCurveOfEveryZero_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    const int counts[] = {1956, 2195, 2384, 3814, 1945, 3081};
    for (int i = 0; i < ZeroCount; ++i)
        QTest::addRow("index %d", i) << i << counts[i];
}

void TestDemonstration::bisectionCurveOfEveryZero()
{
    QFETCH(int, index);
    QFETCH(int, count);
    f.form->Metodabisekcji1Click();
    f.goToZero(index);
    QCOMPARE(f.layer(1)->count(), count);
    const double last = f.layer(1)->points().back().x;
    // The curve may not pass x1, and one more step would have to. Together the two conditions fix
    // the last point without assuming that the width is a whole number of steps.
    QVERIFY(last <= StartX1(index) && last + 0.0001 > StartX1(index));
    // Here the width, 0.308, is exactly 3080 steps, so the last point falls on x1 itself. Rounding
    // in the running sum decides whether that point still counts, and the expected 3081 points
    // include it.
    if (index == 5)
        QCOMPARE(last, 1.426333329999966);
}

void TestDemonstration::sixNextZerosComeBack_data()
{
    QTest::addColumn<int>("mode");
    for (int mode : {0, 1, 2})
        QTest::newRow(qPrintable(ModeName[mode])) << mode;
}

void TestDemonstration::sixNextZerosComeBack()
{
    QFETCH(int, mode);
    (f.form.get()->*MethodItem(mode))();
    // Taken before any step, so the iterates can be part of the comparison: going round the zeros
    // must leave them alone too.
    const QString start = f.picture();
    QStringList zeros;
    for (int i = 0; i < ZeroCount; ++i) {
        f.form->Button1Click();
        zeros << f.text(2);
    }
    // The first press already leaves -2.0, so the list begins with -1.2 and the sixth press closes
    // the circle.
    QCOMPARE(zeros, (QStringList{"-1.2", "-1.0", "1.0", "1.2", "2.0", "-2.0"}));
    QCOMPARE(f.picture(), start);
    QVERIFY(f.messages.isEmpty());
}

void TestDemonstration::nextZeroAfterStepsStartsAgain()
{
    f.form->Metodasiecznych1Click();
    f.press(3);
    f.form->Button1Click();
    QCOMPARE(f.form->stepCounter(), 1);
    for (int n = 5; n <= 34; ++n)
        if (n < 11 || n > 13)
            QVERIFY(f.text(n).isEmpty());
    QCOMPARE(f.text(13), QStringLiteral("abs( f (x))"));
    // A step on the new zero must fill row 1 again and start from that zero's own x0 and x1. Had
    // the three earlier iterates around -2 been kept, the value near -1.2 would not come out.
    f.form->Button2Click();
    QCOMPARE(f.text(5), QStringLiteral("1"));
    QCOMPARE(f.text(14), QStringLiteral("-1.14217056"));
}

void TestDemonstration::reChoosingAMethodReturnsToMinusTwo()
{
    f.form->MetodaNewtona1Click();
    // The iterates are left out because choosing a method does not reset them: after two steps at
    // 1.2 they still differ from those of the fresh window.
    const QString start = f.picture(false);
    f.goToZero(5);
    f.press(2);
    f.form->MetodaNewtona1Click();
    QCOMPARE(f.picture(false), start);
}

// Each row names a mode, a zero index and the number of presses, then the three value columns of
// the row that the last press fills. Secant and Newton rows expect an empty column 3, since they
// have one iterate and no bracket.
void TestDemonstration::rows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column2");
    QTest::addColumn<QString>("column3");
    QTest::addColumn<QString>("column4");

    // The first midpoint, (-2.07222222 - 1.85277778) / 2 = -1.9625, replaces the right end. Column
    // 4 belongs to the midpoint of the new bracket, -2.01736111, which then becomes the left end
    // in the next case.
    QTest::newRow("bisection -2, 1") << 0 << 1 << 1 << "-2.07222222"
                                     << "-1.96250000"
                                     << "5.689158251418498";
    QTest::newRow("bisection -2, 2") << 0 << 1 << 2 << "-2.01736111"
                                     << "-1.96250000"
                                     << "2.978375511076297";
    QTest::newRow("bisection -2, 6") << 0 << 1 << 6 << "-2.00021701"
                                     << "-1.99678819"
                                     << "0.457425769335512";
    QTest::newRow("bisection 1.2, 1") << 0 << 5 << 1 << "1.11833333"
                                      << "1.27233333"
                                      << "0.012795118188643";
    // Six halvings shrink the bracket from 0.308 to 0.308 / 64 = 0.0048125, the difference between
    // these two columns.
    QTest::newRow("bisection 1.2, 6") << 0 << 5 << 6 << "1.19533333"
                                      << "1.20014583"
                                      << "0.006278807782474";
    QTest::newRow("secant -2, 1") << 1 << 1 << 1 << "-1.95491122"
                                  << ""
                                  << "11.662065092569399";
    // The value in column 4 is larger than in the first step, 15.6 against 11.7. The secant method
    // keeps no bracket, so a rising value is part of the expected result.
    QTest::newRow("secant -2, 2") << 1 << 1 << 2 << "-2.04335504"
                                  << ""
                                  << "15.624408119467761";
    QTest::newRow("secant -2, 3") << 1 << 1 << 3 << "-1.99271155"
                                  << ""
                                  << "2.178537365879694";
    QTest::newRow("secant -2, 4") << 1 << 1 << 4 << "-1.99890877"
                                  << ""
                                  << "0.333859044009361";
    QTest::newRow("secant -2, 6") << 1 << 1 << 6 << "-1.99999988"
                                  << ""
                                  << "0.000038226935609";
    QTest::newRow("Newton -2, 1") << 2 << 1 << 1 << "-2.01471986"
                                  << ""
                                  << "4.776739431365545";
    // The iterate already prints as -2.00000000 while column 4 still shows a remainder of rounding
    // size. Its last digits depend on the order of the arithmetic in the polynomial, so
    // rearranging that can change this text.
    QTest::newRow("Newton -2, 5") << 2 << 1 << 5 << "-2.00000000"
                                  << ""
                                  << "0.000000000000057";
    QTest::newRow("Newton 1.2, 6") << 2 << 5 << 6 << "1.20000000"
                                   << ""
                                   << "0.000000000709904";
}

// Six presses: every row as the table shows it, the final row, and the counter.
void TestDemonstration::rows()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(QString, column2);
    QFETCH(QString, column3);
    QFETCH(QString, column4);

    (f.form.get()->*MethodItem(mode))();
    f.goToZero(index);
    f.press(row);
    QCOMPARE(f.form->stepCounter(), row + 1);
    // Row numbers appear one per press: after two presses fields 5 and 6 read 1 and 2, and fields
    // 7 to 10 are still empty.
    for (int k = 1; k <= DemoStepCount; ++k)
        QCOMPARE(f.text(4 + k), k <= row ? QString::number(k) : QString());
    QCOMPARE(f.text(13 + row), column2);
    QCOMPARE(f.text(20 + row), column3);
    QCOMPARE(f.text(27 + row), column4);
    // The final row may appear only with the sixth step, so the shorter cases check that it is
    // still empty and stop here.
    if (row < DemoStepCount) {
        QVERIFY(f.text(20).isEmpty() && f.text(27).isEmpty() && f.text(34).isEmpty());
        return;
    }
    QCOMPARE(f.text(20), QStringLiteral("xp ="));
    // The final row repeats the sixth row's column 4 and computes no new value.
    QCOMPARE(f.text(34), f.text(33));
    // Indexed by mode, then by zero index. For bisection the approximation is the middle of the
    // sixth bracket: (1.19533333 + 1.20014583) / 2 = 1.19773958. A blank means no value is
    // recorded, so a new six-step case on another zero needs its entry here first.
    const char *xp[3][6] = {{"", "-1.9985026034", "", "", "", "1.19773958"},
                            {"", "-1.9999998756", "", "", "", ""},
                            {"", "-2.0000000000", "", "", "", "1.2000000003"}};
    QCOMPARE(f.text(27), QString::fromLatin1(xp[mode][index]));
}

// Only the approximation of a bisection whose last step moved the right end follows the
// user's decimal separator; every other number keeps its point.
void TestDemonstration::generalConversionFollowsTheLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept so that it can be put
    // back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    f.form->Metodabisekcji1Click();
    f.goToZero(5);
    f.press(DemoStepCount);
    const QString general = f.text(27);
    const QString fixed = f.text(33);
    f.form->Button1Click();
    f.goToZero(1);
    f.press(DemoStepCount);
    const QString leftEnd = f.text(27);
    // Restored before the comparisons, because a failing QCOMPARE returns from the function at
    // once and would leave the Polish locale to the tests that follow.
    QLocale::setDefault(saved);

    // At 1.2 the sixth step moved the right end, so the comma appears; at -2 it moved the left
    // end, and the approximation keeps its point and ten decimals.
    QCOMPARE(general, QStringLiteral("1,19773958"));
    QCOMPARE(fixed, QStringLiteral("0.006278807782474"));
    QCOMPARE(leftEnd, QStringLiteral("-1.9985026034"));
}

void TestDemonstration::seventhPressChangesNothing_data()
{
    QTest::addColumn<int>("mode");
    for (int mode : {0, 1, 2})
        QTest::newRow(qPrintable(ModeName[mode])) << mode;
}

void TestDemonstration::seventhPressChangesNothing()
{
    QFETCH(int, mode);
    (f.form.get()->*MethodItem(mode))();
    f.press(DemoStepCount);
    // The picture includes the step counter, so a further press may not even count. Unlike a press
    // without a method, it also shows no message.
    const QString sixth = f.picture();
    f.press(1);
    QCOMPARE(f.picture(), sixth);
    f.press(5);
    QCOMPARE(f.picture(), sixth);
    QVERIFY(f.messages.isEmpty());
}

void TestDemonstration::bisectionBracketAfterFirstStep()
{
    f.form->Metodabisekcji1Click();
    f.press(1);
    // The zero -2.0 lies between x0 and the midpoint -1.9625, so the left end stays and the right
    // end moves. Two points, not three, show that the old end was removed.
    QCOMPARE(Xs(f.layer(2)), (QList<double>{-2.07222222, -1.9625}));
    for (const auto &p : f.layer(2)->points())
        QCOMPARE(p.y, 0.0);
}

// The white points are listed from left to right. Step 2 uses the first iterate and x1, x0 having
// been dropped; step 4 uses the second and third iterates.
void TestDemonstration::secantMarks_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("current");
    QTest::addColumn<QString>("white");
    QTest::newRow("second step") << 2 << -2.04335504 << "-1.95491122 -1.85277778";
    QTest::newRow("fourth step") << 4 << -1.99890877 << "-2.04335504 -1.99271155";
}

// The yellow triangle stands at the new iterate, the white ones at the two points of its
// secant, whose ordinates and chord are grey.
void TestDemonstration::secantMarks()
{
    QFETCH(int, steps);
    QFETCH(double, current);
    QFETCH(QString, white);

    f.form->Metodasiecznych1Click();
    f.press(steps);
    QCOMPARE(f.layer(5)->count(), 1);
    const double yellow = f.layer(5)->points().front().x;
    // The layer holds the full double while the data has eight decimals, so both sides are
    // compared as text. The next line ties the same mark to the table: after step 2 that is field
    // 15.
    QCOMPARE(QString::fromStdString(FormatFixed(yellow, 8)), QString::number(current, 'f', 8));
    QCOMPARE(QString::fromStdString(FormatFixed(yellow, 8)), f.text(13 + steps));
    QStringList whites;
    for (double x : Xs(f.layer(4)))
        whites << QString::fromStdString(FormatFixed(x, 8));
    QCOMPARE(whites.join(QLatin1Char(' ')), white);

    // The even step's line reaches the axis at the new iterate, plus two ordinates.
    const auto &grey = f.layer(6)->points();
    QCOMPARE(grey.size(), std::size_t(8));
    QCOMPARE(std::count_if(grey.begin(), grey.end(), [](const LayerPoint &p) { return p.isNull; }),
             1);
    // The position in the layer depends on how the points sort, so the whole layer is searched.
    // The comparison of x is exact: the line must end at the very double the yellow mark uses.
    QVERIFY(std::any_of(grey.begin(), grey.end(),
                        [&](const LayerPoint &p) { return p.x == yellow && p.y == 0.0; }));
    // Steps leave the curve alone; drawing it again on top of itself would raise this count.
    QCOMPARE(f.layer(1)->count(), 2295);
}

// Newton keeps a white mark for each earlier iterate, where the secant method shows just the two
// points in use. The yellow mark and the grey lines belong to the latest step alone, so their
// counts do not grow with the presses.
void TestDemonstration::newtonMarksAccumulate()
{
    f.form->MetodaNewtona1Click();
    f.press(4);
    QStringList whites;
    for (const auto &p : f.layer(4)->points()) {
        whites << QString::fromStdString(FormatFixed(p.x, 8));
        QCOMPARE(p.colour, f.layer(4)->markerFill());
    }
    // x0 to x3, in ascending order on the layer.
    QCOMPARE(whites, (QStringList{"-2.07222222", "-2.01471986", "-2.00076076", "-2.00000216"}));
    QCOMPARE(f.layer(5)->count(), 1);
    QCOMPARE(QString::fromStdString(FormatFixed(f.layer(5)->points().front().x, 8)), f.text(17));
    // The tangent from the curve to the axis and the ordinate at the previous iterate.
    QCOMPARE(f.layer(6)->count(), 4);
}

void TestDemonstration::presentationAfterStartUp()
{
    f.form->Prezentacjawielomianu1Click();
    QCOMPARE(f.form->demoMode(), int(TForm1::DemoPresentation));
    QCOMPARE(f.form->zeroCounter(), 0);
    QCOMPARE(f.form->stepCounter(), 0);
    QCOMPARE(f.text(1), QStringLiteral("Prezentacja wielomianu"));
    for (int n = 2; n <= 34; ++n)
        QVERIFY2(f.text(n).isEmpty(), qPrintable(QString::number(n)));

    // From -2.1 in steps of 0.0001, the 42000th point is about 2.0999. The running sum has drifted
    // slightly upwards by then, so the next point would land just above 2.1 and is not drawn.
    QCOMPARE(f.layer(1)->count(), 42000);
    QCOMPARE(f.layer(1)->points().front().x, -2.1);
    QCOMPARE(f.layer(1)->points().back().x, 2.0999000000000136);
    QCOMPARE(Xs(f.layer(7)), (QList<double>{-2.1 - 0.01, 2.1 + 0.01}));
    // The current zero (2.0) is marked twice: once by the view, once among the six.
    QCOMPARE(Xs(f.layer(3)), (QList<double>{-2.0, -1.2, -1.0, 1.0, 1.2, 2.0, 2.0}));
    for (int n : {2, 4, 5, 6})
        QCOMPARE(f.layer(n)->count(), 0);
}

void TestDemonstration::presentationRepeatedIsTheSame()
{
    f.form->Metodasiecznych1Click();
    f.press(3);
    f.form->Prezentacjawielomianu1Click();
    const QString first = f.picture();
    // The secant view left the current zero at -2.0, so this time -2.0 is the doubled mark. The
    // presentation keeps the zero counter rather than resetting it.
    QCOMPARE(Xs(f.layer(3)), (QList<double>{-2.0, -2.0, -1.2, -1.0, 1.0, 1.2, 2.0}));
    f.form->Prezentacjawielomianu1Click();
    QCOMPARE(f.picture(), first);
}

void TestDemonstration::wrongModeStep_data()
{
    QTest::addColumn<bool>("presentation");
    QTest::newRow("before any method") << false;
    QTest::newRow("in the presentation") << true;
}

// The step button must refuse with one message per press and touch nothing. The two bisection
// steps before the presentation leave iterates behind, so the picture would also reveal a step
// computed in silence.
void TestDemonstration::wrongModeStep()
{
    QFETCH(bool, presentation);
    if (presentation) {
        f.form->Metodabisekcji1Click();
        f.press(2);
        f.form->Prezentacjawielomianu1Click();
    }
    const QString before = f.picture();
    for (int i = 0; i < 2; ++i) {
        f.form->Button2Click();
        QCOMPARE(f.messages.size(), i + 1);
        QCOMPARE(f.messages.last().caption, QStringLiteral("Błąd"));
        QCOMPARE(f.messages.last().buttons, MessageButtons::Ok);
        QVERIFY(f.messages.last().text.endsWith(QStringLiteral("\n\nWybierz metodę z menu!")));
        QCOMPARE(f.picture(), before);
    }
}

void TestDemonstration::wrongModeNextZero_data()
{
    QTest::addColumn<bool>("presentation");
    QTest::newRow("before any method") << false;
    QTest::newRow("in the presentation") << true;
}

// The zero advances and everything is emptied before the mode is looked at.
void TestDemonstration::wrongModeNextZero()
{
    QFETCH(bool, presentation);
    if (presentation)
        f.form->Prezentacjawielomianu1Click();
    const int mode = f.form->demoMode();
    const QString status = f.text(1);

    f.form->Button1Click();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Błąd"));
    QCOMPARE(f.messages[0].buttons, MessageButtons::Ok);
    QVERIFY(f.messages[0].text.endsWith(QStringLiteral("\n\nWybierz metodę z menu!")));
    QCOMPARE(f.form->demoMode(), mode);
    // From 0 at start-up the counter moves to 1 although the press ends in an error message; the
    // mode and the text in MaskEdit1 stay as they were.
    QCOMPARE(f.form->zeroCounter(), 1);
    QCOMPARE(f.form->stepCounter(), 1);
    QCOMPARE(f.text(1), status);
    for (int n = 2; n <= 34; ++n)
        QVERIFY(f.text(n).isEmpty());
    for (obrylan::Layer *layer : f.form->chart()->layers())
        QCOMPARE(layer->count(), 0);

    f.form->Button1Click();
    QCOMPARE(f.messages.size(), 2);

    // A method still starts at -2.
    f.form->Metodabisekcji1Click();
    // Two presses have moved the counter past -2.0, so this shows that choosing a method sets it
    // back to 1 instead of going on from there.
    QCOMPARE(f.text(2), QStringLiteral("-2.0"));
}

void TestDemonstration::informationBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("text");

    // The texts themselves are kept once, in the texts unit; here each item must show its own.
    const struct {
        const char *name, *caption, *text;
    } boxes[] = {
        {"Wasnociwielomianu1", "Własności wielomianu", PropertiesText},
        {"Skalowaniewykresu1", "Skalowanie wykresu", ZoomText},
        {"Oznaczenianawykresie1", "Oznaczenia na wykresie", LegendText},
        {"Metodyiteracyjne2", "Metody iteracyjne", IterativeMethodsText},
        {"Metodapoowienia1", "Metoda połowienia", BisectionText},
        {"Metodasiecznych2", "Metoda siecznych", SecantText},
        {"MetodaNewtona2", "Metoda Newtona", NewtonText},
        {"Pomoc1", "Obrylan - pomoc", HelpText},
        {"Oautorze1", "O programie ...", AboutText},
    };
    // Every information item of the form has its box here, and no other item. An item of the
    // program's own keeps its text beside its handler: its box has the item's caption.
    QStringList fromTable, here;
    // The caption in the menu table may hold an ampersand marking the shortcut letter, which the
    // box does not show. The null QByteArray tells informationBoxes that no exact text is recorded
    // for this item.
    for (const form1::MenuItem &item : form1::MenuItems) {
        if (item.information && !item.own())
            fromTable.append(QString::fromLatin1(item.name));
        else if (item.information)
            QTest::newRow(item.name)
                << QString::fromLatin1(item.name)
                << QString::fromUtf8(item.caption).remove(QLatin1Char('&')) << QByteArray();
    }
    for (const auto &box : boxes) {
        here.append(QString::fromLatin1(box.name));
        QTest::newRow(box.name) << QString::fromLatin1(box.name) << QString::fromUtf8(box.caption)
                                << QByteArray(box.text);
    }
    // The comparison includes the order, so the boxes above must be listed in the order of the
    // menu table. A new information item that is not the program's own fails here until it has an
    // entry.
    QCOMPARE(here, fromTable);
}

// Each box, from its menu item's action: its caption and its text to the last character (an
// item of our own: some text), OK alone, nothing else changes.
void TestDemonstration::informationBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QByteArray, text);

    // Valid UTF-8, so that no Polish letter turns into a replacement character on the way.
    QVERIFY(text.isNull() || !text.isEmpty());
    QCOMPARE(QString::fromUtf8(text).toUtf8(), text);

    // Three secant steps fill fields, marks and iterates first, so that a box which cleared or
    // redrew something would show up in the picture.
    f.form->Metodasiecznych1Click();
    f.press(3);
    const QString before = f.picture();
    auto *action = f.form->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    // Going through the action, found by its object name, also tests that the menu item is
    // connected to its handler.
    action->trigger();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, caption);
    if (text.isNull())
        QVERIFY2(!f.messages[0].text.trimmed().isEmpty(), qPrintable(name));
    else
        QCOMPARE(f.messages[0].text, QString::fromUtf8(text));
    QCOMPARE(f.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(f.picture(), before);
}

void TestDemonstration::aboutBox()
{
    const QString before = f.picture();
    f.form->findChild<QAction *>(QStringLiteral("Oautorze1"))->trigger();
    // "Opis metod" runs its handler as it opens: it shows nothing.
    Q_EMIT f.form->findChild<QMenu *>(QStringLiteral("Opismetod2"))->aboutToShow();
    // Still one message after both: the box came from the first item, and opening the submenu
    // added none.
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("O programie ..."));
    QCOMPARE(f.messages[0].buttons, MessageButtons::Ok);
    QVERIFY(f.messages[0].text.startsWith(QStringLiteral("Obrylan - ilustracja metod iteracyjnych")));
    QVERIFY(f.messages[0].text.contains(QStringLiteral("2026")));
    QCOMPARE(f.picture(), before);
}

// A zoom the user dragged stays when a new zero or the presentation is drawn; only the
// reverse drag brings back the automatic scale.
void TestDemonstration::zoomSurvivesANewView()
{
    f.form->show();
    // The drags below convert data coordinates to pixels, so the chart has to be on screen with
    // its final size first.
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->Metodabisekcji1Click();
    ChartWidget *chart = f.form->chart();
    // Drags between two points given in data coordinates, converted with the scale in force at
    // that moment. Finishing the animation at the end makes the next reading of the range, and the
    // next conversion, use the final scale.
    const auto drag = [chart](QPointF fromData, QPointF toData) {
        const QPoint from = chart->mapToPixel(fromData).toPoint();
        const QPoint to = chart->mapToPixel(toData).toPoint();
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(chart, (from + to) / 2);
        QTest::mouseMove(chart, to);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        chart->finishZoomAnimation();
    };

    // Right and downwards zooms in on the rectangle, about 0.1 wide. The limit of 0.15 leaves room
    // for rounding to whole pixels.
    drag({-2.05, 10.0}, {-1.95, -10.0});
    QVERIFY(chart->isZoomed());
    const QRectF zoomed = chart->visibleRange();
    QVERIFY(zoomed.width() < 0.15);

    f.form->Button1Click();
    QVERIFY(chart->isZoomed());
    // The new zero, -1.2, lies outside the zoomed range, and still the view does not follow it.
    QCOMPARE(chart->visibleRange(), zoomed);
    f.form->Prezentacjawielomianu1Click();
    QCOMPARE(chart->visibleRange(), zoomed);

    // Left and upwards, the opposite direction, ends the zoom. Both points lie within the zoomed
    // range, so the mouse stays over the plot.
    drag({-1.96, -9.0}, {-2.04, 9.0});
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), chart->autoRange());
    // The automatic scale is that of the presentation drawn meanwhile, not the one from before the
    // zoom: its leftmost point is the axis end at -2.1 - 0.01.
    QCOMPARE(chart->autoRange().left(), -2.11);
}

QTEST_MAIN(TestDemonstration)
#include "tst_demonstration.moc"
