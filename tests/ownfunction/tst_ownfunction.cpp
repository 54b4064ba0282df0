// SPDX-License-Identifier: GPL-3.0-or-later
// A function of one's own in the windows: typed into "Własna funkcja" by its keys (an
// example, an unreadable text with its position, OK held back), then the main window's six
// steps, the comparison's nine and the convergence window's series against the model, and
// the way back to the program's polynomial.
#include "app/currentfunction.h"
#include "convergence/trzeci.h"
#include "drawings/curve.h"
#include "drugi/drugi.h"
#include "function/examples.h"
#include "numeric/comparison.h"
#include "numeric/demonstration.h"
#include "numeric/errorseries.h"
#include "ownfunction/functiondialog.h"
#include "pierwszy/formfixture.h"
#include "pierwszy/formtext.h"

#include "quietoffscreen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace obrylan;
using form1::Fixed;
using form1::Number;

namespace {

OwnProblem Own(const FunctionExample &e)
{
    OwnProblemResult read = MakeOwnProblem(e.text, e.left, e.right);
    Q_ASSERT(read.own);
    return std::move(*read.own);
}

QString Reason(StepStop stop)
{
    return QString::fromUtf8(StopReasonText(stop));
}

} // namespace

class TestOwnFunction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quiet::SilenceOffscreenNotes(); }
    void init() { f.setUp(); }
    void cleanup()
    {
        f.tearDown();
        CurrentFunction::instance().setProgramPolynomial();
    }
    void dialogReadsAsTyped();
    void exampleChosenByKeys();
    void chosenThroughTheMenu();
    void windowsFollowTheModel_data();
    void windowsFollowTheModel();
    void backToTheProgramsPolynomial();
    void curveFollowsTheZoom();
    void doubleRootRefusedInWords();

private:
    FormFixture f;
};

// Typing: the preview's count of zeros, then an unreadable text with the reason and its
// position, an interval the wrong way round; OK only for a function and an interval.
void TestOwnFunction::dialogReadsAsTyped()
{
    FunctionDialog dialog(QString(), -3, 3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *fx = dialog.findChild<QLineEdit *>(QStringLiteral("EditFx"));
    auto *b = dialog.findChild<QLineEdit *>(QStringLiteral("EditB"));
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    auto *why = dialog.findChild<QLabel *>(QStringLiteral("WhyFx"));
    auto *zeros = dialog.findChild<QLabel *>(QStringLiteral("StaticTextZera"));
    QVERIFY(!ok->isEnabled());
    fx->setFocus();
    // Typed, then pasted as from a worksheet: a superscript power and the Unicode minus.
    QTest::keyClicks(fx, QStringLiteral("x"));
    fx->insert(QStringLiteral("²−2"));
    QVERIFY(ok->isEnabled());
    QVERIFY(why->text().isEmpty());
    QVERIFY2(zeros->text().startsWith(QStringLiteral("2 zera")), qPrintable(zeros->text()));

    QTest::keyClicks(fx, QStringLiteral(" + foo"));
    QVERIFY(!ok->isEnabled());
    QVERIFY2(why->text().contains(QStringLiteral("Znak 8"))
                 && why->text().contains(QStringLiteral("„foo”")),
             qPrintable(why->text()));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(fx, Qt::Key_Backspace);
    QVERIFY(ok->isEnabled());

    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("-5"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("WhyInterval"))->text().isEmpty());
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("2,5"));
    QVERIFY(ok->isEnabled());
}

// An example chosen from the list fills all three fields and says its lesson.
void TestOwnFunction::exampleChosenByKeys()
{
    FunctionDialog dialog(QString(), -10, 10);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("ListaPrzykladow"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    const FunctionExample &e = FunctionExamples[std::size_t(list->currentRow())];
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditFx"))->text(),
             QString::fromUtf8(e.text));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditA"))->text().toDouble(), e.left);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditB"))->text().toDouble(), e.right);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("StaticTextLekcja"))->text(),
             QString::fromUtf8(e.lesson));
}

// Ctrl+F opens the dialog with the current function; Return takes the one typed, and the
// main window shows its presentation, named in the chart's title.
void TestOwnFunction::chosenThroughTheMenu()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QString opened;
    QTimer::singleShot(0, this, [&opened] {
        auto *dialog = qobject_cast<FunctionDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *fx = dialog->findChild<QLineEdit *>(QStringLiteral("EditFx"));
        opened = fx->text();
        fx->selectAll();
        QTest::keyClicks(fx, QStringLiteral("cos(x) - x"));
        QTest::keyClick(fx, Qt::Key_Return);
    });
    QTest::keyClick(f.form.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(opened, QString::fromUtf8(ProgramPolynomialExample().text));
    QVERIFY(CurrentFunction::isOwn());
    QCOMPARE(CurrentFunction::text(), QStringLiteral("cos(x) - x"));
    QCOMPARE(f.text(1), QStringLiteral("Prezentacja własnej funkcji"));
    QVERIFY(f.form->chart()->title().contains(QStringLiteral("cos(x) - x")));
    QCOMPARE(f.layer(3)->count(), 1);
    QVERIFY(std::fabs(f.layer(3)->points().front().x - 0.739085133215160641) < 1e-15);

    // A copy of a step says whose digits these are.
    f.form->findChild<QAction *>(QStringLiteral("Metodasiecznych1"))->trigger();
    f.press(1);
    f.form->findChild<QAction *>(QStringLiteral("Kopiujtabelwynikw1"))->trigger();
    const QString caption = QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(caption.contains(QStringLiteral("f(x) = cos(x) - x na przedziale [-2.1, 2.1]")),
             qPrintable(caption));
}

void TestOwnFunction::windowsFollowTheModel_data()
{
    QTest::addColumn<int>("example");
    for (std::size_t i = 0; i < FunctionExamples.size(); ++i)
        QTest::newRow(FunctionExamples[i].text) << int(i);
}

// On the first zero of every example: each method's six rows in the main window, the
// comparison's nine steps and the convergence window's errors are the model's, a step that
// cannot be taken said in words.
void TestOwnFunction::windowsFollowTheModel()
{
    QFETCH(int, example);
    CurrentFunction::instance().setOwn(Own(FunctionExamples[std::size_t(example)]));
    const Problem &p = CurrentFunction::problem();
    if (p.ZeroCount() == 0) {
        // A pole and no zero: a method item says so and starts nothing.
        f.form->findChild<QAction *>(QStringLiteral("Metodabisekcji1"))->trigger();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.form->demoMode() != TForm1::DemoBisection);
        return;
    }
    const CatalogueZero &zero = p.Zero(p.FirstZero());

    const struct {
        const char *item;
        Method method;
    } items[] = {{"Metodabisekcji1", Method::Bisection},
                 {"Metodasiecznych1", Method::Secant},
                 {"MetodaNewtona1", Method::Newton}};
    for (const auto &item : items) {
        f.form->findChild<QAction *>(QLatin1String(item.item))->trigger();
        DemoState model = StartDemo(item.method, zero.x0, zero.x1, *p.f);
        for (int k = 1; k <= DemoStepCount; ++k) {
            f.form->Button2Click();
            const std::optional<DemoRow> row = DemoStep(model);
            if (!row)
                break;
            const int column2 = 13 + k, residual = 27 + k;
            if (row->stop != StepStop::None) {
                QCOMPARE(f.text(column2), QStringLiteral("—"));
                QCOMPARE(f.text(residual), Reason(row->stop));
                break;
            }
            QCOMPARE(f.text(column2), Number(row->column2, 8));
            QCOMPARE(f.text(residual), Number(row->residual, 15, 2));
        }
    }

    TForm2 comparison;
    comparison.Button1Click();
    ComparisonState state = StartComparison(comparison.zeroCounter(), p);
    for (int k = 1; k <= ComparisonStepCount; ++k) {
        comparison.Button2Click();
        const ComparisonStepShown shown = ComparisonStep(state);
        for (const Method m : TForm2::ShownMethods) {
            const QString approximation =
                comparison.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(2 + int(m)))->text();
            const QString error =
                comparison.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(5 + int(m)))->text();
            if (shown[m].stop != StepStop::None) {
                QCOMPARE(approximation, QStringLiteral("—"));
                QCOMPARE(error, Reason(shown[m].stop));
            } else {
                QCOMPARE(approximation, Fixed(shown[m].x, 14));
                QCOMPARE(error, Fixed(shown.error(m), 14));
            }
        }
    }

    QWidget opener;
    TForm3 *form = TForm3::ShowOwn(&opener);
    const ConvergenceSeries model = ComputeConvergence(p, form->zero());
    for (std::size_t m = 0; m < std::size_t(MethodCount); ++m)
        QCOMPARE(form->series().methods[m].errors, model.methods[m].errors);
}

// "Wielomian programu": every window is as it always was, digit for digit and point for point.
void TestOwnFunction::backToTheProgramsPolynomial()
{
    f.form->findChild<QAction *>(QStringLiteral("Metodasiecznych1"))->trigger();
    f.press(3);
    CurrentFunction::instance().setOwn(Own(FunctionExamples[0]));
    QCOMPARE(f.text(1), QStringLiteral("Metoda siecznych – własna funkcja"));
    f.form->findChild<QAction *>(QStringLiteral("Wielomianprogramu1"))->trigger();
    QVERIFY(!CurrentFunction::isOwn());
    // A window that never saw another function, beside it.
    FormFixture fresh;
    fresh.setUp();
    for (FormFixture *fixture : {&f, &fresh}) {
        fixture->form->findChild<QAction *>(QStringLiteral("Metodasiecznych1"))->trigger();
        fixture->press(3);
    }
    QCOMPARE(f.picture(), fresh.picture());
    QCOMPARE(f.form->chart()->title(), QStringLiteral("Wykres wielomianu"));
    fresh.tearDown();
}

// A curve of one's own, zoomed by its keys: as many samples in the view as its pixel
// columns ask for, and a gap at the pole of 1/(x - 1) rather than a line across it; undone,
// the whole interval's samples again.
void TestOwnFunction::curveFollowsTheZoom()
{
    CurrentFunction::instance().setOwn(Own(FunctionExamples[9])); // 1/(x - 1) on [-1, 3]
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    ChartWidget *chart = f.form->chart();
    const Layer *curve = f.layer(1);
    QCOMPARE(curve->count(), OwnCurveSamples + 1);
    const auto inView = [&] {
        const QRectF view = chart->visibleRange();
        int n = 0;
        for (const LayerPoint &p : curve->points())
            n += p.x >= view.left() && p.x <= view.right();
        return n;
    };
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(chart->isZoomed());
    QVERIFY2(inView() >= 2 * int(chart->plotArea().width()), qPrintable(QString::number(inView())));
    bool gapAtThePole = false;
    const auto &points = curve->points();
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1].x < 1.0 && points[i].x >= 1.0)
            gapAtThePole = points[i - 1].isNull || points[i].isNull;
    QVERIFY(gapAtThePole);
    QTest::keyClick(f.form.get(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!chart->isZoomed());
    QCOMPARE(curve->count(), OwnCurveSamples + 1);
}

// (x - 1)^2: bisection's first press says why it cannot start, in the row and on the
// chart's interval, which stays drawn; later presses change nothing.
void TestOwnFunction::doubleRootRefusedInWords()
{
    CurrentFunction::instance().setOwn(Own(FunctionExamples[2]));
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->findChild<QAction *>(QStringLiteral("Metodabisekcji1"))->trigger();
    QCOMPARE(f.layer(2)->count(), 2);
    QTest::mouseClick(f.form->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(f.text(14), QStringLiteral("—"));
    QCOMPARE(f.text(28), Reason(StepStop::NoSignChange));
    QCOMPARE(f.layer(2)->count(), 2);
    const QStringList shown = f.picture().split(QLatin1Char('\n'));
    QTest::mouseClick(f.form->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    const QStringList after = f.picture().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(shown.size(), after.size()); ++i)
        QCOMPARE(after[i], shown[i]);
}

QTEST_MAIN(TestOwnFunction)
#include "tst_ownfunction.moc"
