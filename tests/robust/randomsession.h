// SPDX-License-Identifier: GPL-3.0-or-later
// One random sequence over both windows: its actions, the real input that delivers them,
// and the checks after every action. The members are defined by job in randomsession.cpp
// (start, random choices, real input), randomactions.cpp, randomexplore.cpp,
// randomfunction.cpp, randommenus.cpp and randomchecks.cpp.

#pragma once

#include "randomsupport.h"

namespace randomtest {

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
    QString run();

    // Every `every` actions, between two of them (the one that crosses the mark may hold
    // several, a comparison window's session), `pause` is called with the number done; it
    // may start the program anew (for a reading of what the actions left behind).
    void pauseEvery(long every, std::function<void(long done)> pause)
    {
        m_pauseEvery = every;
        m_nextPause = every;
        m_pause = std::move(pause);
    }

    // Ends the program and starts it again with the program's polynomial, as after a
    // confirmed exit.
    void startAnew();

    long done() const { return m_done; }
    // How often the sequence stood at the end of a demonstration: the main window after its
    // six steps, the comparison window after its nine.
    long mainEnds() const { return m_mainEnds; }
    long comparisonEnds() const { return m_comparisonEnds; }
    int restarts() const { return m_restarts; }
    long realBoxes() const { return m_realBoxes; }
    long unexpected() const { return m_unexpected; }
    long returnPresses() const { return m_returnPresses; }
    long leftAnimating() const { return m_leftAnimating; }
    long ignoredBarClicks() const { return m_ignoredBarClicks; }
    long contextMenus() const { return m_contextMenus; }
    long menuItemsChosen() const { return m_menuItemsChosen; }
    long zoomKeys() const { return m_zoomKeys; }
    long copiesChecked() const { return m_copiesChecked; }
    long backs() const { return m_backs; }
    long ownStarts() const { return m_ownStarts; }
    long functionsChosen() const { return m_functionsChosen; }
    long functionsRefused() const { return m_functionsRefused; }

private:
    // --- the program, as main() builds it -------------------------------------------------

    void start();
    void stop();
    void restart();

    // --- random choices ----------------------------------------------------------------------

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // Picks an index by weight.
    int weighted(std::initializer_list<int> weights);
    MessageAnswer answer(const MessageRequest &request);

    // --- actions -------------------------------------------------------------------------

    void begin(const QString &what);
    QAction *action(const char *name) const;
    QPushButton *button(QWidget *window, const char *name) const;

    // --- real input ----------------------------------------------------------------------

    // While an input is delivered, whatever box or popup it opens is answered from inside
    // the box's own event loop: the timer fires there, as a user's key would arrive.
    void arm();
    void disarm();
    void deliver(const std::function<void()> &input);
    void respond();
    void noteUnexpected(const QString &what);

    // After every action nothing is left open that the action did not mean to open.
    void closeLeftovers();

    // The window whose shortcuts a key should reach is the active one, as after a click on it.
    void activate(QWidget *window);
    static QChar Mnemonic(const QString &text);

    static Qt::Key KeyOf(QChar c) { return Qt::Key(c.toUpper().unicode()); }

    QMenu *menuOf(QAction *item) const;

    // A window made too narrow for its menu bar hides the last items behind the bar's
    // extension button; the user widens it again before reaching for them.
    void reachMenuBar(QAction *top);

    // Opens a menu of the bar by Alt and its access key or by a click; true if it is open.
    bool openMenu(QMenu *menu, QString &how);

    // Chooses a menu item the way a user does, through the menu bar.
    void chooseItem(const char *name);

    // Presses a button by a click, by Alt and its access key, or by Space or Return while it
    // has the focus. Returns whether it was pressed.
    bool press(QWidget *window, const char *name, const QString &what);

    // --- actions -------------------------------------------------------------------------

    void mainAction();

    // The convergence window from "Narzędzia" or by Ctrl+L in the comparison window, then one
    // of its own controls: another zero by the arrow keys, "Do końca", the other view, or Esc.
    void convergenceAction(QWidget *opener);

    // "Baseny przyciągania" from the menu "Narzędzia" turns the band on or off, and changes
    // nothing else; the chart's context menu offers it among its items too.
    void toggleBasins();
    void exitAnswered(const QString &before);

    // The user waits a moment: a running zoom animation draws some of its frames.
    void waitForAnimation();
    void pressNextStep();
    void pressComparisonStep();
    void resize(QWidget *window, const QString &name);
    void typeIntoHeading();

    // The right and middle buttons, and the wheel, on a chart or a window: whatever they
    // open is closed again, and every invariant still holds.
    void otherButton(QWidget *target, const QString &name);

    // --- exploring: back, and a start of one's own ----------------------------------------

    // "Poprzedni krok": by Backspace (unless a heading field would take the key) or the menu.
    void backStep();

    // After back, one press fewer is shown (none at the starting view); every cell and layer
    // is then checked against the model replayed from the state.
    void backDone(int before);

    // Ctrl and the left button somewhere on the plot of the main chart.
    void ctrlClick();

    // A point chosen on the chart: Newton's method starts from it, the others wait for a
    // second point.
    void pointChosen(double x);

    // "Własny start…" from the program's own menu.
    void startDialog();
    void dialogDone();

    // Typed into the dialog from inside its loop: numbers with a point or a comma, or
    // something that is none; OK must be enabled exactly when every field holds a number.
    void answerStartDialog(QDialog *dialog);

    // One's own start begins, except bisection on an interval without a change of sign.
    void ownStartChosen(double x0, double x1);

    // --- a function of one's own ---------------------------------------------------------

    // "Własna funkcja…" by its menu item or Ctrl+F. Inside the dialog's loop: a text typed
    // or pasted (valid or not) with an interval of its own or another (valid or not), an
    // example from the list by the keys or a click, "Wielomian programu", Tab through the
    // fields, or Esc; OK must be enabled exactly for a function and an interval.
    void functionDialog();
    void answerFunctionDialog(QDialog *dialog);
    // Types `text` into a field as a user does: over what it held, key by key or pasted.
    void typeInto(QLineEdit *edit, const QString &text);
    // "Wielomian programu" from the menu "Narzędzia".
    void programPolynomial();

    // After the dialog or the item: the current function is the one chosen, and each window
    // shows it anew (a method from its first zero, or the presentation), or nothing changed.
    void functionChosen(int modeBefore, bool wasOwn, const QString &before);

    // --- context menus, copying and the zoom keys -----------------------------------------

    // The items (a disabled one in parentheses) of the menu a right click at `at` on
    // `target` opens; empty where it opens none.
    QStringList contextMenuItems(QWidget *target, const QPoint &at) const;
    QString StepBackItem() const;
    static QString Enabled(bool enabled, const QString &item);
    bool MethodMode() const;
    void expectContextMenu(QWidget *target, const QPoint &at);

    // Inside the menu's own loop: its items are checked, then one of them is chosen by a
    // click or by the arrow keys and Return, or the menu is closed with Esc.
    void answerContextMenu(QMenu *menu);

    // After the right click: the menu opened where one is expected, and its item did its work.
    void contextMenuDone(QWidget *target, const QString &name);
    void expectCopied(const QString &expected, const QString &what);

    // The user often waits for a zoom's short animation, and sometimes goes on at once.
    void settleAnimations(const QList<ChartWidget *> &charts);

    // The table as the copy puts it on the clipboard, built from the model's cells: the
    // headings, the filled rows and the final row, tab-separated.
    QString expectedMainTable() const;

    // Every step taken on the zero, replayed, below the caption and the headings.
    QString expectedComparisonText() const;

    // Ctrl+C in either window copies its results.
    void copyKey(QWidget *window, const QString &name);

    // Ctrl++ (or Ctrl+=) zooms in by two where the chart says (around the pointer, or on the
    // window's approximation: TestZoom::keyZoomCentre checks where that is), Ctrl+- out,
    // Ctrl+0 restores the automatic scale; in the comparison window on all three charts.
    void zoomKey(QWidget *window, const QList<ChartWidget *> &charts, const QString &name);
    QList<ChartWidget *> comparisonCharts() const;

    // A press, a move or two and a release of the left button: to the lower right (zoom),
    // to the upper left (back to the automatic scale), a click, or a wild one that starts
    // or ends outside the chart. The zoom is then exactly the dragged rectangle, mapped to
    // data through the scale shown at the release (also in the middle of an animation).
    void drag(ChartWidget *chart, const QString &name);

    // "Porównanie metod": the modal loop runs while the actions inside the window are done.
    void comparisonSession();
    void comparisonAction();

    // --- checks --------------------------------------------------------------------------

    void fail(const QString &what);
    void expectMessages(int count, const QString &caption);
    void expectUnchanged(const QString &before, const QString &after);
    QLineEdit *field(QWidget *window, int n) const;
    QString text1(int n) const { return field(m_form1.get(), n)->text(); }
    QString text2(int n) const { return field(m_form2, n)->text(); }
    Layer *layer(QWidget *window, int n) const;

    // What the user sees of the main window (the curve by its size only) and its state.
    QString mainSnapshot() const;
    QString comparisonSnapshot() const;
    void check(const QString &when);
    void checkChart(const ChartWidget *chart, const QString &name);

    // Every point of every layer is finite or a null point; a curve holds f at abscissae
    // accumulated in steps of 0.0001, each point exactly.
    void checkPoints(const Layer *l, const QString &name, bool curve = false);
    void checkMain();

    // The texts of MaskEdit1 to MaskEdit8 the model gives for the comparison window's state:
    // the exact zero, the numbers of the last step replayed from the catalogue's starting
    // points, and the number of iterations; all empty before a zero is chosen.
    std::array<QString, 9> comparisonFields() const;
    void checkComparison();

    // Every convergence window shows the model's errors for its zero (the comparison's, when it
    // follows that window), as many steps as it is asked for; following, they are the errors
    // the comparison window's fields showed.
    void checkConvergence();
    const unsigned long long m_seed;
    const long m_total;
    std::mt19937_64 m_rng;
    long m_done = 0;
    long m_mainEnds = 0;
    long m_comparisonEnds = 0;
    int m_restarts = 0;
    long m_realBoxes = 0;
    long m_unexpected = 0;
    long m_returnPresses = 0;
    long m_leftAnimating = 0;
    long m_ignoredBarClicks = 0;
    long m_contextMenus = 0;
    long m_menuItemsChosen = 0;
    long m_zoomKeys = 0;
    long m_copiesChecked = 0;
    long m_backs = 0;
    long m_ownStarts = 0;
    long m_functionsChosen = 0;
    long m_functionsRefused = 0;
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
    // The answer given in the dialog "Własna funkcja".
    FunctionAnswer m_function;
    int m_pressesBefore = 0;
    bool m_comparisonOpen = false;
    QList<MessageRequest> m_messages;
    MessageAnswer m_lastAnswer = MessageAnswer::Ok;
    std::deque<QString> m_trail;
    QString m_failure;
    long m_pauseEvery = 0;
    long m_nextPause = 0;
    std::function<void(long)> m_pause;
};

} // namespace randomtest
