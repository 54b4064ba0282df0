// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window: zero cycling, the steps of the three methods, its states,
// the modal loop, its layers, how its texts fit and read, and the window in English.

#include "zerorows.h"
#include "app/currentfunction.h"
#include "drugi/drugi.h"
#include "function/ownproblem.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "app/messageseam.h"
#include "app/modeltext.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include "languagescan.h"
#include "languagetest.h"
#include "menuitems.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace obrylan;

namespace {

// Uses FormatFixed() so that a raw double from a layer can be compared as a string with what a
// field shows: Fixed(-1.2, 14) gives "-1.20000000000000". Comparing the strings keeps a difference
// beyond the last decimal from failing a test.
QString Fixed(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(v, decimals));
}

// The fields a step writes, in the order of the test tables: the step number, the three
// approximations, the three errors.
const char *const StepFields[] = {"MaskEdit8", "MaskEdit2", "MaskEdit3", "MaskEdit4",
                                  "MaskEdit5", "MaskEdit6", "MaskEdit7"};
// In name order, so not the order of StepFields. MaskEdit1 holds the exact zero, which a step
// leaves alone; that is why it is missing from StepFields.
const char *const AllFields[] = {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4",
                                 "MaskEdit5", "MaskEdit6", "MaskEdit7", "MaskEdit8"};

// Only the position of a LayerPoint. Tests that care about the null flag or the colour must read
// Layer::points() directly.
struct Point {
    double x;
    double y;
};

} // namespace

// Qt Test runs the private slots as tests and pairs each name with its "_data" slot, which must
// run first to supply the rows. The tests share only the form and the recorded messages, both
// renewed by init(), so none depends on the order of the others. CurrentFunction is the exception:
// it outlives the form, and a test that changes it has to put the program polynomial back.
class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void layers_data();
    void layers();

    void zeros_data();
    void zeros();
    void zeroTwoMovesRightEnd();
    void setUpDrawsStartingSituation();
    void layersAfterFourSteps();

    void states_data();
    void states();
    void finishThenReopen();
    void closeKeepsFields_data();
    void closeKeepsFields();

    void textsFit_data();
    void textsFit();
    void accessibility();
    void language();
    void keyboard();
    void zoom();

private:
    // These lookups go by objectName, so the names in the window are part of what is tested. An
    // unknown name yields a null pointer, which text() would dereference at once.
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(name); }
    QString text(const char *name) const { return field(name)->text(); }
    Layer *layer(const char *name) const { return form->findChild<Layer *>(name); }
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(name); }
    ChartWidget *chart(const char *name) const { return form->findChild<ChartWidget *>(name); }
    QStringList stepFields() const;
    QStringList allFields() const;
    // Counts over all three charts together, curves and axis lines included, so 0 means that
    // nothing at all is drawn.
    int pointsInAllLayers() const;
    // Every point of every layer, one text each ("Series1 x y colour"), exact to the bit.
    QStringList allLayers() const;
    void steps(int n);
    static std::vector<Point> pointsOf(const Layer *l);

    // Made by init() and released by cleanup(); closeKeepsFields() also replaces it midway to
    // compare with a fresh window.
    std::unique_ptr<TForm2> form;
    // The requests in the order they came, since init(). Tests check the size before they index
    // into it.
    std::vector<MessageRequest> messages;
};

// Runs before every test function and again before every data row, so each row starts from a new
// window with no zero chosen.
void TestForm2::init()
{
    messages.clear();
    // Records the request and answers Ok at once, so no modal box waits for a user and stalls the
    // run. It is installed before the window is made, so a message from the constructor would be
    // recorded too. The lambda captures this and therefore must not outlive the fixture; cleanup()
    // removes it.
    SetMessageHandler([this](QWidget *, const MessageRequest &request) {
        messages.push_back(request);
        return MessageAnswer::Ok;
    });
    form = std::make_unique<TForm2>();
}

void TestForm2::cleanup()
{
    // The window goes before the handler, so anything it reported while being destroyed would
    // still land in messages instead of a real box.
    form.reset();
    SetMessageHandler({});
}

// Follows the order of StepFields, so the list can be compared directly with a row of expected
// digits: step number, three approximations, three errors.
QStringList TestForm2::stepFields() const
{
    QStringList texts;
    for (const char *name : StepFields)
        texts << text(name);
    return texts;
}

QStringList TestForm2::allFields() const
{
    QStringList texts;
    for (const char *name : AllFields)
        texts << text(name);
    return texts;
}

int TestForm2::pointsInAllLayers() const
{
    int n = 0;
    for (const Layer *l : form->findChildren<Layer *>())
        n += l->count();
    return n;
}

// The order of the layers and of the points within them counts as well, so two lists are equal
// only if the same points were drawn in the same sequence. Lists from two windows can be compared
// because each creates its layers in the same order.
QStringList TestForm2::allLayers() const
{
    QStringList points;
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values. A point without a colour of its own gives "-", and a null point, which breaks the
    // line, is marked, so neither can pass for an ordinary point.
    for (const Layer *l : form->findChildren<Layer *>())
        for (const LayerPoint &p : l->points())
            points << QStringLiteral("%1 %2 %3 %4%5")
                          .arg(l->objectName(), QString::number(p.x, 'g', 17),
                               QString::number(p.y, 'g', 17),
                               p.colour.isValid() ? p.colour.name() : QStringLiteral("-"),
                               p.isNull ? QStringLiteral(" null") : QString());
    return points;
}

// Calls the slot directly, without a button or the event loop, so it works on a window that is not
// shown. With no zero chosen each call would add a message instead of a step.
void TestForm2::steps(int n)
{
    for (int i = 0; i < n; ++i)
        form->Button2Click();
}

// Null points come through like the others and can no longer be told apart, so use this only where
// breaks in the line do not matter.
std::vector<Point> TestForm2::pointsOf(const Layer *l)
{
    std::vector<Point> points;
    for (const LayerPoint &p : l->points())
        points.push_back({p.x, p.y});
    return points;
}

void TestForm2::construction()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Porównanie metod"));
    QCOMPARE(form->size(), QSize(785, 740));
    // The designed place where the screen holds the window (tst_placement: smaller screens).
    if (form->screen()->availableGeometry().contains(QRect(QPoint(230, 56), form->size())))
        QCOMPARE(form->pos(), QPoint(230, 56));
    // The counter names the step to be done next, not the last one done: it is 1 on a new window
    // and k + 1 after k steps.
    QCOMPARE(form->stepCounter(), 1);
    // The counter moves on when a zero is chosen, and its new value is the index used: the first
    // press makes it 2 and sets up the interval of StartX0(2), around -1.2. Index 0 comes up only
    // after the cycle wraps, on the fifth press.
    QCOMPARE(form->zeroCounter(), 1);
    QVERIFY(!form->zeroChosen());
    QCOMPARE(pointsInAllLayers(), 0);
    for (const char *name : AllFields) {
        QVERIFY2(!field(name)->isEnabled(), name);
        QVERIFY2(field(name)->text().isEmpty(), name);
    }

    // Only the bisection chart confines its axes to 1 % .. 99 %.
    const struct {
        const char *name;
        const char *title;
        double start;
        double end;
    } charts[] = {{"Chart1", "Metoda połowienia", 1, 99},
                  {"Chart2", "Metoda siecznych", 0, 100},
                  {"Chart3", "Metoda Newtona", 0, 100}};
    for (const auto &c : charts) {
        ChartWidget *w = chart(c.name);
        QVERIFY2(w, c.name);
        // The titles are plain char strings with Polish letters, so they have to be read as UTF-8;
        // as Latin-1 each such letter would turn into two characters.
        QCOMPARE(w->title(), QString::fromUtf8(c.title));
        QCOMPARE(w->BottomAxis().StartPosition(), c.start);
        QCOMPARE(w->BottomAxis().EndPosition(), c.end);
        QCOMPARE(w->LeftAxis().StartPosition(), c.start);
        QCOMPARE(w->LeftAxis().EndPosition(), c.end);
    }
}

// The row name is the object name of the layer, and layers() reads it back as an expected value,
// so a row cannot be renamed freely. The position is the index within the chart. The enums travel
// as int, which needs no metatype declaration.
void TestForm2::layers_data()
{
    QTest::addColumn<QString>("chartName");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("width");

    const int line = int(LayerKind::Line), point = int(LayerKind::Point),
              fast = int(LayerKind::FastLine);
    const int none = int(MarkerShape::None), up = int(MarkerShape::TriangleUp),
              down = int(MarkerShape::TriangleDown);
    const QColor red(255, 0, 0), green(0, 128, 0), zeroBlue(0, 128, 255), blue(0, 0, 255),
        yellow(255, 255, 0), gray(128, 128, 128), white(255, 255, 255), black(0, 0, 0);
    // An invalid colour for layers without a marker, where layers() does not look at the fill. In
    // the same way the width in the rows with a marker is only a placeholder that is not compared.
    const QColor noFill;

    QTest::newRow("Series1") << "Chart1" << 0 << line << red << none << noFill << 1;
    QTest::newRow("Series2") << "Chart1" << 1 << line << green << none << noFill << 3;
    QTest::newRow("Series3") << "Chart1" << 2 << point << yellow << down << zeroBlue << 1;
    QTest::newRow("Series14") << "Chart1" << 3 << fast << black << none << noFill << 1;
    QTest::newRow("Series4") << "Chart2" << 0 << line << red << none << noFill << 1;
    QTest::newRow("Series5") << "Chart2" << 1 << point << green << down << zeroBlue << 1;
    QTest::newRow("Series6") << "Chart2" << 2 << point << yellow << up << white << 1;
    QTest::newRow("Series7") << "Chart2" << 3 << point << blue << up << yellow << 1;
    QTest::newRow("Series8") << "Chart2" << 4 << line << gray << none << noFill << 1;
    QTest::newRow("Series15") << "Chart2" << 5 << fast << black << none << noFill << 1;
    QTest::newRow("Series9") << "Chart3" << 0 << line << red << none << noFill << 1;
    QTest::newRow("Series10") << "Chart3" << 1 << point << green << down << zeroBlue << 1;
    QTest::newRow("Series11") << "Chart3" << 2 << point << yellow << up << white << 1;
    QTest::newRow("Series12") << "Chart3" << 3 << point << blue << up << yellow << 1;
    QTest::newRow("Series13") << "Chart3" << 4 << line << gray << none << noFill << 1;
    QTest::newRow("Series16") << "Chart3" << 5 << fast << black << none << noFill << 1;
}

void TestForm2::layers()
{
    QFETCH(QString, chartName);
    QFETCH(int, position);
    QFETCH(int, kind);
    QFETCH(QColor, colour);
    QFETCH(int, marker);
    QFETCH(QColor, fill);
    QFETCH(int, width);

    ChartWidget *w = chart(chartName.toLatin1().constData());
    QVERIFY(w);
    // Must come before the indexing below: with a layer missing, the row fails here instead of
    // reading past the end of the vector.
    QVERIFY(std::size_t(position) < w->layers().size());
    const Layer *l = w->layers()[std::size_t(position)];
    QCOMPARE(l->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(int(l->kind()), kind);
    QCOMPARE(l->xOrder(), XOrder::Ascending);
    QCOMPARE(l->colour(), colour);
    QCOMPARE(int(l->marker()), marker);
    // A layer is checked either by its marker or by its line width, depending on what it really
    // has. The marker itself was compared just above, so a wrong one cannot slip into the other
    // branch unnoticed.
    if (l->marker() != MarkerShape::None) {
        QCOMPARE(l->markerFill(), fill);
        QCOMPARE(l->markerSize(), 6);
    } else {
        QCOMPARE(l->lineWidth(), width);
    }
}

// AddZeroRows() streams its values by position, so the order and the types of these columns must
// agree with it, and with the QFETCH lines in zeros().
void TestForm2::zeros_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("bisectionCurve");
    QTest::addColumn<int>("otherCurves");
    QTest::addColumn<QStringList>("step1");
    QTest::addColumn<QStringList>("step2");
    QTest::addColumn<QStringList>("step9");
    QTest::addColumn<int>("newtonExactFrom");

    AddZeroRows();
}

void TestForm2::zeros()
{
    QFETCH(int, presses);
    QFETCH(int, bisectionCurve);
    QFETCH(int, otherCurves);
    QFETCH(QStringList, step1);
    QFETCH(QStringList, step2);
    QFETCH(QStringList, step9);
    QFETCH(int, newtonExactFrom);

    // The steps before each press run 0, 1, 2, 0, 1 and so on. The first count being 0 matters: no
    // step is asked for before a zero is chosen, which would only produce a message.
    for (int i = 0; i < presses; ++i) {
        // Stepping some way into a zero must not leak into the next one.
        steps(i % 3);
        form->Button1Click();
    }
    // The row name starts with the exact zero as the window writes it; whatever follows the first
    // space merely tells rows apart.
    const QString exact = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0);
    QCOMPARE(text("MaskEdit1"), exact);
    QCOMPARE(layer("Series1")->count(), bisectionCurve);
    // The secant and Newton curves have one expected count because both cover the same range, a
    // little wider than that of the bisection curve.
    QCOMPARE(layer("Series4")->count(), otherCurves);
    QCOMPARE(layer("Series9")->count(), otherCurves);
    for (const char *name : StepFields)
        QVERIFY2(text(name).isEmpty(), name);

    const QString exact14 = Fixed(exact.toDouble(), 14);
    // Each row of digits names its step in its first field: they hold whatever the limit is.
    int compared = 0;
    // Runs to the limit of the window, not just to the last step with known digits, so Newton's
    // approximation is also watched after it has become exact.
    for (int k = 1; k <= ComparisonStepCount; ++k) {
        form->Button2Click();
        for (const QStringList &digits : {step1, step2, step9})
            if (digits.first() == QString::number(k)) {
                QCOMPARE(stepFields(), digits);
                ++compared;
            }
        const bool reached = text("MaskEdit4") == exact14;
        // An equality, not an implication: before newtonExactFrom the field must differ from the
        // exact zero, and from that step on it must match at every step. A row whose number lies
        // above ComparisonStepCount therefore says that Newton never gets there.
        QVERIFY2(reached == (k >= newtonExactFrom), qPrintable(QStringLiteral("step %1").arg(k)));
        if (reached)
            QCOMPARE(text("MaskEdit7"), QStringLiteral("0.00000000000000"));
    }
    // Proves that all three rows of digits were really met. Were the limit below 9, or a row
    // labelled with a wrong step number, the loop would skip it silently.
    QCOMPARE(compared, 3);
    QCOMPARE(text("MaskEdit8"), QString::number(ComparisonStepCount));
    QCOMPARE(form->stepCounter(), ComparisonStepCount + 1);
    QCOMPARE(text("MaskEdit1"), exact);
}

void TestForm2::zeroTwoMovesRightEnd()
{
    // From the initial 1 the zero counter goes 2, 3, 4, 5 and wraps to 0.
    for (int i = 0; i < 5; ++i)
        form->Button1Click();
    QCOMPARE(form->zeroCounter(), 0);
    form->Button2Click();
    // f(2.0) comes out a tiny positive number, so the midpoint 2 replaces the right end.
    QCOMPARE(text("MaskEdit2"), QStringLiteral("2.00000000000000"));
    QCOMPARE(form->bisectLeft(), StartX0(0));
    QCOMPARE(form->bisectRight(), 2.0);
    const auto bracket = pointsOf(layer("Series2"));
    QCOMPARE(bracket.size(), std::size_t(2));
    QCOMPARE(bracket[0].x, StartX0(0));
    QCOMPARE(bracket[1].x, 2.0);
    form->Button2Click();
    // The left end is 1.90222222 and the right end now 2, so the midpoint is (1.90222222 + 2) / 2
    // = 1.95111111 and its error 2 - 1.95111111 = 0.04888889. Had step 1 moved the left end
    // instead, this midpoint would lie above 2.
    QCOMPARE(text("MaskEdit2"), QStringLiteral("1.95111111000000"));
    QCOMPARE(text("MaskEdit5"), QStringLiteral("0.04888889000000"));
}

void TestForm2::setUpDrawsStartingSituation()
{
    form->Button1Click();
    const double x0 = StartX0(2), x1 = StartX1(2);
    // The axis line reaches 0.01 beyond the starting points on either side, so it sticks out 0.005
    // past even the wider curves.
    const double left = x0 - 0.01, right = x1 + 0.01;

    const auto bracket = pointsOf(layer("Series2"));
    QCOMPARE(bracket.size(), std::size_t(2));
    QCOMPARE(bracket[0].x, x0);
    QCOMPARE(bracket[1].x, x1);
    // One mark for the exact zero in each of the three charts.
    for (const char *mark : {"Series3", "Series5", "Series10"}) {
        QCOMPARE(layer(mark)->count(), 1);
        QCOMPARE(layer(mark)->points()[0].x, -1.2);
    }
    for (const char *axis : {"Series14", "Series15", "Series16"}) {
        const auto &p = layer(axis)->points();
        QCOMPARE(p.size(), std::size_t(2));
        QCOMPARE(p[0].x, left);
        QCOMPARE(p[1].x, right);
        QCOMPARE(p[0].colour, QColor(Qt::black));
        QCOMPARE(p[1].colour, QColor(Qt::black));
    }

    // The bisection curve stays inside [x0, x1]; the other two reach 0.005 beyond.
    const auto &bisection = layer("Series1")->points();
    QCOMPARE(bisection.front().x, x0);
    // The last sample may fall short of the end by less than 0.0001 but must not pass it; only the
    // first sample is required to be exact.
    QVERIFY(bisection.back().x <= x1 && bisection.back().x > x1 - 0.0001);
    for (const char *curve : {"Series4", "Series9"}) {
        const auto &p = layer(curve)->points();
        QCOMPARE(p.front().x, x0 - 0.005);
        QVERIFY(p.back().x <= x1 + 0.005 && p.back().x > x1 + 0.005 - 0.0001);
    }

    // Secant: marks and ordinates at both starting points; Newton: a mark at x0 only.
    const auto secantMarks = pointsOf(layer("Series6"));
    QCOMPARE(secantMarks.size(), std::size_t(2));
    QCOMPARE(secantMarks[0].x, x0);
    QCOMPARE(secantMarks[1].x, x1);
    // Two upright lines kept in one layer: from (x0, 0) up or down to the curve, a break, then the
    // same at x1. Without the null point in the middle the layer would also join the top of the
    // first line to the foot of the second.
    const auto &ordinates = layer("Series8")->points();
    QCOMPARE(ordinates.size(), std::size_t(5));
    const bool nulls[] = {false, false, true, false, false};
    const double xs[] = {x0, x0, x1, x1, x1};
    const double ys[] = {0.0, PolyValue(x0), 0.0, 0.0, PolyValue(x1)};
    for (std::size_t i = 0; i < 5; ++i) {
        QCOMPARE(ordinates[i].isNull, nulls[i]);
        QCOMPARE(ordinates[i].x, xs[i]);
        QCOMPARE(ordinates[i].y, ys[i]);
    }
    // The layers for new approximations and for Newton's tangent stay empty until the first step;
    // only Series12 already has its mark, at the point Newton starts from.
    QCOMPARE(layer("Series7")->count(), 0);
    QCOMPARE(layer("Series12")->count(), 1);
    QCOMPARE(layer("Series12")->points()[0].x, x0);
    QCOMPARE(layer("Series11")->count(), 0);
    QCOMPARE(layer("Series13")->count(), 0);
}

void TestForm2::layersAfterFourSteps()
{
    form->Button1Click();
    steps(4);

    // Newton: white marks at x0 and the iterates of steps 1 to 3, the set-up's mark at x0
    // in Series12 replaced by the iterate of step 4.
    const auto &earlier = layer("Series11")->points();
    // Four points for four steps: the starting point counts as the first, and the iterate of step
    // 4 is not here but in Series12.
    QCOMPARE(earlier.size(), std::size_t(4));
    // The distances from -1.2 are about 0.146, 0.046, 0.0082 and 0.00035: each is far smaller than
    // the one before, as Newton's method should give near a simple zero.
    const QStringList expected{"-1.34583333000000", "-1.24642463027134", "-1.20822216387962",
                               "-1.20035393709513"};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(Fixed(earlier[i].x, 14), expected[int(i)]);
        QCOMPARE(earlier[i].colour, layer("Series11")->markerFill());
    }
    QCOMPARE(layer("Series12")->count(), 1);
    QCOMPARE(Fixed(layer("Series12")->points()[0].x, 14), text("MaskEdit4"));
    // The tangent from above the previous iterate to the new one, and its ordinate.
    const auto tangent = pointsOf(layer("Series13"));
    QCOMPARE(tangent.size(), std::size_t(4));
    // The point is a full double while the field holds 14 decimals, so the point is rounded the
    // same way before the two are compared.
    QCOMPARE(Fixed(tangent.back().x, 14), text("MaskEdit4"));
    QCOMPARE(tangent.back().y, 0.0);

    // Bisection: just the interval after the step.
    const auto bracket = pointsOf(layer("Series2"));
    QCOMPARE(bracket.size(), std::size_t(2));
    QCOMPARE(bracket[0].x, form->bisectLeft());
    QCOMPARE(bracket[1].x, form->bisectRight());
    // In this step the midpoint replaced the left end, the opposite case to
    // zeroTwoMovesRightEnd(). Together the two tests cover both branches of the bisection.
    QCOMPARE(Fixed(form->bisectLeft(), 14), text("MaskEdit2"));

    // Secant, an even step: the line runs down to the axis at the new iterate.
    QCOMPARE(layer("Series7")->count(), 1);
    QCOMPARE(Fixed(layer("Series7")->points()[0].x, 14), text("MaskEdit3"));
    const auto marks = pointsOf(layer("Series6"));
    // Still two marks after four steps, so older ones are taken away, unlike Newton's, which pile
    // up in Series11. The new iterate, -1.18420764094868, lies between these two and has its own
    // layer, Series7.
    QCOMPARE(marks.size(), std::size_t(2));
    QCOMPARE(Fixed(marks[0].x, 14), QStringLiteral("-1.34097559243181"));
    QCOMPARE(Fixed(marks[1].x, 14), QStringLiteral("-1.16844998134555"));
    const auto &secant = layer("Series8")->points();
    QCOMPARE(secant.size(), std::size_t(8));
    // Exactly one break among the eight points, so the construction is drawn as two separate
    // pieces.
    QCOMPARE(std::count_if(secant.begin(), secant.end(), [](const LayerPoint &p) { return p.isNull; }),
             1);
}

// Nine rows: three situations (no zero, in the middle, all steps used up) times the three buttons.
// The counters are those after the press, and "-1.2" and "-1.0" are the first and second zeros the
// cycle offers a new window.
void TestForm2::states_data()
{
    QTest::addColumn<int>("stepsBefore"); // -1: no zero chosen
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("stepCounter");
    QTest::addColumn<int>("zeroCounter");
    QTest::addColumn<int>("messageCount");
    QTest::addColumn<QString>("exactField");
    QTest::addColumn<QString>("stepField");
    QTest::addColumn<bool>("unchanged"); // fields and layers exactly as before

    QTest::newRow("no zero, next zero") << -1 << "zero" << true << 1 << 2 << 0 << "-1.2"
                                        << "" << false;
    // The only row that expects a message. The refused step must leave both counters at 1 and
    // write nothing.
    QTest::newRow("no zero, step") << -1 << "step" << false << 1 << 1 << 1 << ""
                                   << "" << true;
    QTest::newRow("no zero, finish") << -1 << "finish" << false << 1 << 1 << 0 << ""
                                     << "" << true;
    // Choosing a zero restarts the steps at 1 and empties the step fields, however far the last
    // zero had got.
    QTest::newRow("stepping, next zero") << 3 << "zero" << true << 1 << 3 << 0 << "-1.0"
                                         << "" << false;
    QTest::newRow("stepping, step") << 3 << "step" << true << 5 << 2 << 0 << "-1.2"
                                    << "4" << false;
    // Finishing drops the chosen zero and empties fields and charts but keeps both counters. The
    // step counter is reset by the next choice of a zero; the zero counter has to stay, so that
    // the cycle goes on from there.
    QTest::newRow("stepping, finish") << 3 << "finish" << false << 4 << 2 << 0 << ""
                                      << "" << false;
    QTest::newRow("exhausted, next zero")
        << ComparisonStepCount << "zero" << true << 1 << 3 << 0 << "-1.0"
        << "" << false;
    // A step past the limit is ignored without a message: the zero stays chosen, the counter stays
    // one above the limit and the last results remain.
    QTest::newRow("exhausted, step")
        << ComparisonStepCount << "step" << true << ComparisonStepCount + 1 << 2 << 0 << "-1.2"
        << QString::number(ComparisonStepCount) << true;
    QTest::newRow("exhausted, finish")
        << ComparisonStepCount << "finish" << false << ComparisonStepCount + 1 << 2 << 0 << ""
        << "" << false;
}

void TestForm2::states()
{
    QFETCH(int, stepsBefore);
    QFETCH(QString, press);
    QFETCH(bool, chosen);
    QFETCH(int, stepCounter);
    QFETCH(int, zeroCounter);
    QFETCH(int, messageCount);
    QFETCH(QString, exactField);
    QFETCH(QString, stepField);
    QFETCH(bool, unchanged);

    // With -1 nothing is pressed at all, while 0 would mean a chosen zero with no step done.
    if (stepsBefore >= 0) {
        form->Button1Click();
        steps(stepsBefore);
    }
    const QStringList fieldsBefore = allFields();
    const int pointsBefore = pointsInAllLayers();

    if (press == "zero")
        form->Button1Click();
    else if (press == "step")
        form->Button2Click();
    else
        form->Button3Click();

    QCOMPARE(form->zeroChosen(), chosen);
    QCOMPARE(form->stepCounter(), stepCounter);
    QCOMPARE(form->zeroCounter(), zeroCounter);
    QCOMPARE(int(messages.size()), messageCount);
    QCOMPARE(text("MaskEdit1"), exactField);
    QCOMPARE(text("MaskEdit8"), stepField);
    if (press == "finish") {
        QCOMPARE(allFields(), QStringList(8, QString()));
        QCOMPARE(pointsInAllLayers(), 0);
    }
    // The fields are compared text by text, the layers by their total number of points.
    if (unchanged) {
        QCOMPARE(allFields(), fieldsBefore);
        QCOMPARE(pointsInAllLayers(), pointsBefore);
    }
    if (messageCount > 0) {
        QCOMPARE(messages[0].caption, QStringLiteral("Błąd"));
        // Only the request at the end is checked here; language() compares a whole message, in
        // English.
        QVERIFY(messages[0].text.endsWith(QStringLiteral("\n\nWybierz zero!")));
        QCOMPARE(messages[0].buttons, MessageButtons::Ok);
    }
}

void TestForm2::finishThenReopen()
{
    // Shown as the main window shows it: modally, emptied when the loop ends.
    auto open = [this](const std::function<void()> &whileOpen) {
        // exec() does not return while the window is open, so the work is queued beforehand and
        // runs as soon as the modal loop handles events. The form is the timer's context, so the
        // call is dropped should the form be gone.
        QTimer::singleShot(0, form.get(), [this, whileOpen] {
            QVERIFY(form->isVisible());
            whileOpen();
            // A failed check inside whileOpen leaves only that lambda. The window is then still
            // open, and without this exec() would never return and the test would hang instead of
            // failing.
            if (form->isVisible())
                form->Button3Click();
        });
        form->exec();
        QVERIFY(!form->isVisible());
        // Belongs to the caller's part of the sequence: after exec() returns, whoever opened the
        // window empties the charts.
        form->ClearAllSeries();
    };

    open([this] {
        button("Button1")->click();
        button("Button2")->click();
        button("Button2")->click();
        button("Button3")->click();
        QVERIFY(!form->isVisible());
    });
    open([this] {
        QCOMPARE(allFields(), QStringList(8, QString()));
        QCOMPARE(pointsInAllLayers(), 0);
        // The zero chosen in the first session was given up by finishing, so this step must be
        // refused with a message although the same window object is used again.
        button("Button2")->click();
        QCOMPARE(int(messages.size()), 1);
        // The cycle goes on after -1.2 instead of starting again.
        button("Button1")->click();
        QCOMPARE(text("MaskEdit1"), QStringLiteral("-1.0"));
    });
    QCOMPARE(pointsInAllLayers(), 0);
}

void TestForm2::closeKeepsFields_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("title-bar button") << false;
    QTest::newRow("Esc") << true;
}

void TestForm2::closeKeepsFields()
{
    QFETCH(bool, escape);

    // Filled inside exec() by the lambda, which holds them by reference; they outlive that call
    // and serve again in the second session.
    QStringList fieldsAtClose;
    QStringList layersAtClose;
    QTimer::singleShot(0, form.get(), [&] {
        button("Button1")->click();
        for (int i = 0; i < 3; ++i)
            button("Button2")->click();
        // Taken before closing, because ClearAllSeries() empties the charts once exec() has
        // returned.
        fieldsAtClose = allFields();
        layersAtClose = allLayers();
        if (escape)
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();
    });
    form->exec();
    // Empties the charts as the main window would, while the checks below require the fields and
    // the chosen zero to survive. The next showing must therefore draw the charts again from what
    // the window remembers.
    form->ClearAllSeries();
    QVERIFY(!form->isVisible());
    QCOMPARE(allFields(), fieldsAtClose);
    QCOMPARE(text("MaskEdit8"), QStringLiteral("3"));
    QVERIFY(form->zeroChosen());

    // Checked in a lambda of its own, so that a failure still closes the window.
    auto whileReopened = [&] {
        QCOMPARE(allFields(), fieldsAtClose);
        // Every chart as it was at closing: curve, axis line, zero mark, the constructions.
        QCOMPARE(allLayers(), layersAtClose);
        // The rows of the three steps done are kept too, so the next press goes on with step 4
        // instead of starting over.
        QCOMPARE(form->StepRows().size(), 3);
        button("Button2")->click();
        QCOMPARE(text("MaskEdit8"), QStringLiteral("4"));
        QCOMPARE(text("MaskEdit3"), QStringLiteral("-1.18420764094868"));
    };
    QTimer::singleShot(0, form.get(), [&] {
        // Runs first and may stop at a failed check; close() follows in either case, so the exec()
        // below returns.
        whileReopened();
        form->close();
    });
    form->exec();
    // Three steps before closing and one after reopening, hence 5 as the number of the next step.
    QCOMPARE(form->stepCounter(), 5);
    // The fourth step drew what it draws in a window never closed.
    const QStringList afterReopening = allLayers();
    // The reference is a window taken straight to the same point: one zero, four steps, no
    // closing. The layers of the old window had to be read before this line, as allLayers() looks
    // only at the current form.
    form = std::make_unique<TForm2>();
    form->Button1Click();
    steps(4);
    QCOMPARE(afterReopening, allLayers());
}

void TestForm2::textsFit_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish") << int(Language::Polish);
    // Switched to after the window is made, as the menu does.
    QTest::newRow("English") << int(Language::English);
}

void TestForm2::textsFit()
{
    QFETCH(int, language);
    // Holds the language for the scope of the test and puts the previous one back on leaving it,
    // also when a check fails and returns early.
    const languagetest::InLanguage shown{Language(language)};
    // Every text the window can write, in each field's own font and room: all zeros,
    // every step. A line edit keeps 2 px free on each side of its text.
    auto room = [](QLineEdit *edit) {
        // Asks the style for the contents rectangle just as a line edit does, so the frame width
        // of the platform's style counts. From it come off the text margins and 2 px on both
        // sides, hence the 4: contents 104 px wide leave 100 px for the text.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame()
                               ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option,
                                                            edit)
                               : 0;
        const QRect r = edit->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                            .marginsRemoved(edit->textMargins());
        return QSize(r.width() - 4, r.height());
    };
    auto checkFields = [&] {
        for (const char *name : AllFields) {
            QLineEdit *edit = field(name);
            const QFontMetrics metrics(edit->font());
            const QSize available = room(edit);
            const int width = metrics.horizontalAdvance(edit->text());
            QVERIFY2(width <= available.width(),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                    .arg(name, edit->text())
                                    .arg(width)
                                    .arg(available.width())));
            QVERIFY2(metrics.height() <= available.height(), name);
        }
    };
    // As many presses as there are zeros take the cycle round exactly once, so every zero comes
    // up, whichever the counter starts from.
    for (int zero = 0; zero < ZeroCount; ++zero) {
        form->Button1Click();
        checkFields();
        for (int k = 0; k < ComparisonStepCount; ++k) {
            form->Button2Click();
            checkFields();
        }
    }
    // On a double root bisection cannot start: its error field gives the reason, whole.
    CurrentFunction::instance().setOwn(*MakeOwnProblem("(x - 1)^2", 0, 3).own);
    // (x - 1)^2 touches zero at x = 1 but is nowhere negative, so the ends of an interval never
    // differ in sign and bisection has nothing to start from.
    form->Button1Click();
    form->Button2Click();
    const QString reason = field("MaskEdit5")->text();
    checkFields();
    // The current function is shared by the whole program. It is put back before the comparison
    // below, since a failing QCOMPARE returns at once and would leave the later tests with the
    // wrong function.
    CurrentFunction::instance().setProgramPolynomial();
    QCOMPARE(reason, ModelText(StopReasonText(StepStop::NoSignChange)));

    for (QLabel *label : form->findChildren<QLabel *>()) {
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                .arg(label->text())
                                .arg(width)
                                .arg(label->contentsRect().width())));
    }
    // The ampersand only marks the access key and is not drawn, so it is removed before measuring:
    // "Next &step" is measured as "Next step". The style's margin is needed on both sides of the
    // text.
    for (QPushButton *b : form->findChildren<QPushButton *>()) {
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text().remove('&')) + 2 * margin <= b->width());
    }
}

void TestForm2::accessibility()
{
    const struct {
        const char *label;
        const char *field;
        const char *name;
    } fields[] = {{"StaticText1", "MaskEdit1", "Wartość dokładna"},
                  {"StaticText8", "MaskEdit8", "Liczba iteracji"},
                  {"StaticText5", "MaskEdit2", "Metoda połowienia, przybliżenie"},
                  {"StaticText2", "MaskEdit5", "Metoda połowienia, błąd"},
                  {"StaticText6", "MaskEdit3", "Metoda siecznych, przybliżenie"},
                  {"StaticText3", "MaskEdit6", "Metoda siecznych, błąd"},
                  {"StaticText7", "MaskEdit4", "Metoda Newtona, przybliżenie"},
                  {"StaticText4", "MaskEdit7", "Metoda Newtona, błąd"}};
    // The buddy ties each label to its field. The label texts are short, so the accessible name
    // also says which method the value belongs to.
    for (const auto &f : fields) {
        QCOMPARE(field(f.field)->accessibleName(), QString::fromUtf8(f.name));
        QCOMPARE(form->findChild<QLabel *>(f.label)->buddy(), field(f.field));
        // Disabled, yet drawn in the enabled colours.
        const QPalette p = field(f.field)->palette();
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text),
                 p.color(QPalette::Active, QPalette::Text));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Base),
                 p.color(QPalette::Active, QPalette::Base));
    }

    // Each chart tells what it shows now: method, zero, current approximation.
    const struct {
        const char *chart;
        const char *name;
        const char *method;
        const char *approximation;
    } charts[] = {{"Chart1", "Wykres metody połowienia", "Metoda połowienia", "MaskEdit2"},
                  {"Chart2", "Wykres metody siecznych", "Metoda siecznych", "MaskEdit3"},
                  {"Chart3", "Wykres metody Newtona", "Metoda Newtona", "MaskEdit4"}};
    for (const auto &c : charts) {
        QCOMPARE(chart(c.chart)->accessibleName(), QString::fromUtf8(c.name));
        // A chart with nothing drawn has to say so rather than give an empty description.
        QCOMPARE(chart(c.chart)->accessibleDescription(), QStringLiteral("Wykres pusty."));
    }
    form->Button1Click();
    for (const auto &c : charts) {
        const QString d = chart(c.chart)->accessibleDescription();
        QVERIFY2(d.startsWith(QString::fromUtf8(c.method) + QStringLiteral(", zero -1.2")),
                 qPrintable(d));
        // -1.34583333 is the left starting point of this zero; before any step each of the three
        // descriptions has to mention it.
        QVERIFY2(d.contains(QStringLiteral("-1.34583333")), qPrintable(d));
    }
    for (int k = 1; k <= 2; ++k) {
        form->Button2Click();
        for (const auto &c : charts) {
            const QString d = chart(c.chart)->accessibleDescription();
            QVERIFY2(d.contains(QStringLiteral("krok %1").arg(k)), qPrintable(d));
            // Compared with the field itself, so the description must be renewed on every step and
            // show the same digits as the window.
            QVERIFY2(d.endsWith(QStringLiteral("przybliżenie ") + text(c.approximation) + '.'),
                     qPrintable(d));
        }
    }
    // Emptying the charts must renew the descriptions too, or a screen reader would go on reading
    // out the last step.
    form->ClearAllSeries();
    QCOMPARE(chart("Chart2")->accessibleDescription(), QStringLiteral("Wykres pusty."));
}

// Switched to English after some steps: no text is left in Polish, the texts a scan cannot
// tell read as they should, the menus and message boxes too; back in Polish every text, field
// and point is what it was.
void TestForm2::language()
{
    using languagetest::InLanguage;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Button1Click();
    steps(3);
    // The Polish state is recorded after three steps, so that texts built from results, such as
    // the chart descriptions, are part of the comparison and not just the fixed labels.
    const QStringList texts = languagescan::VisibleTexts(form.get());
    const QStringList fields = allFields();
    const QStringList points = allLayers();
    const QList<QStringList> rows = form->StepRows();
    {
        const InLanguage english{Language::English};
        const QStringList left = languagescan::PolishTexts(form.get());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        // Numbers and drawn points do not depend on the language: switching must neither recompute
        // a step nor lose one.
        QCOMPARE(allFields(), fields);
        QCOMPARE(allLayers(), points);
        QCOMPARE(form->windowTitle(), QStringLiteral("Comparison of methods"));
        QCOMPARE(button("Button2")->text(), QStringLiteral("Next &step"));
        QCOMPARE(form->findChild<QLabel *>("StaticText6")->text(), QStringLiteral("Approx.:"));
        QVERIFY2(chart("Chart2")->accessibleDescription().startsWith(
                     QStringLiteral("Secant method, zero -1.2, step 3: secant through the points")),
                 qPrintable(chart("Chart2")->accessibleDescription()));

        // The event is sent straight to the window, with the position in its own coordinates and
        // on the screen, as Qt would deliver it for the menu key. MenuOpenedBy() gives the texts
        // of the menu that this opens.
        const QStringList menu = MenuOpenedBy([this] {
            const QPoint at(700, 200);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, form->mapToGlobal(at));
            QApplication::sendEvent(form.get(), &event);
        });
        QCOMPARE(menu, QStringList({"Copy results", "Copy for a worksheet",
                                    "Copy bisection method chart", "Copy secant method chart",
                                    "Copy Newton's method chart", "Previous step", "Play", "Pace",
                                    "Convergence of methods", "Save as PDF…", "Print…"}));
        // The caller owns the menu created here, so the smart pointer deletes it.
        const std::unique_ptr<QMenu> chartMenu(chart("Chart1")->createContextMenu());
        QCOMPARE(Texts(*chartMenu), QStringList({"Copy chart", "Restore scale"}));
    }
    // The block has ended, so Polish is back. Equality with the earlier snapshot shows that each
    // text is set again in both directions.
    QCOMPARE(languagescan::VisibleTexts(form.get()), texts);
    QCOMPARE(allFields(), fields);
    QCOMPARE(allLayers(), points);
    QCOMPARE(form->StepRows(), rows);

    // Playing, which steps; the message boxes: a step before a zero, and a function of one's
    // own without zeros.
    const InLanguage english{Language::English};
    // Found by its object name, because the text changes with the state: one trigger starts the
    // playing and turns "Play" into "Stop", the next one stops it.
    QAction *play = form->findChild<QAction *>("Odtwarzaj2");
    play->trigger();
    QCOMPARE(play->text(), QStringLiteral("St&op"));
    play->trigger();
    QCOMPARE(play->text(), QStringLiteral("Pl&ay"));
    // Gives up the chosen zero, so that the next step is refused and its message can be read. The
    // count of 1 below also shows that playing raised no message.
    form->Button3Click();
    form->Button2Click();
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(messages[0].caption, QStringLiteral("Error"));
    QCOMPARE(messages[0].text, QStringLiteral("No zero chosen.\n\nChoose a zero!"));
    // x^2 + 1 is at least 1 everywhere, so there is no zero to choose and the button answers with
    // a message. The program polynomial is put back before the checks, which may return early.
    CurrentFunction::instance().setOwn(*MakeOwnProblem("x^2 + 1", -2, 2).own);
    form->Button1Click();
    CurrentFunction::instance().setProgramPolynomial();
    QCOMPARE(int(messages.size()), 2);
    QCOMPARE(messages[1].caption, QStringLiteral("Own function"));
    QCOMPARE(messages[1].text, QStringLiteral("The function has no zeros in this interval."));
}

void TestForm2::keyboard()
{
    form->show();
    // Being visible is not enough here: focusWidget() is null until a window of the program is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    button("Button1")->setFocus();
    // Tab must visit the three buttons in order and come back to the first. The result fields are
    // disabled, so the focus passes over them.
    for (const char *next : {"Button2", "Button3", "Button1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(next));
    }

    // An access key presses its button visibly: the click comes a moment later.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::AltModifier);
    // The macro keeps events running and checks again until the condition holds or its time is up;
    // a plain QVERIFY would look before the delayed click arrives.
    QTRY_VERIFY(form->zeroChosen());
    QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(text("MaskEdit8"), QStringLiteral("1"));
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!form->isVisible());
    // The window closed by way of the third button, which gives up the zero; closing with Esc
    // would have kept it.
    QVERIFY(!form->zeroChosen());
}

void TestForm2::zoom()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Button1Click();
    // Moves in two stages, first to the middle and then to the end, so that the chart sees a drag
    // in progress and not just a press and a release in different places.
    auto drag = [](ChartWidget *w, QPoint from, QPoint to) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    };

    // As on the main chart, but without the animation: a drag to the lower right zooms at
    // once, the zoom survives a new set-up, and the reverse drag restores the scale.
    for (const char *name : {"Chart1", "Chart2", "Chart3"}) {
        ChartWidget *w = chart(name);
        // With an animation visibleRange() could still be changing right after the drag, and the
        // comparisons below would depend on timing.
        QVERIFY2(!w->animatedZoom(), name);
        const QRectF full = w->visibleRange();
        drag(w, QPoint(150, 60), QPoint(400, 170));
        QVERIFY2(w->isZoomed(), name);
        const QRectF zoomed = w->visibleRange();
        QVERIFY(full.contains(zoomed) && zoomed.width() < full.width());
        // Moves on to the next zero, with other curves and another interval. The visible range
        // must stay as the user left it, so it is compared exactly.
        form->Button1Click();
        QCOMPARE(w->visibleRange(), zoomed);
        drag(w, QPoint(400, 170), QPoint(150, 60));
        QVERIFY2(!w->isZoomed(), name);
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after the class, because a class with Q_OBJECT declared in a .cpp file gets its meta-object code
// that way.
QTEST_MAIN(TestForm2)
#include "tst_drugi.moc"
