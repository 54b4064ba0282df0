// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own as the windows' problem: its catalogue in the windows' order, and
// the methods stepped on it without a NaN, stopping in words where f is undefined.
#include "function/examples.h"
#include "function/ownproblem.h"
#include "numeric/comparison.h"
#include "numeric/errorseries.h"

#include <QTest>

#include <cmath>

using namespace obrylan;

class TestOwnProblem : public QObject
{
    Q_OBJECT

private slots:
    void typedPolynomialIsTheProgramsCatalogue();
    void examples_data();
    void examples();
    void undefinedStopsInWords();
};

// Typed as the program's polynomial, the catalogue's exact zeros come in the same order, and
// every f and f' the steps read are bit for bit the program's.
void TestOwnProblem::typedPolynomialIsTheProgramsCatalogue()
{
    const FunctionExample &typed = ProgramPolynomialExample();
    const OwnProblemResult own = MakeOwnProblem(typed.text, typed.left, typed.right);
    QVERIFY(own.own);
    const Problem &p = own.own->problem;
    QCOMPARE(p.ZeroCount(), ZeroCount);
    for (int i = 0; i < ZeroCount; ++i) {
        QVERIFY(std::fabs(p.Zero(i).exact - ExactZero(i)) < 1e-12);
        for (const double x : {p.Zero(i).x0, p.Zero(i).x1, StartX0(i), StartX1(i)}) {
            QCOMPARE(p.f->Value(x).value, ProgramPolynomial().Value(x).value);
            QCOMPARE(p.f->Derivative(x).value, ProgramPolynomial().Derivative(x).value);
        }
    }
    int counter = p.FirstZero();
    for (int visit = 1; visit < ZeroCount; ++visit) {
        const int next = p.NextZero(counter);
        QVERIFY(p.Zero(next).exact > p.Zero(counter).exact);
        counter = next;
    }
}

void TestOwnProblem::examples_data()
{
    QTest::addColumn<int>("example");
    for (std::size_t i = 0; i < FunctionExamples.size(); ++i)
        QTest::newRow(FunctionExamples[i].text) << int(i);
}

// Every zero of every example: the comparison's steps and the whole series give finite
// numbers or a reason; a zero without a change of sign stops bisection at once.
void TestOwnProblem::examples()
{
    QFETCH(int, example);
    const FunctionExample &e = FunctionExamples[std::size_t(example)];
    const OwnProblemResult own = MakeOwnProblem(e.text, e.left, e.right);
    QVERIFY(own.own);
    const Problem &p = own.own->problem;
    for (int zero = 0; zero < p.ZeroCount(); ++zero) {
        ComparisonState state = StartComparison(zero, p);
        for (int k = 1; k <= ComparisonStepCount; ++k) {
            const ComparisonStepShown shown = ComparisonStep(state);
            // Without a change of sign bisection never starts, however often it is asked.
            if (!p.Zero(zero).signChange)
                QCOMPARE(int(shown[Method::Bisection].stop), int(StepStop::NoSignChange));
            for (std::size_t m = 0; m < std::size_t(MethodCount); ++m) {
                QVERIFY(std::isfinite(shown.steps[m].x) && std::isfinite(shown.errors[m]));
                if (shown.steps[m].stop != StepStop::None)
                    QVERIFY(*StopReasonText(shown.steps[m].stop) != '\0');
            }
        }
        const ConvergenceSeries series = ComputeConvergence(p, zero);
        for (const MethodSeries &s : series.methods)
            for (std::size_t k = 0; k < s.errors.size(); ++k)
                QVERIFY(std::isfinite(s.errors[k]) && std::isfinite(s.residuals[k]));
    }
}

// ln x from 3: Newton's first iterate, 3 - 3 ln 3, lies left of 0, where ln has no value.
void TestOwnProblem::undefinedStopsInWords()
{
    const OwnProblemResult own = MakeOwnProblem("ln(x)", -1.0, 5.0);
    QVERIFY(own.own);
    Problem p = own.own->problem;
    p.zeros = {{1.0, 3.0, 4.0}};
    const MethodSeries newton = ComputeConvergence(p, 0)[Method::Newton];
    QCOMPARE(newton.end, SeriesEnd::Stopped);
    QCOMPARE(newton.stop, StepStop::LogarithmOfNonPositive);
    QCOMPARE(newton.steps(), 0);
}

QTEST_MAIN(TestOwnProblem)
#include "tst_ownproblem.moc"
