// SPDX-License-Identifier: GPL-3.0-or-later
// A long random sequence of everything a user can do with both windows, delivered as key and
// mouse events, checking after every action that each number shown is the one the numerical
// model gives for the window's state.
//
//   OBRYLAN_SEED     the seed of the sequence (default 20261222); a failure names it
//   OBRYLAN_ACTIONS  the number of actions (default 2000, a few seconds; 100,000 take about
//                    five minutes, so set QTEST_FUNCTION_TIMEOUT=3600000 for them)
//
// A failure prints the seed, the number of the failing action and the actions before it;
// the same seed and count repeat the same sequence.
//
// Menus are opened with Alt and their access keys, or with the mouse on the menu bar; items
// are chosen by access key, by the arrow keys and Return, or by a click. Buttons are pressed
// by a click, by Alt and their access key, or by Space or Return while they have the focus.
// A share of the message boxes are real ones, answered with the keyboard or the mouse from
// inside their own event loop; the others are answered through the message seam. Zoom
// animations are left running in a share of the drags, so that steps, new zeros, method
// items, resizes, second drags and closing happen in the middle of one. The right button
// and the menu key open the context menus of the charts, the results table and the
// comparison window: their items are checked against the zoom, and a share of them are
// chosen; every copy (also by Ctrl+C) must give the model's texts, or the chart's picture at
// its size. Ctrl++, Ctrl+= and Ctrl+- must zoom by two where the chart says it zooms (the pointer,
// else the approximation followed), Ctrl+0 restore.
// The tools take part too: a step back by Backspace or a menu must show one press fewer;
// starts of one's own by Ctrl+click, the chart's menu or the dialog (typed with a point, a
// comma or no number at all) are replayed by the model from their points, a step that cannot
// be taken by the rules' own checks; no field may ever read "nan" or "inf".
//
// The comparison window is opened as the user opens it: through the menu, whose handler runs
// the modal loop of exec(). The actions inside the window are run from a timer that fires in
// that loop, so the window is really shown and modal, and closing it by the title bar, Esc or
// "Zakończ" really ends the loop.

#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "numeric/comparison.h"
#include "numeric/demonstration.h"
#include "numeric/errorseries.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "app/messageseam.h"
#include "basins/basinsband.h"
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

using namespace obrylan;

namespace {

constexpr unsigned long long DefaultSeed = 20261222;
constexpr long DefaultActions = 2000;

long long EnvNumber(const char *name, long long fallback)
{
    bool ok = false;
    const long long value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

bool FiniteRect(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top())
           && std::isfinite(r.bottom());
}

// Wide enough for a scale: narrower ranges are refused by a zoom.
bool HasExtent(double lo, double hi)
{
    return hi - lo > std::max(std::abs(lo), std::abs(hi)) * 1e-12;
}

bool SameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// Whether a chart has a scale a zoom can start from.
bool HasScale(const ChartWidget *chart)
{
    return chart->isZoomed() || chart->isZoomAnimating() || !chart->autoRange().isNull()
           || std::any_of(chart->layers().begin(), chart->layers().end(),
                          [](const Layer *l) { return l->count() > 0; });
}

// The headings of the results table as a method item sets them.
QStringList ExpectedHeadings(int mode)
{
    if (mode == TForm1::DemoBisection)
        return {QStringLiteral("ak"), QStringLiteral("bk"), QStringLiteral("abs( f ((ak+bk)/2))")};
    if (mode == TForm1::DemoSecant || mode == TForm1::DemoNewton)
        return {QStringLiteral("x"), QString(), QStringLiteral("abs( f (x))")};
    return {QString(), QString(), QString()};
}

// Marks nothing copied yet, so that a copy that does not happen is seen.
const QString NothingCopied = QStringLiteral("(nothing copied)");
void ClearClipboard()
{
    QGuiApplication::clipboard()->setText(NothingCopied);
}

// A copy as a worksheet takes it: every number with the user's decimal separator.
QString Worksheet(const QString &copy)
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
QList<const char *> ItemsWhere(const std::function<bool(const form1::MenuItem &)> &which)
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

// The most points a layer of the main chart can hold in any view or step.
int MainLayerLimit(int series)
{
    // Series3: the presentation's six zeros after the view's own; Series4: Newton's earlier
    // iterates, one per step.
    static constexpr int limits[] = {0, 42000, 2, ZeroCount + 1, DemoStepCount, 1, 8, 2};
    return limits[series];
}

// The same for the comparison window, by layer number.
int ComparisonLayerLimit(int series)
{
    // Series11: Newton's earlier iterates, one per step.
    static constexpr int limits[] = {0, 3914, 2, 1, 3914, 1, 2, 1, 8, 3914, 1, ComparisonStepCount,
                                     1, 4,    2, 2, 2};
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

// The general conversion as the main window uses it: the user's decimal separator.
QString General(double value)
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

// Far values keep their field's width in scientific notation; catalogue values never are.
QString Within(double value, int decimals, int integerDigits = 1)
{
    return QString::fromStdString(FormatFixedWithin(value, decimals, integerDigits));
}

// `stopped`: the window says a press after the steps done failed; the model must agree. The
// demonstration's own model is the oracle: the window must render what DemoStep returns.
MainExpected ReplayMain(int mode, int zeroCounter, int stepCounter,
                        const std::optional<OwnPoints> &own = std::nullopt, bool stopped = false)
{
    MainExpected out;
    if (mode < TForm1::DemoBisection || mode > TForm1::DemoNewton)
        return out;
    static constexpr int firstOfColumn[] = {5, 14, 21, 28};
    const auto cell = [&out](int row, int column) -> QString & {
        return out.cells[firstOfColumn[column - 1] + row - 1];
    };
    const int i = ZeroIndexOf(zeroCounter);
    const DemoMethod method = mode == TForm1::DemoSecant   ? DemoMethod::Secant
                              : mode == TForm1::DemoNewton ? DemoMethod::Newton
                                                           : DemoMethod::Bisection;
    const bool bisection = method == DemoMethod::Bisection;
    DemoState demo = StartDemo(method, own ? own->x0 : StartX0(i), own ? own->x1 : StartX1(i));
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

ComparisonExpected ReplayComparison(int zero, int steps)
{
    ComparisonExpected out{};
    ComparisonState state;
    state.ZeroCounter = zero;
    out.bisectLeft = out.secantA = out.newtonX = StartX0(zero);
    out.bisectRight = out.secantB = StartX1(zero);
    for (int k = 1; k <= steps; ++k) {
        const ComparisonStepShown shown = ComparisonStep(state);
        const double values[] = {shown.bisection, shown.secant, shown.newton};
        const double errors[] = {shown.bisectionError, shown.secantError, shown.newtonError};
        for (int m = 0; m < 3; ++m) {
            out.fields[2 + m] = Fixed(values[m], 14);
            out.fields[5 + m] = Fixed(errors[m], 14);
        }
        out.bisectLeft = state.BisectLeft;
        out.bisectRight = state.BisectRight;
        out.secantA = state.SecantA;
        out.secantB = state.SecantB;
        out.newtonX = state.NewtonX;
    }
    return out;
}

} // namespace

class RandomSession
{
public:
    RandomSession(unsigned long long seed, long actions)
        : m_seed(seed), m_total(actions), m_rng(seed)
    {
        m_responder.setInterval(0);
        QObject::connect(&m_responder, &QTimer::timeout, [this] { respond(); });
        // A timer does not fire inside its own handler: a dialog that an item of a context
        // menu opens, inside the responder's answer, is answered by this one.
        m_nestedResponder.setInterval(0);
        QObject::connect(&m_nestedResponder, &QTimer::timeout, [this] { respond(); });
    }

    // Runs the whole sequence; returns the first failure, empty if there was none.
    QString run()
    {
        SetMessageHandler(
            [this](QWidget *, const MessageRequest &request) { return answer(request); });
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
    long realBoxes() const { return m_realBoxes; }
    long unexpected() const { return m_unexpected; }
    long returnIgnored() const { return m_returnIgnored; }
    long leftAnimating() const { return m_leftAnimating; }
    long ignoredBarClicks() const { return m_ignoredBarClicks; }
    long contextMenus() const { return m_contextMenus; }
    long menuItemsChosen() const { return m_menuItemsChosen; }
    long zoomKeys() const { return m_zoomKeys; }
    long copiesChecked() const { return m_copiesChecked; }
    long backs() const { return m_backs; }
    long ownStarts() const { return m_ownStarts; }

private:
    // --- the program, as main() builds it -------------------------------------------------

    void start()
    {
        m_form1 = std::make_unique<TForm1>();
        m_form2 = new TForm2(m_form1.get());
        m_form1->SetComparisonWindow(m_form2);
        m_form1->show();
        m_comparisonOpen = false;
        m_own.reset();
        m_pendingStart.reset();
        if (!QTest::qWaitForWindowExposed(m_form1.get()))
            fail(QStringLiteral("the main window was not shown"));
        activate(m_form1.get());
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
        while (m_trail.size() > 25)
            m_trail.pop_front();
    }

    QAction *action(const char *name) const
    {
        return m_form1->findChild<QAction *>(QLatin1String(name));
    }
    QPushButton *button(QWidget *window, const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }

    // --- real input ----------------------------------------------------------------------

    // While an input is delivered, whatever box or popup it opens is answered from inside
    // the box's own event loop: the timer fires there, as a user's key would arrive.
    void arm()
    {
        if (m_armed++ == 0)
            m_responder.start();
    }
    void disarm()
    {
        if (--m_armed == 0)
            m_responder.stop();
    }
    void deliver(const std::function<void()> &input)
    {
        arm();
        input();
        disarm();
        closeLeftovers();
    }

    void respond()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            auto *menu = qobject_cast<QMenu *>(popup);
            if (menu && m_menuExpected) {
                m_menuExpected = false;
                answerContextMenu(menu);
                return;
            }
            noteUnexpected(QStringLiteral("a popup (%1) opened inside an action")
                               .arg(QLatin1String(popup->metaObject()->className())));
            QTest::keyClick(popup, Qt::Key_Escape);
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == m_form2 && m_session) {
            // The comparison window's loop runs: its actions start from a timer of their own,
            // so that this one still answers the boxes they open.
            QTimer::singleShot(0, m_form2, std::exchange(m_session, {}));
            return;
        }
        if (!modal || modal == m_form2 || !modal->isVisible())
            return;
        if (modal->objectName() == QLatin1String("Wlasnystart")) {
            answerStartDialog(qobject_cast<QDialog *>(modal));
            return;
        }
        // The PDF's file dialog ("Zapisz jako PDF…"): the user thinks better of it.
        if (modal->objectName() == QLatin1String("PlikPDF")) {
            m_trail.push_back(QStringLiteral("   (file dialog: Esc)"));
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        // The program's message box: a dialog with its text in "MessageText" and OK, or OK
        // and Cancel, in a button box.
        auto *box = qobject_cast<QDialog *>(modal);
        auto *buttons = box && box->objectName() == QLatin1String("MessageBox")
                            ? box->findChild<QDialogButtonBox *>()
                            : nullptr;
        auto *text = box ? box->findChild<QLabel *>(QStringLiteral("MessageText")) : nullptr;
        if (!buttons || !text) {
            noteUnexpected(
                QStringLiteral("a modal %1").arg(QLatin1String(modal->metaObject()->className())));
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok);
        QAbstractButton *cancel = buttons->button(QDialogButtonBox::Cancel);
        const int others = int(buttons->buttons().size()) - (ok ? 1 : 0) - (cancel ? 1 : 0);
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        const bool icon = std::any_of(labels.begin(), labels.end(),
                                      [](const QLabel *label) { return !label->pixmap().isNull(); });
        if (!ok || others != 0 || icon)
            fail(QStringLiteral(
                     "a message box with other buttons than OK and Cancel, or an icon: \"%1\"")
                     .arg(box->windowTitle()));
        m_messages.append({box->windowTitle(), text->text(),
                           cancel ? MessageButtons::OkCancel : MessageButtons::Ok});
        ++m_realBoxes;
        QWidget *focus = box->focusWidget();
        switch (pick(5)) {
        case 0:
            m_trail.push_back(QStringLiteral("   (box \"%1\": Return)").arg(box->windowTitle()));
            m_lastAnswer = MessageAnswer::Ok;
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            m_trail.push_back(QStringLiteral("   (box \"%1\": Enter)").arg(box->windowTitle()));
            m_lastAnswer = MessageAnswer::Ok;
            QTest::keyClick(box, Qt::Key_Enter);
            break;
        case 2:
            // Space presses the button that has the focus.
            if (auto *button = qobject_cast<QAbstractButton *>(focus)) {
                m_trail.push_back(QStringLiteral("   (box \"%1\": Space on %2)")
                                      .arg(box->windowTitle(), button->text()));
                m_lastAnswer = button == cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                m_trail.push_back(
                    QStringLiteral("   (box \"%1\": Return, nothing focused)").arg(box->windowTitle()));
                m_lastAnswer = MessageAnswer::Ok;
                QTest::keyClick(box, Qt::Key_Return);
            }
            break;
        case 3:
            m_trail.push_back(QStringLiteral("   (box \"%1\": Esc)").arg(box->windowTitle()));
            // Esc is Cancel where there is one; a box with OK alone closes with OK.
            m_lastAnswer = cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default: {
            QAbstractButton *target = cancel && pick(2) == 0 ? cancel : ok;
            m_trail.push_back(
                QStringLiteral("   (box \"%1\": click %2)").arg(box->windowTitle(), target->text()));
            m_lastAnswer = target == cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
            QTest::mouseClick(target, Qt::LeftButton);
            break;
        }
        }
    }

    void noteUnexpected(const QString &what)
    {
        ++m_unexpected;
        m_trail.push_back(QStringLiteral("   (closed with Esc: %1)").arg(what));
    }

    // After every action nothing is left open that the action did not mean to open.
    void closeLeftovers()
    {
        for (int i = 0; i < 5; ++i) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            noteUnexpected(QStringLiteral("a popup (%1) left open")
                               .arg(QLatin1String(popup->metaObject()->className())));
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        if (QApplication::activePopupWidget())
            fail(QStringLiteral("a popup does not close with Esc"));
        if (m_form1) {
            QMenuBar *bar = m_form1->menuBar();
            // Esc on an open menu leaves the bar in keyboard mode; a second Esc ends it.
            if (bar->hasFocus())
                QTest::keyClick(bar, Qt::Key_Escape);
        }
    }

    // The window whose shortcuts a key should reach is the active one, as after a click on it.
    void activate(QWidget *window)
    {
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window)
            (void)QTest::qWaitForWindowActive(window, 1000);
    }

    static QChar Mnemonic(const QString &text)
    {
        const int amp = int(text.indexOf(QLatin1Char('&')));
        return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1) : QChar();
    }

    static Qt::Key KeyOf(QChar c) { return Qt::Key(c.toUpper().unicode()); }

    QMenu *menuOf(QAction *item) const
    {
        for (QAction *top : m_form1->menuBar()->actions())
            if (QMenu *menu = top->menu(); menu && menu->actions().contains(item))
                return menu;
        return nullptr;
    }

    // A window made too narrow for its menu bar hides the last items behind the bar's
    // extension button; the user widens it again before reaching for them.
    void reachMenuBar(QAction *top)
    {
        QMenuBar *bar = m_form1->menuBar();
        const QRect where = bar->actionGeometry(top);
        if (!where.isEmpty() && bar->rect().contains(where))
            return;
        begin(QStringLiteral("resize the main window to 854 x 605 to reach \"%1\"").arg(top->text()));
        m_form1->resize(854, 605);
        QCoreApplication::processEvents();
        check(QString());
    }

    // Opens a menu of the bar by Alt and its access key or by a click; true if it is open.
    bool openMenu(QMenu *menu, QString &how)
    {
        QMenuBar *bar = m_form1->menuBar();
        reachMenuBar(menu->menuAction());
        QAction *top = menu->menuAction();
        if (pick(2) == 0) {
            const QChar key = Mnemonic(top->text());
            how += QStringLiteral("Alt+%1").arg(key);
            activate(m_form1.get());
            // Two menus share an access key ("&Metody iteracyjne", "Po&moc"): each press
            // opens the next of them.
            for (int tries = 0; tries < 3; ++tries) {
                QTest::keyClick(m_form1.get(), KeyOf(key), Qt::AltModifier);
                if (QApplication::activePopupWidget() == menu)
                    return true;
                if (QWidget *other = QApplication::activePopupWidget())
                    QTest::keyClick(other, Qt::Key_Escape);
                how += QStringLiteral(" again");
            }
            return false;
        }
        how += QStringLiteral("click on \"%1\"").arg(top->text());
        for (int tries = 0; tries < 2; ++tries) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            if (QApplication::activePopupWidget() == menu)
                return true;
            if (QWidget *other = QApplication::activePopupWidget())
                QTest::keyClick(other, Qt::Key_Escape);
            how += QStringLiteral(" again");
        }
        // Very rarely (a few times in 100,000 actions) the bar takes no notice of a click; a
        // user then reaches for the keyboard.
        ++m_ignoredBarClicks;
        how += QStringLiteral(", ignored; Alt+%1").arg(Mnemonic(top->text()));
        activate(m_form1.get());
        for (int tries = 0; tries < 3; ++tries) {
            QTest::keyClick(m_form1.get(), KeyOf(Mnemonic(top->text())), Qt::AltModifier);
            if (QApplication::activePopupWidget() == menu)
                return true;
            if (QWidget *other = QApplication::activePopupWidget())
                QTest::keyClick(other, Qt::Key_Escape);
        }
        return false;
    }

    // Chooses a menu item the way a user does, through the menu bar.
    void chooseItem(const char *name)
    {
        QAction *item = action(name);
        QMenu *menu = menuOf(item);
        QString how;
        if (!menu) {
            // An item of the bar itself.
            QMenuBar *bar = m_form1->menuBar();
            reachMenuBar(item);
            switch (pick(item == action("Koniecpracy1") ? 3 : 2)) {
            case 0:
                how = QStringLiteral("Alt+%1").arg(Mnemonic(item->text()));
                activate(m_form1.get());
                begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
                deliver([&] {
                    QTest::keyClick(m_form1.get(), KeyOf(Mnemonic(item->text())), Qt::AltModifier);
                });
                break;
            case 1: {
                begin(QStringLiteral("menu %1 by a click on the bar").arg(QLatin1String(name)));
                const int before = int(m_messages.size());
                int triggered = 0;
                const auto counter = QObject::connect(item, &QAction::triggered, item,
                                                      [&triggered] { ++triggered; });
                deliver([&] {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
                });
                QObject::disconnect(counter);
                if (triggered == 0 && int(m_messages.size()) == before) {
                    // As for the menus above: the rare ignored click, then the keyboard.
                    ++m_ignoredBarClicks;
                    m_trail.push_back(QStringLiteral("   (the click was ignored; Alt+%1)")
                                          .arg(Mnemonic(item->text())));
                    activate(m_form1.get());
                    deliver([&] {
                        QTest::keyClick(m_form1.get(), KeyOf(Mnemonic(item->text())),
                                        Qt::AltModifier);
                    });
                }
                break;
            }
            default:
                begin(QStringLiteral("menu %1 by Alt+F4").arg(QLatin1String(name)));
                activate(m_form1.get());
                deliver([&] { QTest::keyClick(m_form1.get(), Qt::Key_F4, Qt::AltModifier); });
                break;
            }
            return;
        }
        if (!openMenu(menu, how)) {
            begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
            fail(QStringLiteral("the menu \"%1\" did not open").arg(menu->title()));
            return;
        }
        const QChar key = Mnemonic(item->text());
        int sharing = 0;
        for (QAction *other : menu->actions())
            sharing += Mnemonic(other->text()).toUpper() == key.toUpper();
        // Only the pairs the form was designed with share a key; any other would make the
        // key open the wrong item.
        bool designedPair = false;
        for (const auto &[a, b] : form1::SharedAccessKeys)
            designedPair |= name == std::string_view(a) || name == std::string_view(b);
        if (sharing > (designedPair ? 2 : 1))
            return fail(
                QStringLiteral("\"%1\" shares its access key %2 in its menu").arg(item->text()).arg(key));
        const int way = pick(3);
        if (way == 0 && sharing == 1) {
            how += QStringLiteral(", %1").arg(key);
            begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
            deliver([&] {
                QTest::keyClick(menu, key.toLower().toLatin1() ? key.toLower().toLatin1() : 'x');
            });
        } else if (way <= 1) {
            int downs = 0;
            while (menu->activeAction() != item && downs < 12) {
                QTest::keyClick(menu, Qt::Key_Down);
                ++downs;
            }
            const bool enter = pick(2) == 0;
            how += QStringLiteral(", %1 x Down, %2").arg(downs).arg(enter ? "Enter" : "Return");
            begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
            if (menu->activeAction() != item)
                return fail(QStringLiteral("the arrow keys do not reach \"%1\"").arg(item->text()));
            deliver([&] { QTest::keyClick(menu, enter ? Qt::Key_Enter : Qt::Key_Return); });
        } else {
            how += QStringLiteral(", click on \"%1\"").arg(item->text());
            begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
            deliver([&] {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            });
        }
        if (QApplication::activePopupWidget() == menu)
            fail(QStringLiteral("the menu stayed open after its item was chosen"));
    }

    // Presses a button by a click, by Alt and its access key, or by Space or Return while it
    // has the focus. Returns whether it was pressed: Return presses only a dialog's buttons.
    bool press(QWidget *window, const char *name, const QString &what)
    {
        QPushButton *b = button(window, name);
        int clicks = 0;
        const auto counter = QObject::connect(b, &QPushButton::clicked, b, [&clicks] { ++clicks; });
        // An access key presses the button a tenth of a second later, as the button shows
        // itself pressed first: the user waits for it, so it is the rarest way here.
        switch (weighted({30, 1, 12, 12})) {
        case 0:
            begin(QStringLiteral("%1 (click)").arg(what));
            deliver([&] { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); });
            break;
        case 1: {
            const QChar key = Mnemonic(b->text());
            begin(QStringLiteral("%1 (Alt+%2)").arg(what).arg(key));
            activate(window);
            deliver([&] {
                QTest::keyClick(window, KeyOf(key), Qt::AltModifier);
                (void)QTest::qWaitFor([&clicks] { return clicks > 0; }, 2000);
            });
            break;
        }
        case 2:
            begin(QStringLiteral("%1 (Space)").arg(what));
            b->setFocus(Qt::TabFocusReason);
            deliver([&] { QTest::keyClick(b, Qt::Key_Space); });
            break;
        default:
            begin(QStringLiteral("%1 (Return)").arg(what));
            b->setFocus(Qt::TabFocusReason);
            deliver([&] { QTest::keyClick(b, Qt::Key_Return); });
            break;
        }
        QObject::disconnect(counter);
        if (clicks > 1)
            fail(QStringLiteral("one press clicked %1 %2 times").arg(QLatin1String(name)).arg(clicks));
        const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
        if (clicks == 0 && !m_trail.back().endsWith(QLatin1String("(Return)")))
            if (clicks == 0 && !m_trail.back().endsWith(QLatin1String("(Return)")))
                fail(QStringLiteral("%1 was not pressed").arg(QLatin1String(name)));
        if (clicks == 0 && dialog)
            fail(QStringLiteral("Return did not press the focused %1 of a dialog")
                     .arg(QLatin1String(name)));
        if (clicks == 0)
            ++m_returnIgnored;
        return clicks == 1;
    }

    // --- actions -------------------------------------------------------------------------

    void mainAction()
    {
        // Actions that use the seam or a real box: chosen per action.
        m_realMessages = pick(3) == 0;
        if (m_realMessages)
            SetMessageHandler({});
        else
            SetMessageHandler(
                [this](QWidget *, const MessageRequest &request) { return answer(request); });

        switch (weighted({8, 5, 10, 20, 3, 2, 4, 3, 3, 6, 2, 3, 1, 3, 1, 2, 3, 2, 5, 3, 2, 2, 1})) {
        case 0: { // a method item
            const char *item = MethodItems[pick(int(MethodItems.size()))];
            chooseItem(item);
            m_own.reset();
            m_pendingStart.reset();
            expectMessages(0, QString());
            check(QString());
            break;
        }
        case 1: {
            chooseItem("Prezentacjawielomianu1");
            m_own.reset();
            m_pendingStart.reset();
            expectMessages(0, QString());
            check(QString());
            break;
        }
        case 2: {
            const int mode = m_form1->demoMode();
            const QString before = mainSnapshot();
            const bool pressed = press(m_form1.get(), "Button1", QStringLiteral("Następne zero"));
            const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                                   && mode != TForm1::DemoNewton;
            if (pressed) {
                m_own.reset();
                m_pendingStart.reset();
            } else {
                expectUnchanged(before, mainSnapshot());
            }
            expectMessages(pressed && wrongMode ? 1 : 0, QStringLiteral("Błąd"));
            check(QString());
            break;
        }
        case 3:
            // Presses come in runs, as in class: a demonstration often reaches its end.
            for (int presses = between(1, 8);
                 presses > 0 && m_failure.isEmpty() && m_done < m_total; --presses)
                pressNextStep();
            break;
        case 4: {
            const char *item = InformationItems[pick(int(InformationItems.size()))];
            const QString before = mainSnapshot();
            chooseItem(item);
            expectMessages(1, QString());
            expectUnchanged(before, mainSnapshot());
            check(QString());
            break;
        }
        case 5: {
            // The parent item of the descriptions runs its handler as it opens.
            QString how;
            const QString before = mainSnapshot();
            const bool open = openMenu(m_form1->findChild<QMenu *>(QStringLiteral("Opismetod2")),
                                       how);
            begin(QStringLiteral("menu Opismetod2 opened by %1 and closed by Esc").arg(how));
            if (!open)
                return fail(QStringLiteral("the menu \"Opis metod\" did not open"));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            closeLeftovers();
            expectMessages(0, QString());
            expectUnchanged(before, mainSnapshot());
            check(QString());
            break;
        }
        case 6:
            comparisonSession();
            break;
        case 7:
            resize(m_form1.get(), QStringLiteral("the main window"));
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
            const QString before = mainSnapshot();
            chooseItem("Koniecpracy1");
            expectMessages(1, QStringLiteral("Obrylan"));
            if (!m_messages.isEmpty() && m_messages[0].buttons != MessageButtons::OkCancel)
                fail(QStringLiteral("the exit question offers no Cancel"));
            exitAnswered(before);
            break;
        }
        case 12: {
            begin(QStringLiteral("close the main window by its title bar"));
            const QString before = mainSnapshot();
            deliver([&] { m_form1->close(); });
            // Without a window manager the close is immediate; a program that asks first
            // must close exactly when the answer is OK.
            if (m_messages.isEmpty()) {
                if (m_form1->isVisible())
                    fail(QStringLiteral("the title-bar close did not close the main window"));
                restart();
            } else {
                expectMessages(1, QStringLiteral("Obrylan"));
                exitAnswered(before);
            }
            break;
        }
        case 13:
            otherButton(m_form1->chart(), QStringLiteral("Chart1"));
            break;
        case 14:
            waitForAnimation();
            break;
        case 15:
            otherButton(m_form1.get(), QStringLiteral("the main window"));
            break;
        case 16:
            zoomKey(m_form1.get(), {m_form1->chart()}, QStringLiteral("the main window"));
            break;
        case 17:
            toggleBasins();
            break;
        case 18:
            backStep();
            break;
        case 19:
            ctrlClick();
            break;
        case 20:
            startDialog();
            break;
        case 21:
            convergenceAction(m_form1.get());
            break;
        default:
            copyKey(m_form1.get(), QStringLiteral("the main window"));
            break;
        }
    }

    // The convergence window from "Narzędzia" or by Ctrl+L in the comparison window, then one
    // of its own controls: another zero by the arrow keys, "Do końca", the other view, or Esc.
    void convergenceAction(QWidget *opener)
    {
        if (opener == m_form1.get()) {
            chooseItem("Zbieznoscmetod1");
        } else {
            begin(QStringLiteral("comparison: Ctrl+L"));
            activate(opener);
            deliver([&] { QTest::keyClick(opener, Qt::Key_L, Qt::ControlModifier); });
        }
        auto *form = opener->findChild<TForm3 *>(QString(), Qt::FindDirectChildrenOnly);
        if (!form || !form->isVisible())
            return fail(QStringLiteral("\"Zbieżność metod\" did not show its window"));
        const int choice = pick(4);
        begin(QStringLiteral("convergence window: %1")
                  .arg(QStringList{"another zero", "Do końca", "the other view", "Esc"}[choice]));
        const char *combo = choice == 0 ? "ComboBox1" : "ComboBox2";
        if (choice == 1)
            QTest::mouseClick(form->findChild<QCheckBox *>(QStringLiteral("CheckBox1")),
                              Qt::LeftButton);
        else if (choice == 3)
            QTest::keyClick(form, Qt::Key_Escape);
        else
            QTest::keyClick(form->findChild<QComboBox *>(QLatin1String(combo)),
                            pick(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
        if (choice == 3 && form->isVisible())
            fail(QStringLiteral("Esc did not close the convergence window"));
        activate(opener);
        check(QString());
    }

    // "Baseny przyciągania" from the menu "Narzędzia" turns the band on or off, and changes
    // nothing else; the chart's context menu offers it among its items too.
    void toggleBasins()
    {
        QAction *item = action("Basenyprzyciagania1");
        const bool before = item->isChecked();
        const QString shown = mainSnapshot();
        chooseItem("Basenyprzyciagania1");
        if (item->isChecked() == before)
            fail(QStringLiteral("\"Baseny przyciągania\" did not toggle"));
        expectMessages(0, QString());
        expectUnchanged(shown, mainSnapshot());
        check(QString());
    }

    void exitAnswered(const QString &before)
    {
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
    }

    // The user waits a moment: a running zoom animation draws some of its frames.
    void waitForAnimation()
    {
        const int ms = pick(6) == 0 ? between(150, 260) : between(0, 30);
        begin(QStringLiteral("wait %1 ms").arg(ms));
        arm();
        QTest::qWait(ms);
        disarm();
        closeLeftovers();
        check(QString());
    }

    void pressNextStep()
    {
        const int mode = m_form1->demoMode();
        const int step = m_form1->stepCounter();
        const QString before = mainSnapshot();
        const bool stopped = m_form1->demo().stop != StepStop::None;
        const bool pressed = press(m_form1.get(), "Button2", QStringLiteral("Następny krok"));
        const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                               && mode != TForm1::DemoNewton;
        if (pressed && !wrongMode)
            m_pendingStart.reset();
        expectMessages(pressed && wrongMode ? 1 : 0, QStringLiteral("Błąd"));
        // Without a method, once six steps are done, or after a step that could not be
        // taken, nothing visible changes.
        if (!pressed || wrongMode || step > DemoStepCount || stopped)
            expectUnchanged(before, mainSnapshot());
        check(QString());
    }

    void pressComparisonStep()
    {
        const bool chosen = m_form2->zeroChosen();
        const int step = m_form2->stepCounter();
        const QString before = comparisonSnapshot();
        const bool pressed = press(m_form2, "Button2", QStringLiteral("comparison: Następny krok"));
        expectMessages(pressed && !chosen ? 1 : 0, QStringLiteral("Błąd"));
        if (!chosen || step > ComparisonStepCount)
            expectUnchanged(before, comparisonSnapshot());
        check(QString());
    }

    void resize(QWidget *window, const QString &name)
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
            size = window == m_form2 ? QSize(785, 740 + between(-40, 40))
                                     : QSize(854, 585 + between(0, 40));
            break;
        default:
            size = QSize(between(200, 1600), between(150, 1200));
            break;
        }
        begin(QStringLiteral("resize %1 to %2 x %3").arg(name).arg(size.width()).arg(size.height()));
        window->resize(size);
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
        const QString text = heading->text();
        if (pick(3) == 0)
            QTest::keyClick(heading, Qt::Key_A, Qt::ControlModifier);
        // Polish letters have no key code of their own here: each character comes as the
        // text of a key event, as an input method delivers it.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, heading, Qt::Key_unknown, QString(c), Qt::NoModifier);
        for (int i = pick(3); i > 0; --i)
            QTest::keyClick(heading, Qt::Key_Backspace);
        // The headings are read-only: what is typed, deleted or pasted changes nothing.
        if (heading->text() != text)
            fail(QStringLiteral("typing changed the heading to \"%1\"").arg(heading->text()));
        if (m_form1->stepCounter() != before || m_form1->demoMode() != mode
            || m_form1->zeroCounter() != zero)
            fail(QStringLiteral("typing into a heading changed the demonstration"));
        check(QString());
    }

    // The right and middle buttons, and the wheel, on a chart or a window: whatever they
    // open is closed again, and every invariant still holds.
    void otherButton(QWidget *target, const QString &name)
    {
        QPoint at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
        // On the main window the right button is often aimed at the results table.
        if (target == m_form1.get() && pick(2) == 0) {
            const QLineEdit *cell = field(m_form1.get(), between(5, 34));
            at = cell->mapTo(target, cell->rect().center());
        }
        switch (pick(4)) {
        case 0:
        case 1: {
            const bool middle = pick(4) == 0;
            begin(QStringLiteral("%1 click on %2 at (%3,%4)")
                      .arg(middle ? "middle" : "right", name)
                      .arg(at.x())
                      .arg(at.y()));
            const Qt::MouseButton b = middle ? Qt::MiddleButton : Qt::RightButton;
            if (!middle)
                expectContextMenu(target, at);
            deliver([&] {
                QTest::mousePress(target, b, {}, at);
                if (pick(2) == 0)
                    QTest::mouseMove(target, at + QPoint(between(-30, 30), between(-30, 30)));
                QTest::mouseRelease(target, b, {}, at);
                if (!middle) {
                    // What the window system sends after a right click.
                    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                    QApplication::sendEvent(target, &menu);
                }
            });
            if (!middle)
                contextMenuDone(target, name);
            break;
        }
        case 2: {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            begin(QStringLiteral("the menu key on %1 at (%2,%3)").arg(name).arg(at.x()).arg(at.y()));
            // The main window answers the menu key with its chart's menu, wherever the
            // focus is.
            QWidget *owner = target == m_form1.get() ? m_form1->chart() : target;
            expectContextMenu(owner, at);
            deliver([&] { QApplication::sendEvent(target, &menu); });
            contextMenuDone(owner, name);
            break;
        }
        default: {
            const int notches = between(-3, 3);
            const Qt::KeyboardModifiers modifiers = pick(3) == 0   ? Qt::ControlModifier
                                                    : pick(2) == 0 ? Qt::ShiftModifier
                                                                   : Qt::NoModifier;
            begin(QStringLiteral("wheel %1 notches on %2 at (%3,%4)%5")
                      .arg(notches)
                      .arg(name)
                      .arg(at.x())
                      .arg(at.y())
                      .arg(modifiers == Qt::NoModifier ? "" : " with a modifier"));
            deliver([&] {
                QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(),
                                  QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &wheel);
            });
            break;
        }
        }
        check(QString());
    }

    // --- exploring: back, and a start of one's own ----------------------------------------

    // "Poprzedni krok": by Backspace (unless a heading field would take the key) or the menu.
    void backStep()
    {
        const int before = m_form1->demo().pressesCounted();
        auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (pick(2) == 0 && !(focus && focus->window() == m_form1.get())) {
            begin(QStringLiteral("Backspace on the main window"));
            activate(m_form1.get());
            deliver([&] { QTest::keyClick(m_form1.get(), Qt::Key_Backspace); });
        } else {
            chooseItem("Poprzednikrok1");
        }
        backDone(before);
    }

    // After back, one press fewer is shown (none at the starting view); every cell and layer
    // is then checked against the model replayed from the state.
    void backDone(int before)
    {
        expectMessages(0, QString());
        if (!MethodMode())
            return check(QString());
        m_pendingStart.reset();
        m_backs += before > 0;
        const int after = m_form1->demo().pressesCounted();
        if (after != std::max(0, before - 1))
            fail(QStringLiteral("back from %1 presses shows %2").arg(before).arg(after));
        check(QString());
    }

    // Ctrl and the left button somewhere on the plot of the main chart.
    void ctrlClick()
    {
        ChartWidget *chart = m_form1->chart();
        // The press ends a running zoom animation first, as here.
        chart->finishZoomAnimation();
        const QRectF plot = chart->plotArea();
        const QPoint at(between(int(plot.left()) + 1,
                                std::max(int(plot.left()) + 1, int(plot.right()) - 1)),
                        between(int(plot.top()) + 1,
                                std::max(int(plot.top()) + 1, int(plot.bottom()) - 1)));
        const bool scale = HasScale(chart) && plot.contains(QPointF(at));
        const double x = chart->mapToData(QPointF(at)).x();
        begin(QStringLiteral("Ctrl+click on Chart1 at (%1,%2), x = %3")
                  .arg(at.x())
                  .arg(at.y())
                  .arg(x, 0, 'g', 17));
        deliver([&] { QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at); });
        if (chart->isZoomAnimating())
            fail(QStringLiteral("a Ctrl+click started a zoom"));
        if (scale)
            pointChosen(x);
        else
            check(QString());
    }

    // A point chosen on the chart: Newton's method starts from it, the others wait for a
    // second point.
    void pointChosen(double x)
    {
        if (!MethodMode() || !std::isfinite(x) || std::fabs(x) > OwnStartLimit)
            return check(QString());
        if (m_form1->demoMode() != TForm1::DemoNewton && !m_pendingStart) {
            m_pendingStart = x;
            expectMessages(0, QString());
            return check(QString());
        }
        const double first = m_pendingStart.value_or(x);
        m_pendingStart.reset();
        ownStartChosen(first, x);
    }

    // "Własny start…" from the program's own menu.
    void startDialog()
    {
        if (!MethodMode())
            return;
        chooseItem("Wlasnystart1");
        dialogDone();
    }

    void dialogDone()
    {
        const std::optional<OwnPoints> accepted = std::exchange(m_dialogAccepted, std::nullopt);
        if (!std::exchange(m_dialogSeen, false))
            return fail(QStringLiteral("\"Własny start…\" opened no dialog"));
        if (accepted)
            ownStartChosen(accepted->x0, accepted->x1);
        else
            check(QString());
    }

    // Typed into the dialog from inside its loop: numbers with a point or a comma, or
    // something that is none; OK must be enabled exactly when every field holds a number.
    void answerStartDialog(QDialog *dialog)
    {
        m_dialogSeen = true;
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        bool valid = true;
        double values[2] = {0.0, 0.0};
        QStringList typed;
        for (int i = 0; i < 2; ++i) {
            auto *edit = dialog->findChild<QLineEdit *>(i == 0 ? QStringLiteral("EditX0")
                                                               : QStringLiteral("EditX1"));
            if (!edit->isVisible()) {
                values[1] = values[0];
                continue;
            }
            static const char *const invalid[] = {"", "abc", "1e2", "12,5", "nan", "-", "1,2.3"};
            QString text;
            if (pick(5) == 0) {
                text = QString::fromLatin1(invalid[pick(7)]);
                valid = false;
            } else {
                const int hundredths = between(-1000, 1000);
                values[i] = hundredths / 100.0;
                text = QString::number(values[i], 'f', 2);
                if (pick(2) == 0)
                    text.replace(QLatin1Char('.'), QLatin1Char(','));
            }
            typed << text;
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        }
        if (ok->isEnabled() != valid)
            fail(QStringLiteral("the dialog's OK is %1 for \"%2\"")
                     .arg(ok->isEnabled() ? "enabled" : "disabled",
                          typed.join(QStringLiteral("\", \""))));
        if (valid && pick(3) != 0) {
            m_trail.push_back(QStringLiteral("   (Własny start: \"%1\", OK)").arg(typed.join(u' ')));
            m_dialogAccepted = OwnPoints{values[0], values[1]};
            if (pick(2) == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Return);
        } else {
            m_trail.push_back(QStringLiteral("   (Własny start: \"%1\", Esc)").arg(typed.join(u' ')));
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    }

    // One's own start begins, except bisection on an interval without a change of sign.
    void ownStartChosen(double x0, double x1)
    {
        m_pendingStart.reset();
        if (m_form1->demoMode() == TForm1::DemoBisection) {
            if (x1 < x0)
                std::swap(x0, x1);
            const double fa = PolyValue(x0), fb = PolyValue(x1);
            if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0)) {
                expectMessages(1, QStringLiteral("Własny start"));
                return check(QString());
            }
        }
        expectMessages(0, QString());
        ++m_ownStarts;
        m_own = OwnPoints{x0, x1};
        check(QString());
    }

    // --- context menus, copying and the zoom keys -----------------------------------------

    // The items (a disabled one in parentheses) of the menu a right click at `at` on
    // `target` opens; empty where it opens none.
    QStringList contextMenuItems(QWidget *target, const QPoint &at) const
    {
        if (auto *chart = qobject_cast<ChartWidget *>(target)) {
            QStringList items{QStringLiteral("Kopiuj wykres"),
                              chart->isZoomed() ? QStringLiteral("Przywróć skalę")
                                                : QStringLiteral("(Przywróć skalę)")};
            if (chart == m_form1->chart())
                items << QStringLiteral("Kopiuj tabelę wyników") << QStringLiteral("Poprzedni krok")
                      << Enabled(MethodMode(), QStringLiteral("Zacznij stąd"))
                      << Enabled(MethodMode(), QStringLiteral("Własny start…"))
                      << QStringLiteral("Baseny przyciągania");
            return items;
        }
        if (target == m_form2)
            return {QStringLiteral("Kopiuj wyniki"), QStringLiteral("Kopiuj dla arkusza"),
                    QStringLiteral("Poprzedni krok"), QStringLiteral("Zbieżność metod"),
                    QStringLiteral("Zapisz jako PDF…")};
        // The main window: only over the results table (the disabled fields and the label
        // of the iterations' column).
        QRect table = m_form1->findChild<QWidget *>(QStringLiteral("StaticText3"))->geometry();
        for (int n = 5; n <= 34; ++n)
            table |= field(m_form1.get(), n)->geometry();
        if (table.contains(m_form1->centralWidget()->mapFrom(m_form1.get(), at)))
            return {QStringLiteral("Kopiuj tabelę wyników"), QStringLiteral("Kopiuj dla arkusza"),
                    QStringLiteral("Poprzedni krok"),
                    Enabled(MethodMode(), QStringLiteral("Własny start…"))};
        return {};
    }

    static QString Enabled(bool enabled, const QString &item)
    {
        return enabled ? item : QStringLiteral("(%1)").arg(item);
    }

    bool MethodMode() const
    {
        const int mode = m_form1->demoMode();
        return mode == TForm1::DemoBisection || mode == TForm1::DemoSecant
               || mode == TForm1::DemoNewton;
    }

    void expectContextMenu(QWidget *target, const QPoint &at)
    {
        m_pressesBefore = m_form1->demo().pressesCounted();
        m_menuItems = contextMenuItems(target, at);
        m_menuExpected = !m_menuItems.isEmpty();
        m_menuChoice.clear();
        ClearClipboard();
    }

    // Inside the menu's own loop: its items are checked, then one of them is chosen by a
    // click or by the arrow keys and Return, or the menu is closed with Esc.
    void answerContextMenu(QMenu *menu)
    {
        ++m_contextMenus;
        QStringList shown;
        QList<QAction *> enabled;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QString text = a->text().remove(QLatin1Char('&'));
            shown.append(a->isEnabled() ? text : QStringLiteral("(%1)").arg(text));
            if (a->isEnabled())
                enabled.append(a);
        }
        if (shown != m_menuItems)
            fail(QStringLiteral("the context menu offers \"%1\", expected \"%2\"")
                     .arg(shown.join(QStringLiteral("\", \"")),
                          m_menuItems.join(QStringLiteral("\", \""))));
        const int way = enabled.isEmpty() ? 0 : weighted({2, 1, 1});
        if (way == 0) {
            m_trail.push_back(QStringLiteral("   (context menu: Esc)"));
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QAction *item = enabled[pick(int(enabled.size()))];
        m_menuChoice = item->text().remove(QLatin1Char('&'));
        m_nestedResponder.start();
        if (way == 1) {
            m_trail.push_back(QStringLiteral("   (context menu: click \"%1\")").arg(m_menuChoice));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else {
            int downs = 0;
            while (menu->activeAction() != item && downs < int(menu->actions().size())) {
                QTest::keyClick(menu, Qt::Key_Down);
                ++downs;
            }
            m_trail.push_back(QStringLiteral("   (context menu: %1 x Down, Return on \"%2\")")
                                  .arg(downs)
                                  .arg(m_menuChoice));
            if (menu->activeAction() != item) {
                fail(QStringLiteral("the arrow keys do not reach \"%1\"").arg(m_menuChoice));
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }

    // After the right click: the menu opened where one is expected, and its item did its work.
    void contextMenuDone(QWidget *target, const QString &name)
    {
        m_nestedResponder.stop();
        const bool missed = m_menuExpected;
        m_menuExpected = false;
        if (missed)
            return fail(QStringLiteral("no context menu opened on %1").arg(name));
        const QString choice = std::exchange(m_menuChoice, {});
        if (choice.isEmpty())
            return;
        ++m_menuItemsChosen;
        auto *chart = qobject_cast<ChartWidget *>(target);
        if (choice == QLatin1String("Kopiuj wykres")) {
            const QImage image = QGuiApplication::clipboard()->image();
            const QSize expected = chart->size() * 2 * chart->devicePixelRatioF();
            ++m_copiesChecked;
            if (image.size() != expected)
                fail(QStringLiteral("the copied picture of %1 is %2 x %3, the chart %4 x %5")
                         .arg(name)
                         .arg(image.width())
                         .arg(image.height())
                         .arg(expected.width())
                         .arg(expected.height()));
        } else if (choice == QStringLiteral("Przywróć skalę")) {
            if (chart->isZoomed())
                fail(QStringLiteral("%1 is still zoomed after \"Przywróć skalę\"").arg(name));
            settleAnimations({chart});
        } else if (choice == QStringLiteral("Kopiuj tabelę wyników")) {
            expectCopied(expectedMainTable(), QStringLiteral("the main window's table"));
        } else if (choice == QLatin1String("Kopiuj wyniki")) {
            expectCopied(expectedComparisonText(), QStringLiteral("the comparison"));
        } else if (choice == QStringLiteral("Kopiuj dla arkusza")) {
            const bool main = target != m_form2;
            expectCopied(Worksheet(main ? expectedMainTable() : expectedComparisonText()),
                         main ? QStringLiteral("the main window's table for a worksheet")
                              : QStringLiteral("the comparison for a worksheet"));
        } else if (choice == QStringLiteral("Poprzedni krok") && target != m_form2) {
            backDone(m_pressesBefore);
        } else if (choice == QStringLiteral("Zacznij stąd")) {
            if (const std::optional<QPointF> point = m_form1->chart()->menuDataPoint())
                pointChosen(point->x());
        } else if (choice == QStringLiteral("Własny start…")) {
            dialogDone();
        } else if (choice == QStringLiteral("Poprzedni krok")
                   || choice == QStringLiteral("Baseny przyciągania")
                   || choice == QStringLiteral("Zbieżność metod")
                   || choice == QStringLiteral("Zapisz jako PDF…")) {
            // The tools' own work is checked by the invariants after every action.
        } else {
            fail(QStringLiteral("the context menu's item \"%1\" is unknown").arg(choice));
        }
    }

    void expectCopied(const QString &expected, const QString &what)
    {
        ++m_copiesChecked;
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != expected)
            fail(QStringLiteral("the copy of %1 reads\n  \"%2\"\n  the model gives\n  \"%3\"")
                     .arg(what, copied, expected));
    }

    // The user often waits for a zoom's short animation, and sometimes goes on at once.
    void settleAnimations(const QList<ChartWidget *> &charts)
    {
        if (pick(2) == 0) {
            for (ChartWidget *chart : charts)
                chart->finishZoomAnimation();
        } else {
            ++m_leftAnimating;
        }
    }

    // The table as the copy puts it on the clipboard, built from the model's cells: the
    // headings, the filled rows and the final row, tab-separated.
    QString expectedMainTable() const
    {
        const bool own = MethodMode() && m_own.has_value();
        const MainExpected e = ReplayMain(m_form1->demoMode(), m_form1->zeroCounter(),
                                          m_form1->stepCounter(), own ? m_own : std::nullopt,
                                          m_form1->demo().stop != StepStop::None);
        const QStringList headings = ExpectedHeadings(m_form1->demoMode());
        // The caption leaves out what the fields leave empty (x1 of one's own Newton start).
        QStringList caption{text1(1)};
        const std::pair<const char *, int> parts[] = {{"wartość dokładna: ", 2},
                                                      {"x0 = ", 3},
                                                      {"x1 = ", 4}};
        for (const auto &[label, n] : parts)
            if (!text1(n).isEmpty())
                caption.append(QString::fromUtf8(label) + text1(n));
        QStringList lines{caption.join(QStringLiteral("; ")),
                          (QStringList{QStringLiteral("Iteracja")} + headings).join(QLatin1Char('\t'))};
        for (int row = 0; row < DemoStepCount; ++row)
            if (!e.cells[5 + row].isEmpty())
                lines.append(QStringList{e.cells[5 + row], e.cells[14 + row], e.cells[21 + row],
                                         e.cells[28 + row]}
                                 .join(QLatin1Char('\t')));
        if (!e.cells[20].isEmpty())
            lines.append(QStringList{e.cells[20], e.cells[27], QString(), e.cells[34]}.join(
                QLatin1Char('\t')));
        // A table without a filled row copies nothing.
        return lines.size() > 2 ? lines.join(QLatin1Char('\n')) : NothingCopied;
    }

    // Every step taken on the zero, replayed, below the caption and the headings.
    QString expectedComparisonText() const
    {
        const int zero = m_form2->zeroCounter();
        const int steps = m_form2->zeroChosen() ? m_form2->stepCounter() - 1 : 0;
        if (steps < 1)
            return NothingCopied;
        QStringList lines{QStringLiteral("Porównanie metod; wartość dokładna: %1; x0 = %2; x1 = %3")
                              .arg(Fixed(ExactZero(zero), 1), Fixed(StartX0(zero), 8),
                                   Fixed(StartX1(zero), 8)),
                          QStringList{"Iteracja", "Metoda połowienia: przybliżenie",
                                      "Metoda siecznych: przybliżenie",
                                      "Metoda Newtona: przybliżenie", "Metoda połowienia: błąd",
                                      "Metoda siecznych: błąd", "Metoda Newtona: błąd"}
                              .join(QLatin1Char('\t'))};
        for (int k = 1; k <= steps; ++k) {
            const ComparisonExpected e = ReplayComparison(zero, k);
            QStringList row{QString::number(k)};
            for (int n = 2; n <= 7; ++n)
                row.append(e.fields[n]);
            lines.append(row.join(QLatin1Char('\t')));
        }
        return lines.join(QLatin1Char('\n'));
    }

    // Ctrl+C in either window copies its results.
    void copyKey(QWidget *window, const QString &name)
    {
        begin(QStringLiteral("Ctrl+C in %1").arg(name));
        const bool main = window == m_form1.get();
        const QString before = main ? mainSnapshot() : comparisonSnapshot();
        activate(window);
        ClearClipboard();
        deliver([&] { QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier); });
        expectCopied(main ? expectedMainTable() : expectedComparisonText(), name);
        expectUnchanged(before, main ? mainSnapshot() : comparisonSnapshot());
        check(QString());
    }

    // Ctrl++ (or Ctrl+=) zooms in by two where the chart says (around the pointer, or on the
    // window's approximation: TestZoom::keyZoomCentre checks where that is), Ctrl+- out,
    // Ctrl+0 restores the automatic scale; in the comparison window on all three charts.
    void zoomKey(QWidget *window, const QList<ChartWidget *> &charts, const QString &name)
    {
        static const struct {
            Qt::Key key;
            const char *label;
            double factor; // 0: restore
        } keys[] = {{Qt::Key_Plus, "Ctrl++", 2.0},
                    {Qt::Key_Equal, "Ctrl+=", 2.0},
                    {Qt::Key_Minus, "Ctrl+-", 0.5},
                    {Qt::Key_0, "Ctrl+0", 0.0}};
        const auto &k = keys[weighted({3, 1, 3, 2})];
        ++m_zoomKeys;
        const bool animating = std::any_of(charts.begin(), charts.end(), [](const ChartWidget *c) {
            return c->isZoomAnimating();
        });
        begin(QStringLiteral("%1 in %2%3")
                  .arg(QLatin1String(k.label), name)
                  .arg(animating ? QStringLiteral(" during a zoom animation") : QString()));
        struct Before {
            bool scaled, zoomed;
            QRectF range, target;
        };
        QList<Before> before;
        for (ChartWidget *chart : charts) {
            // The key zooms from where a running animation is heading, as the chart does.
            if (k.factor != 0.0)
                chart->finishZoomAnimation();
            before.append({HasScale(chart), chart->isZoomed(), chart->visibleRange(),
                           chart->keyZoomTarget(k.factor != 0.0 ? k.factor : 1.0)});
        }
        activate(window);
        deliver([&] { QTest::keyClick(window, k.key, Qt::ControlModifier); });
        for (int i = 0; i < charts.size() && m_failure.isEmpty(); ++i) {
            const ChartWidget *chart = charts[i];
            const Before &b = before[i];
            const QRectF &t = b.target;
            const bool unchanged = chart->isZoomed() == b.zoomed
                                   && SameRect(chart->visibleRange(), b.range);
            const bool refused = !FiniteRect(t) || !HasExtent(t.left(), t.right())
                                 || !HasExtent(t.top(), t.bottom());
            // At the pointer the range is shifted afterwards by what the labels move the plot.
            const QRectF v = chart->visibleRange();
            const bool onTarget = chart->isZoomed()
                                  && (SameRect(v, t)
                                      || (std::abs(v.width() - t.width()) <= 1e-9 * t.width()
                                          && std::abs(v.height() - t.height()) <= 1e-9 * t.height()));
            const QRectF full = chart->autoRange();
            bool ok;
            if (k.factor == 0.0)
                ok = !chart->isZoomed();
            else if (!b.scaled)
                ok = unchanged;
            else if (k.factor > 1.0)
                ok = refused ? unchanged : onTarget;
            else // out: to the target, or back to the automatic scale once it covers it
                ok = onTarget || (refused && unchanged)
                     || (!chart->isZoomed() && t.width() >= full.width() * (1.0 - 1e-9)
                         && t.height() >= full.height() * (1.0 - 1e-9));
            if (!ok)
                fail(QStringLiteral("%1 %2 x %3..%4, y %5..%6 after %7 from x %8..%9, y %10..%11")
                         .arg(chart->objectName(), chart->isZoomed() ? "shows" : "shows unzoomed")
                         .arg(chart->visibleRange().left(), 0, 'g', 17)
                         .arg(chart->visibleRange().right(), 0, 'g', 17)
                         .arg(chart->visibleRange().top(), 0, 'g', 17)
                         .arg(chart->visibleRange().bottom(), 0, 'g', 17)
                         .arg(QLatin1String(k.label))
                         .arg(b.range.left(), 0, 'g', 17)
                         .arg(b.range.right(), 0, 'g', 17)
                         .arg(b.range.top(), 0, 'g', 17)
                         .arg(b.range.bottom(), 0, 'g', 17));
        }
        settleAnimations(charts);
        check(QString());
    }

    QList<ChartWidget *> comparisonCharts() const
    {
        return {m_form2->findChild<ChartWidget *>(QStringLiteral("Chart1")),
                m_form2->findChild<ChartWidget *>(QStringLiteral("Chart2")),
                m_form2->findChild<ChartWidget *>(QStringLiteral("Chart3"))};
    }

    // A press, a move or two and a release of the left button: to the lower right (zoom),
    // to the upper left (back to the automatic scale), a click, or a wild one that starts
    // or ends outside the chart. The zoom is then exactly the dragged rectangle, mapped to
    // data through the scale shown at the release (also in the middle of an animation).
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
            to = from
                 + QPoint(between(5, std::max(5, w - from.x())),
                          between(5, std::max(5, h - from.y())));
            break;
        case 1:
            kind = QStringLiteral("tiny zoom");
            to = from + QPoint(between(4, 8), between(4, 8));
            break;
        case 2:
            kind = QStringLiteral("reverse");
            to = from - QPoint(between(4, std::max(5, from.x())), between(4, std::max(5, from.y())));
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
        const bool animating = chart->isZoomAnimating();
        begin(QStringLiteral("%1 drag on %2 from (%3,%4) to (%5,%6)%7")
                  .arg(kind, name)
                  .arg(from.x())
                  .arg(from.y())
                  .arg(to.x())
                  .arg(to.y())
                  .arg(animating ? QStringLiteral(" during a zoom animation") : QString()));
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(chart, (from + to) / 2);
        QTest::mouseMove(chart, to);
        const QRectF before = chart->visibleRange();
        const bool zoomedBefore = chart->isZoomed();
        const bool scaled = HasScale(chart);
        const QPointF topLeft = chart->mapToData(QPointF(from));
        const QPointF bottomRight = chart->mapToData(QPointF(to));
        deliver([&] { QTest::mouseRelease(chart, Qt::LeftButton, {}, to); });

        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        const QRectF target = QRectF(QPointF(topLeft.x(), bottomRight.y()),
                                     QPointF(bottomRight.x(), topLeft.y()))
                                  .normalized();
        const bool zooms = dx >= ChartWidget::MinimumDragPixels
                           && dy >= ChartWidget::MinimumDragPixels && scaled && FiniteRect(target)
                           && HasExtent(target.left(), target.right())
                           && HasExtent(target.top(), target.bottom());
        const bool undoes = dx < 0 && dy < 0 && std::max(-dx, -dy) >= ChartWidget::MinimumDragPixels;
        if (zooms) {
            if (!chart->isZoomed() || !SameRect(chart->visibleRange(), target))
                fail(QStringLiteral("%1 shows x %2..%3, y %4..%5 after a drag over x %6..%7, y %8..%9")
                         .arg(name)
                         .arg(chart->visibleRange().left(), 0, 'g', 17)
                         .arg(chart->visibleRange().right(), 0, 'g', 17)
                         .arg(chart->visibleRange().top(), 0, 'g', 17)
                         .arg(chart->visibleRange().bottom(), 0, 'g', 17)
                         .arg(target.left(), 0, 'g', 17)
                         .arg(target.right(), 0, 'g', 17)
                         .arg(target.top(), 0, 'g', 17)
                         .arg(target.bottom(), 0, 'g', 17));
        } else if (undoes) {
            if (chart->isZoomed())
                fail(QStringLiteral("%1 is still zoomed after a reverse drag").arg(name));
        } else if (chart->isZoomed() != zoomedBefore || !SameRect(chart->visibleRange(), before)) {
            fail(QStringLiteral("%1 changed its scale after a drag that is no zoom").arg(name));
        }
        // The user often waits for the zoom's short animation, and sometimes goes on at once.
        if (pick(2) == 0)
            chart->finishZoomAnimation();
        else
            ++m_leftAnimating;
        check(QString());
    }

    // "Porównanie metod": the modal loop runs while the actions inside the window are done.
    void comparisonSession()
    {
        const QString before = mainSnapshot();
        bool shown = false;
        m_session = [this, &shown] {
            shown = m_form2->isVisible() && m_form2->isModal();
            m_comparisonOpen = true;
            check(QStringLiteral("comparison window opened"));
            activate(m_form2);
            const int planned = between(1, 30);
            for (int i = 0;
                 i < planned && m_failure.isEmpty() && m_form2->isVisible() && m_done < m_total; ++i)
                comparisonAction();
            if (m_form2->isVisible()) {
                // However the session ended (also by a failure), the window closes.
                begin(QStringLiteral("close the comparison window by its title bar"));
                m_form2->close();
            }
        };
        chooseItem("Porwnaniemetod1");
        m_session = {};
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
        m_realMessages = pick(3) == 0;
        if (m_realMessages)
            SetMessageHandler({});
        else
            SetMessageHandler(
                [this](QWidget *, const MessageRequest &request) { return answer(request); });

        switch (weighted({4, 12, 2, 3, 1, 1, 1, 2, 2, 1, 1, 3, 1, 1, 1})) {
        case 0: {
            press(m_form2, "Button1", QStringLiteral("comparison: Następne zero"));
            expectMessages(0, QString());
            check(QString());
            break;
        }
        case 1:
            for (int presses = between(1, 11);
                 presses > 0 && m_failure.isEmpty() && m_done < m_total; --presses)
                pressComparisonStep();
            break;
        case 2: {
            press(m_form2, "Button3", QStringLiteral("comparison: Zakończ"));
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
            deliver([&] { QTest::keyClick(m_form2, Qt::Key_Escape); });
            if (m_form2->isVisible())
                fail(QStringLiteral("Esc did not close the comparison window"));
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
        case 7:
            resize(m_form2, QStringLiteral("the comparison window"));
            break;
        case 8: {
            static const char *const charts[] = {"Chart1", "Chart2", "Chart3"};
            otherButton(m_form2->findChild<ChartWidget *>(QLatin1String(charts[pick(3)])),
                        QStringLiteral("a comparison chart"));
            break;
        }
        case 9:
            waitForAnimation();
            break;
        case 10: {
            // Alt+F4 is the window manager's; without one the window stays as it is.
            begin(QStringLiteral("comparison: Alt+F4"));
            deliver([&] { QTest::keyClick(m_form2, Qt::Key_F4, Qt::AltModifier); });
            check(QString());
            break;
        }
        case 11:
            zoomKey(m_form2, comparisonCharts(), QStringLiteral("the comparison window"));
            break;
        case 12:
            copyKey(m_form2, QStringLiteral("the comparison window"));
            break;
        case 13:
            convergenceAction(m_form2);
            break;
        default:
            otherButton(m_form2, QStringLiteral("the comparison window"));
            break;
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
        if (m_failure.isEmpty())
            checkConvergence();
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

    // Every point of every layer is finite or a null point; a curve holds f at abscissae
    // accumulated in steps of 0.0001, each point exactly.
    void checkPoints(const Layer *l, const QString &name, bool curve = false)
    {
        const auto &points = l->points();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const LayerPoint &p = points[i];
            if (!p.isNull && (!std::isfinite(p.x) || !std::isfinite(p.y)))
                return fail(QStringLiteral("%1 holds a point that is not finite: %2 at %3")
                                .arg(name, Describe(p))
                                .arg(i));
            if (!curve)
                continue;
            // One's own start samples a wide view with a coarser step: its abscissae only grow.
            const bool accumulated =
                i == 0 || p.x == static_cast<double>(static_cast<Extended>(points[i - 1].x) + 0.0001)
                || (m_form1->ownStart() && p.x > points[i - 1].x);
            if (p.isNull || p.y != PolyValue(p.x) || !accumulated)
                return fail(QStringLiteral("%1 holds %2 at %3, not a point of the curve")
                                .arg(name, Describe(p))
                                .arg(i));
        }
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
        if (zero < 0 || zero >= ZeroCount)
            return fail(QStringLiteral("main ZeroCounter %1").arg(zero));
        if (step < 0 || step > DemoStepCount + 1 || (method && step < 1))
            return fail(QStringLiteral("main StepCounter %1 in mode %2").arg(step).arg(mode));
        m_mainEnds += method && step == DemoStepCount + 1;

        // The status field and the fields of the zero follow the mode.
        static const char *const status[] = {"Metoda połowienia", "Metoda siecznych",
                                             "Metoda Newtona", "Prezentacja wielomianu",
                                             "Wybierz metodę z menu"};
        const bool own = method && m_own.has_value();
        if (f->ownStart() != own)
            fail(QStringLiteral("the window %1 from a start of its own").arg(own ? "is not" : "is"));
        const QString statusText = QString::fromUtf8(status[mode])
                                   + (own ? QStringLiteral(" – własny start") : QString());
        if (text1(1) != statusText)
            fail(QStringLiteral("status field \"%1\" in mode %2").arg(text1(1)).arg(mode));
        const double z = ExactZero(zero);
        const MainExpected expected = ReplayMain(mode, zero, step, own ? m_own : std::nullopt,
                                                 f->demo().stop != StepStop::None);
        QString approached = QStringLiteral("—");
        for (const double candidate : ZerosAscending)
            if (std::fabs(expected.approximation - candidate) <= 1e-6)
                approached = Fixed(candidate, 1);
        const QString zeroFields[] = {own      ? approached
                                      : method ? Fixed(z, 1)
                                               : QString(),
                                      own      ? Fixed(m_own->x0, 8)
                                      : method ? Fixed(StartX0(zero), 8)
                                               : QString(),
                                      own      ? (mode == TForm1::DemoNewton ? QString()
                                                                             : Fixed(m_own->x1, 8))
                                      : method ? Fixed(StartX1(zero), 8)
                                               : QString()};
        for (int n = 2; n <= 4; ++n)
            if (text1(n) != zeroFields[n - 2])
                fail(QStringLiteral("MaskEdit%1 \"%2\", expected \"%3\" in mode %4 on zero %5")
                         .arg(n)
                         .arg(text1(n), zeroFields[n - 2])
                         .arg(mode)
                         .arg(zero));

        const QStringList headings = ExpectedHeadings(mode);
        for (int n = 11; n <= 13; ++n)
            if (text1(n) != headings[n - 11])
                fail(QStringLiteral("heading MaskEdit%1 \"%2\" in mode %3").arg(n).arg(text1(n)).arg(mode));

        // Every cell is what the model gives for the state: the steps done are replayed from
        // the catalogue's starting points, never read back from the texts shown.
        // Never a NaN or an infinity on screen, whatever the start.
        static const QRegularExpression notANumber(QStringLiteral("nan|inf"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (int n = 1; n <= 34; ++n)
            if ((n < 11 || n > 13) && text1(n).contains(notANumber))
                fail(QStringLiteral("MaskEdit%1 reads \"%2\"").arg(n).arg(text1(n)));
        for (int n = 5; n <= 34; ++n)
            if ((n < 11 || n > 13) && text1(n) != expected.cells[n])
                fail(QStringLiteral(
                         "MaskEdit%1 reads \"%2\", the model gives \"%3\" (mode %4, zero %5, step %6)")
                         .arg(n)
                         .arg(text1(n), expected.cells[n])
                         .arg(mode)
                         .arg(zero)
                         .arg(step));
        if (method && step > 1
            && (f->pointA() != expected.pointA
                || (mode != TForm1::DemoNewton && f->pointB() != expected.pointB)))
            fail(QStringLiteral(
                     "the iterates are %1, %2; the model gives %3, %4 (mode %5, zero %6, step %7)")
                     .arg(f->pointA(), 0, 'g', 17)
                     .arg(f->pointB(), 0, 'g', 17)
                     .arg(expected.pointA, 0, 'g', 17)
                     .arg(expected.pointB, 0, 'g', 17)
                     .arg(mode)
                     .arg(zero)
                     .arg(step));

        // The bisection interval keeps the zero.
        if (mode == TForm1::DemoBisection && step > 1 && !own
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
            checkPoints(l, QStringLiteral("Series%1").arg(n), n == 1);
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
            const int k = std::min(step - 1, DemoStepCount); // steps done
            // One's own start marks the zero only once the iterates approach it; its curve
            // is thinned to a few thousand points however wide the view.
            bool ok = counts[1] > 0 && counts[1] <= (own ? 4100 : 3914)
                      && (own ? counts[3] <= 1 : counts[3] == 1) && counts[7] == 2;
            if (mode == TForm1::DemoBisection)
                ok = ok && counts[2] == 2 && counts[4] == 0 && counts[5] == 0 && counts[6] == 0;
            else if (mode == TForm1::DemoSecant)
                ok = ok && counts[2] == 0 && counts[4] == 2 && counts[5] == (k > 0 ? 1 : 0)
                     && counts[6]
                            == (k == 0       ? 5
                                : k % 2 != 0 ? 7
                                             : 8);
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
        const QRect chartGeometry(0, client->height() - 416, client->width(), 416);
        if (f->chart()->geometry() != chartGeometry)
            fail(QStringLiteral("the chart is at %1,%2 %3x%4 in a client area of %5x%6")
                     .arg(f->chart()->x())
                     .arg(f->chart()->y())
                     .arg(f->chart()->width())
                     .arg(f->chart()->height())
                     .arg(client->width())
                     .arg(client->height()));
        checkChart(f->chart(), QStringLiteral("Chart1"));

        // The band is on exactly while its item is checked.
        const auto *band = f->chart()->findChild<BasinsBand *>();
        if (!band || band->isShown() != action("Basenyprzyciagania1")->isChecked())
            fail(QStringLiteral("the basins band is %1 while its item is %2")
                     .arg(band && band->isShown() ? "shown" : "not shown",
                          action("Basenyprzyciagania1")->isChecked() ? "checked" : "unchecked"));
    }

    // The texts of MaskEdit1 to MaskEdit8 the model gives for the comparison window's state:
    // the exact zero, the numbers of the last step replayed from the catalogue's starting
    // points, and the number of iterations; all empty before a zero is chosen.
    std::array<QString, 9> comparisonFields() const
    {
        std::array<QString, 9> out{};
        if (!m_form2->zeroChosen())
            return out;
        const int zero = m_form2->zeroCounter();
        const int step = m_form2->stepCounter();
        out[1] = Fixed(ExactZero(zero), 1);
        out[8] = step > 1 ? QString::number(step - 1) : QString();
        const ComparisonExpected expected = ReplayComparison(zero, step - 1);
        for (int n = 2; n <= 7; ++n)
            out[n] = expected.fields[n];
        return out;
    }

    void checkComparison()
    {
        TForm2 *f = m_form2;
        const int zero = f->zeroCounter();
        const int step = f->stepCounter();
        if (zero < 0 || zero >= ZeroCount)
            return fail(QStringLiteral("comparison ZeroCounter %1").arg(zero));
        if (step < 1 || step > ComparisonStepCount + 1)
            return fail(QStringLiteral("comparison StepCounter %1").arg(step));
        m_comparisonEnds += f->isVisible() && f->zeroChosen() && step == ComparisonStepCount + 1;
        if (m_comparisonOpen != f->isVisible())
            return fail(
                QStringLiteral("the comparison window is %1").arg(f->isVisible() ? "shown" : "hidden"));

        int total = 0;
        for (int n = 1; n <= 16; ++n) {
            const Layer *l = layer(f, n);
            total += l->count();
            if (l->count() > ComparisonLayerLimit(n))
                fail(QStringLiteral("comparison Series%1 holds %2 points").arg(n).arg(l->count()));
            checkPoints(l, QStringLiteral("comparison Series%1").arg(n), n == 1 || n == 4 || n == 9);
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
                    fail(QStringLiteral("comparison MaskEdit%1 \"%2\" without a chosen zero")
                             .arg(n)
                             .arg(text2(n)));
            if (total != 0)
                fail(QStringLiteral("the comparison charts hold %1 points without a chosen zero")
                         .arg(total));
        } else {
            const auto fields = comparisonFields();
            for (int n = 1; n <= 8; ++n)
                if (text2(n) != fields[n])
                    fail(QStringLiteral(
                             "comparison MaskEdit%1 reads \"%2\", the model gives \"%3\" (zero %4, step %5)")
                             .arg(n)
                             .arg(text2(n), fields[n])
                             .arg(zero)
                             .arg(step - 1));
            const ComparisonExpected expected = ReplayComparison(zero, step - 1);
            if (step > 1
                && (f->bisectLeft() != expected.bisectLeft
                    || f->bisectRight() != expected.bisectRight || f->secantA() != expected.secantA
                    || f->secantB() != expected.secantB || f->newtonX() != expected.newtonX))
                fail(QStringLiteral("the comparison iterates differ from the model's (zero %1, step %2)")
                         .arg(zero)
                         .arg(step - 1));
        }
        for (const char *name : {"Chart1", "Chart2", "Chart3"})
            checkChart(f->findChild<ChartWidget *>(QLatin1String(name)),
                       QStringLiteral("comparison %1").arg(QLatin1String(name)));
    }

    // Every convergence window shows the model's errors for its zero (the comparison's, when it
    // follows that window), as many steps as it is asked for; following, they are the errors
    // the comparison window's fields showed.
    void checkConvergence()
    {
        for (const TForm3 *form : m_form1->findChildren<TForm3 *>()) {
            if (!form->isVisible())
                continue;
            const bool follows = form->following();
            const bool chosen = !follows || m_form2->zeroChosen();
            if (follows && (!m_form2->isVisible() || form->zero() != m_form2->zeroCounter()))
                return fail(QStringLiteral("the convergence window does not follow the comparison"));
            const ConvergenceSeries model = ComputeConvergence(form->zero());
            const bool all = form->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked();
            const int wanted = all       ? ConvergenceStepLimit
                               : follows ? m_form2->stepCounter() - 1
                                         : ComparisonStepCount;
            const auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
            const QList<QStringList> rows = m_form2->StepRows();
            for (int m = 0; m < MethodCount; ++m) {
                const MethodSeries &s = model.methods[std::size_t(m)];
                const int n = chosen ? std::min(wanted, s.steps()) : 0;
                for (int k = 1; k <= n; ++k) {
                    const double error = s.errors[std::size_t(k - 1)];
                    const QTableWidgetItem *item = grid->item(k - 1, 1 + 2 * m);
                    if (!item || item->text() != QString::fromStdString(FormatScientific(error, 3))
                        || (follows && k <= rows.size()
                            && rows[k - 1][4 + m] != QString::fromStdString(FormatFixed(error, 14))))
                        return fail(QStringLiteral("the convergence window's error of method %1 at "
                                                   "step %2 is not the model's (zero %3)")
                                        .arg(m)
                                        .arg(k)
                                        .arg(form->zero()));
                }
                if (n < grid->rowCount() && grid->item(n, 1 + 2 * m)
                    && grid->item(n, 1 + 2 * m)->text().contains(QLatin1Char('.')))
                    return fail(QStringLiteral("the convergence window shows more steps than asked"));
            }
        }
    }

    const unsigned long long m_seed;
    const long m_total;
    std::mt19937_64 m_rng;
    long m_done = 0;
    long m_mainEnds = 0;
    long m_comparisonEnds = 0;
    int m_restarts = 0;
    long m_realBoxes = 0;
    long m_unexpected = 0;
    long m_returnIgnored = 0;
    long m_leftAnimating = 0;
    long m_ignoredBarClicks = 0;
    long m_contextMenus = 0;
    long m_menuItemsChosen = 0;
    long m_zoomKeys = 0;
    long m_copiesChecked = 0;
    long m_backs = 0;
    long m_ownStarts = 0;
    // The context menu the action in progress means to open, with its items as expected.
    bool m_menuExpected = false;
    QStringList m_menuItems;
    QString m_menuChoice;
    bool m_realMessages = false;
    QTimer m_responder;
    QTimer m_nestedResponder;
    // The actions to run once the comparison window's modal loop has started.
    std::function<void()> m_session;
    int m_armed = 0;
    std::unique_ptr<TForm1> m_form1;
    TForm2 *m_form2 = nullptr;
    // One's own start as the sequence made it, a first point chosen on the chart, the
    // dialog's answer.
    std::optional<OwnPoints> m_own;
    std::optional<double> m_pendingStart;
    std::optional<OwnPoints> m_dialogAccepted;
    bool m_dialogSeen = false;
    int m_pressesBefore = 0;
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

void TestRandom::initTestCase()
{
    quiet::SilenceOffscreenNotes();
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
          "comparison step, %d new starts, %ld real message boxes, %ld zoom animations left "
          "running, %ld presses of Return that a main-window button ignores, %ld unexpected "
          "popups or dialogs closed, %ld clicks on the menu bar ignored; %ld context menus "
          "(%ld items chosen), %ld zoom keys, %ld copies checked; %ld steps back, %ld starts "
          "of one's own",
          session.done(), double(timer.elapsed()) / 1000.0, session.mainEnds(),
          session.comparisonEnds(), session.restarts(), session.realBoxes(),
          session.leftAnimating(), session.returnIgnored(), session.unexpected(),
          session.ignoredBarClicks(), session.contextMenus(), session.menuItemsChosen(),
          session.zoomKeys(), session.copiesChecked(), session.backs(), session.ownStarts());
    // QtTest shortens long messages: the whole report, the last actions included, goes out
    // line by line first.
    for (const QString &line : failure.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qInfo("%s", qPrintable(line));
    QVERIFY2(failure.isEmpty(), qPrintable(failure.section(QLatin1Char('\n'), 0, 0)));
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
