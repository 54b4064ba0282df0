// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring a demonstration: a step back in both windows equals the state one step before,
// a start of one's own by Ctrl+click and by the dialog, and every failure shown in words.

#include "formfixture.h"

#include "drugi/drugi.h"
#include "numeric/demonstration.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "ownstart/ownstart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

using namespace obrylan;

namespace {

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

// Runs `answer` on the modal dialog `open` shows, from inside its own loop.
void WithDialog(const std::function<void()> &open, const std::function<void(QDialog *)> &answer)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
        answered = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    QVERIFY(answered);
}

// The comparison window as one text: its fields and every layer of its three charts.
QString ComparisonPicture(const TForm2 &form)
{
    QString out;
    for (int n = 1; n <= 8; ++n)
        out += form.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n))->text() + u'|';
    for (const ChartWidget *chart : form.findChildren<ChartWidget *>())
        for (const Layer *l : chart->layers()) {
            out += QLatin1Char('\n') + l->objectName() + QLatin1Char(':');
            for (const LayerPoint &p : l->points())
                out +=
                    QStringLiteral(" %1,%2,%3").arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17).arg(p.isNull);
        }
    return out;
}

} // namespace

class TestExplore : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void backEqualsTheStepBefore_data();
    void backEqualsTheStepBefore();
    void backByTheKey();
    void comparisonBack();
    void ownStartByCtrlClick();
    void ownStartByTheDialog();
    void dialogRefusesWhatIsNoNumber_data();
    void dialogRefusesWhatIsNoNumber();
    void readStartAtTheLimits_data();
    void readStartAtTheLimits();
    void dialogTakesAPasteWhole_data();
    void dialogTakesAPasteWhole();
    void minusZeroIsZero();
    void failuresInWords();
    void modelFailures_data();
    void modelFailures();
    void farIterateAtTheEdge();
    void flatStartReadable();
    void catalogueReturns();

private:
    FormFixture f;
};

void TestExplore::backEqualsTheStepBefore_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("zero");
    for (const int mode : {TForm1::DemoBisection, TForm1::DemoSecant, TForm1::DemoNewton})
        for (const int zero : {1, 5, 0}) // -2, 1.2 (the sixth step moves the right end), 2
            QTest::addRow("mode %d zero %d", mode, zero) << mode << zero;
}

// After every press, back shows exactly what the press before showed: every field, every
// point of every layer and the model, with the chart's zoom kept.
void TestExplore::backEqualsTheStepBefore()
{
    QFETCH(int, mode);
    QFETCH(int, zero);
    (f.form.get()->*MethodItem(mode))();
    f.goToZero(zero);
    const QRectF zoom = f.form->chart()->autoRange().adjusted(0.01, 0, -0.01, 0);
    f.form->chart()->zoomTo(zoom);
    f.form->chart()->finishZoomAnimation();
    QStringList before{f.picture()};
    for (int k = 1; k <= DemoStepCount + 1; ++k) {
        f.press(1);
        before.append(f.picture());
    }
    // The press beyond the last step only redrew it, so back goes to the step before the last.
    for (int k = DemoStepCount - 1; k >= 0; --k) {
        f.form->Poprzednikrok1Click();
        QCOMPARE(f.picture(), before[k]);
        QVERIFY(f.form->chart()->isZoomed());
        QCOMPARE(f.form->chart()->visibleRange(), zoom);
    }
    // At the starting view back does nothing and says nothing.
    f.form->Poprzednikrok1Click();
    QCOMPARE(f.picture(), before[0]);
    QVERIFY(f.messages.isEmpty());
}

void TestExplore::backByTheKey()
{
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->Metodasiecznych1Click();
    f.press(2);
    const QString two = f.picture();
    f.press(1);
    QTest::keyClick(f.form.get(), Qt::Key_Backspace);
    QCOMPARE(f.picture(), two);
}

void TestExplore::comparisonBack()
{
    TForm2 form;
    form.Button1Click();
    form.Button1Click(); // the zero -1, not the first one
    QStringList before{ComparisonPicture(form)};
    for (int k = 1; k <= ComparisonStepCount; ++k) {
        form.Button2Click();
        before.append(ComparisonPicture(form));
    }
    QCOMPARE(form.StepRows().size(), ComparisonStepCount);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int k = ComparisonStepCount - 1; k >= 0; --k) {
        QTest::keyClick(&form, Qt::Key_Backspace);
        QCOMPARE(ComparisonPicture(form), before[k]);
        QCOMPARE(form.StepRows().size(), k);
    }
    // After step 1 back showed the zero's set-up; there it does nothing.
    form.Poprzednikrok2Click();
    QCOMPARE(ComparisonPicture(form), before[0]);
}

// Ctrl and the left button on the chart start Newton's method where the click is; the
// secant method takes a second click.
void TestExplore::ownStartByCtrlClick()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    ChartWidget *chart = f.form->chart();
    f.form->MetodaNewtona1Click();
    const QPoint at = chart->plotArea().center().toPoint();
    const double x = chart->mapToData(QPointF(at)).x();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at);
    QVERIFY(f.form->ownStart());
    QVERIFY(!chart->isZoomed());
    QCOMPARE(f.text(1), QStringLiteral("Metoda Newtona – własny start"));
    QCOMPARE(f.text(3), Fixed(x, 8));
    QCOMPARE(f.text(4), QString());
    f.press(1);
    QCOMPARE(f.text(14), Fixed(NewtonPoint(x), 8));
    QCOMPARE(f.text(28), Fixed(PointResidual(NewtonPoint(x)), 15));

    f.form->Metodasiecznych1Click();
    const QPoint second = at + QPoint(40, 0);
    const double x1 = chart->mapToData(QPointF(second)).x();
    const double x0 = chart->mapToData(QPointF(at)).x();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at);
    QVERIFY(!f.form->ownStart());
    QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, second);
    QVERIFY(f.form->ownStart());
    QCOMPARE(f.text(3), Fixed(x0, 8));
    QCOMPARE(f.text(4), Fixed(x1, 8));
    f.press(2);
    const SecantResult one = SecantStep(1, x0, x1);
    QCOMPARE(f.text(15), Fixed(SecantStep(2, one.a, one.b).iterate, 8));
}

// The dialog through the program's own menu: a decimal comma is read as a point.
void TestExplore::ownStartByTheDialog()
{
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->Metodabisekcji1Click();
    WithDialog([&] { f.form->findChild<QAction *>("Wlasnystart1")->trigger(); },
               [](QDialog *dialog) {
                   QCOMPARE(dialog->windowTitle(), QStringLiteral("Własny start"));
                   auto *x0 = dialog->findChild<QLineEdit *>("EditX0");
                   auto *x1 = dialog->findChild<QLineEdit *>("EditX1");
                   QVERIFY(x0 && x1 && x1->isVisibleTo(dialog));
                   x0->selectAll();
                   QTest::keyClicks(x0, QStringLiteral("0,9"));
                   x1->selectAll();
                   QTest::keyClicks(x1, QStringLiteral("1,1"));
                   auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                   QVERIFY(ok->isEnabled());
                   QTest::mouseClick(ok, Qt::LeftButton);
               });
    QVERIFY(f.form->ownStart());
    QCOMPARE(f.text(1), QStringLiteral("Metoda połowienia – własny start"));
    QCOMPARE(f.text(3), QStringLiteral("0.90000000"));
    QCOMPARE(f.text(4), QStringLiteral("1.10000000"));
    // The midpoint 1.0 lies within 1e-6 of the zero 1: it is named; the next one is not.
    QCOMPARE(f.text(2), QStringLiteral("1.0"));
    f.press(1);
    const BisectionResult step = BisectionStep(0.9, 1.1);
    QCOMPARE(f.text(14), Fixed(step.a, 8));
    QCOMPARE(f.text(21), Fixed(step.b, 8));
    QCOMPARE(f.text(2), QStringLiteral("—"));
}

void TestExplore::dialogRefusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("comma") << "-1,5" << true;
    QTest::newRow("point") << "2.25" << true;
    QTest::newRow("limit") << QString::number(-OwnStartLimit) << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("words") << "dwa" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("two separators") << "1,2.3" << false;
    QTest::newRow("beyond the limit") << QString::number(OwnStartLimit + 0.5) << false;
}

void TestExplore::dialogRefusesWhatIsNoNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    OwnStartDialog dialog(StartKind::Newton, QStringLiteral("1.0"), QString());
    auto *x0 = dialog.findChild<QLineEdit *>("EditX0");
    x0->selectAll();
    QTest::keyClick(x0, Qt::Key_Delete);
    QTest::keyClicks(x0, typed);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(),
             accepted);
    // Beside the field: why, or nothing.
    QCOMPARE(dialog.findChild<QLabel *>("WhyX0")->text().isEmpty(), accepted);
}

void TestExplore::readStartAtTheLimits_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double above = std::nextafter(OwnStartLimit, inf);
    const double below = std::nextafter(OwnStartLimit, 0.0);
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Seventeen digits name every double exactly.
    const auto typed = [](double x) { return QString::number(x, 'g', 17); };
    QTest::newRow("the upper limit") << typed(OwnStartLimit) << true;
    QTest::newRow("the lower limit") << typed(-OwnStartLimit) << true;
    QTest::newRow("just inside the upper") << typed(below) << true;
    QTest::newRow("just inside the lower, a comma")
        << typed(-below).replace(QLatin1Char('.'), QLatin1Char(',')) << true;
    QTest::newRow("just beyond the upper") << typed(above) << false;
    QTest::newRow("just beyond the lower") << typed(-above) << false;
    QTest::newRow("just beyond the lower, a comma")
        << typed(-above).replace(QLatin1Char('.'), QLatin1Char(',')) << false;
}

// The limit belongs to the interval, the next double beyond it does not, and the refusal
// names the interval of the limit itself.
void TestExplore::readStartAtTheLimits()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const TypedStart read = ReadStart(typed);
    QCOMPARE(read.value.has_value(), accepted);
    if (accepted) {
        QCOMPARE(read.value.value(),
                 QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        QVERIFY(read.why.isEmpty());
    } else {
        QCOMPARE(read.why,
                 QStringLiteral("Poza przedziałem [%1, %2].").arg(-OwnStartLimit).arg(OwnStartLimit));
    }
}

void TestExplore::dialogTakesAPasteWhole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("why"); // empty: accepted
    const QString outside =
        QStringLiteral("Poza przedziałem [%1, %2].").arg(-OwnStartLimit).arg(OwnStartLimit);
    QTest::newRow("longer than the field holds")
        << QStringLiteral("0.") + QString(StartTextLimit, QLatin1Char('0')) + QStringLiteral("1")
        << QStringLiteral("Tekst dłuższy niż %1 znaków.").arg(StartTextLimit);
    QTest::newRow("as long as the field holds, too large")
        << QString(StartTextLimit, QLatin1Char('1')) << outside;
    QTest::newRow("a right-to-left mark and the Unicode minus")
        << QStringLiteral("\u200F\u22122,5") << QString();
    QTest::newRow("spaces of a number copied from a text")
        << QStringLiteral(" 1,25\u00A0\n") << QString();
}

// A paste is kept whole, never cut at the field's length: read, or refused in words.
void TestExplore::dialogTakesAPasteWhole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, why);
    OwnStartDialog dialog(StartKind::Newton, QStringLiteral("1.0"), QString());
    auto *x0 = dialog.findChild<QLineEdit *>("EditX0");
    QGuiApplication::clipboard()->setText(pasted);
    x0->selectAll();
    QTest::keyClick(x0, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(x0->text(), pasted);
    QCOMPARE(dialog.findChild<QLabel *>("WhyX0")->text(), why);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(),
             why.isEmpty());
}

// "-0" starts at 0 and is shown so.
void TestExplore::minusZeroIsZero()
{
    f.form->MetodaNewtona1Click();
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("\u22120,0"));
                   dialog->accept();
               });
    QVERIFY(f.form->ownStart());
    QCOMPARE(f.text(3), QStringLiteral("0.00000000"));
}

// Failures reachable from one's own start, each in words and never as a number.
void TestExplore::failuresInWords()
{
    // Bisection without a change of sign: a message, and nothing starts.
    f.form->Metodabisekcji1Click();
    const QString catalogue = f.picture();
    f.form->chart()->setMenuPixel(f.form->chart()->mapToPixel({-0.5, 0}).toPoint());
    f.form->Zacznijstad1Click();
    f.form->chart()->setMenuPixel(f.form->chart()->mapToPixel({0.5, 0}).toPoint());
    // The points lie outside the view of the zero -2: the menu offers no start there.
    f.form->Zacznijstad1Click();
    QVERIFY(!f.form->ownStart());
    // Typed in the dialog, the interval is refused there: it stays open with the ends as typed
    // and the reason beneath; Alt with a letter that is no access key types nothing.
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   auto *x0 = dialog->findChild<QLineEdit *>("EditX0");
                   auto *x1 = dialog->findChild<QLineEdit *>("EditX1");
                   const QLabel *why = dialog->findChild<QLabel *>("WhyStart");
                   QVERIFY(why);
                   x0->selectAll();
                   QTest::keyClicks(x0, QStringLiteral("-0.5"));
                   QTest::keyClick(x0, Qt::Key_K, Qt::AltModifier);
                   x1->selectAll();
                   QTest::keyClicks(x1, QStringLiteral("0.5"));
                   QTest::keyClick(x1, Qt::Key_Z, Qt::AltModifier);
                   QTest::keyClick(x1, Qt::Key_Return);
                   QVERIFY(dialog->isVisible());
                   QCOMPARE(x0->text(), QStringLiteral("-0.5"));
                   QCOMPARE(x1->text(), QStringLiteral("0.5"));
                   QVERIFY(why->isVisible());
                   QVERIFY(why->text().contains(QStringLiteral("zmiany znaku")));
                   // Typing again takes the reason away; ends with a change of sign start.
                   QTest::keyClick(x1, Qt::Key_Backspace);
                   QVERIFY(!why->isVisible());
               });
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!f.form->ownStart());
    QCOMPARE(f.picture(), catalogue);

    // The secant through one point: f(a) = f(b) in the row, and later presses do nothing.
    f.form->Metodasiecznych1Click();
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("0,5"));
                   dialog->findChild<QLineEdit *>("EditX1")->setText(QStringLiteral("0,5"));
                   dialog->accept();
               });
    QVERIFY(f.form->ownStart());
    f.press(1);
    QCOMPARE(f.text(5), QStringLiteral("1"));
    QCOMPARE(f.text(28), QStringLiteral("f(a) = f(b)"));
    const QString stopped = f.picture();
    f.press(3);
    QCOMPARE(f.picture(), stopped);
    // Back forgets the failed step.
    f.form->Poprzednikrok1Click();
    QCOMPARE(f.text(5), QString());
    QCOMPARE(f.text(28), QString());
}

void TestExplore::modelFailures_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<int>("stop");
    QTest::newRow("secant on one point")
        << int(Method::Secant) << 0.5 << 0.5 << int(StepStop::EqualValues);
    // Starts the window does not allow, for the paths the window cannot reach from
    // [-10, 10]: the values overflow.
    QTest::newRow("newton overflow")
        << int(Method::Newton) << 1e300 << 0.0 << int(StepStop::OutOfRange);
    QTest::newRow("secant overflow")
        << int(Method::Secant) << 1e300 << 1.0 << int(StepStop::OutOfRange);
}

// A step that cannot be taken does not happen: the state is kept and the row says why.
void TestExplore::modelFailures()
{
    QFETCH(int, method);
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(int, stop);
    DemoState state = StartDemo(static_cast<Method>(method), x0, x1);
    const std::optional<DemoRow> row = DemoStep(state);
    QVERIFY(row);
    QCOMPARE(int(row->stop), stop);
    QCOMPARE(state.StepCounter, 1);
    QCOMPARE(state.pressesCounted(), 1);
    QVERIFY(!DemoStep(state));
}

// From a flat spot Newton's method jumps far beyond [-10, 10]: the view stops at the limit,
// an arrow marks the iterate at the edge and the table shows its value.
void TestExplore::farIterateAtTheEdge()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->MetodaNewtona1Click();
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("-0,2397817"));
                   dialog->accept();
               });
    f.press(1);
    const double x = NewtonPoint(-0.2397817);
    QVERIFY(std::fabs(x) > OwnStartLimit);
    QCOMPARE(f.text(14), QString::fromStdString(FormatFixedWithin(x, 8, 1)));
    QVERIFY(f.text(14).contains(QLatin1Char('e')));
    QCOMPARE(f.text(2), QStringLiteral("—"));
    const QRectF range = f.form->chart()->autoRange();
    QVERIFY(range.left() >= -OwnStartLimit && range.right() <= OwnStartLimit);
    QVERIFY(f.form->chart()->accessibleDescription().contains(QStringLiteral("strzałka")));
    for (int n = 1; n <= 34; ++n)
        QVERIFY2(!f.text(n).contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                     && !f.text(n).contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                 qPrintable(f.text(n)));
}

// Newton's method from near a flat point: the next iterate lies far beyond the view and the
// tangent runs to its ordinate there. The vertical range follows the curve over the interval
// shown, and every label stays short and inside the chart.
void TestExplore::flatStartReadable()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->MetodaNewtona1Click();
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("-0,2398"));
                   dialog->accept();
               });
    f.press(3);
    ChartWidget *chart = f.form->chart();
    const QRectF range = chart->displayedRange();
    // The curve over [-10, 0] reaches f(-10), about 1.1e8; the tangent's 1.3e32 is not shown.
    QVERIFY2(range.bottom() < 2e8 && range.bottom() > 1e8,
             qPrintable(QString::number(range.bottom())));
    const auto digits = [](const QString &label) {
        const QString mantissa = label.section(QChar(u'·'), 0, 0);
        return std::count_if(mantissa.begin(), mantissa.end(), [](QChar c) { return c.isDigit(); });
    };
    for (const Qt::Orientation axis : {Qt::Vertical, Qt::Horizontal}) {
        const std::vector<AxisTick> ticks = chart->ticks(axis);
        QVERIFY(ticks.size() >= 3);
        for (const AxisTick &t : ticks) {
            QVERIFY2(digits(t.label) <= 6, qPrintable(t.label));
            QVERIFY(QRectF(chart->rect()).contains(t.labelRect));
            QVERIFY2(t.labelRect.width() <= chart->width() / 4.0, qPrintable(t.label));
        }
    }
    // The same chart on paper: its labels as the screen's, the curve drawn on the page.
    QImage paper(chart->size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        chart->paintChart(painter, QRectF(paper.rect()));
    }
    const QRectF plot = chart->plotArea().adjusted(2, 2, -2, -2);
    int inked = 0;
    for (int y = int(plot.top()); y < int(plot.bottom()); ++y)
        inked += paper.pixelColor(int(plot.center().x()), y) != Qt::white;
    QVERIFY(inked > 0);

    // Ctrl++ on a wide bracket: the height follows the curve in the new abscissae.
    f.form->Metodabisekcji1Click();
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("-10"));
                   dialog->findChild<QLineEdit *>("EditX1")->setText(QStringLiteral("0"));
                   dialog->accept();
               });
    const QRectF wide = chart->displayedRange();
    chart->zoomIn();
    chart->finishZoomAnimation();
    chart->zoomIn();
    chart->finishZoomAnimation();
    const QRectF zoomed = chart->visibleRange();
    QVERIFY2(zoomed.width() < wide.width() / 3 && zoomed.height() < wide.height() / 20,
             qPrintable(QStringLiteral("%1 x %2").arg(zoomed.width()).arg(zoomed.height())));
    chart->zoomOut();
    chart->finishZoomAnimation();
    chart->zoomOut();
    chart->finishZoomAnimation();
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->displayedRange(), wide);
}

// "Następne zero" and a method item return to the catalogue as they always did.
void TestExplore::catalogueReturns()
{
    f.form->MetodaNewtona1Click();
    const QString fresh = f.picture(false);
    WithDialog([&] { f.form->Wlasnystart1Click(); },
               [](QDialog *dialog) {
                   dialog->findChild<QLineEdit *>("EditX0")->setText(QStringLiteral("3"));
                   dialog->accept();
               });
    f.press(2);
    f.form->MetodaNewtona1Click();
    QVERIFY(!f.form->ownStart());
    QVERIFY(!f.form->chart()->hasAutoRangeLimitX());
    QCOMPARE(f.picture(false), fresh);
}

QTEST_MAIN(TestExplore)
#include "tst_explore.moc"
