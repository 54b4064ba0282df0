// SPDX-License-Identifier: GPL-3.0-or-later
// A long random sequence of everything a user can do with both windows, checking after
// every action that the program is in a state it may be in.
//
//   OBRYLAN_SEED     the seed of the sequence (default 20261222); a failure names it
//   OBRYLAN_ACTIONS  the number of actions (default 4000, a few seconds)
//
// A failure prints the seed, the number of the failing action and the actions before it;
// the same seed and count repeat the same sequence.
//
// The comparison window is opened as the user opens it: through the menu item, whose
// handler runs the modal loop of exec(). The actions inside the window are run from a
// timer that fires in that loop, so the window is really shown and modal, the main
// window's handler really waits for the loop to end and empties the layers afterwards,
// and closing by the title bar, Esc or "Zakończ" really ends the loop. Calling the
// handlers on a window shown without exec() would skip exactly that part.

#include "drugi/drugi.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <random>

using namespace obrylan;

namespace {

constexpr unsigned long long DefaultSeed = 20261222;
constexpr long DefaultActions = 4000;

long long EnvNumber(const char *name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

QString Fixed(double value, int decimals) { return QString::fromStdString(FormatFixed(value, decimals)); }

// A printf-style number: ASCII minus, digits, a point, digits.
bool IsFixedText(const QString &text, int decimals)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+\\.([0-9]+)$"));
    const auto match = pattern.match(text);
    return match.hasMatch() && match.capturedLength(1) == decimals;
}

// The text parsed back, or NaN when it is not a finite number of the expected form.
double ParseFixed(const QString &text, int decimals)
{
    if (!IsFixedText(text, decimals))
        return std::nan("");
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::nan("");
}

// The general conversion: the user's decimal separator, no exponent.
double ParseGeneral(const QString &text)
{
    const QString separator = QLocale().decimalPoint();
    const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(%1[0-9]+)?$")
                                         .arg(QRegularExpression::escape(separator)));
    if (!pattern.match(text).hasMatch())
        return std::nan("");
    QString c = text;
    c.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double value = c.toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::nan("");
}

bool FiniteRect(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top())
           && std::isfinite(r.bottom());
}

const char *const InformationItems[] = {"Wasnociwielomianu1", "Skalowaniewykresu1",
                                        "Oznaczenianawykresie1", "Metodyiteracyjne2",
                                        "Metodapoowienia1", "Metodasiecznych2",
                                        "MetodaNewtona2", "Pomoc1", "Oautorze1"};
const char *const MethodItems[] = {"Metodabisekcji1", "Metodasiecznych1", "MetodaNewtona1"};

// The most points a layer of the main chart can hold in any view or step.
int MainLayerLimit(int series)
{
    static constexpr int limits[] = {0, 42000, 2, 7, 6, 1, 8, 2};
    return limits[series];
}

// The same for the comparison window, by layer number.
int ComparisonLayerLimit(int series)
{
    static constexpr int limits[] = {0,    3914, 2, 1, 3914, 1, 2, 1, 8,
                                     3914, 1,    9, 1, 4,    2, 2, 2};
    return limits[series];
}

QString Describe(const LayerPoint &p)
{
    return QStringLiteral("(%1,%2,%3%4)")
        .arg(p.x, 0, 'g', 17)
        .arg(p.y, 0, 'g', 17)
        .arg(p.colour.isValid() ? p.colour.name() : QStringLiteral("own"))
        .arg(p.isNull ? QStringLiteral(",null") : QString());
}

} // namespace

class RandomSession
{
public:
    RandomSession(unsigned long long seed, long actions) : m_seed(seed), m_total(actions), m_rng(seed) {}

    // Runs the whole sequence; returns the first failure, empty if there was none.
    QString run()
    {
        SetMessageHandler([this](QWidget *, const MessageRequest &request) { return answer(request); });
        start();
        while (m_done < m_total && m_failure.isEmpty())
            mainAction();
        stop();
        SetMessageHandler({});
        return m_failure;
    }

    long done() const { return m_done; }
    // How often the sequence stood at the end of a demonstration: the main window after its
    // six steps, the comparison window after its nine.
    long mainEnds() const { return m_mainEnds; }
    long comparisonEnds() const { return m_comparisonEnds; }
    int restarts() const { return m_restarts; }

private:
    // --- the program, as main() builds it -------------------------------------------------

    void start()
    {
        m_form1 = std::make_unique<TForm1>();
        m_form2 = new TForm2(m_form1.get());
        m_form1->SetComparisonWindow(m_form2);
        m_form1->show();
        m_headingsTyped = false;
        m_comparisonOpen = false;
        if (!QTest::qWaitForWindowExposed(m_form1.get()))
            fail(QStringLiteral("the main window was not shown"));
        check(QStringLiteral("start-up"));
    }

    void stop()
    {
        // The comparison window is the main window's child, as in main().
        m_form1.reset();
        m_form2 = nullptr;
    }

    void restart()
    {
        stop();
        ++m_restarts;
        start();
    }

    // --- random choices ----------------------------------------------------------------------

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // Picks an index by weight.
    int weighted(std::initializer_list<int> weights)
    {
        int sum = 0;
        for (int w : weights)
            sum += w;
        int r = pick(sum);
        int i = 0;
        for (int w : weights) {
            if (r < w)
                return i;
            r -= w;
            ++i;
        }
        return i - 1;
    }

    MessageAnswer answer(const MessageRequest &request)
    {
        m_messages.append(request);
        m_lastAnswer = pick(2) == 0 ? MessageAnswer::Ok : MessageAnswer::Cancel;
        return m_lastAnswer;
    }

    // --- actions -------------------------------------------------------------------------

    void begin(const QString &what)
    {
        ++m_done;
        m_messages.clear();
        m_trail.push_back(QStringLiteral("%1: %2").arg(m_done).arg(what));
        if (m_trail.size() > 25)
            m_trail.pop_front();
    }

    QAction *action(const char *name) const { return m_form1->findChild<QAction *>(QLatin1String(name)); }
    QPushButton *button(QWidget *window, const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }

    void mainAction()
    {
        switch (weighted({8, 5, 10, 20, 3, 2, 4, 3, 3, 6, 2, 3, 1})) {
        case 0: { // a method item
            const char *item = MethodItems[pick(3)];
            begin(QStringLiteral("menu %1").arg(QLatin1String(item)));
            action(item)->trigger();
            m_headingsTyped = false;
            check(QString());
            break;
        }
        case 1: {
            begin(QStringLiteral("menu Prezentacjawielomianu1"));
            action("Prezentacjawielomianu1")->trigger();
            m_headingsTyped = false;
            check(QString());
            break;
        }
        case 2: {
            begin(QStringLiteral("Następne zero"));
            const int mode = m_form1->demoMode();
            button(m_form1.get(), "Button1")->click();
            m_headingsTyped = false;
            const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                                   && mode != TForm1::DemoNewton;
            expectMessages(wrongMode ? 1 : 0, QStringLiteral("Błąd"));
            check(QString());
            break;
        }
        case 3:
            // Presses come in runs, as in class: a demonstration often reaches its end.
            for (int presses = between(1, 8); presses > 0 && m_failure.isEmpty() && m_done < m_total;
                 --presses)
                pressNextStep();
            break;
        case 4: {
            const char *item = InformationItems[pick(9)];
            begin(QStringLiteral("menu %1").arg(QLatin1String(item)));
            const QString before = mainSnapshot();
            action(item)->trigger();
            expectMessages(1, QString());
            expectUnchanged(before, mainSnapshot());
            check(QString());
            break;
        }
        case 5: {
            begin(QStringLiteral("menu Opismetod2 (opens the submenu)"));
            const QString before = mainSnapshot();
            emit m_form1->findChild<QMenu *>(QStringLiteral("Opismetod2"))->aboutToShow();
            expectMessages(0, QString());
            expectUnchanged(before, mainSnapshot());
            check(QString());
            break;
        }
        case 6:
            comparisonSession();
            break;
        case 7:
            resizeMain();
            break;
        case 8:
            typeIntoHeading();
            break;
        case 9:
            drag(m_form1->chart(), QStringLiteral("Chart1"));
            break;
        case 10: {
            begin(QStringLiteral("repaint the main window"));
            QCoreApplication::processEvents();
            if (m_form1->grab().isNull() && !m_form1->size().isEmpty())
                fail(QStringLiteral("the main window could not be painted"));
            check(QString());
            break;
        }
        case 11: {
            begin(QStringLiteral("menu Koniecpracy1"));
            const QString before = mainSnapshot();
            action("Koniecpracy1")->trigger();
            expectMessages(1, QStringLiteral("Obrylan"));
            if (!m_messages.isEmpty() && m_messages[0].buttons != MessageButtons::OkCancel)
                fail(QStringLiteral("the exit question offers no Cancel"));
            if (m_form1->isVisible() != (m_lastAnswer == MessageAnswer::Cancel))
                fail(QStringLiteral("the main window is %1 after %2")
                         .arg(m_form1->isVisible() ? "shown" : "closed",
                              m_lastAnswer == MessageAnswer::Ok ? "OK" : "Cancel"));
            if (m_form1->isVisible()) {
                // Cancel: nothing changes.
                expectUnchanged(before, mainSnapshot());
                check(QString());
            } else {
                // OK ended the program; a new one starts.
                restart();
            }
            break;
        }
        case 12: {
            begin(QStringLiteral("close the main window by its title bar"));
            m_form1->close();
            expectMessages(0, QString());
            if (m_form1->isVisible())
                fail(QStringLiteral("the title-bar close did not close the main window"));
            restart();
            break;
        }
        }
    }

    void pressNextStep()
    {
        begin(QStringLiteral("Następny krok"));
        const int mode = m_form1->demoMode();
        const int step = m_form1->stepCounter();
        const QString before = mainSnapshot();
        button(m_form1.get(), "Button2")->click();
        const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                               && mode != TForm1::DemoNewton;
        expectMessages(wrongMode ? 1 : 0, QStringLiteral("Błąd"));
        // Without a method, or once six steps are done, nothing visible changes.
        if (wrongMode || step == 7)
            expectUnchanged(before, mainSnapshot());
        check(QString());
    }

    void pressComparisonStep()
    {
        begin(QStringLiteral("comparison: Następny krok"));
        const bool chosen = m_form2->zeroChosen();
        const int step = m_form2->stepCounter();
        const QString before = comparisonSnapshot();
        button(m_form2, "Button2")->click();
        expectMessages(chosen ? 0 : 1, QStringLiteral("Błąd"));
        if (!chosen || step >= 10)
            expectUnchanged(before, comparisonSnapshot());
        check(QString());
    }

    void resizeMain()
    {
        QSize size;
        switch (pick(4)) {
        case 0:
            size = QSize(between(1, 120), between(1, 120));
            break;
        case 1:
            size = QSize(between(2000, 3840), between(1500, 2400));
            break;
        case 2:
            size = QSize(854, 585 + between(0, 40));
            break;
        default:
            size = QSize(between(200, 1600), between(150, 1200));
            break;
        }
        begin(QStringLiteral("resize the main window to %1 x %2").arg(size.width()).arg(size.height()));
        m_form1->resize(size);
        QCoreApplication::processEvents();
        check(QString());
    }

    void typeIntoHeading()
    {
        static const QString letters = QStringLiteral("abcxyzABC0123456789.,-ąęłóśżźćń ()");
        const int n = 11 + pick(3);
        QLineEdit *heading = m_form1->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
        QString typed;
        for (int i = between(1, 6); i > 0; --i)
            typed += letters.at(pick(int(letters.size())));
        begin(QStringLiteral("type \"%1\" into MaskEdit%2").arg(typed).arg(n));
        const int before = m_form1->stepCounter();
        const int mode = m_form1->demoMode();
        const int zero = m_form1->zeroCounter();
        if (pick(3) == 0)
            QTest::keyClick(heading, Qt::Key_A, Qt::ControlModifier);
        // Polish letters have no key code of their own here: each character comes as the
        // text of a key event, as an input method delivers it.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, heading, Qt::Key_unknown, QString(c), Qt::NoModifier);
        for (int i = pick(3); i > 0; --i)
            QTest::keyClick(heading, Qt::Key_Backspace);
        m_headingsTyped = true;
        if (m_form1->stepCounter() != before || m_form1->demoMode() != mode
            || m_form1->zeroCounter() != zero)
            fail(QStringLiteral("typing into a heading changed the demonstration"));
        check(QString());
    }

    // A press, a move or two and a release of the left button: to the lower right (zoom),
    // to the upper left (back to the automatic scale), a click, or a wild one that starts
    // or ends outside the chart.
    void drag(ChartWidget *chart, const QString &name)
    {
        const int w = std::max(1, chart->width());
        const int h = std::max(1, chart->height());
        QPoint from(pick(w), pick(h));
        QPoint to;
        QString kind;
        switch (pick(5)) {
        case 0:
            kind = QStringLiteral("zoom");
            to = from + QPoint(between(5, std::max(5, w - from.x())), between(5, std::max(5, h - from.y())));
            break;
        case 1:
            kind = QStringLiteral("tiny zoom");
            to = from + QPoint(between(5, 8), between(5, 8));
            break;
        case 2:
            kind = QStringLiteral("reverse");
            to = from - QPoint(between(5, std::max(5, from.x())), between(5, std::max(5, from.y())));
            break;
        case 3:
            kind = QStringLiteral("click");
            to = from + QPoint(between(-4, 4), between(-4, 4));
            break;
        default:
            kind = QStringLiteral("wild");
            from = QPoint(between(-200, w + 200), between(-200, h + 200));
            to = QPoint(between(-2000, w + 2000), between(-2000, h + 2000));
            break;
        }
        begin(QStringLiteral("%1 drag on %2 from (%3,%4) to (%5,%6)")
                  .arg(kind, name)
                  .arg(from.x())
                  .arg(from.y())
                  .arg(to.x())
                  .arg(to.y()));
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(chart, (from + to) / 2);
        QTest::mouseMove(chart, to);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        // The user waits for the zoom's short animation before the next action; finishing it
        // here keeps the sequence the same from run to run.
        chart->finishZoomAnimation();
        check(QString());
    }

    // "Porównanie metod": the modal loop runs while the actions inside the window are done.
    void comparisonSession()
    {
        begin(QStringLiteral("menu Porwnaniemetod1"));
        const QString before = mainSnapshot();
        bool shown = false;
        QTimer::singleShot(0, m_form2, [this, &shown] {
            shown = m_form2->isVisible() && m_form2->isModal();
            m_comparisonOpen = true;
            check(QStringLiteral("comparison window opened"));
            const int planned = between(1, 30);
            for (int i = 0; i < planned && m_failure.isEmpty() && m_form2->isVisible()
                            && m_done < m_total;
                 ++i)
                comparisonAction();
            if (m_form2->isVisible()) {
                // However the session ended (also by a failure), the window closes.
                begin(QStringLiteral("close the comparison window by its title bar"));
                m_form2->close();
            }
        });
        action("Porwnaniemetod1")->trigger();
        m_comparisonOpen = false;
        if (!shown)
            fail(QStringLiteral("the comparison window was not shown modally"));
        if (m_form2->isVisible())
            fail(QStringLiteral("the comparison window is still shown after its loop ended"));
        // The main window took no input meanwhile: it is exactly as before.
        expectUnchanged(before, mainSnapshot());
        check(QStringLiteral("after the comparison window closed"));
    }

    void comparisonAction()
    {
        switch (weighted({4, 12, 2, 3, 1, 1, 1})) {
        case 0: {
            begin(QStringLiteral("comparison: Następne zero"));
            button(m_form2, "Button1")->click();
            expectMessages(0, QString());
            check(QString());
            break;
        }
        case 1:
            for (int presses = between(1, 11); presses > 0 && m_failure.isEmpty() && m_done < m_total;
                 --presses)
                pressComparisonStep();
            break;
        case 2: {
            begin(QStringLiteral("comparison: Zakończ"));
            button(m_form2, "Button3")->click();
            if (m_form2->isVisible())
                fail(QStringLiteral("\"Zakończ\" did not close the comparison window"));
            break;
        }
        case 3: {
            static const char *const charts[] = {"Chart1", "Chart2", "Chart3"};
            const char *name = charts[pick(3)];
            drag(m_form2->findChild<ChartWidget *>(QLatin1String(name)),
                 QStringLiteral("comparison %1").arg(QLatin1String(name)));
            break;
        }
        case 4: {
            begin(QStringLiteral("repaint the comparison window"));
            QCoreApplication::processEvents();
            m_form2->grab();
            check(QString());
            break;
        }
        case 5: {
            begin(QStringLiteral("comparison: Esc"));
            QTest::keyClick(m_form2, Qt::Key_Escape);
            break;
        }
        case 6: {
            begin(QStringLiteral("comparison: title bar"));
            if (pick(2) == 0)
                m_form2->close();
            else
                m_form2->reject();
            break;
        }
        }
    }

    // --- checks --------------------------------------------------------------------------

    void fail(const QString &what)
    {
        if (!m_failure.isEmpty())
            return;
        QString trail;
        for (const QString &line : m_trail)
            trail += QStringLiteral("\n    ") + line;
        m_failure = QStringLiteral("seed %1, action %2 of %3 (restarts %4): %5\n  the last actions:%6\n"
                                   "  repeat with OBRYLAN_SEED=%1 OBRYLAN_ACTIONS=%2")
                        .arg(m_seed)
                        .arg(m_done)
                        .arg(m_total)
                        .arg(m_restarts)
                        .arg(what, trail);
    }

    void expectMessages(int count, const QString &caption)
    {
        if (m_messages.size() != count) {
            fail(QStringLiteral("%1 message boxes, expected %2").arg(m_messages.size()).arg(count));
            return;
        }
        for (const MessageRequest &m : m_messages) {
            if (m.caption.isEmpty() || m.text.isEmpty())
                fail(QStringLiteral("a message box without caption or text"));
            if (!caption.isEmpty() && m.caption != caption)
                fail(QStringLiteral("message caption \"%1\", expected \"%2\"").arg(m.caption, caption));
            if (m.buttons == MessageButtons::OkCancel && m.caption != QStringLiteral("Obrylan"))
                fail(QStringLiteral("\"%1\" offers Cancel").arg(m.caption));
        }
    }

    void expectUnchanged(const QString &before, const QString &after)
    {
        if (before != after)
            fail(QStringLiteral("the window changed:\n  before %1\n  after  %2").arg(before, after));
    }

    QLineEdit *field(QWidget *window, int n) const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
    }
    QString text1(int n) const { return field(m_form1.get(), n)->text(); }
    QString text2(int n) const { return field(m_form2, n)->text(); }
    Layer *layer(QWidget *window, int n) const
    {
        return window->findChild<Layer *>(QStringLiteral("Series%1").arg(n));
    }

    // What the user sees of the main window (the curve by its size only) and its state.
    QString mainSnapshot() const
    {
        QString out;
        for (int n = 1; n <= 34; ++n)
            out += text1(n) + QLatin1Char('|');
        for (int n = 1; n <= 7; ++n) {
            const Layer *l = layer(m_form1.get(), n);
            out += QStringLiteral(" S%1:%2").arg(n).arg(l->count());
            if (n > 1)
                for (const LayerPoint &p : l->points())
                    out += Describe(p);
        }
        const ChartWidget *chart = m_form1->chart();
        out += QStringLiteral(" mode=%1 zero=%2 step=%3 zoomed=%4")
                   .arg(m_form1->demoMode())
                   .arg(m_form1->zeroCounter())
                   .arg(m_form1->stepCounter())
                   .arg(chart->isZoomed());
        return out;
    }

    QString comparisonSnapshot() const
    {
        QString out;
        for (int n = 1; n <= 8; ++n)
            out += text2(n) + QLatin1Char('|');
        for (int n = 1; n <= 16; ++n) {
            const Layer *l = layer(m_form2, n);
            out += QStringLiteral(" S%1:%2").arg(n).arg(l->count());
            if (n != 1 && n != 4 && n != 9)
                for (const LayerPoint &p : l->points())
                    out += Describe(p);
        }
        out += QStringLiteral(" zero=%1 step=%2 chosen=%3")
                   .arg(m_form2->zeroCounter())
                   .arg(m_form2->stepCounter())
                   .arg(m_form2->zeroChosen());
        return out;
    }

    void check(const QString &when)
    {
        if (!when.isEmpty())
            m_trail.push_back(QStringLiteral("   (%1)").arg(when));
        if (m_failure.isEmpty())
            checkMain();
        if (m_failure.isEmpty())
            checkComparison();
    }

    void checkChart(const ChartWidget *chart, const QString &name)
    {
        if (!FiniteRect(chart->displayedRange()) || !(chart->displayedRange().width() > 0)
            || !(chart->displayedRange().height() > 0))
            fail(QStringLiteral("%1 displays a range without extent or not finite").arg(name));
        if (chart->isZoomed() && !FiniteRect(chart->visibleRange()))
            fail(QStringLiteral("%1 is zoomed to a range that is not finite").arg(name));
        if (!chart->isZoomed() && chart->visibleRange() != chart->autoRange())
            fail(QStringLiteral("%1 is not zoomed but does not show its automatic range").arg(name));
        // The axis labels are numbers shown too: each one reads back as a finite number
        // within the range displayed.
        const QLocale locale = chart->locale();
        const QRectF shown = chart->displayedRange();
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            for (const AxisTick &tick : chart->ticks(axis)) {
                QString t = tick.label;
                t.replace(locale.decimalPoint(), QStringLiteral("."));
                t.replace(locale.negativeSign(), QStringLiteral("-"));
                bool ok = false;
                const double v = t.toDouble(&ok);
                const double lo = axis == Qt::Horizontal ? shown.left() : shown.top();
                const double hi = axis == Qt::Horizontal ? shown.right() : shown.bottom();
                const double slack = (hi - lo) * 1e-6;
                if (!ok || !std::isfinite(v) || v < lo - slack || v > hi + slack)
                    fail(QStringLiteral("%1 labels its axis \"%2\" over [%3, %4]")
                             .arg(name, tick.label)
                             .arg(lo, 0, 'g', 17)
                             .arg(hi, 0, 'g', 17));
            }
        }
    }

    // Every point of a small layer, and the ends of a curve, are finite.
    void checkPoints(const Layer *l, const QString &name)
    {
        const auto &points = l->points();
        auto bad = [](const LayerPoint &p) { return !std::isfinite(p.x) || !std::isfinite(p.y); };
        if (points.size() > 100) {
            if (bad(points.front()) || bad(points.back()))
                fail(QStringLiteral("%1 holds a point that is not finite").arg(name));
            return;
        }
        for (const LayerPoint &p : points)
            if (bad(p))
                fail(QStringLiteral("%1 holds a point that is not finite: %2").arg(name, Describe(p)));
    }

    void checkMain()
    {
        TForm1 *f = m_form1.get();
        const int mode = f->demoMode();
        const int zero = f->zeroCounter();
        const int step = f->stepCounter();
        const bool method = mode >= TForm1::DemoBisection && mode <= TForm1::DemoNewton;
        if (mode < 0 || mode > 4)
            return fail(QStringLiteral("DemoMode %1").arg(mode));
        if (zero < 0 || zero > 5)
            return fail(QStringLiteral("main ZeroCounter %1").arg(zero));
        if (step < 0 || step > 7 || (method && step < 1))
            return fail(QStringLiteral("main StepCounter %1 in mode %2").arg(step).arg(mode));
        m_mainEnds += method && step == 7;

        // The status field and the fields of the zero follow the mode.
        static const char *const status[] = {"Metoda połowienia", "Metoda siecznych", "Metoda Newtona",
                                             "Prezentacja wielomianu", "Wybierz metodę z menu"};
        if (text1(1) != QString::fromUtf8(status[mode]))
            fail(QStringLiteral("status field \"%1\" in mode %2").arg(text1(1)).arg(mode));
        const double z = ExactZero(zero);
        const QString zeroFields[] = {method ? Fixed(z, 1) : QString(),
                                      method ? Fixed(StartX0(zero), 8) : QString(),
                                      method ? Fixed(StartX1(zero), 8) : QString()};
        for (int n = 2; n <= 4; ++n)
            if (text1(n) != zeroFields[n - 2])
                fail(QStringLiteral("MaskEdit%1 \"%2\", expected \"%3\" in mode %4 on zero %5")
                         .arg(n)
                         .arg(text1(n), zeroFields[n - 2])
                         .arg(mode)
                         .arg(zero));

        if (!m_headingsTyped) {
            QStringList headings;
            if (mode == TForm1::DemoBisection)
                headings = {QStringLiteral("ak"), QStringLiteral("bk"), QStringLiteral("abs( f ((ak+bk)/2))")};
            else if (method)
                headings = {QStringLiteral("x"), QString(), QStringLiteral("abs( f (x))")};
            else
                headings = {QString(), QString(), QString()};
            for (int n = 11; n <= 13; ++n)
                if (text1(n) != headings[n - 11])
                    fail(QStringLiteral("heading MaskEdit%1 \"%2\" in mode %3").arg(n).arg(text1(n)).arg(mode));
        }

        // Rows 1 to k - 1 are filled, the others empty; the final row after the sixth step.
        static constexpr int firstOfColumn[] = {5, 14, 21, 28};
        const int filled = method ? std::min(step - 1, 6) : 0;
        for (int row = 1; row <= 6; ++row) {
            const QString cells[] = {text1(firstOfColumn[0] + row - 1), text1(firstOfColumn[1] + row - 1),
                                     text1(firstOfColumn[2] + row - 1), text1(firstOfColumn[3] + row - 1)};
            const QString where = QStringLiteral("row %1 (mode %2, zero %3, step %4): \"%5\" \"%6\" \"%7\" \"%8\"")
                                      .arg(row)
                                      .arg(mode)
                                      .arg(zero)
                                      .arg(step)
                                      .arg(cells[0], cells[1], cells[2], cells[3]);
            if (row > filled) {
                for (const QString &cell : cells)
                    if (!cell.isEmpty())
                        fail(QStringLiteral("a row the step count does not allow is filled: %1").arg(where));
                continue;
            }
            const double x = ParseFixed(cells[1], 8);
            const double residual = ParseFixed(cells[3], 15);
            if (cells[0] != QString::number(row) || !(std::abs(x - z) < 0.5) || !(residual >= 0.0))
                fail(QStringLiteral("a row shows a wrong or garbled value: %1").arg(where));
            if (mode == TForm1::DemoBisection) {
                const double b = ParseFixed(cells[2], 8);
                if (!(std::abs(b - z) < 0.5) || !(x <= b))
                    fail(QStringLiteral("a bisection row shows a wrong interval: %1").arg(where));
            } else if (!cells[2].isEmpty()) {
                fail(QStringLiteral("column 3 is written outside the bisection: %1").arg(where));
            }
        }
        const QString finalRow[] = {text1(20), text1(27), text1(34)};
        if (method && step == 7) {
            const double xp = mode == TForm1::DemoBisection && !IsFixedText(finalRow[1], 10)
                                  ? ParseGeneral(finalRow[1])
                                  : ParseFixed(finalRow[1], 10);
            if (finalRow[0] != QStringLiteral("xp =") || !(std::abs(xp - z) < 0.5)
                || finalRow[2] != text1(33))
                fail(QStringLiteral("the final row reads \"%1\" \"%2\" \"%3\"")
                         .arg(finalRow[0], finalRow[1], finalRow[2]));
        } else if (!finalRow[0].isEmpty() || !finalRow[1].isEmpty() || !finalRow[2].isEmpty()) {
            fail(QStringLiteral("the final row is filled at step %1 in mode %2").arg(step).arg(mode));
        }

        // The bisection interval keeps the zero.
        if (mode == TForm1::DemoBisection && step > 1
            && !(f->pointA() < f->pointB() && f->pointA() <= z && z <= f->pointB()))
            fail(QStringLiteral("the bisection interval [%1, %2] lost the zero %3")
                     .arg(f->pointA(), 0, 'g', 17)
                     .arg(f->pointB(), 0, 'g', 17)
                     .arg(z));

        // The layers hold what the mode can produce, no more.
        int counts[8] = {};
        for (int n = 1; n <= 7; ++n) {
            const Layer *l = layer(f, n);
            counts[n] = l->count();
            if (counts[n] > MainLayerLimit(n))
                fail(QStringLiteral("Series%1 holds %2 points").arg(n).arg(counts[n]));
            checkPoints(l, QStringLiteral("Series%1").arg(n));
        }
        const bool empty = std::all_of(counts + 1, counts + 8, [](int c) { return c == 0; });
        if (mode == TForm1::DemoNone && !empty)
            fail(QStringLiteral("the chart is not empty before a method is chosen"));
        if (mode == TForm1::DemoPresentation && !empty
            && !(counts[1] == 42000 && counts[2] == 0 && counts[3] == 7 && counts[4] == 0
                 && counts[5] == 0 && counts[6] == 0 && counts[7] == 2))
            fail(QStringLiteral("the presentation shows layers of %1 %2 %3 %4 %5 %6 %7 points")
                     .arg(counts[1])
                     .arg(counts[2])
                     .arg(counts[3])
                     .arg(counts[4])
                     .arg(counts[5])
                     .arg(counts[6])
                     .arg(counts[7]));
        if (method) {
            const int k = std::min(step - 1, 6); // steps done
            bool ok = counts[1] > 0 && counts[1] <= 3914 && counts[3] == 1 && counts[7] == 2;
            if (mode == TForm1::DemoBisection)
                ok = ok && counts[2] == 2 && counts[4] == 0 && counts[5] == 0 && counts[6] == 0;
            else if (mode == TForm1::DemoSecant)
                ok = ok && counts[2] == 0 && counts[4] == 2 && counts[5] == (k > 0 ? 1 : 0)
                     && counts[6] == (k == 0 ? 5 : k % 2 != 0 ? 7 : 8);
            else
                ok = ok && counts[2] == 0 && counts[4] == k && counts[5] == 1
                     && counts[6] == (k == 0 ? 0 : 4);
            if (!ok)
                fail(QStringLiteral("mode %1 after %2 steps shows layers of %3 %4 %5 %6 %7 %8 %9 points")
                         .arg(mode)
                         .arg(k)
                         .arg(counts[1])
                         .arg(counts[2])
                         .arg(counts[3])
                         .arg(counts[4])
                         .arg(counts[5])
                         .arg(counts[6])
                         .arg(counts[7]));
        }

        // The chart follows the client area's width and bottom edge, 416 pixels high.
        const QWidget *client = f->centralWidget();
        const QRect expected(0, client->height() - 416, client->width(), 416);
        if (f->chart()->geometry() != expected)
            fail(QStringLiteral("the chart is at %1,%2 %3x%4 in a client area of %5x%6")
                     .arg(f->chart()->x())
                     .arg(f->chart()->y())
                     .arg(f->chart()->width())
                     .arg(f->chart()->height())
                     .arg(client->width())
                     .arg(client->height()));
        checkChart(f->chart(), QStringLiteral("Chart1"));
    }

    void checkComparison()
    {
        TForm2 *f = m_form2;
        const int zero = f->zeroCounter();
        const int step = f->stepCounter();
        if (zero < 0 || zero > 5)
            return fail(QStringLiteral("comparison ZeroCounter %1").arg(zero));
        if (step < 1 || step > 10)
            return fail(QStringLiteral("comparison StepCounter %1").arg(step));
        m_comparisonEnds += f->isVisible() && f->zeroChosen() && step == 10;
        if (m_comparisonOpen != f->isVisible())
            return fail(QStringLiteral("the comparison window is %1").arg(f->isVisible() ? "shown" : "hidden"));

        int total = 0;
        for (int n = 1; n <= 16; ++n) {
            const Layer *l = layer(f, n);
            total += l->count();
            if (l->count() > ComparisonLayerLimit(n))
                fail(QStringLiteral("comparison Series%1 holds %2 points").arg(n).arg(l->count()));
            checkPoints(l, QStringLiteral("comparison Series%1").arg(n));
        }
        if (layer(f, 11)->count() > step - 1)
            fail(QStringLiteral("comparison Series11 holds %1 marks after %2 steps")
                     .arg(layer(f, 11)->count())
                     .arg(step - 1));
        if (!f->isVisible() && total != 0)
            fail(QStringLiteral("the hidden comparison window keeps %1 points").arg(total));

        if (!f->zeroChosen()) {
            for (int n = 1; n <= 8; ++n)
                if (!text2(n).isEmpty())
                    fail(QStringLiteral("comparison MaskEdit%1 \"%2\" without a chosen zero").arg(n).arg(text2(n)));
            if (total != 0)
                fail(QStringLiteral("the comparison charts hold %1 points without a chosen zero").arg(total));
        } else {
            const double e = ExactZero(zero);
            if (text2(1) != Fixed(e, 1))
                fail(QStringLiteral("comparison MaskEdit1 \"%1\" on zero %2").arg(text2(1)).arg(zero));
            const QString number = step > 1 ? QString::number(step - 1) : QString();
            if (text2(8) != number)
                fail(QStringLiteral("comparison MaskEdit8 \"%1\" at StepCounter %2").arg(text2(8)).arg(step));
            for (int n = 2; n <= 7; ++n) {
                const QString t = text2(n);
                if (step == 1) {
                    if (!t.isEmpty())
                        fail(QStringLiteral("comparison MaskEdit%1 \"%2\" before the first step").arg(n).arg(t));
                    continue;
                }
                const double v = ParseFixed(t, 14);
                // Approximations (2 to 4) near the zero, errors (5 to 7) small and not negative.
                const bool ok = n <= 4 ? std::abs(v - e) < 0.5 : (v >= 0.0 && v < 0.5);
                if (!ok)
                    fail(QStringLiteral("comparison MaskEdit%1 shows \"%2\" on zero %3 at step %4")
                             .arg(n)
                             .arg(t)
                             .arg(e)
                             .arg(step - 1));
            }
        }
        for (const char *name : {"Chart1", "Chart2", "Chart3"})
            checkChart(f->findChild<ChartWidget *>(QLatin1String(name)),
                       QStringLiteral("comparison %1").arg(QLatin1String(name)));
    }

    const unsigned long long m_seed;
    const long m_total;
    std::mt19937_64 m_rng;
    long m_done = 0;
    long m_mainEnds = 0;
    long m_comparisonEnds = 0;
    int m_restarts = 0;
    std::unique_ptr<TForm1> m_form1;
    TForm2 *m_form2 = nullptr;
    bool m_headingsTyped = false;
    bool m_comparisonOpen = false;
    QList<MessageRequest> m_messages;
    MessageAnswer m_lastAnswer = MessageAnswer::Ok;
    std::deque<QString> m_trail;
    QString m_failure;
};

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequence();
    void nestedZoomToTheLimit();

private:
    unsigned long long m_seed = DefaultSeed;
    long m_actions = DefaultActions;
};

// The offscreen platform says this on every resize; it says nothing about the program.
QtMessageHandler g_previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    g_previousHandler(type, context, message);
}

void TestRandom::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(QuietHandler);
    m_seed = static_cast<unsigned long long>(EnvNumber("OBRYLAN_SEED", DefaultSeed));
    m_actions = static_cast<long>(EnvNumber("OBRYLAN_ACTIONS", DefaultActions));
    // A confirmed exit closes the main window; the sequence then starts a new program
    // instead of letting the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRandom::randomSequence()
{
    qInfo("OBRYLAN_SEED=%llu OBRYLAN_ACTIONS=%ld", m_seed, m_actions);
    QElapsedTimer timer;
    timer.start();
    RandomSession session(m_seed, m_actions);
    const QString failure = session.run();
    qInfo("%ld actions in %.1f s; %ld checks after the sixth main step, %ld after the ninth "
          "comparison step, %d new starts",
          session.done(), double(timer.elapsed()) / 1000.0, session.mainEnds(),
          session.comparisonEnds(), session.restarts());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Zooms nested far beyond what a double can resolve: every scale stays drawable, every axis
// label a finite number inside it, and one reverse drag brings back the automatic scale.
void TestRandom::nestedZoomToTheLimit()
{
    SetMessageHandler([](QWidget *, const MessageRequest &) { return MessageAnswer::Ok; });
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Metodasiecznych1Click();
    ChartWidget *chart = form.chart();
    const QPoint centre = chart->plotArea().center().toPoint();
    for (int i = 0; i < 40; ++i) {
        QTest::mousePress(chart, Qt::LeftButton, {}, centre);
        QTest::mouseMove(chart, centre + QPoint(6, 6));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, centre + QPoint(6, 6));
        chart->finishZoomAnimation();
        QVERIFY(!chart->grab().isNull());
        const QRectF shown = chart->displayedRange();
        QVERIFY2(std::isfinite(shown.width()) && shown.width() > 0 && std::isfinite(shown.height())
                     && shown.height() > 0,
                 qPrintable(QStringLiteral("zoom %1").arg(i)));
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
            for (const AxisTick &tick : chart->ticks(axis)) {
                bool ok = false;
                const double v = chart->locale().toDouble(tick.label, &ok);
                QVERIFY2(ok && std::isfinite(v),
                         qPrintable(QStringLiteral("zoom %1: label \"%2\"").arg(i).arg(tick.label)));
            }
    }
    QTest::mousePress(chart, Qt::LeftButton, {}, centre + QPoint(6, 6));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, centre - QPoint(20, 20));
    chart->finishZoomAnimation();
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), chart->autoRange());
    SetMessageHandler({});
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"
