// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: the program as main() builds it, random choices and real input.

#include "randomsession.h"

namespace randomtest {

// Plays the sequence until the planned number of actions is done or something fails, and returns
// the failure's text, empty on success. The loop tests m_failure after every main action, so the
// trail ends close to the cause.
QString RandomSession::run()
{
    SetMessageHandler([this](QWidget *, const MessageRequest &request) { return answer(request); });
    start();
    while (m_done < m_total && m_failure.isEmpty()) {
        mainAction();
        if (m_pause && m_done >= m_nextPause && m_failure.isEmpty()) {
            // Moves on to the next multiple of the interval. One main action can count as many, so
            // with an interval of 100 and 230 done the next pause is at (2 + 1) * 100 = 300, and
            // the missed ones are not made up for.
            m_nextPause = (m_done / m_pauseEvery + 1) * m_pauseEvery;
            m_pause(m_done);
        }
    }
    stop();
    // The next program starts with the program's polynomial.
    CurrentFunction::instance().setProgramPolynomial();
    // The handler installed above holds a pointer to this session, so it must not remain after the
    // run.
    SetMessageHandler({});
    return m_failure;
}

// Builds the two windows and sets the model back to match a new program: no start of one's own,
// none pending, the comparison window closed. The current function is left alone; the caller sets
// it beforehand if it should change.
void RandomSession::start()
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

// Destroying the main window deletes the comparison window with it. The plain pointer m_form2
// would then dangle, so it is cleared and not deleted.
void RandomSession::stop()
{
    // The comparison window is the main window's child, as in main().
    m_form1.reset();
    m_form2 = nullptr;
}

// Unlike restart(), this always returns to the program's polynomial and is not counted as a
// restart.
void RandomSession::startAnew()
{
    stop();
    CurrentFunction::instance().setProgramPolynomial();
    start();
}

void RandomSession::restart()
{
    stop();
    ++m_restarts;
    // The new program starts with the program's polynomial, or, as by --function, with the
    // function of one's own that was current.
    if (pick(2) == 0)
        CurrentFunction::instance().setProgramPolynomial();
    start();
}

// Returns an index with a probability in proportion to its weight. With {2, 1, 1} the sum is 4; a
// draw of 3 passes the first weight and becomes 1, passes the second and becomes 0, and stops at
// index 2. A weight of 0 is never chosen, and the sum must be positive.
int RandomSession::weighted(std::initializer_list<int> weights)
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

// Stands in for the message box: the request is kept so that the action can check which messages
// came, and the random answer is kept in m_lastAnswer for the model to follow.
MessageAnswer RandomSession::answer(const MessageRequest &request)
{
    m_messages.append(request);
    m_lastAnswer = pick(2) == 0 ? MessageAnswer::Ok : MessageAnswer::Cancel;
    return m_lastAnswer;
}

// Opens a new action and must come before its input, because it forgets the messages of the
// previous one. The trail keeps the last 25 lines, including the indented notes written during an
// action.
void RandomSession::begin(const QString &what)
{
    ++m_done;
    m_messages.clear();
    m_trail.push_back(QStringLiteral("%1: %2").arg(m_done).arg(what));
    while (m_trail.size() > 25)
        m_trail.pop_front();
}

QAction *RandomSession::action(const char *name) const
{
    return m_form1->findChild<QAction *>(QLatin1String(name));
}

QPushButton *RandomSession::button(QWidget *window, const char *name) const
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// Calls may nest, as an action in the comparison window runs inside the menu choice that opened
// it. Only the outermost pair starts and stops the responder, so each arm() needs its disarm().
void RandomSession::arm()
{
    if (m_armed++ == 0)
        m_responder.start();
}

void RandomSession::disarm()
{
    if (--m_armed == 0)
        m_responder.stop();
}

// Sends input that may open a menu, box or dialog. Such a window can run its own loop, so input()
// may not return until the responder has closed it; that is why the responder is armed first.
// Popups that survive are cleared away afterwards.
void RandomSession::deliver(const std::function<void()> &input)
{
    arm();
    input();
    disarm();
    closeLeftovers();
}

// Looks at what is open and deals with one thing for each call. Popups come first, because they
// take the keyboard and mouse even above a modal window. Then come the comparison window, the
// known dialogs and the message box; whatever remains is noted and closed with Esc.
void RandomSession::respond()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        auto *menu = qobject_cast<QMenu *>(popup);
        // The flag is cleared before the menu is answered, so only one menu is accepted for each
        // right click and a further popup counts as unexpected.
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
    // The session is taken out as it is started, so it runs once. Later calls find it empty and
    // leave the comparison window alone at the next test.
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
    if (modal->objectName() == QLatin1String("FunctionDialog")) {
        answerFunctionDialog(qobject_cast<QDialog *>(modal));
        return;
    }
    // The PDF's file dialog ("Zapisz jako PDF…") and the print preview ("Drukuj…"): the
    // user thinks better of it.
    if (modal->objectName() == QLatin1String("PlikPDF")
        || modal->objectName() == QLatin1String("PodgladWydruku")) {
        m_trail.push_back(QStringLiteral("   (%1: Esc)").arg(modal->objectName()));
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
    // Covers any dialog under another name and a message box without its usual parts. It is
    // counted and closed rather than reported as a failure here.
    if (!buttons || !text) {
        noteUnexpected(
            QStringLiteral("a modal %1").arg(QLatin1String(modal->metaObject()->className())));
        QTest::keyClick(modal, Qt::Key_Escape);
        return;
    }
    QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok);
    QAbstractButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    // Counts the buttons besides the two known ones: OK, Cancel and a third would give 3 - 1 - 1 =
    // 1, which fails.
    const int others = int(buttons->buttons().size()) - (ok ? 1 : 0) - (cancel ? 1 : 0);
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    const bool icon = std::any_of(labels.begin(), labels.end(),
                                  [](const QLabel *label) { return !label->pixmap().isNull(); });
    if (!ok || others != 0 || icon)
        fail(QStringLiteral("a message box with other buttons than OK and Cancel, or an icon: \"%1\"")
                 .arg(box->windowTitle()));
    // A real box is recorded in the same form as a request passed to answer(), so the checks on
    // messages need not know which way was used.
    m_messages.append(
        {box->windowTitle(), text->text(), cancel ? MessageButtons::OkCancel : MessageButtons::Ok});
    ++m_realBoxes;
    QWidget *focus = box->focusWidget();
    // Each way of closing the box also sets the answer it should amount to. Return and Enter stand
    // for OK even if there is a Cancel button, while Space depends on the focus.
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
            m_trail.push_back(
                QStringLiteral("   (box \"%1\": Space on %2)").arg(box->windowTitle(), button->text()));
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
        // Without a Cancel button the click goes to OK; with one, either is equally likely.
        QAbstractButton *target = cancel && pick(2) == 0 ? cancel : ok;
        m_trail.push_back(
            QStringLiteral("   (box \"%1\": click %2)").arg(box->windowTitle(), target->text()));
        m_lastAnswer = target == cancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
        QTest::mouseClick(target, Qt::LeftButton);
        break;
    }
    }
}

// Only counts and records; the sequence goes on, and judging the total is left to whoever reads
// m_unexpected.
void RandomSession::noteUnexpected(const QString &what)
{
    ++m_unexpected;
    m_trail.push_back(QStringLiteral("   (closed with Esc: %1)").arg(what));
}

void RandomSession::closeLeftovers()
{
    // One Esc may close just one level of nested menus, so several are tried. The limit turns a
    // popup that ignores Esc into a failure instead of an endless loop.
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

// Access keys and shortcuts reach a window only while it is active. The wait is limited to a
// second and its result is not used, so a refused activation shows up in the check that follows
// the key.
void RandomSession::activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != window)
        (void)QTest::qWaitForWindowActive(window, 1000);
}

// Returns the letter after the first ampersand, 'm' for "Po&moc", and a null character if there is
// none or nothing follows it. The case is kept, so comparisons must fold it.
QChar RandomSession::Mnemonic(const QString &text)
{
    const int amp = int(text.indexOf(QLatin1Char('&')));
    return amp >= 0 && amp + 1 < text.size() ? text.at(amp + 1) : QChar();
}

// Finds only items directly in one of the bar's menus. For an item of the bar itself it returns
// null, which chooseItem uses to tell the two kinds apart.
QMenu *RandomSession::menuOf(QAction *item) const
{
    for (QAction *top : m_form1->menuBar()->actions())
        if (QMenu *menu = top->menu(); menu && menu->actions().contains(item))
            return menu;
    return nullptr;
}

// In a narrow window the bar may not show all its items, and a click on a hidden one would go
// nowhere. The resizing counts as an action of its own, so this must run before the caller's
// begin().
void RandomSession::reachMenuBar(QAction *top)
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

// Opens the menu by access key or by mouse and returns whether it is the active popup. The route
// is added to how, because the caller can call begin() only afterwards. A different menu that
// opens is closed with Esc before the next try.
bool RandomSession::openMenu(QMenu *menu, QString &how)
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

// Chooses a menu item as a user would, by a random route. Items of the bar itself are triggered
// directly; for others the menu is opened first and the item then chosen by access key, arrows or
// mouse.
void RandomSession::chooseItem(const char *name)
{
    QAction *item = action(name);
    QMenu *menu = menuOf(item);
    QString how;
    if (!menu) {
        // An item of the bar itself.
        QMenuBar *bar = m_form1->menuBar();
        reachMenuBar(item);
        // The third way, Alt+F4, exists only for the item "Koniecpracy1".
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
            // A click counts as ignored only if the item neither fired nor led to a message.
            // Repeating it after either sign would carry out the action twice.
            if (triggered == 0 && int(m_messages.size()) == before) {
                // As for the menus above: the rare ignored click, then the keyboard.
                ++m_ignoredBarClicks;
                m_trail.push_back(
                    QStringLiteral("   (the click was ignored; Alt+%1)").arg(Mnemonic(item->text())));
                activate(m_form1.get());
                deliver([&] {
                    QTest::keyClick(m_form1.get(), KeyOf(Mnemonic(item->text())), Qt::AltModifier);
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
    // Counts the item itself, so 1 means that the key is its own. Upper and lower case are the
    // same key.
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
    // A shared key would not choose the item for certain, so in that case the arrows are used
    // instead, which then serve two of the three ways.
    if (way == 0 && sharing == 1) {
        how += QStringLiteral(", %1").arg(key);
        begin(QStringLiteral("menu %1 by %2").arg(QLatin1String(name), how));
        // The conversion gives 0 for a letter outside Latin-1 or a missing key; 'x' is sent then,
        // since a zero is no key to press.
        deliver([&] {
            QTest::keyClick(menu, key.toLower().toLatin1() ? key.toLower().toLatin1() : 'x');
        });
    } else if (way <= 1) {
        int downs = 0;
        while (menu->activeAction() != item && downs < int(menu->actions().size())) {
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

// Presses a button by mouse, access key, Space or Return and insists on exactly one click signal.
// Returns false when there was none or more than one, after reporting the failure.
bool RandomSession::press(QWidget *window, const char *name, const QString &what)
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
        // The wait lies inside deliver() because the click comes late: a box it opens must find
        // the responder still running. It ends at the first click or after two seconds.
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
        ++m_returnPresses;
        break;
    }
    // The connected function writes to the local clicks, so it must be gone before this method
    // returns.
    QObject::disconnect(counter);
    if (clicks > 1)
        fail(QStringLiteral("one press clicked %1 %2 times").arg(QLatin1String(name)).arg(clicks));
    if (clicks == 0)
        fail(QStringLiteral("%1 was not pressed").arg(QLatin1String(name)));
    return clicks == 1;
}

} // namespace randomtest
