// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: the actions of both windows.

#include "randomsession.h"

namespace randomtest {

// Draws one user action at a time by weight, performs it on the real windows and checks the
// result. Most handlers follow one pattern: read the counters or take a snapshot, act, then
// compare messages and snapshots with what the old state allowed, and finish with check(), which
// holds both windows against the model. The model's record of a start of one's own, m_own and
// m_pendingStart, is shared by the handlers and must be cleared exactly when the window drops that
// start. An action that closes the main window goes on to restart(), since later actions need a
// window.
void RandomSession::mainAction()
{
    // Actions that use the seam or a real box: chosen per action.
    m_realMessages = pick(3) == 0;
    // An empty handler leaves the program's own boxes in use, while the lambda hands each request
    // to answer(). The choice is made anew for each action, so no handler is left over from the
    // previous one.
    if (m_realMessages)
        SetMessageHandler({});
    else
        SetMessageHandler(
            [this](QWidget *, const MessageRequest &request) { return answer(request); });

    // The 25 weights stand for the indices 0 to 24 in order. Index 22 has no case and lands in
    // default, the copy key, so a weight inserted in the middle shifts the meaning of those after
    // it. The weights add up to 99, of which the step button, case 3, takes 20.
    switch (
        weighted({8, 5, 10, 20, 3, 2, 4, 3, 3, 6, 2, 3, 1, 3, 1, 2, 3, 2, 5, 3, 2, 2, 1, 4, 1})) {
    case 0: { // a method item
        const char *item = MethodItems[pick(int(MethodItems.size()))];
        // A function without zeros refuses the methods in words, and nothing changes.
        const bool none = Current().ZeroCount() == 0;
        // Taken before the item is chosen: afterwards a refusal that had changed something could
        // no longer be told from one that had not.
        const QString before = mainSnapshot();
        chooseItem(item);
        if (none) {
            expectMessages(1, QStringLiteral("Własna funkcja"));
            expectUnchanged(before, mainSnapshot());
        } else {
            // A method started from the menu stands on a catalogue zero. If m_own stayed set,
            // checkMain() would expect a start of one's own and fail on a correct window.
            m_own.reset();
            m_pendingStart.reset();
            expectMessages(0, QString());
        }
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
        // The mode is read before the press, because the message expected depends on the state the
        // button found.
        const int mode = m_form1->demoMode();
        const QString before = mainSnapshot();
        const bool pressed = press(m_form1.get(), "Button1", QStringLiteral("Następne zero"));
        const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                               && mode != TForm1::DemoNewton;
        // A press that went through moves to another zero and drops a start of one's own; one that
        // did not must leave the window and the model's record as they were.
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
    // A run has one to eight presses and is cut short by the first failure or once m_done reaches
    // m_total.
    case 3:
        // Presses come in runs, as in class: a demonstration often reaches its end.
        for (int presses = between(1, 8); presses > 0 && m_failure.isEmpty() && m_done < m_total;
             --presses)
            pressNextStep();
        break;
    case 4: {
        const char *item = InformationItems[pick(int(InformationItems.size()))];
        const QString before = mainSnapshot();
        chooseItem(item);
        // Exactly one box is expected; without a caption given, expectMessages() accepts whichever
        // one the item uses.
        expectMessages(1, QString());
        expectUnchanged(before, mainSnapshot());
        check(QString());
        break;
    }
    case 5: {
        // The parent item of the descriptions runs its handler as it opens.
        QString how;
        const QString before = mainSnapshot();
        const bool open = openMenu(m_form1->findChild<QMenu *>(QStringLiteral("Opismetod2")), how);
        // begin() follows the opening here, against the usual order, because its text needs the
        // way that openMenu() wrote into how.
        begin(QStringLiteral("menu Opismetod2 opened by %1 and closed by Esc").arg(how));
        // Returns before the Esc, since with no menu open there would be no active popup to send
        // the key to.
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
        // A widget without area grabs as a null pixmap, so a null result counts as a failure only
        // when the window has a size.
        if (m_form1->grab().isNull() && !m_form1->size().isEmpty())
            fail(QStringLiteral("the main window could not be painted"));
        check(QString());
        break;
    }
    case 11: {
        const QString before = mainSnapshot();
        chooseItem("Koniecpracy1");
        expectMessages(1, QStringLiteral("Obrylan"));
        // expectMessages() records a failure but does not stop this case, so the list is tested
        // again before its first element is read.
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
            // No question was asked, so the window must be gone already. restart() follows in
            // either case and gives the next action a new program.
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
    case 23:
        functionDialog();
        break;
    case 24:
        programPolynomial();
        break;
    default:
        copyKey(m_form1.get(), QStringLiteral("the main window"));
        break;
    }
}

// Opens the convergence window from either opener, by the menu item on the main window and by
// Ctrl+L elsewhere, then does one thing in it. The numbers shown are not judged here: check()
// reaches checkConvergence(), which recomputes them for whatever state the window was left in.
void RandomSession::convergenceAction(QWidget *opener)
{
    if (opener == m_form1.get()) {
        chooseItem("Zbieznoscmetod1");
    } else {
        begin(QStringLiteral("comparison: Ctrl+L"));
        activate(opener);
        deliver([&] { QTest::keyClick(opener, Qt::Key_L, Qt::ControlModifier); });
    }
    // The search stops at direct children, so that a convergence window belonging to a window
    // nested below the opener is not taken for the opener's own.
    auto *form = opener->findChild<TForm3 *>(QString(), Qt::FindDirectChildrenOnly);
    if (!form || !form->isVisible())
        return fail(QStringLiteral("\"Zbieżność metod\" did not show its window"));
    const int choice = pick(4);
    begin(QStringLiteral("convergence window: %1")
              .arg(QStringList{"another zero", "Do końca", "the other view", "Esc"}[choice]));
    // Matters for choices 0 and 2, which send an arrow key to a combo box; the check box and Esc
    // branches never read it.
    const char *combo = choice == 0 ? "ComboBox1" : "ComboBox2";
    if (choice == 1)
        QTest::mouseClick(form->findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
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

// Toggles the basins band and expects the snapshot to stay equal: the band is no part of
// mainSnapshot(). That the band itself follows the item is tested by checkMain(), reached through
// check().
void RandomSession::toggleBasins()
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

// Settles an exit question already answered: the window must be visible exactly when the answer
// was Cancel. With OK and a window still shown, true is compared with false and the failure reads
// "shown after OK". What follows goes by the window's real state, not by the answer.
void RandomSession::exitAnswered(const QString &before)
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

void RandomSession::waitForAnimation()
{
    // One wait in six is long, 150 to 260 ms; the others last at most 30 ms, so that the next
    // action can arrive early.
    const int ms = pick(6) == 0 ? between(150, 260) : between(0, 30);
    begin(QStringLiteral("wait %1 ms").arg(ms));
    arm();
    QTest::qWait(ms);
    disarm();
    closeLeftovers();
    check(QString());
}

void RandomSession::pressNextStep()
{
    // The four values describe the state before the press. Read afterwards, the counter would
    // already have moved on, and the last permitted step would look like one too many.
    const int mode = m_form1->demoMode();
    const int step = m_form1->stepCounter();
    const QString before = mainSnapshot();
    const bool stopped = m_form1->demo().stop != StepStop::None;
    const bool pressed = press(m_form1.get(), "Button2", QStringLiteral("Następny krok"));
    const bool wrongMode = mode != TForm1::DemoBisection && mode != TForm1::DemoSecant
                           && mode != TForm1::DemoNewton;
    // Unlike "Następne zero", a step keeps m_own, as the demonstration goes on from the same
    // start; just the pending one is dropped.
    if (pressed && !wrongMode)
        m_pendingStart.reset();
    expectMessages(pressed && wrongMode ? 1 : 0, QStringLiteral("Błąd"));
    // Without a method, once six steps are done, or after a step that could not be
    // taken, nothing visible changes.
    if (!pressed || wrongMode || step > DemoStepCount || stopped)
        expectUnchanged(before, mainSnapshot());
    check(QString());
}

// The comparison's twin of pressNextStep(): without a chosen zero the press brings one "Błąd" box,
// and past the last step it stays silent. With the counter at ComparisonStepCount the last step is
// still due, so a change is allowed there.
void RandomSession::pressComparisonStep()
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

// Draws one of four kinds of size: tiny, very large, close to a fixed size that depends on the
// window, or ordinary. The request need not be met exactly, because checkMain() derives the
// chart's expected place from the client area the window really has.
void RandomSession::resize(QWidget *window, const QString &name)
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

void RandomSession::typeIntoHeading()
{
    static const QString letters = QStringLiteral("abcxyzABC0123456789.,-ąęłóśżźćń ()");
    // Gives 11, 12 or 13, the numbers of the three heading fields that checkMain() compares with
    // ExpectedHeadings().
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
    // In one case of three the text is selected first, so that an editable field would lose its
    // whole content and not merely gain letters.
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
    // The keys could also reach the window as shortcuts, so the counters and the mode are compared
    // besides the text.
    if (m_form1->stepCounter() != before || m_form1->demoMode() != mode
        || m_form1->zeroCounter() != zero)
        fail(QStringLiteral("typing into a heading changed the demonstration"));
    check(QString());
}

void RandomSession::otherButton(QWidget *target, const QString &name)
{
    // The lower bound of 1 keeps pick() from being asked for a number out of none when the target
    // has no width or height.
    QPoint at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
    // On the main window the right button is often aimed at the results table.
    if (target == m_form1.get() && pick(2) == 0) {
        const QLineEdit *cell = field(m_form1.get(), between(5, 34));
        at = cell->mapTo(target, cell->rect().center());
    }
    // Two of the four draws are mouse clicks, one is the menu key and one the wheel.
    switch (pick(4)) {
    case 0:
    case 1: {
        // One click in four is a middle click, which neither sends a context menu event nor
        // expects a menu.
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
            // Half of the clicks wander up to 30 pixels each way before the release, which still
            // comes at the point of the press.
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
        // The expectation goes to the owner, while the event is sent to the target itself.
        expectContextMenu(owner, at);
        deliver([&] { QApplication::sendEvent(target, &menu); });
        contextMenuDone(owner, name);
        break;
    }
    default: {
        const int notches = between(-3, 3);
        // The nested draws give each outcome one third: 1/3 Ctrl, half of the remaining 2/3 Shift,
        // and the rest no modifier.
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
            // Qt counts 120 units of angle to a wheel notch, so -2 notches become -240. Zero
            // notches is a possible draw too, an event without movement.
            QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(target, &wheel);
        });
        break;
    }
    }
    check(QString());
}

} // namespace randomtest
