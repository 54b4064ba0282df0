// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: start-up, layout, menu, exit, table operations, looks and
// what a screen reader finds.

#include "formfixture.h"

#include "app/currentfunction.h"
#include "app/deferredsetup.h"

#include "drugi/drugi.h"
#include "function/examples.h"
#include "function/ownproblem.h"
#include "pierwszy/menutable.h"
#include "plot/chartwidget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

using namespace obrylan;

// Drives the main window through its menu handlers, its widgets and simulated keys, clicks and
// close events, and compares the resulting texts, geometry, signals and messages with what is
// expected. The tests share one fixture, f: init() sets it up and cleanup() takes it down, and
// between them a test acts on f.form, steps with f.press() and reads back with f.text() and
// f.field(). Where a question may come up, f.answer has to be set before the action that asks it,
// and f.messages is read afterwards. A slot whose name ends in _data fills the rows for the test
// of the same name, which fetches them by column name.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and again around each data row,
    // so a row does not inherit the steps, texts or messages of the row before it.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void startUp();
    void clientAreaAndChartAlignment();

    // Qt Test pairs a test with its rows by name alone: rename one of the two and the other has to
    // follow, or the test runs without its table.
    void menuTree_data();
    void menuTree();
    void everyItemIsConnectedToItsHandler();
    void accessKeysDifferWithinALevel_data();
    void accessKeysDifferWithinALevel();
    void exitShortcutIsAltF4();

    void exitConfirmation_data();
    void exitConfirmation();
    void titleBarCloseAsksNothing();
    void closeRequestFromTheWindowManager_data();
    void closeRequestFromTheWindowManager();

    void tableHeader_data();
    void tableHeader();
    void typingIntoAHeadingChangesNothing();
    void clearResultsTableEmptiesHeadingsToo();

    void tabOrder();
    void aRepaintLeavesTheOverlappedNeighbourAlone();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void displayFieldsAreDisabledButReadable_data();
    void displayFieldsAreDisabledButReadable();
    void everyTextFitsItsField_data();
    void everyTextFitsItsField();
    void fieldFacesComeBeforeTheirFirstText_data();
    void fieldFacesComeBeforeTheirFirstText();
    void statusFieldShowsTheCrossCursorButTakesNoInput();

    void accessibleNames();
    void chartDescriptionFollowsTheDemonstration();

    void comparisonWindow();

private:
    // One object for the whole run; what it holds is renewed by setUp() and tearDown(), so
    // pointers into f.form must not be kept from one test to the next.
    FormFixture f;
};

// Pins the state before a method is chosen: the prompt in field 1, the other fields empty, both
// counters at zero and the chart's seven layers without points.
void TestForm1::startUp()
{
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Obrylan"));
    QCOMPARE(f.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.text(1), QStringLiteral("Wybierz metodę z menu"));
    // Starts at 2 because field 1 already holds the prompt checked above.
    for (int n = 2; n <= 34; ++n)
        QVERIFY2(f.text(n).isEmpty(), qPrintable(QStringLiteral("MaskEdit%1").arg(n)));
    QCOMPARE(f.form->demoMode(), int(TForm1::DemoNone));
    QCOMPARE(f.form->zeroCounter(), 0);
    QCOMPARE(f.form->stepCounter(), 0);

    ChartWidget *chart = f.form->chart();
    QCOMPARE(chart->objectName(), QStringLiteral("Chart1"));
    QCOMPARE(chart->property("title").toString(), QStringLiteral("Wykres wielomianu"));
    QVERIFY(chart->animatedZoom());
    QCOMPARE(chart->layers().size(), std::size_t(7));
    // Layers are numbered from 1 by the fixture and from 0 in the chart's list, hence n - 1;
    // comparing the two also fixes their order.
    for (int n = 1; n <= 7; ++n) {
        QCOMPARE(chart->layers()[std::size_t(n - 1)], f.layer(n));
        QCOMPARE(f.layer(n)->property("count").toInt(), 0);
    }
    // Both axes leave 4 percent free at either end, running from 4 to 96.
    for (ChartAxis *axis : {&chart->LeftAxis(), &chart->BottomAxis()}) {
        QCOMPARE(axis->StartPosition(), 4.0);
        QCOMPARE(axis->EndPosition(), 96.0);
    }
    // Start-up has to get by without a message box.
    QVERIFY(f.messages.isEmpty());
}

// Checks the layout at its designed size and again after a resize, to tell what moves with the
// window from what stays where it is.
void TestForm1::clientAreaAndChartAlignment()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // The chart's top at 169 and its height of 416 add up to 585, so it ends exactly at the bottom
    // of the client area.
    QCOMPARE(f.form->centralWidget()->size(), QSize(854, 585));
    QCOMPARE(f.form->chart()->geometry(), QRect(0, 169, 854, 416));
    QCOMPARE(f.field(27)->geometry(), QRect(600, 136, 73, 21));

    // The chart keeps its height and follows the width and the bottom edge.
    const int menu = f.form->height() - 585;
    // resize() sets the size of the whole window, menu bar included, so the bar's height is added
    // to get a client area of exactly 700. The chart's top then lies at 700 - 416 = 284, while
    // field 27 does not move.
    f.form->resize(1000, 700 + menu);
    QTRY_COMPARE(f.form->centralWidget()->size(), QSize(1000, 700));
    QCOMPARE(f.form->chart()->geometry(), QRect(0, 700 - 416, 1000, 416));
    QCOMPARE(f.field(27)->geometry(), QRect(600, 136, 73, 21));
}

// Makes one row for each item that sits in a menu, handing the test the item's number in MenuItems
// and the place it should have there.
void TestForm1::menuTree_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");

    // The position of each item among its siblings follows from the order of the rows.
    QHash<QString, int> next;
    for (int row = 0; row < int(std::size(form1::MenuItems)); ++row) {
        const form1::MenuItem &item = form1::MenuItems[row];
        // An entry with no menu name has no position to test and gets no row. The hash starts a
        // menu it has not met at 0, so the first item of a menu gets index 0, the second 1,
        // whatever other menus' entries stand between them.
        if (item.menu[0] != '\0')
            QTest::newRow(item.name) << row << next[QString::fromUtf8(item.menu)]++;
    }
}

// Each item sits in its menu, in the order of the rows, under its name; an item of the
// program's own has its row's caption, separator and look, and an item of the form exactly
// one action, the form's or the row's (the form holds no copy of an item of ours).
void TestForm1::menuTree()
{
    QFETCH(int, row);
    QFETCH(int, index);
    const form1::MenuItem &rowItem = form1::MenuItems[row];
    const QString parent = QString::fromUtf8(rowItem.menu);
    const QString name = QString::fromUtf8(rowItem.name);

    QMenuBar *bar = f.form->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    // The parent is either the bar itself or a menu looked up by its object name, since the two
    // are reached in different ways.
    const QList<QAction *> all = parent == bar->objectName()
                                     ? bar->actions()
                                     : f.form->findChild<QMenu *>(parent)->actions();
    // The expected index counts items only, so separators are taken out of this copy; the full
    // list is kept for the separator check at the end.
    QList<QAction *> siblings = all;
    siblings.removeIf([](const QAction *action) { return action->isSeparator(); });
    // The action is found under its own name, or as the action of the submenu so named.
    QAction *item = nullptr;
    for (QAction *action : siblings) {
        const QMenu *sub = action->menu();
        if (action->objectName() == name || (sub && sub->objectName() == name))
            item = action;
    }
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(siblings.indexOf(item), index);
    // An entry that is run by triggering names an action; the other kinds name a menu. Exactly one
    // object of that kind may bear the name, which catches an item created twice.
    if (rowItem.run != form1::MenuRun::Triggered)
        QCOMPARE(f.form->findChildren<QMenu *>(name).size(), 1);
    else
        QCOMPARE(f.form->findChildren<QAction *>(name).size(), 1);
    // For an item the form itself defines, only place and uniqueness are checked; the row is not
    // compared with its caption or look.
    if (!rowItem.own())
        return;
    QCOMPARE(item->text(), QString::fromUtf8(rowItem.caption));
    QCOMPARE(item->isCheckable(), rowItem.checkable);
    // Looked up in the full list, where separators count. In "A, separator, B", B is at 2 and has
    // a separator at 1, while A is at 0 and the test at > 0 keeps the lookup from going before the
    // list.
    const qsizetype at = all.indexOf(item);
    QCOMPARE(at > 0 && all[at - 1]->isSeparator(), rowItem.separatorBefore);
}

// Every item of every menu has its row in the table, and every action of the program's own
// its keys; each action (or, for "Opis metod", its opening) is connected to the row's very
// handler: a disconnect succeeds only where that connection exists, and a null handler, which
// would match any, is refused before it. The connection is made again at once.
void TestForm1::everyItemIsConnectedToItsHandler()
{
    // The auto parameters let one check serve both a menu's aboutToShow and an action's triggered.
    // A sender that was not found also gives false, so the caller reports it by name.
    const auto connected = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        if (!sender || !handler || !QObject::disconnect(sender, signal, f.form.get(), handler))
            return false;
        QObject::connect(sender, signal, f.form.get(), handler);
        return true;
    };
    // Filled while the table is walked and used afterwards for the opposite direction: first each
    // row must have its item, then each item its row.
    QSet<QString> rows;
    for (const form1::MenuItem &row : form1::MenuItems) {
        const QString name = QString::fromUtf8(row.name);
        rows.insert(name);
        // The name is already in the set by now; a plain submenu has no connection to look for.
        if (row.run == form1::MenuRun::Submenu)
            continue;
        if (row.run == form1::MenuRun::MenuOpens) {
            QVERIFY2(connected(f.form->findChild<QMenu *>(name), &QMenu::aboutToShow,
                               row.handler.slot),
                     qPrintable(name + QStringLiteral(": opening not connected to its handler")));
            continue;
        }
        auto *action = form1::MenuAction(f.form.get(), row.name);
        QVERIFY2(action, qPrintable(name));
        // A row gives its keys either as a standard key, which stands for the platform's own list
        // of bindings, or as text in the portable notation, which reads the same on each platform.
        // Only the program's own actions are compared.
        if (row.own())
            QCOMPARE(action->shortcuts(),
                     row.standardKeys != QKeySequence::UnknownKey
                         ? QKeySequence::keyBindings(row.standardKeys)
                         : QKeySequence::listFromString(QString::fromLatin1(row.keys),
                                                        QKeySequence::PortableText));
        QVERIFY2(connected(action, &QAction::triggered, row.handler.slot),
                 qPrintable(name + QStringLiteral(": not connected to its handler")));
    }
    // A menu's action is known by the name of its menu, a plain action by its own, the same rule
    // by which the rows are named. Separators have no row and are let through.
    for (const QAction *top : f.form->menuBar()->actions()) {
        QVERIFY2(rows.contains(top->menu() ? top->menu()->objectName() : top->objectName()),
                 qPrintable(top->text() + QStringLiteral(" has no row in the menu table")));
        if (top->menu())
            for (const QAction *item : top->menu()->actions())
                QVERIFY2(item->isSeparator()
                             || rows.contains(item->menu() ? item->menu()->objectName()
                                                           : item->objectName()),
                         qPrintable(item->text() + QStringLiteral(" has no row in the menu table")));
    }
}

void TestForm1::accessKeysDifferWithinALevel_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Polish") << false;
    QTest::newRow("English") << true;
}

// Within one level (the bar, or one menu) no two items share an access key, but for the
// pairs the form was designed with; the English captions share none.
void TestForm1::accessKeysDifferWithinALevel()
{
    QFETCH(bool, english);
    // The form already exists at this point, made by init(), so the captions checked are those it
    // shows after a change of language while it is open.
    if (english)
        SetLanguage(Language::English);
    // The pairs are compared in both orders, because which of the two items comes first in the
    // menu decides which one is passed as a.
    const auto allowed = [english](const QString &a, const QString &b) {
        if (english)
            return false;
        for (const auto &[x, y] : form1::SharedAccessKeys)
            if ((a == QLatin1String(x) && b == QLatin1String(y))
                || (a == QLatin1String(y) && b == QLatin1String(x)))
                return true;
        return false;
    };
    // The bar is a level of its own beside the menus: a key used on the bar may be used again
    // inside a menu, so each list is checked apart.
    QList<std::pair<QString, QList<QAction *>>> levels{
        {QStringLiteral("MainMenu1"), f.form->menuBar()->actions()}};
    for (QAction *top : f.form->menuBar()->actions())
        if (top->menu())
            levels.append({top->menu()->objectName(), top->menu()->actions()});
    for (const auto &[level, actions] : levels) {
        QHash<QChar, QString> taken;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            const QString text = action->text();
            // The access key is the character after the ampersand; one that ends the caption has
            // none after it, and the second condition keeps at(amp + 1) within the text.
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(),
                     qPrintable(level + QStringLiteral(": ") + name
                                + QStringLiteral(" has no access key")));
            // Access keys ignore case, so "&A" and "&a" count as the same key.
            const QChar key = text.at(amp + 1).toLower();
            if (taken.contains(key))
                QVERIFY2(allowed(taken[key], name),
                         qPrintable(QStringLiteral("%1: %2 and %3 share the access key %4")
                                        .arg(level, taken[key], name, key)));
            taken.insert(key, name);
        }
    }
}

// Checks that the exit action carries Alt+F4 and that the keystroke really reaches it and brings
// up the question.
void TestForm1::exitShortcutIsAltF4()
{
    auto *exit = f.form->findChild<QAction *>(QStringLiteral("Koniecpracy1"));
    QVERIFY(exit);
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));

    // The shortcut asks the same question as the menu item.
    f.answer = MessageAnswer::Cancel;
    f.form->show();
    // A shortcut works only in the active window, so the key must not be sent before the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Obrylan"));
    // Cancel was the answer, so the window has to be still there.
    QVERIFY(f.form->isVisible());
}

void TestForm1::exitConfirmation_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK closes") << true;
    QTest::newRow("Cancel keeps everything") << false;
}

// Runs the exit item with either answer and checks the wording of the question, whether the window
// goes, and that the picture is left as it was.
void TestForm1::exitConfirmation()
{
    QFETCH(bool, ok);
    f.form->show();
    // A method with two steps taken gives the picture something that could be lost, so the
    // comparison at the end means something.
    f.form->Metodasiecznych1Click();
    f.press(2);
    const QString before = f.picture();

    // Set before trigger(), since the question is asked and answered while that call runs.
    f.answer = ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    f.form->findChild<QAction *>(QStringLiteral("Koniecpracy1"))->trigger();

    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0].caption, QStringLiteral("Obrylan"));
    QCOMPARE(f.messages[0].text, QStringLiteral("Czy chcesz zakończyć działanie programu?"));
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(f.form->isVisible(), !ok);
    // Holds for both answers: closing hides the window but does not reset the demonstration.
    QCOMPARE(f.picture(), before);
}

// close() called by the program makes a close event that is not spontaneous, and no Alt is held:
// the window goes at once, without a question.
void TestForm1::titleBarCloseAsksNothing()
{
    f.form->show();
    QVERIFY(f.form->close());
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.messages.isEmpty());
}

void TestForm1::closeRequestFromTheWindowManager_data()
{
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("closes");
    // The answer stands ready as Cancel here, yet the window must close: this shows that without
    // Alt nobody is asked.
    QTest::newRow("title-bar button") << false << false << true;
    QTest::newRow("Alt+F4, Anuluj") << true << false << false;
    QTest::newRow("Alt+F4, OK") << true << true << true;
}

// A window manager that takes Alt+F4 itself sends a close request like the title-bar
// button's, but with Alt still held (the desktop test drives a real one).
void TestForm1::closeRequestFromTheWindowManager()
{
    QFETCH(bool, alt);
    QFETCH(bool, ok);
    QFETCH(bool, closes);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // Through the window, so that the application's keyboard state holds the modifier.
    QWindow *window = f.form->windowHandle();
    // The release in the other branch makes sure that no Alt from earlier input is still counted
    // as held.
    if (alt)
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    else
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    // The rest of the test rests on this state, so a simulated key that did not register shows
    // here and not as a wrong answer further down.
    QCOMPARE(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier), alt);
    f.answer = ok ? MessageAnswer::Ok : MessageAnswer::Cancel;

    // As the window system delivers it (sendEvent would make it the program's own).
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::instance()->notify(f.form.get(), &request);
    // Released before the comparisons, because a failing one leaves the function at once and would
    // leave Alt held for the tests that follow.
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);

    // The event itself tells the outcome: notify() only delivers it to the window, and hiding the
    // window after acceptance is the business of whoever sent it.
    QCOMPARE(request.isAccepted(), closes);
    QCOMPARE(f.messages.size(), alt ? 1 : 0);
    if (alt) {
        QCOMPARE(f.messages[0].text, QStringLiteral("Czy chcesz zakończyć działanie programu?"));
        QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);
    }
}

// Lists the headings of columns 2 to 4 for each mode; only bisection fills column 3, and with
// nothing chosen the headings are the same as for the secant and Newton.
void TestForm1::tableHeader_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("h2");
    QTest::addColumn<QString>("h3");
    QTest::addColumn<QString>("h4");

    const QString x = QStringLiteral("x"), none, fx = QStringLiteral("abs( f (x))");
    QTest::newRow("bisection") << int(TForm1::DemoBisection) << QStringLiteral("ak")
                               << QStringLiteral("bk") << QStringLiteral("abs( f ((ak+bk)/2))");
    QTest::newRow("secant") << int(TForm1::DemoSecant) << x << none << fx;
    QTest::newRow("Newton") << int(TForm1::DemoNewton) << x << none << fx;
    QTest::newRow("presentation") << int(TForm1::DemoPresentation) << x << none << fx;
    QTest::newRow("nothing chosen") << int(TForm1::DemoNone) << x << none << fx;
}

void TestForm1::tableHeader()
{
    QFETCH(int, mode);
    QFETCH(QString, h2);
    QFETCH(QString, h3);
    QFETCH(QString, h4);

    // MethodItem() gives the handler of a numerical method as a pointer to member. The
    // presentation has a handler of its own, and with nothing chosen there is none to call.
    if (mode == TForm1::DemoPresentation)
        f.form->Prezentacjawielomianu1Click();
    else if (mode != TForm1::DemoNone)
        (f.form.get()->*MethodItem(mode))();
    QCOMPARE(f.form->demoMode(), mode);
    // Three of the four modes, and the state with nothing chosen, differ in whether column 3 has a
    // heading; the old text shows that an empty heading is really written and not just left alone.
    f.field(12)->setText(QStringLiteral("stale"));

    f.form->ShowTableHeader();
    QCOMPARE(f.text(11), h2);
    QCOMPARE(f.text(12), h3);
    QCOMPARE(f.text(13), h4);
    // The cells are named after the heading of their column.
    QCOMPARE(f.field(16)->accessibleName(), QStringLiteral("Iteracja 3, %1").arg(h2));
    // Cells run downwards in sixes from 14, 21 and 28, so the third iteration is 16, 23 and 30. An
    // empty heading cannot name a cell, so column 3 falls back on its number.
    QCOMPARE(f.field(23)->accessibleName(),
             QStringLiteral("Iteracja 3, %1").arg(h3.isEmpty() ? QStringLiteral("kolumna 3") : h3));
    QCOMPARE(f.field(30)->accessibleName(), QStringLiteral("Iteracja 3, %1").arg(h4));
}

// The headings stay in the tab order and can be selected, but typing, deleting and pasting
// change nothing, so the copies always show the headings the method writes.
void TestForm1::typingIntoAHeadingChangesNothing()
{
    // Bisection is used because it fills all three headings, so there is text in each that could
    // be damaged.
    f.form->Metodabisekcji1Click();
    f.press(1);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // Puts a known text on the clipboard, so a paste that got through would show in the heading.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (int n : {11, 12, 13}) {
        QLineEdit *heading = f.field(n);
        const QString before = heading->text();
        heading->setFocus(Qt::TabFocusReason);
        QVERIFY(heading->hasFocus());
        // With everything selected, a single typed character would replace the whole heading,
        // which makes the check below as strict as it can be.
        QTest::keyClick(heading, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(heading->hasSelectedText() || before.isEmpty());
        QTest::keyClicks(heading, QStringLiteral("99"));
        QTest::keyClick(heading, Qt::Key_Backspace);
        QTest::keyClick(heading, Qt::Key_Delete);
        QTest::keyClick(heading, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(heading->text(), before);
        // Nor is Backspace there the window's step back.
        QCOMPARE(f.form->stepCounter(), 2);
    }
    // Emptied first, so the text found below can only come from the copy action.
    QGuiApplication::clipboard()->clear();
    QAction *copy = f.form->findChild<QAction *>(QStringLiteral("Kopiujtabelwynikw1"));
    QVERIFY(copy);
    copy->trigger();
    // The tabs on both sides show that ak and bk stand in cells of their own in the copied heading
    // line.
    QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("\tak\tbk\t")),
             qPrintable(QGuiApplication::clipboard()->text()));
}

// Fills the table with a full run of bisection and checks that clearing empties fields 5 to 34,
// headings and result included, and nothing before them.
void TestForm1::clearResultsTableEmptiesHeadingsToo()
{
    f.form->Metodabisekcji1Click();
    f.press(DemoStepCount);
    // Column 3, made of heading 12 and cells 21 to 26, is excused here; the others must hold text,
    // or finding them empty afterwards would prove nothing.
    for (int n = 5; n <= 34; ++n)
        QVERIFY2(!f.text(n).isEmpty() || n == 12 || (n >= 21 && n <= 26),
                 qPrintable(QString::number(n)));
    // The status, the exact zero and the starting points lie outside the table, so they are noted
    // now and must come through the clearing unchanged.
    const QString status = f.text(1), zero = f.text(2), x0 = f.text(3), x1 = f.text(4);

    f.form->ClearResultsTable();
    for (int n = 5; n <= 34; ++n)
        QVERIFY2(f.text(n).isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(f.text(1), status);
    QCOMPARE(f.text(2), zero);
    QCOMPARE(f.text(3), x0);
    QCOMPARE(f.text(4), x1);
}

namespace {

// Counts the paint events of a few widgets.
class PaintCount : public QObject
{
public:
    // Watches the widgets through an event filter, so they need no change of their own. Qt drops
    // the filter when this object is destroyed, so a local counter ends with its test.
    explicit PaintCount(const QList<QWidget *> &widgets)
    {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }
    // Keyed by the watched widget; one that was not painted has no entry, and value() then gives
    // 0.
    QHash<QObject *, int> counts;

protected:
    // Returns false, so the event goes on to the widget and painting happens as usual while it is
    // counted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
};

} // namespace

// The buttons and the table's fields overlap their neighbours by a pixel, as designed; a press
// on one button, or a new text in one field, repaints that widget and not its neighbour.
void TestForm1::aRepaintLeavesTheOverlappedNeighbourAlone()
{
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->findChild<QAction *>(QStringLiteral("Metodabisekcji1"))->trigger();
    auto *button1 = f.form->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = f.form->findChild<QPushButton *>(QStringLiteral("Button2"));
    // The three overlaps are the precondition of the test: with widgets merely side by side, an
    // unpainted neighbour would say nothing.
    QVERIFY(button1->geometry().intersects(button2->geometry()));
    QVERIFY(f.field(16)->geometry().intersects(f.field(17)->geometry()));
    QVERIFY(f.field(17)->geometry().intersects(f.field(18)->geometry()));
    // The focus moving off a button repaints it: that is not what is measured here.
    button2->setFocus();
    // Lets the paints still pending from showing the window and moving the focus run out before
    // the counting starts.
    QTest::qWait(50);
    PaintCount paints({button1, button2, f.field(16), f.field(17), f.field(18)});
    QTest::mousePress(button2, Qt::LeftButton);
    // Painting is done later from the event loop, so the wait is for the pressed button's own
    // paint; only after it does a count of 0 for the neighbour mean anything.
    QTRY_VERIFY(paints.counts.value(button2) > 0);
    QCOMPARE(paints.counts.value(button1), 0);
    // Letting go repaints the button as well; that is waited for and the counts cleared, so the
    // second half measures the field's new text alone.
    QTest::mouseRelease(button2, Qt::LeftButton);
    QTest::qWait(50);
    paints.counts.clear();
    f.field(17)->setText(QStringLiteral("1.5"));
    QTRY_VERIFY(paints.counts.value(f.field(17)) > 0);
    QCOMPARE(paints.counts.value(f.field(16)), 0);
    QCOMPARE(paints.counts.value(f.field(18)), 0);
    // What the lower widget no longer draws lies under the upper one.
    QCOMPARE(button1->mask(),
             QRegion(button1->rect()) - QRegion(button2->geometry().translated(-button1->pos())));
}

// Walks the window's focus chain from Button1 and compares the stops that Tab would make with the
// designed order.
void TestForm1::tabOrder()
{
    QStringList chain;
    QWidget *start = f.form->findChild<QPushButton *>(QStringLiteral("Button1"));
    QWidget *w = start;
    // The chain is a ring through all widgets of the window, so the walk ends on coming back to
    // its start; testing at the bottom lets the start itself be counted.
    do {
        // The chain also holds widgets Tab passes over, such as the disabled fields; these are
        // left out here.
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, (QStringList{"Button1", "Button2", "MaskEdit11", "MaskEdit12", "MaskEdit13"}));
}

void TestForm1::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return on Następny krok") << "Button2" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("keypad Enter on Następne zero")
        << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    // Ctrl+Return is no press of a button.
    QTest::newRow("Ctrl+Return") << "Button2" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
}

// Sends a key to a focused button, counts the clicks it makes, and checks that the picture changes
// exactly when there was one.
void TestForm1::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    f.form->MetodaNewtona1Click();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    auto *b = f.form->findChild<QPushButton *>(button);
    b->setFocus(Qt::TabFocusReason);
    int clicked = 0;
    connect(b, &QPushButton::clicked, this, [&clicked] { ++clicked; });
    const QString before = f.picture();
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked, clicks);
    // The click count covers the signal, this line its effect: a press must move the demonstration
    // on, and Ctrl+Return must leave it as it was.
    QCOMPARE(f.picture() != before, clicks > 0);
}

void TestForm1::displayFieldsAreDisabledButReadable_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("colour");
    const QColor maroon(128, 0, 0);
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("exact zero") << 2 << maroon;
    QTest::newRow("x0") << 3 << windowText;
    QTest::newRow("cell") << 28 << windowText;
    QTest::newRow("xp =") << 20 << maroon;
    QTest::newRow("approximation") << 27 << maroon;
}

// Checks the colour twice, as set in the palette for the disabled state and as it comes out in the
// drawn field.
void TestForm1::displayFieldsAreDisabledButReadable()
{
    QFETCH(int, n);
    QFETCH(QColor, colour);
    QLineEdit *field = f.field(n);
    QVERIFY(!field->isEnabled());
    QVERIFY(!field->hasFrame());
    // The colour is read from the Disabled group because that is the one used for drawing a
    // disabled field.
    QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), colour);

    // Rendered, the darkest pixel of the text is the text colour, not a greyed one.
    field->setText(QStringLiteral("-1.9985026034"));
    const QImage image = field->grab().toImage();
    // Starts at white, the lightest colour, so any darker pixel takes its place.
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    // Smoothed glyph edges may keep a thin stroke from reaching the full colour, so each channel
    // may be off by less than 40. For maroon, 128, 0, 0, that allows a red of 89 to 167 and a
    // green and blue of at most 39.
    QVERIFY2(qAbs(darkest.red() - colour.red()) < 40 && qAbs(darkest.green() - colour.green()) < 40
                 && qAbs(darkest.blue() - colour.blue()) < 40,
             qPrintable(darkest.name()));

    // The headings alone take the focus, read-only: they can be selected, not changed.
    for (int heading : {11, 12, 13}) {
        QVERIFY(f.field(heading)->isEnabled());
        QVERIFY(f.field(heading)->isReadOnly());
    }
}

void TestForm1::everyTextFitsItsField_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Polish") << false;
    QTest::newRow("English") << true;
}

// Every text the program writes fits its field in the font the field really got, in either
// language; the menu bar holds every menu in one row.
void TestForm1::everyTextFitsItsField()
{
    QFETCH(bool, english);
    if (english)
        SetLanguage(Language::English);
    // Collected instead of failing at the first, so one run lists each text that is too long.
    QStringList problems;
    // Measures each line edit and label as it stands at the moment of the call; the first argument
    // only tells in the report where in the run that was.
    auto check = [&](const QString &when) {
        for (auto *field : f.form->findChildren<QLineEdit *>()) {
            const QFontMetrics metrics(field->font());
            const QMargins margins = field->textMargins();
            // QLineEdit keeps two pixels free on either side of its text.
            const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
            // Contents 73 pixels wide without margins leave room for 69. The report names the
            // family QFontInfo finds, the one really used, since a substitute font is a likely
            // reason for a wider text.
            if (metrics.horizontalAdvance(field->text()) > room
                || metrics.height() > field->contentsRect().height())
                problems << QStringLiteral("%1: %2 \"%3\" needs %4 of %5 px (%6)")
                                .arg(when, field->objectName(), field->text())
                                .arg(metrics.horizontalAdvance(field->text()))
                                .arg(room)
                                .arg(QFontInfo(field->font()).family());
        }
        for (auto *label : f.form->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width())
                problems << QStringLiteral("%1: %2 \"%3\" needs %4 of %5 px")
                                .arg(when, label->objectName(), label->text())
                                .arg(metrics.horizontalAdvance(label->text()))
                                .arg(label->contentsRect().width());
        }
    };

    check(QStringLiteral("start"));
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QMenuBar *bar = f.form->menuBar();
    // An item pushed out of the bar has an empty place or one outside it, and one wrapped to a
    // second row has a top other than the first item's.
    for (QAction *menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || !bar->rect().contains(place)
            || place.top() != bar->actionGeometry(bar->actions().first()).top())
            problems << QStringLiteral("menu bar: \"%1\" not in its row").arg(menu->text());
    }
    f.form->Prezentacjawielomianu1Click();
    check(QStringLiteral("presentation"));
    f.form->ShowTableHeader();
    check(QStringLiteral("presentation headings"));
    for (int mode : {0, 1, 2}) {
        (f.form.get()->*MethodItem(mode))();
        // Choosing the method already stands at the first zero, so Button1 is pressed only before
        // the later ones.
        for (int zero = 0; zero < ZeroCount; ++zero) {
            if (zero > 0)
                f.form->Button1Click();
            for (int k = 1; k <= DemoStepCount; ++k) {
                f.form->Button2Click();
                // Checked after every single step, because the next one writes new numbers over
                // some of the same fields.
                check(QStringLiteral("mode %1, zero %2, step %3").arg(mode).arg(f.text(2)).arg(k));
            }
        }
    }
    // The texts of one's own: starts by Ctrl+click (the secant and bisection take two), on the
    // program's polynomial and on a function of one's own.
    ChartWidget *chart = f.form->chart();
    // Goes through the three methods on whatever function is current, so it can be used for the
    // polynomial and again after a function of one's own is set.
    const auto ownStarts = [&](const QString &function) {
        for (int mode : {0, 1, 2}) {
            (f.form.get()->*MethodItem(mode))();
            check(QStringLiteral("%1, mode %2").arg(function).arg(mode));
            const QPoint at = chart->plotArea().center().toPoint();
            QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at);
            // The second click lands 60 pixels to the right, so that the two starting points
            // differ; Newton's method needs just one.
            if (mode != TForm1::DemoNewton)
                QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at + QPoint(60, 0));
            check(QStringLiteral("%1, own start, mode %2").arg(function).arg(mode));
            f.press(DemoStepCount);
            check(QStringLiteral("%1, own start, mode %2, stepped").arg(function).arg(mode));
        }
    };
    ownStarts(QStringLiteral("polynomial"));
    const FunctionExample &e = FunctionExamples[0];
    // The example has to be one that MakeOwnProblem() turns into a problem, as own is dereferenced
    // without a look.
    CurrentFunction::instance().setOwn(*MakeOwnProblem(e.text, e.left, e.right).own);
    f.form->Prezentacjawielomianu1Click();
    check(QStringLiteral("own function, presentation"));
    ownStarts(QStringLiteral("own function"));
    // A step that cannot be taken: its reason stands where the residual would.
    const FunctionExample &doubleRoot = FunctionExamples[2];
    CurrentFunction::instance().setOwn(
        *MakeOwnProblem(doubleRoot.text, doubleRoot.left, doubleRoot.right).own);
    f.form->Metodabisekcji1Click();
    f.press(1);
    check(QStringLiteral("a double root, bisection"));
    // The current function is shared by the whole program and outlives the form, so it is put back
    // before the check below, which leaves the function when it fails.
    CurrentFunction::instance().setProgramPolynomial();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Qt shows no cursor of its own over a disabled widget; the status field still looks
// like one and takes no input.
// The fields empty in the first picture get their faces after it: whichever comes first, the
// first paint or a first text, they are the faces of a window whose set-up is finished.
void TestForm1::fieldFacesComeBeforeTheirFirstText_data()
{
    QTest::addColumn<bool>("painted");
    QTest::newRow("first paint") << true;
    QTest::newRow("first text") << false;
}

// Compares the fonts of the 34 fields with those of a second window whose set-up was finished by
// hand, after either of the two events that should bring them.
void TestForm1::fieldFacesComeBeforeTheirFirstText()
{
    QFETCH(bool, painted);
    TForm1 finished;
    obrylan::FinishSetUp(&finished);
    // Puts both the list of families and the font's description into one text per field, so two
    // windows can be compared as lists and a difference can be read in the report.
    const auto faces = [](const TForm1 &form) {
        QStringList list;
        for (int n = 1; n <= 34; ++n) {
            const QFont font =
                form.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n))->font();
            list << font.families().join(QLatin1Char('/')) + QLatin1Char(' ') + font.toString();
        }
        return list;
    };
    const QStringList designed = faces(finished);
    // The new window must not have the final fonts yet; otherwise the comparisons below would pass
    // without anything having been set.
    QVERIFY(faces(*f.form) != designed);
    if (painted) {
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // Waits, because the rest of the set-up comes after the first picture, from the event
        // loop.
        QTRY_COMPARE(faces(*f.form), designed);
    } else {
        f.form->Metodabisekcji1Click();
        // Compared without waiting: the event loop has not run since the method was chosen, so the
        // fonts must be in place by the time the handler returns.
        QCOMPARE(faces(*f.form), designed);
    }
}

void TestForm1::statusFieldShowsTheCrossCursorButTakesNoInput()
{
    QLineEdit *status = f.field(1);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QWindow *window = f.form->windowHandle();
    const QPoint inside = status->mapTo(f.form.get(), status->rect().center());

    // Starts from a point over Button1, so that the next move really enters the field and the
    // cursor has to change.
    QTest::mouseMove(window, f.form->findChild<QPushButton *>(QStringLiteral("Button1"))
                                 ->mapTo(f.form.get(), QPoint(5, 5)));
    QTest::mouseMove(window, inside);
    // Read from the window, which holds the cursor the user sees at this moment.
    QCOMPARE(window->cursor().shape(), Qt::CrossCursor);

    // The look of a disabled field, pixel for pixel.
    const QImage shown = status->grab().toImage();
    status->setEnabled(false);
    const QImage disabled = status->grab().toImage();
    // Enabled again before the input below; a disabled field would refuse it anyway and the checks
    // would show nothing.
    status->setEnabled(true);
    QCOMPARE(shown, disabled);

    const QString text = status->text();
    // Sent to the window and not to the field, so Qt finds the widget under the point as it does
    // for a real click.
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
    QVERIFY(QApplication::focusWidget() != status);
    QVERIFY(!status->hasSelectedText());
    // Sent straight to the field although it has no focus: even a key that reaches it must change
    // nothing.
    QTest::keyClicks(status, QStringLiteral("abc"));
    QTest::keyClick(status, Qt::Key_Backspace);
    QCOMPARE(status->text(), text);

    // Qt owns the interface and keeps it for the widget, so it is not deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(status);
    QVERIFY(accessible);
    QVERIFY(!accessible->state().focusable);
    QVERIFY(accessible->state().readOnly);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Stan"));
}

// Checks the names a screen reader speaks for fields and chart, and that the four captions beside
// the fields are tied to them.
void TestForm1::accessibleNames()
{
    // A selection from each group of fields: the values at the top, the iteration numbers, the
    // headings, the first or last cell of a column, and the result line. No method is chosen, so
    // column 2 is called x and column 3 goes by its number.
    const struct {
        int n;
        const char *name;
    } fields[] = {
        {1, "Stan"},
        {2, "Wartość dokładna"},
        {3, "Przybliżenie początkowe x0"},
        {4, "Przybliżenie początkowe x1"},
        {5, "Iteracja 1, numer"},
        {10, "Iteracja 6, numer"},
        {11, "Nagłówek kolumny 2"},
        {12, "Nagłówek kolumny 3"},
        {13, "Nagłówek kolumny 4"},
        {14, "Iteracja 1, x"},
        {26, "Iteracja 6, kolumna 3"},
        {33, "Iteracja 6, abs( f (x))"},
        {20, "Wynik, etykieta"},
        {27, "Wynik, przybliżenie xp"},
        {34, "Wynik, abs( f )"},
    };
    for (const auto &[n, name] : fields)
        QCOMPARE(f.field(n)->accessibleName(), QString::fromUtf8(name));
    QCOMPARE(f.form->chart()->accessibleName(), QStringLiteral("Wykres wielomianu"));

    // No two fields share a name: a screen reader can find each one.
    QStringList names;
    for (int n = 1; n <= 34; ++n)
        names << f.field(n)->accessibleName();
    // Two equal names would leave fewer than 34 after this.
    names.removeDuplicates();
    QCOMPARE(names.size(), 34);

    // The buddy links a caption to its field for assistive tools. The last caption belongs to
    // field 5, the first cell of the number column.
    const struct {
        const char *label;
        int buddy;
    } labels[] = {{"StaticText2", 2}, {"StaticText4", 3}, {"StaticText5", 4}, {"StaticText3", 5}};
    for (const auto &[label, buddy] : labels)
        QCOMPARE(f.form->findChild<QLabel *>(QString::fromUtf8(label))->buddy(), f.field(buddy));
}

// Follows the chart's spoken description from empty through a start, two steps, the next zero and
// the presentation, and back to empty.
void TestForm1::chartDescriptionFollowsTheDemonstration()
{
    ChartWidget *chart = f.form->chart();
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("pusty")));

    f.form->Metodasiecznych1Click();
    QString description = chart->accessibleDescription();
    // Both starting points of the secant must be named, beside the method itself.
    QVERIFY2(description.contains(QStringLiteral("Metoda siecznych"))
                 && description.contains(QStringLiteral("-2.0"))
                 && description.contains(QStringLiteral("-2.07222222")),
             qPrintable(description));

    f.press(2);
    description = chart->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("krok 2"))
                 && description.contains(QStringLiteral("-2.04335504")),
             qPrintable(description));

    f.form->Button1Click();
    // Button1 has moved on to the next zero, so the description has to give a new starting point.
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("-1.2")));

    f.form->Prezentacjawielomianu1Click();
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("Cały wielomian")));
    f.form->Button1Click();
    // In the presentation the same button clears the chart, and the description must say so again.
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("pusty")));
}

void TestForm1::comparisonWindow()
{
    // Without a comparison window the item does nothing.
    f.form->Porwnaniemetod1Click();

    f.form->Metodabisekcji1Click();
    f.press(2);
    const QString before = f.picture();
    // A local with the form as its parent: it is destroyed on leaving the function, before
    // cleanup() takes the form down, so it is not deleted twice.
    TForm2 form2(f.form.get());
    f.form->SetComparisonWindow(&form2);
    bool wasShown = false;
    // Queued before the window is opened, because the call below does not return while the modal
    // window is up. The timer fires inside its event loop, notes what it sees and closes it.
    // Without such a loop wasShown would stay false.
    QTimer::singleShot(0, &form2, [&] {
        wasShown = form2.isVisible() && form2.isModal();
        form2.reject();
    });
    f.form->Porwnaniemetod1Click();
    QVERIFY(wasShown);
    QVERIFY(!form2.isVisible());
    // Opening and closing the comparison must leave the demonstration in the main window at the
    // step it had reached.
    QCOMPARE(f.picture(), before);
}

// Supplies main() with a QApplication, which widgets need, and runs the slots. The .moc line after
// it belongs here because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
