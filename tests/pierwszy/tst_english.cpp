// SPDX-License-Identifier: GPL-3.0-or-later
// The main window switched to English and back in the states a lesson reaches: the texts it
// writes itself read in English, the digits, the drawing and the faces stay, and back in Polish
// every text is exactly what it was; its boxes in English; the projector's faces fitted to the
// English texts.

#include "formfixture.h"

#include "app/currentfunction.h"
#include "basins/basins.h"
#include "basins/basinsband.h"
#include "function/examples.h"
#include "function/ownproblem.h"
#include "numeric/steps.h"
#include "projector/projector.h"

#include "languagescan.h"
#include "quietoffscreen.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

using namespace obrylan;

namespace {

// The faces of the labels and fields: a change of language may refit them, and the way back
// must give each its own again.
QStringList Faces(const TForm1 &form)
{
    QStringList faces;
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w))
            faces << w->objectName() + QLatin1Char(' ') + w->font().toString();
    return faces;
}

// What a state keeps whatever the language: the picture of the fields and layers but the
// fields that hold words, the chart's zoom and every check mark but the language's.
QStringList Digits(const FormFixture &f, const QList<int> &words)
{
    QStringList lines = f.picture().split(QLatin1Char('\n'));
    for (const int n : words)
        lines.removeAll(QStringLiteral("MaskEdit%1=%2").arg(n).arg(f.text(n)));
    const QRectF range = f.form->chart()->visibleRange();
    lines << QStringLiteral("range %1 %2 %3 %4")
                 .arg(range.left(), 0, 'g', 17)
                 .arg(range.top(), 0, 'g', 17)
                 .arg(range.right(), 0, 'g', 17)
                 .arg(range.bottom(), 0, 'g', 17);
    for (const QAction *action : f.form->findChildren<QAction *>())
        if (action->isCheckable() && action->objectName() != QLatin1String("Polski1")
            && action->objectName() != QLatin1String("English1"))
            lines << action->objectName() + (action->isChecked() ? u'+' : u'-');
    return lines;
}

QString Exactly(const QString &text)
{
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(text));
}

struct State {
    const char *name;
    std::function<void(FormFixture &)> reach;
    QList<int> words; // the fields that hold words rather than numbers
    // objectName, property and the pattern of its English text
    QList<std::tuple<const char *, const char *, QString>> english;
};

// A start chosen where the chart's menu was opened, as "Zacznij stąd" takes it.
void StartHere(FormFixture &f, double x)
{
    ChartWidget *chart = f.form->chart();
    chart->setMenuPixel(chart->mapToPixel(QPointF(x, 0.0)).toPoint());
    f.form->findChild<QAction *>(QStringLiteral("Zacznijstad1"))->trigger();
}

const QList<State> &States()
{
    static const QList<State> states{
        {"nothing chosen",
         [](FormFixture &) {},
         {1},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Pick a method in the menu"))},
          {"Chart1", "accessibleDescription",
           Exactly(QStringLiteral("The chart is empty. Choose a method from the menu."))},
          {"Chart1", "title", Exactly(QStringLiteral("Graph of the polynomial"))},
          {"StaticText3", "text", Exactly(QStringLiteral("Iteration"))},
          {"Button1", "text", Exactly(QStringLiteral("Next &zero"))},
          {"Button2", "text", Exactly(QStringLiteral("Next &step"))},
          {"Odtwarzaj1", "text", Exactly(QStringLiteral("&Play"))},
          {"Tempo05s1", "text", Exactly(QStringLiteral("&0.5 s"))},
          {"MaskEdit21", "accessibleName", Exactly(QStringLiteral("Iteration 1, column 3"))}}},
        {"presentation",
         [](FormFixture &f) { f.form->Prezentacjawielomianu1Click(); },
         {1},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Polynomial presentation"))},
          {"Chart1", "accessibleDescription",
           Exactly(QStringLiteral("The whole polynomial on the interval from -2.1 to 2.1 with its six "
                                  "zeros marked: -2.0, -1.2, -1.0, 1.0, 1.2 and 2.0."))}}},
        {"bisection, three steps, zoomed",
         [](FormFixture &f) {
             f.form->Metodabisekcji1Click();
             f.press(3);
             ChartWidget *chart = f.form->chart();
             chart->zoomTo(chart->autoRange().adjusted(0.01, 0, -0.01, 0));
             chart->finishZoomAnimation();
         },
         {1},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Bisection method"))},
          {"MaskEdit16", "accessibleName", Exactly(QStringLiteral("Iteration 3, ak"))},
          {"MaskEdit5", "accessibleName", Exactly(QStringLiteral("Iteration 1, number"))},
          {"Chart1", "accessibleDescription",
           Exactly(QStringLiteral("Bisection method, zero -2.0, step 3. Interval from -2.01736111 "
                                  "to -1.98993055, its midpoint -2.0036458325."))}}},
        {"secant, playing, the basins shown",
         [](FormFixture &f) {
             f.form->Metodasiecznych1Click();
             f.form->findChild<QAction *>(QStringLiteral("Basenyprzyciagania1"))->trigger();
             f.form->findChild<QAction *>(QStringLiteral("Tempo3s1"))->trigger();
             f.form->findChild<QAction *>(QStringLiteral("Odtwarzaj1"))->trigger();
         },
         {1},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Secant method"))},
          {"Odtwarzaj1", "text", Exactly(QStringLiteral("Sto&p"))},
          {"MaskEdit21", "accessibleName", Exactly(QStringLiteral("Iteration 1, column 3"))},
          {"Chart1", "accessibleDescription",
           Exactly(QStringLiteral("Secant method, zero -2.0, step 1. Current approximation "
                                  "x = -1.95491122, found by the secant."))}}},
        {"bisection, a first point of one's own chosen",
         [](FormFixture &f) {
             f.form->Metodabisekcji1Click();
             StartHere(f, -2.05);
         },
         {1},
         {{"Chart1", "accessibleDescription",
           QStringLiteral("^First point -2\\.0\\d{7} chosen\\. Click the second point with the "
                          "Ctrl key\\.$")}}},
        {"Newton's method from one's own start",
         [](FormFixture &f) {
             f.form->MetodaNewtona1Click();
             StartHere(f, -2.04);
             f.press(3);
         },
         {1},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Newton's method – own start"))},
          {"Chart1", "accessibleDescription",
           QStringLiteral("^Newton's method, own start x0 = -2\\.0\\d{7}\\. Step 3, approximation "
                          "-2\\.\\d{10}\\. The approximations approach the zero -2\\.0\\.$")}}},
        {"a function of one's own, the first step refused",
         [](FormFixture &f) {
             const FunctionExample &e = FunctionExamples[2]; // a double root
             CurrentFunction::instance().setOwn(*MakeOwnProblem(e.text, e.left, e.right).own);
             f.form->Metodabisekcji1Click();
             f.press(1);
         },
         {1, 28},
         {{"MaskEdit1", "text", Exactly(QStringLiteral("Bisection method – own function"))},
          {"MaskEdit28", "text", Exactly(QStringLiteral("f(a) and f(b) of the same sign"))},
          {"Chart1", "title", QStringLiteral("^Graph of the function f\\(x\\) = .+$")}}},
    };
    return states;
}

} // namespace

class TestEnglish : public QObject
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

    void roundTrip_data();
    void roundTrip();
    void madeInEnglish();
    void boxes_data();
    void boxes();
    void projectorFitsTheEnglish();

private:
    FormFixture f;
};

void TestEnglish::roundTrip_data()
{
    QTest::addColumn<int>("state");
    for (int i = 0; i < States().size(); ++i)
        QTest::newRow(States()[i].name) << i;
}

// In English the key texts of the state (a scan cannot tell them: they may have no Polish
// letters), the state itself unchanged; back in Polish every text and face as before.
void TestEnglish::roundTrip()
{
    QFETCH(int, state);
    const State &s = States()[state];
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    s.reach(f);
    const QStringList texts = languagescan::VisibleTexts(f.form.get());
    const QString picture = f.picture();
    const QStringList digits = Digits(f, s.words);
    const QStringList faces = Faces(*f.form);

    SetLanguage(Language::English);
    for (const auto &[name, property, pattern] : s.english) {
        const QObject *object = f.form->findChild<QObject *>(QString::fromLatin1(name));
        QVERIFY2(object, name);
        const QString text = object->property(property).toString();
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(),
                 qPrintable(QStringLiteral("%1.%2: %3").arg(name, property, text)));
    }
    QCOMPARE(Digits(f, s.words), digits);
    // The basins' legend is painted: its word for a start that reaches no zero.
    QCOMPARE(BasinsBand::LegendText(NoBasin), QStringLiteral("none"));
    QVERIFY(f.form->findChild<QAction *>(QStringLiteral("English1"))->isChecked());

    SetLanguage(Language::Polish);
    QCOMPARE(languagescan::VisibleTexts(f.form.get()), texts);
    QCOMPARE(f.picture(), picture);
    QCOMPARE(Faces(*f.form), faces);
    QCOMPARE(Digits(f, s.words), digits);
}

// A window made while English is chosen (--language en) reads as one switched to it, its
// language ticked.
void TestEnglish::madeInEnglish()
{
    f.form->Metodasiecznych1Click();
    f.press(2);
    SetLanguage(Language::English);
    const QStringList switched = languagescan::VisibleTexts(f.form.get());
    const QStringList faces = Faces(*f.form);
    f.form = std::make_unique<TForm1>();
    f.form->Metodasiecznych1Click();
    f.press(2);
    QCOMPARE(languagescan::VisibleTexts(f.form.get()), switched);
    QCOMPARE(Faces(*f.form), faces);
    // Its item chosen again changes nothing and stays ticked.
    QAction *english = f.form->findChild<QAction *>(QStringLiteral("English1"));
    english->trigger();
    QVERIFY(english->isChecked());
    QVERIFY(!f.form->findChild<QAction *>(QStringLiteral("Polski1"))->isChecked());
    QCOMPARE(languagescan::VisibleTexts(f.form.get()), switched);
}

void TestEnglish::boxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("beginning");
    const auto row = [](const char *name, int box, const char *caption, const char *beginning) {
        QTest::newRow(name) << box << QString::fromUtf8(caption) << QString::fromUtf8(beginning);
    };
    row("Własności wielomianu", 0, "Polynomial properties", "The polynomial considered is of degree");
    row("Skalowanie wykresu", 1, "Chart scaling", "A chosen part of the chart");
    row("Oznaczenia na wykresie", 2, "Chart legend", "red - the graph of the polynomial");
    row("Metody iteracyjne", 3, "Iterative methods", "The exact value of a zero");
    row("Metoda połowienia", 4, "Bisection method", "In the bisection method");
    row("Metoda siecznych", 5, "Secant method", "In the secant method");
    row("Metoda Newtona", 6, "Newton's method", "Newton's method, also called the tangent method");
    row("Pomoc", 7, "Obrylan - help", "The program presents graphically");
    row("O programie", 8, "About the program ...",
        "Obrylan - iterative methods illustrated\nVersion ");
    row("O narzędziach", 9, "About the tools…", "The program's tools: in the menu “Tools”");
    row("wrong mode", 10, "Error", "This button works only in the demonstration");
    row("Zakończ", 11, "Obrylan", "Do you want to quit the program?");
    row("own start without a change of sign", 12, "Own start", "The interval from -2.0");
}

// Each box in English: its caption and its first words, no Polish letter, and as many lines
// as the Polish text, so that the box keeps its shape.
void TestEnglish::boxes()
{
    QFETCH(int, box);
    QFETCH(QString, caption);
    QFETCH(QString, beginning);
    const std::function<void()> open[] = {
        [this] { f.form->Wasnociwielomianu1Click(); },
        [this] { f.form->Skalowaniewykresu1Click(); },
        [this] { f.form->Oznaczenianawykresie1Click(); },
        [this] { f.form->Metodyiteracyjne2Click(); },
        [this] { f.form->Metodapoowienia1Click(); },
        [this] { f.form->Metodasiecznych2Click(); },
        [this] { f.form->MetodaNewtona2Click(); },
        [this] { f.form->Pomoc1Click(); },
        [this] { f.form->Oautorze1Click(); },
        [this] { f.form->Onarzedziach1Click(); },
        [this] { f.form->Button2Click(); },
        [this] { f.form->Koniecpracy1Click(); },
        [this] {
            f.form->Metodabisekcji1Click();
            StartHere(f, -2.06);
            StartHere(f, -2.03);
        },
    };
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.answer = MessageAnswer::Cancel;
    open[box]();
    SetLanguage(Language::English);
    open[box]();
    QCOMPARE(f.messages.size(), 2);
    const MessageRequest &polish = f.messages[0], &english = f.messages[1];
    QCOMPARE(english.caption, caption);
    QVERIFY2(english.text.startsWith(beginning), qPrintable(english.text));
    QVERIFY2(!languagescan::HasPolishLetters(english.caption + english.text),
             qPrintable(english.text));
    QCOMPARE(english.text.count(QLatin1Char('\n')), polish.text.count(QLatin1Char('\n')));
    QCOMPARE(english.buttons, polish.buttons);
}

// In the projector's mode the change of language fits the designed faces to the English texts,
// which the projector draws at its factor: every label and the status field whole, the title
// at the factor's size, and back in Polish every face as it was.
void TestEnglish::projectorFitsTheEnglish()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    Projector *projector = ProjectorOf(f.form.get());
    QVERIFY(projector);
    projector->setActive(true);
    QTRY_COMPARE(f.form->size(), f.form->screen()->geometry().size());
    f.form->Metodabisekcji1Click();
    const QStringList faces = Faces(*f.form);

    const auto clipped = [&] {
        QStringList found;
        for (const QLabel *label : f.form->findChildren<QLabel *>())
            if (QFontMetrics(label->font()).horizontalAdvance(label->text())
                > label->contentsRect().width())
                found << label->objectName() + QStringLiteral(": ") + label->text();
        const QLineEdit *status = f.field(1);
        if (QFontMetrics(status->font()).horizontalAdvance(status->text())
            > status->contentsRect().width() - 4)
            found << QStringLiteral("MaskEdit1: ") + status->text();
        return found.join(QLatin1Char('\n'));
    };
    SetLanguage(Language::English);
    QVERIFY2(clipped().isEmpty(), qPrintable(clipped()));
    const auto *title = f.form->findChild<QLabel *>(QStringLiteral("StaticText1"));
    QVERIFY(std::abs(QFontInfo(title->font()).pixelSize() - 19 * projector->factor()) <= 1.0);

    SetLanguage(Language::Polish);
    QCOMPARE(Faces(*f.form), faces);

    // Changed in the mode, the language keeps its fitted faces once the mode ends.
    SetLanguage(Language::English);
    projector->setActive(false);
    QTRY_VERIFY(!f.form->isFullScreen());
    QVERIFY2(clipped().isEmpty(), qPrintable(clipped()));
    SetLanguage(Language::Polish);
}

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
