// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's copy command and its zoom keys, which act on the three charts
// together.

#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "numeric/polynomial.h"
#include "plot/chartwidget.h"
#include "menuitems.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Drives a comparison window with key clicks, direct calls to its button methods and a context
// menu event, then checks the clipboard and the visible ranges of its charts. Each test gets a new
// form from init, along with a message handler that answers at once, and cleanup takes both away.
// Tests that send keys to the form first call showActive, and expected values are read from the
// form's own fields and accessors. Near compares the zoom centres, which come out of
// floating-point arithmetic.
bool Near(double u, double v)
{
    // The tolerance is relative to v above 1 in size and an absolute 1e-9 below that, so a
    // comparison with 0.0 still has some room.
    return std::abs(u - v) <= 1e-9 * std::max(1.0, std::abs(v));
}

} // namespace

using namespace obrylan;

class TestComparisonCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyAfterThreeSteps();
    void contextMenus();
    void zoomKeysActOnAllCharts();

private:
    // The name must be that of a line edit in the form, because the result of findChild is used
    // directly.
    QString text(const char *name) const { return form->findChild<QLineEdit *>(name)->text(); }
    QList<ChartWidget *> charts() const
    {
        // The order is bisection, secant, Newton; the arrays of method names and approximations in
        // the tests are indexed the same way.
        return {form->findChild<ChartWidget *>("Chart1"), form->findChild<ChartWidget *>("Chart2"),
                form->findChild<ChartWidget *>("Chart3")};
    }
    void showActive();

    std::unique_ptr<TForm2> form;
};

void TestComparisonCopy::init()
{
    // Installed before the form is built, so that a message raised during construction is answered
    // too.
    SetMessageHandler([](QWidget *, const MessageRequest &) { return MessageAnswer::Ok; });
    form = std::make_unique<TForm2>();
}

void TestComparisonCopy::cleanup()
{
    // The form goes first, while the handler is still there to answer anything its destruction
    // might raise.
    form.reset();
    SetMessageHandler({});
}

void TestComparisonCopy::showActive()
{
    form->show();
    QApplication::setActiveWindow(form.get());
    // A failed check returns only from this helper; the calling test carries on with the failure
    // already recorded.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestComparisonCopy::copyAfterThreeSteps()
{
    showActive();
    // Before a step there is nothing to copy: the clipboard keeps what it held.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // Sent once before Button1Click and once after it, as neither state has a step to copy yet.
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    form->Button1Click();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // Every step as its fields showed it, one row each, below the caption and the headings.
    QStringList expected{
        QStringLiteral("Porównanie metod; wartość dokładna: -1.2; x0 = -1.34583333; x1 = -1.10750000"),
        QStringList{"Iteracja", "Metoda połowienia: przybliżenie", "Metoda siecznych: przybliżenie",
                    "Metoda Newtona: przybliżenie", "Metoda połowienia: błąd",
                    "Metoda siecznych: błąd", "Metoda Newtona: błąd"}
            .join(QLatin1Char('\t'))};
    // The fields are read right after each step because the next step overwrites them. The seven
    // names follow the order of the seven headings, starting with the iteration number.
    for (int i = 0; i < 3; ++i) {
        form->Button2Click();
        QStringList row;
        for (const char *name : {"MaskEdit8", "MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5",
                                 "MaskEdit6", "MaskEdit7"})
            row.append(text(name));
        expected.append(row.join(QLatin1Char('\t')));
    }
    // Cleared so that the comparison can only succeed through the copy that follows.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    // Five lines are expected: the caption, the headings and three rows, with no line break after
    // the last.
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.join(QLatin1Char('\n')));
    // The rows come from the fields themselves, so empty fields would match an equally empty copy;
    // this pins the last row to step 3 and a negative approximation.
    QVERIFY(expected.last().startsWith(QStringLiteral("3\t-1.")));
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QCOMPARE(html.count(QStringLiteral("<th>")), 7);
    // Three steps of seven values make 21 cells, with the headings counted separately as th.
    QCOMPARE(html.count(QStringLiteral("<td>")), 3 * 7);
}

void TestComparisonCopy::contextMenus()
{
    form->Button1Click();
    form->Button2Click();
    // A disabled field passes the right-click on to the window.
    QWidget *field = form->findChild<QLineEdit *>("MaskEdit6");
    QStringList items;
    // Queued before the event is sent, because the open menu holds up sendEvent; the timer then
    // fires inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    items.append(action->text().remove(QLatin1Char('&')));
            // Triggers "Kopiuj wyniki", the first item, whose effect on the clipboard is checked
            // after the list of items.
            if (!menu->actions().isEmpty())
                menu->actions().first()->trigger();
            // Closing the menu lets sendEvent return to the test.
            menu->close();
        }
    });
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), field->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(field, &event);
    // If no menu had opened, items would still be empty and this would fail.
    QCOMPARE(items, (QStringList{"Kopiuj wyniki", "Kopiuj dla arkusza",
                                 "Kopiuj wykres metody połowienia", "Kopiuj wykres metody siecznych",
                                 "Kopiuj wykres metody Newtona", "Poprzedni krok", "Odtwarzaj",
                                 "Tempo", "Zbieżność metod", "Zapisz jako PDF…", "Drukuj…"}));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("Porównanie metod; wartość dokładna: -1.2;")));

    // From the keyboard: Shift+F10 on a focused button opens the same menu, which copies
    // each chart on its own.
    const QString methods[] = {"połowienia", "siecznych", "Newtona"};
    for (int i = 0; i < 3; ++i) {
        showActive(); // a closed menu leaves no window active offscreen
        QWidget *button = form->findChild<QWidget *>("Button2");
        button->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->clear();
        MenuOpenedBy([button] { QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier); },
                     QStringLiteral("Kopiuj wykres metody ") + methods[i]);
        // Each menu item is matched with the chart at the same index, so two swapped items would
        // show up here.
        QCOMPARE(QGuiApplication::clipboard()->image(), charts()[i]->chartImage());
    }

    // The charts keep their own two items.
    for (ChartWidget *chart : charts()) {
        // The test owns the returned menu and deletes it at the end of each pass.
        const std::unique_ptr<QMenu> menu(chart->createContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            texts.append(action->text());
        // Separators are not skipped here, so the chart's menu must consist of exactly these two
        // actions.
        QCOMPARE(texts, QStringList({"Kopiuj wykres", "Przywróć skalę"}));
    }
}

void TestComparisonCopy::zoomKeysActOnAllCharts()
{
    showActive();
    form->Button1Click();
    QList<QRectF> full;
    // The unzoomed ranges are the base for the widths checked below.
    for (ChartWidget *chart : charts())
        full.append(chart->visibleRange());

    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QList<QRectF> zoomed;
    for (int i = 0; i < 3; ++i) {
        const QRectF range = charts()[i]->visibleRange();
        QVERIFY(charts()[i]->isZoomed());
        // Each key press halves the visible width, so two presses leave a quarter.
        QCOMPARE(range.width(), full[i].width() / 4);
        // Before the first step every chart zooms on the zero, on the axis.
        QVERIFY(Near(range.center().x(), ExactZero(form->zeroCounter())));
        QVERIFY(Near(range.center().y(), 0.0));
        zoomed.append(range);
    }
    form->Button2Click(); // a step keeps the zoom
    for (int i = 0; i < 3; ++i)
        QCOMPARE(charts()[i]->visibleRange(), zoomed[i]);
    // Then each on its own method's approximation: the bracket's midpoint, the secant's and
    // Newton's new iterates.
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    // Read after the step, in the order of charts(), so that each chart is compared with its own
    // method's value.
    const double approximations[] = {(form->bisectLeft() + form->bisectRight()) / 2,
                                     form->secantA(), form->newtonX()};
    for (int i = 0; i < 3; ++i) {
        const QRectF range = charts()[i]->visibleRange();
        // Zooming out once doubles the width, from a quarter of the full range to a half, so the
        // charts are still zoomed and can be centred.
        QCOMPARE(range.width(), zoomed[i].width() * 2);
        QVERIFY2(Near(range.center().x(), approximations[i]), qPrintable(charts()[i]->objectName()));
    }

    // Ctrl+0 has to undo the remaining zoom on all three charts at once.
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    for (ChartWidget *chart : charts())
        QVERIFY(!chart->isZoomed());
}

QTEST_MAIN(TestComparisonCopy)
#include "tst_comparison_copy.moc"
