// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window: its errors against the comparison window's fields and, past the
// nine steps, against GNU MPFR; the order column; the stop of the secant method; following
// the comparison window; copying, fitting and the light look.
#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "numeric/errorseries.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "app/modeltext.h"
#include "app/clipboardtable.h"
#include "app/palette.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include "languagescan.h"
#include "languagetest.h"
#include "menuitems.h"
#include "quietoffscreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include <mpfr.h>

using namespace obrylan;

namespace {

QString Fixed(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(v, decimals));
}

// The six zeros as their "Następne zero" visits them.
const ZeroIndex VisitOrder[] = {1, 2, 3, 4, 5, 0};

// --- the step rules once more, through MPFR with the 64-bit significand of the extended type

class Mpfr
{
public:
    Mpfr() { mpfr_init2(v, 64); }
    explicit Mpfr(double d) : Mpfr() { mpfr_set_d(v, d, MPFR_RNDN); }
    ~Mpfr() { mpfr_clear(v); }
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
    double toDouble() const { return mpfr_get_d(v, MPFR_RNDN); }
    mpfr_t v;
};

// Term by term from the highest degree, each term by repeated multiplication.
double PolyValueMpfr(double x)
{
    const auto &a = PolyCoefficients;
    Mpfr s(0.0), t;
    for (int k = 0; k <= 7; ++k) {
        mpfr_set_d(t.v, a[std::size_t(k)], MPFR_RNDN);
        for (int i = 0; i < 8 - k; ++i)
            mpfr_mul_d(t.v, t.v, x, MPFR_RNDN);
        mpfr_add(s.v, s.v, t.v, MPFR_RNDN);
    }
    mpfr_add_d(s.v, s.v, a[8], MPFR_RNDN);
    return s.toDouble();
}

double PolyDerivativeMpfr(double x)
{
    const auto &d = DerivativeCoefficients;
    Mpfr s(x), t;
    for (int i = 0; i < 6; ++i)
        mpfr_mul_d(s.v, s.v, x, MPFR_RNDN);
    mpfr_mul_d(s.v, s.v, d[0], MPFR_RNDN);
    for (int k = 1; k <= 6; ++k) {
        mpfr_set_d(t.v, d[std::size_t(k)], MPFR_RNDN);
        for (int i = 0; i < 7 - k; ++i)
            mpfr_mul_d(t.v, t.v, x, MPFR_RNDN);
        mpfr_add(s.v, s.v, t.v, MPFR_RNDN);
    }
    mpfr_add_d(s.v, s.v, d[7], MPFR_RNDN);
    return s.toDouble();
}

double MidpointMpfr(double a, double b)
{
    Mpfr s(a);
    mpfr_add_d(s.v, s.v, b, MPFR_RNDN);
    mpfr_mul_d(s.v, s.v, 0.5, MPFR_RNDN);
    return s.toDouble();
}

double SecantPointMpfr(double a, double b)
{
    const double fa = PolyValueMpfr(a), fb = PolyValueMpfr(b);
    Mpfr d(b), n, e(fb), r(b);
    mpfr_sub_d(d.v, d.v, a, MPFR_RNDN);
    mpfr_mul_d(n.v, d.v, fb, MPFR_RNDN);
    mpfr_set_d(n.v, n.toDouble(), MPFR_RNDN);
    mpfr_sub_d(e.v, e.v, fa, MPFR_RNDN);
    mpfr_div(n.v, n.v, e.v, MPFR_RNDN);
    mpfr_sub(r.v, r.v, n.v, MPFR_RNDN);
    return r.toDouble();
}

double NewtonPointMpfr(double x)
{
    Mpfr q(PolyValueMpfr(x)), r(x);
    mpfr_div_d(q.v, q.v, PolyDerivativeMpfr(x), MPFR_RNDN);
    mpfr_sub(r.v, r.v, q.v, MPFR_RNDN);
    return r.toDouble();
}

double ApproxErrorMpfr(double e, double x)
{
    Mpfr d(std::fabs(e));
    mpfr_sub_d(d.v, d.v, std::fabs(x), MPFR_RNDN);
    return std::fabs(d.toDouble());
}

// "%.3e" as MPFR writes it.
QString ScientificMpfr(double value)
{
    Mpfr v(value);
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.3Re", v.v);
    return QString::fromLatin1(text);
}

// Each method's step rule again through MPFR, as its record's rule takes it: from its state
// {a, b}, the approximation and the next state, or no step (the step is undefined).
struct MpfrStep {
    bool taken = false;
    double x = 0.0;
    MethodState next;
};

MpfrStep BisectionMpfr(int, const MethodState &s)
{
    const double m = MidpointMpfr(s.a, s.b);
    Mpfr p(PolyValueMpfr(m));
    mpfr_mul_d(p.v, p.v, PolyValueMpfr(s.a), MPFR_RNDN);
    return {true, m, mpfr_sgn(p.v) < 0 ? MethodState{s.a, m} : MethodState{m, s.b}};
}

MpfrStep SecantMpfr(int k, const MethodState &s)
{
    if (PolyValueMpfr(s.a) == PolyValueMpfr(s.b))
        return {};
    const double x = SecantPointMpfr(s.a, s.b);
    return {true, x, k % 2 != 0 ? MethodState{x, s.b} : MethodState{s.a, x}};
}

MpfrStep NewtonMpfr(int, const MethodState &s)
{
    if (PolyDerivativeMpfr(s.a) == 0.0)
        return {};
    const double x = NewtonPointMpfr(s.a);
    return {true, x, {x, s.b}};
}

// One reference rule per record, in the order of Methods: a method without one fails here.
const std::pair<Method, MpfrStep (*)(int, const MethodState &)> MpfrRules[] = {
    {Method::Bisection, &BisectionMpfr},
    {Method::Secant, &SecantMpfr},
    {Method::Newton, &NewtonMpfr},
};

// What each method's column must show: its errors, then the word where its line ends
// (empty when it runs to the limit).
struct Column {
    QStringList errors;
    QString end;
};

// Every method as the comparison window steps it, continued to the limit, with the two
// endings: an undefined step, and past the comparison's steps one that changes neither the
// state nor the approximation.
std::array<Column, MethodCount> ReferenceColumns(ZeroIndex zero)
{
    const double e = ExactZero(zero);
    std::array<Column, MethodCount> columns;
    for (std::size_t m = 0; m < std::size_t(MethodCount); ++m) {
        if (m >= std::size(MpfrRules) || MpfrRules[m].first != Methods[m].method) {
            qWarning("no MPFR reference rule for %s", Methods[m].name);
            return {};
        }
        Column &column = columns[m];
        MethodState state = StartState(StartX0(zero), StartX1(zero));
        double last = 0.0;
        for (int k = 1; k <= ConvergenceStepLimit && column.end.isEmpty(); ++k) {
            const MpfrStep step = MpfrRules[m].second(k, state);
            if (!step.taken) {
                column.end = QStringLiteral("zatrzymana");
            } else if (k > ComparisonStepCount && step.x == last && step.next == state) {
                column.end = QStringLiteral("bez zmian");
            } else {
                column.errors << ScientificMpfr(ApproxErrorMpfr(e, step.x));
                last = step.x;
                state = step.next;
            }
        }
    }
    return columns;
}

// --- the window ----------------------------------------------------------------------------

QString Cell(const TForm3 *form, int row, int column)
{
    const auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

int Rows(const TForm3 *form)
{
    return form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"))->rowCount();
}

// Per method in the order of Methods: its line Series2, 4, ..., its marks Series3, 5, ...,
// its summary StaticText1, 2, ...
Layer *Line(const TForm3 *form, Method method)
{
    return form->findChild<Layer *>(QStringLiteral("Series%1").arg(2 + 2 * int(method)));
}

Layer *Marks(const TForm3 *form, Method method)
{
    return form->findChild<Layer *>(QStringLiteral("Series%1").arg(3 + 2 * int(method)));
}

QString Summary(const TForm3 *form, Method method)
{
    return form->findChild<QLabel *>(QStringLiteral("StaticText%1").arg(1 + int(method)))
        ->text()
        .replace(QChar::Nbsp, QLatin1Char(' '));
}

// Every text the window shows, the chart's description included.
QStringList ShownTexts(const TForm3 *form)
{
    QStringList texts{
        form->findChild<ChartWidget *>(QStringLiteral("Chart1"))->accessibleDescription()};
    for (const QStringList &row : form->TableCells())
        texts << row;
    for (const AxisTick &t :
         form->findChild<ChartWidget *>(QStringLiteral("Chart1"))->ticks(Qt::Vertical))
        texts << t.label;
    return texts;
}

// The first cell or heading of the table wider than its column; empty where all fit.
QString TableOverflow(const TForm3 *form)
{
    const auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem *item = grid->item(r, c)) {
                QFont font = grid->font();
                font.setItalic(item->font().italic());
                if (QFontMetrics(font).horizontalAdvance(item->text()) + 4 > grid->columnWidth(c))
                    return item->text();
            }
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeader()->sectionSizeHint(c) > grid->columnWidth(c) + 1)
            return grid->horizontalHeaderItem(c)->text();
    return {};
}

// The main window's own: Ctrl+L and the zero chosen in its combo box by the arrow keys.
TForm3 *OpenOwn(QWidget *opener, ZeroIndex zero)
{
    TForm3 *form = TForm3::ShowOwn(opener);
    auto *combo = form->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    while (form->zero() != zero && combo->currentIndex() < combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_Down);
    return form;
}

} // namespace

class TestConvergence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quiet::SilenceOffscreenNotes(); }
    void nineStepsAsTheComparisonShows_data();
    void nineStepsAsTheComparisonShows();
    void pastNineAgainstMpfr_data();
    void pastNineAgainstMpfr();
    void order_data();
    void order();
    void orderBlankCases_data();
    void orderBlankCases();
    void secantStopsOnMinusOnePointTwo();
    void looksPerMethod();
    void target_data();
    void target();
    void followsTheComparison();
    void fromTheMainWindow();
    void copies();
    void fitsAndReads_data();
    void fitsAndReads();
    void language();
};

void TestConvergence::nineStepsAsTheComparisonShows_data()
{
    QTest::addColumn<int>("zero");
    for (const ZeroIndex zero : VisitOrder)
        QTest::newRow(qPrintable(Fixed(ExactZero(zero), 1))) << zero;
}

// The comparison window stepped by clicks, the convergence window opened by its action:
// after every step each method's error and approximation are those the fields show.
void TestConvergence::nineStepsAsTheComparisonShows()
{
    QFETCH(int, zero);
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comparison));
    auto *next = comparison.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *step = comparison.findChild<QPushButton *>(QStringLiteral("Button2"));
    do
        QTest::mouseClick(next, Qt::LeftButton);
    while (comparison.zeroCounter() != zero);
    comparison.findChild<QAction *>(QStringLiteral("Zbieznoscmetod2"))->trigger();
    auto *form = comparison.findChild<TForm3 *>();
    QVERIFY(form && form->isVisible() && form->following());

    const char *const approximations[] = {"MaskEdit2", "MaskEdit3", "MaskEdit4"};
    const char *const errors[] = {"MaskEdit5", "MaskEdit6", "MaskEdit7"};
    for (int k = 1; k <= ComparisonStepCount; ++k) {
        QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(Rows(form), k);
        for (const Method m : TForm2::ShownMethods) {
            const MethodSeries &s = form->series()[m];
            QCOMPARE(form->shownSteps(m), std::min(k, s.steps()));
            if (k > s.steps()) {
                // A step the comparison could not take: both windows say why.
                QCOMPARE(s.end, SeriesEnd::Stopped);
                QCOMPARE(comparison.findChild<QLineEdit *>(errors[int(m)])->text(),
                         QString::fromUtf8(StopReasonText(s.stop)));
                continue;
            }
            const auto i = std::size_t(k - 1);
            QCOMPARE(Fixed(s.approximations[i], 14),
                     comparison.findChild<QLineEdit *>(approximations[int(m)])->text());
            QCOMPARE(Fixed(s.errors[i], 14),
                     comparison.findChild<QLineEdit *>(errors[int(m)])->text());
            QCOMPARE(Cell(form, k - 1, 1 + 2 * int(m)),
                     QString::fromStdString(FormatScientific(s.errors[i], 3)));
        }
    }
}

void TestConvergence::pastNineAgainstMpfr_data()
{
    nineStepsAsTheComparisonShows_data();
}

// Every error the window shows up to the limit, digit for digit, and the word where each
// line ends, against the steps taken through MPFR.
void TestConvergence::pastNineAgainstMpfr()
{
    QFETCH(int, zero);
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, zero);
    QCOMPARE(form->zero(), zero);
    QCOMPARE(form->wantedSteps(), ConvergenceStepLimit);
    const std::array<Column, MethodCount> reference = ReferenceColumns(zero);
    for (int m = 0; m < MethodCount; ++m) {
        const Column &c = reference[std::size_t(m)];
        QVERIFY2(!c.errors.isEmpty(), Methods[std::size_t(m)].name);
        for (int r = 0; r < Rows(form); ++r) {
            const QString expected = r < c.errors.size()    ? c.errors[r]
                                     : r == c.errors.size() ? c.end
                                                            : QString();
            QCOMPARE(Cell(form, r, 1 + 2 * m), expected);
        }
        QVERIFY(Rows(form) >= c.errors.size() + (c.end.isEmpty() ? 0 : 1));
    }
    // Bisection's line reaches the limit of a double before it ends.
    QVERIFY(reference[0].errors.size() > 45);
}

void TestConvergence::order_data()
{
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("shown");
    // Each worked out by hand from the three errors the column shows beside it.
    QTest::newRow("-2 Newton k=2")
        << 1 << int(Method::Newton) << 2 << "1.98"; // 1.472e-02 7.608e-04 2.160e-06
    QTest::newRow("-2 Newton k=3")
        << 1 << int(Method::Newton) << 3 << "2.00"; // 7.608e-04 2.160e-06 1.748e-11
    QTest::newRow("-2 Newton k=4, next error 0") << 1 << int(Method::Newton) << 4 << "";
    QTest::newRow("-2 secant k=5")
        << 1 << int(Method::Secant) << 5 << "1.53"; // 1.091e-03 3.037e-05 1.244e-07
    QTest::newRow("-2 secant k=6")
        << 1 << int(Method::Secant) << 6 << "1.65"; // 3.037e-05 1.244e-07 1.415e-11
    QTest::newRow("-2 secant k=1, no error before") << 1 << int(Method::Secant) << 1 << "";
    QTest::newRow("-1.2 secant k=9, next below 1e-13") << 2 << int(Method::Secant) << 9 << "";
    QTest::newRow("-1.2 secant k=8")
        << 2 << int(Method::Secant) << 8 << "1.62"; // 7.587e-06 1.559e-08 6.730e-13
    // Bisection's q from its half-widths, which halve exactly: 1, whatever its error does.
    QTest::newRow("2 bisection k=2, error 0 before") << 0 << int(Method::Bisection) << 2 << "1.00";
    QTest::newRow("2 bisection k=3, halving") << 0 << int(Method::Bisection) << 3 << "1.00";
    QTest::newRow("-2 bisection k=5, no monotone error")
        << 1 << int(Method::Bisection) << 5 << "1.00"; // errors 3.646e-03 3.212e-03 2.170e-04
}

// The column q_k = log(e_{k+1}/e_k) / log(e_k/e_{k-1}) with two decimals (bisection's from
// its half-widths), blank where an error is 0 or below 1e-13.
void TestConvergence::order()
{
    QFETCH(int, zero);
    QFETCH(int, method);
    QFETCH(int, k);
    QFETCH(QString, shown);
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, zero);
    QCOMPARE(Cell(form, k - 1, 2 + 2 * method), shown);
}

void TestConvergence::orderBlankCases_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("next");
    QTest::addColumn<QString>("order");
    QTest::newRow("quadratic") << 1e-2 << 1e-4 << 1e-8 << "2.00";
    QTest::newRow("growing then falling") << 1e-2 << 1e-1 << 1e-3 << "-2.00";
    QTest::newRow("an error of 0") << 1e-2 << 1e-4 << 0.0 << "";
    QTest::newRow("below the floor") << 1e-5 << 1e-9 << 9e-14 << "";
    QTest::newRow("at the floor") << 1e-5 << 1e-9 << 1e-13 << "1.00";
    QTest::newRow("no change: log of 1 below") << 1e-3 << 1e-3 << 1e-4 << "";
}

void TestConvergence::orderBlankCases()
{
    QFETCH(double, previous);
    QFETCH(double, current);
    QFETCH(double, next);
    QFETCH(QString, order);
    const std::optional<double> q = MeasuredOrder(previous, current, next);
    QCOMPARE(q ? Fixed(*q, 2) : QString(), order);
}

// Past step 10 the two secant points coincide: the step is undefined, the line ends there
// and the window says so; no NaN or infinity anywhere, on any zero, in either view.
void TestConvergence::secantStopsOnMinusOnePointTwo()
{
    const MethodSeries secant = ComputeConvergence(2)[Method::Secant];
    QCOMPARE(secant.end, SeriesEnd::Stopped);
    QCOMPARE(secant.stop, StepStop::EqualValues);
    QCOMPARE(secant.steps(), 11);

    QWidget opener;
    TForm3 *form = OpenOwn(&opener, 2);
    QCOMPARE(Marks(form, Method::Secant)->count(), 11);
    QCOMPARE(Cell(form, 11, 3), QStringLiteral("zatrzymana"));
    QCOMPARE(Cell(form, 12, 3), QString());
    QVERIFY2(Summary(form, Method::Secant).contains(QStringLiteral("zatrzymana: f(a) = f(b) (krok 12)")),
             qPrintable(Summary(form, Method::Secant)));

    static const QRegularExpression bad(QStringLiteral("nan|inf"),
                                        QRegularExpression::CaseInsensitiveOption);
    auto *view = form->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    for (const ZeroIndex zero : VisitOrder) {
        OpenOwn(&opener, zero);
        for (int v = 0; v < view->count(); ++v) {
            view->setCurrentIndex(v);
            for (const QString &text : ShownTexts(form))
                QVERIFY2(!bad.match(text).hasMatch(), qPrintable(text));
        }
    }
}

// Each method's line, marks and table headings in its record's colour and marker, so that a
// swap between methods shows.
void TestConvergence::looksPerMethod()
{
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, 1);
    const auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    const MarkerShape shapes[] = {MarkerShape::TriangleDown, MarkerShape::TriangleUp,
                                  MarkerShape::None, MarkerShape::Diamond};
    for (const MethodRecord &method : Methods) {
        const QColor colour(method.colour.red, method.colour.green, method.colour.blue);
        const Layer *line = Line(form, method.method);
        const Layer *marks = Marks(form, method.method);
        QVERIFY2(line && marks, method.name);
        QCOMPARE(line->kind(), LayerKind::Line);
        QCOMPARE(line->colour(), colour);
        QCOMPARE(marks->kind(), LayerKind::Point);
        QCOMPARE(marks->markerFill(), colour);
        QCOMPARE(marks->marker(), shapes[int(method.marker)]);
        const int column = 1 + 2 * int(method.method);
        QCOMPARE(grid->horizontalHeaderItem(column)->text(), QString::fromUtf8(method.column));
        QCOMPARE(grid->horizontalHeaderItem(column)->foreground().color(), colour);
        QCOMPARE(grid->horizontalHeaderItem(column + 1)->foreground().color(), colour);
        QVERIFY2(!grid->horizontalHeaderItem(column)->icon().isNull(), method.name);
        std::vector<double> dashes;
        for (const auto length : method.dash)
            if (length > 0)
                dashes.push_back(length);
        QCOMPARE(line->dashPattern(), dashes);
    }
    // The methods differ in colour, in marker and in dash pattern.
    for (std::size_t i = 0; i < Methods.size(); ++i)
        for (std::size_t j = i + 1; j < Methods.size(); ++j)
            QVERIFY(!(Methods[i].colour == Methods[j].colour)
                    && Methods[i].marker != Methods[j].marker && Methods[i].dash != Methods[j].dash);

    // In greyscale: along each line's longest segment, away from its markers, the runs of
    // ink differ from method to method (solid, long dashes, dash and dot).
    auto *chart = form->findChild<ChartWidget *>(QStringLiteral("Chart1"));
    chart->setAntialiasing(false);
    // Three times the chart's size, so that a dash spans pixels enough at every scale.
    constexpr int Enlarged = 3;
    QImage picture(chart->size() * Enlarged, QImage::Format_RGB32);
    // The chart may leave pixels unpainted (outside its frame): start from white.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        chart->paintChart(painter, QRectF(picture.rect()), ChartWidget::Look::Window);
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::vector<int>> runs;
    for (const MethodRecord &method : Methods) {
        const std::vector<LayerPoint> &points = Line(form, method.method)->points();
        QPointF a, b;
        for (std::size_t k = 1; k < points.size(); ++k) {
            const QPointF p = chart->mapToPixel({points[k - 1].x, points[k - 1].y}) * Enlarged;
            const QPointF q = chart->mapToPixel({points[k].x, points[k].y}) * Enlarged;
            if (QLineF(p, q).length() > QLineF(a, b).length())
                a = p, b = q;
        }
        const double length = QLineF(a, b).length();
        QVERIFY2(length > 120, qPrintable(QStringLiteral("%1: %2").arg(method.name).arg(length)));
        std::vector<int> ink;
        int run = 0;
        for (double t = 30; t < length - 30; t += 1) {
            const QPointF at = a + (b - a) * (t / length);
            // The darkest pixel across the line's width.
            int darkest = 255;
            for (int d = -2; d <= 2; ++d)
                darkest = std::min(darkest, qGray(grey.pixel(int(at.x()), int(at.y()) + d)));
            if (darkest < 200) {
                ++run;
            } else if (run > 0) {
                ink.push_back(run);
                run = 0;
            }
        }
        if (run > 0)
            ink.push_back(run);
        std::sort(ink.begin(), ink.end());
        runs.push_back(ink);
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = i + 1; j < runs.size(); ++j)
            QVERIFY2(runs[i].size() != runs[j].size() || runs[i] != runs[j],
                     qPrintable(QStringLiteral("%1 and %2 look alike in grey")
                                    .arg(Methods[i].name, Methods[j].name)));
    // Solid is one run; dashes many.
    QCOMPARE(runs[std::size_t(Method::Newton)].size(), std::size_t(1));
    QVERIFY(runs[std::size_t(Method::Bisection)].size() > 2);
    QVERIFY(runs[std::size_t(Method::Secant)].size() > 2);
}

void TestConvergence::target_data()
{
    nineStepsAsTheComparisonShows_data();
}

// Each summary counts the steps to the first error below TargetError, written as its power
// of ten, and the evaluations those steps took.
void TestConvergence::target()
{
    QFETCH(int, zero);
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, zero);
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    const int exponent = int(std::lround(std::log10(TargetError)));
    QString power = QStringLiteral("10");
    if (exponent < 0)
        power += QChar(u'⁻');
    for (const QChar c : QString::number(std::abs(exponent)))
        power += QChar(superscripts[c.unicode() - u'0']);
    for (const MethodRecord &method : Methods) {
        const MethodSeries &s = form->series()[method.method];
        int k = 1;
        while (k <= s.steps() && s.errors[std::size_t(k - 1)] >= TargetError)
            ++k;
        const QString summary = Summary(form, method.method);
        if (k > s.steps()) {
            QVERIFY2(summary.contains(QStringLiteral("jeszcze nie < ") + power), qPrintable(summary));
            continue;
        }
        QString said = QStringLiteral("błąd < %1 po %2 %3 (obliczenia f: %4")
                           .arg(power)
                           .arg(k)
                           .arg(k == 1 ? QStringLiteral("kroku") : QStringLiteral("krokach"))
                           .arg(k * method.valueEvaluations);
        if (method.derivativeEvaluations > 0)
            said += QStringLiteral(", f′: %1").arg(k * method.derivativeEvaluations);
        QVERIFY2(summary.contains(said + QLatin1Char(')')),
                 qPrintable(summary + QStringLiteral(" / ") + said));
    }
}

// Ctrl+L in the comparison window opens the window beside it; each step adds a point,
// a step back takes one away, "Następne zero" starts over, "Zakończ" closes both.
void TestConvergence::followsTheComparison()
{
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    auto *next = comparison.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *step = comparison.findChild<QPushButton *>(QStringLiteral("Button2"));
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::keyClick(&comparison, Qt::Key_L, Qt::ControlModifier);
    auto *form = comparison.findChild<TForm3 *>();
    QVERIFY(form && form->isVisible());
    QVERIFY(form->isWindow() && !form->isModal() && form->parentWidget() == &comparison);
    QCOMPARE(form->windowTitle(), QStringLiteral("Zbieżność metod"));
    QCOMPARE(form->objectName(), QStringLiteral("Form3"));
    QCOMPARE(form->zero(), comparison.zeroCounter());
    QCOMPARE(Marks(form, Method::Newton)->count(), 0);

    QTest::mouseClick(step, Qt::LeftButton);
    QTest::mouseClick(step, Qt::LeftButton);
    for (const MethodRecord &method : Methods)
        QCOMPARE(Marks(form, method.method)->count(), 2);
    comparison.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTest::keyClick(&comparison, Qt::Key_Backspace);
    QCOMPARE(Marks(form, Method::Newton)->count(), 1);

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(form->zero(), comparison.zeroCounter());
    QCOMPARE(Marks(form, Method::Newton)->count(), 0);
    QCOMPARE(Rows(form), 0);

    // "Do końca": the whole series of this zero, whatever the steps taken.
    QTest::mouseClick(form->findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
    QCOMPARE(Marks(form, Method::Bisection)->count(), form->series()[Method::Bisection].steps());
    QVERIFY(Marks(form, Method::Bisection)->count() > ComparisonStepCount);

    QTest::mouseClick(comparison.findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
    QVERIFY(!comparison.isVisible());
    QVERIFY(!form->isVisible());
}

// Ctrl+L in the main window: a window of its own with the zero -2 and every step; Esc
// closes it, Ctrl+L brings the same one back.
void TestConvergence::fromTheMainWindow()
{
    TForm1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    auto *form = main.findChild<TForm3 *>();
    QVERIFY(form && form->isVisible() && !form->following());
    QCOMPARE(form->zero(), 1);
    QCOMPARE(form->wantedSteps(), ConvergenceStepLimit);
    QCOMPARE(Marks(form, Method::Bisection)->count(), form->series()[Method::Bisection].steps());
    QVERIFY(QTest::qWaitForWindowActive(form));
    // From the table, as after reading it.
    auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(main.findChildren<TForm3 *>().size(), 1);
    QVERIFY(form->isVisible());
}

// Ctrl+C: the table as text and as HTML; the picture by its action; both in the menus.
void TestConvergence::copies()
{
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, 2);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QApplication::clipboard()->clear();
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasHtml());
    QCOMPARE(data->text(), TabSeparatedText(form->CopiedResults()));
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    // First what the table belongs to: the zero and the steps shown.
    int longest = 0;
    for (const MethodRecord &method : Methods)
        longest = std::max(longest, form->shownSteps(method.method));
    QCOMPARE(lines[0],
             QStringLiteral("Zbieżność metod; wartość dokładna: %1; kroki 1–%2")
                 .arg(form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText())
                 .arg(longest));
    QCOMPARE(lines[1].section(QLatin1Char('\t'), 0, 1),
             QStringLiteral("k\tbłąd (metoda połowienia)"));
    QCOMPARE(lines[2].section(QLatin1Char('\t'), 0, 1), QStringLiteral("1\t2.667e-02"));
    QCOMPARE(lines.mid(1), TabSeparatedText(form->TableCells()).split(QLatin1Char('\n')));
    // For a worksheet: the same with the user's decimal separator, digits unchanged.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    form->findChild<QAction *>(QStringLiteral("Kopiujdlaarkusza3"))->trigger();
    QLocale::setDefault(before);
    const QStringList sheet = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(sheet[0], QString(lines[0]).replace(QLatin1Char('.'), QLatin1Char(',')));
    QCOMPARE(sheet[2].section(QLatin1Char('\t'), 0, 1), QStringLiteral("1\t2,667e-02"));
    QCOMPARE(sheet.size(), lines.size());

    auto *chart = form->findChild<ChartWidget *>(QStringLiteral("Chart1"));
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->image().size(), chart->chartImage().size());

    const std::unique_ptr<QMenu> menu(chart->createContextMenu());
    QStringList items;
    for (const QAction *a : menu->actions())
        items << a->text();
    QVERIFY(items.contains(QStringLiteral("Kopiuj wykres"))
            && items.contains(QStringLiteral("Kopiuj tabelę")));
}

void TestConvergence::fitsAndReads_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish") << int(Language::Polish);
    // Switched to once the window is open, as the menu does.
    QTest::newRow("English") << int(Language::English);
}

// Within the screen, every label and cell whole in the faces found, light under a dark
// theme, and a description for a screen reader.
void TestConvergence::fitsAndReads()
{
    QFETCH(int, language);
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QWidget opener;
    TForm3 *form = OpenOwn(&opener, 2);
    QApplication::setPalette(before);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const languagetest::InLanguage shown{Language(language)};
    QCOMPARE(form->palette().color(QPalette::Window), LightPalette().color(QPalette::Window));
    auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    QCOMPARE(grid->palette().color(QPalette::Base), LightPalette().color(QPalette::Base));

    const QRect available = form->screen()->availableGeometry();
    // Where the screen is too small for the window, it is as small as its layout allows.
    const QRect frame = form->frameGeometry();
    QVERIFY(available.contains(frame.topLeft()));
    QVERIFY(frame.right() <= available.right() || form->width() == form->minimumSizeHint().width());
    QVERIFY(frame.bottom() <= available.bottom()
            || form->height() == form->minimumSizeHint().height());
    for (const QWidget *w : form->findChildren<QWidget *>())
        if ((qobject_cast<const QLabel *>(w) && !static_cast<const QLabel *>(w)->wordWrap())
            || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w))
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
    for (const QLabel *summary : form->findChildren<QLabel *>())
        if (summary->wordWrap())
            QVERIFY2(summary->height() >= summary->heightForWidth(summary->width()),
                     qPrintable(summary->objectName()));
    const QString overflow = TableOverflow(form);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));

    auto *chart = form->findChild<ChartWidget *>(QStringLiteral("Chart1"));
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
        for (const AxisTick &t : chart->ticks(axis))
            QVERIFY2(QRectF(chart->rect()).contains(t.labelRect), qPrintable(t.label));
    QStringList labels;
    for (const AxisTick &t : chart->ticks(Qt::Vertical))
        labels << t.label;
    QVERIFY2(labels.contains(QStringLiteral("0")) && labels.contains(QStringLiteral("10⁰")),
             qPrintable(labels.join(QLatin1Char(' '))));
    // For a screen reader, each method's steps and the error it reached.
    const QString description = chart->accessibleDescription();
    for (const MethodRecord &method : Methods) {
        const MethodSeries &s = form->series()[method.method];
        const QString said = (language == int(Language::Polish)
                                  ? QStringLiteral("%1: kroków: %2, błąd w ostatnim: %3.")
                                  : QStringLiteral("%1: steps: %2, error in the last: %3."))
                                 .arg(ModelText(method.name))
                                 .arg(s.steps())
                                 .arg(QString::fromStdString(FormatScientific(s.errors.back(), 3)));
        QVERIFY2(description.contains(said), qPrintable(description));
    }
}

// Beside the comparison after two steps, switched to English: no text is left in Polish, the
// texts a scan cannot tell read as they should, the table is fitted to its new texts and the
// chart's menu shows this window's key; back in Polish every text is what it was. In English
// the comparison's keys are its English buttons' keys.
void TestConvergence::language()
{
    using languagetest::InLanguage;
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    comparison.Button1Click();
    comparison.Button2Click();
    comparison.Button2Click();
    QTest::keyClick(&comparison, Qt::Key_L, Qt::ControlModifier);
    auto *form = comparison.findChild<TForm3 *>();
    QVERIFY(form && form->isVisible());
    auto *chart = form->findChild<ChartWidget *>(QStringLiteral("Chart1"));
    const QStringList texts = languagescan::VisibleTexts(form);
    {
        const InLanguage english{Language::English};
        const QStringList left = languagescan::PolishTexts(form);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        const QString overflow = TableOverflow(form);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        QCOMPARE(form->windowTitle(), QStringLiteral("Convergence of methods"));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("StaticText6"))->text(),
                 QStringLiteral("Following “Comparison of methods”: steps taken: 2 of %1")
                     .arg(ComparisonStepCount));
        QCOMPARE(chart->title(),
                 QStringLiteral("Error |e − xₖ| in successive steps k (logarithmic scale)"));
        QVERIFY2(Summary(form, Method::Newton).contains(QStringLiteral(": after 2 steps error ")),
                 qPrintable(Summary(form, Method::Newton)));
        QCOMPARE(form->CopiedResults().shown, QStringLiteral("steps 1–2"));
        QVERIFY(form->TableCells().front().at(1).startsWith(QStringLiteral("error (")));
        QStringList items;
        QKeySequence copyKey;
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                items = Texts(*menu);
                copyKey = menu->actions().front()->shortcut();
                menu->close();
            }
        });
        const QPoint at = chart->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &event);
        QCOMPARE(items,
                 QStringList({"Copy chart", "Restore scale", "Copy table", "Copy for a worksheet"}));
        QCOMPARE(copyKey, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    }
    QCOMPARE(languagescan::VisibleTexts(form), texts);

    const InLanguage english{Language::English};
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_S, Qt::AltModifier); // "Next &step"
    QCOMPARE(comparison.stepCounter(), 4);
    QCOMPARE(form->shownSteps(Method::Newton), 3);
}

QTEST_MAIN(TestConvergence)
#include "tst_convergence.moc"
