// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the main window's clicks, shown, from the input to the end of the repaint.
#include "bench.h"

#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
using obrylan::DemoStepCount;

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

void bench::Form1()
{
    constexpr int runs = 31;
    bench::AnswerEveryMessage();

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    Settle();
    obrylan::ChartWidget *chart = form.chart();
    auto *button1 = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = form.findChild<QPushButton *>(QStringLiteral("Button2"));
    QAction *presentation = form.findChild<QAction *>(QStringLiteral("Prezentacjawielomianu1"));
    const Stats viewFloor = ViewFloor(runs, chart->size(), chart->devicePixelRatioF(), true);
    const Stats scaleFloor = ViewFloor(runs, chart->size(), chart->devicePixelRatioF(), false);

    QAction *bisection = form.findChild<QAction *>(QStringLiteral("Metodabisekcji1"));
    // Each run comes from a method's view, so that the click really changes the window.
    const ClickResult present = MeasureClick(
        runs,
        [&] {
            bisection->trigger();
            OpenMenuOf(form, presentation);
        },
        [&] { ChooseByKey(presentation); },
        [&]() -> std::vector<QWidget *> {
            return {chart, Field(&form, 1), Field(&form, 2), form.menuBar()};
        },
        {&form});

    // A drag over the middle of the presentation; each run starts from the full view.
    const QRectF plot = chart->plotArea();
    const QPoint from = (plot.topLeft() + QPointF(plot.width() * 0.3, plot.height() * 0.3)).toPoint();
    const QPoint to = (plot.topLeft() + QPointF(plot.width() * 0.6, plot.height() * 0.7)).toPoint();
    const ClickResult zoom = MeasureClick(
        runs,
        [&] {
            chart->undoZoom();
            chart->finishZoomAnimation();
            Settle();
            QTest::mousePress(chart, Qt::LeftButton, {}, from);
            QTest::mouseMove(chart, to);
        },
        [&] {
            QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
            // The frames follow at the animation's pace (see the zoom frames below); what the
            // user waits for here is the release's own repaint at the new scale.
            chart->finishZoomAnimation();
        },
        [&]() -> std::vector<QWidget *> { return {chart}; });
    chart->undoZoom();
    chart->finishZoomAnimation();

    // The chart keeps its samples and its laid-out labels, which this floor makes anew on every
    // repetition: a yardstick of the work saved, never a bound.
    Heading("yardsticks, not in the summary: the 42,000-point views against the whole view "
            "made anew",
            "42,000 points evaluated (or, for a new scale, mapped), thinned polyline, axes and "
            "labels");
    Row("Prezentacja wielomianu (menu access key)", present.click, viewFloor, false);
    Row("zoom release, 42,000 points", zoom.click, scaleFloor, false);

    Heading("main window, shown: click to the end of the repaint of what it changed",
            "the repaint alone of the same widgets; for a menu item that plus a bare window's "
            "menu closed by the same key, less its menu bar's repaint");
    // A menu item is held to its repaint with a bare menu's close (see MenuFloor); the repaint
    // alone is a yardstick: closing a menu costs the toolkit and the window system more than
    // half of it on xcb.
    Row("Prezentacja wielomianu (menu access key)", present.click,
        MenuFloor(present.repaint, BareMenuClose(runs, form, presentation)));
    Row("  the same, against the repaint alone", present.click, present.repaint, false);
    Row("zoom release, 42,000 points", zoom.click, zoom.repaint);

    // A menu closed by its access key in a bare window of the same size and menus, its item
    // connected to nothing: the window system's and the toolkit's part of a menu click.
    const BareMenu bareClose = BareMenuClose(runs, form, bisection);

    for (const auto &[name, item] :
         {std::pair{"Metoda połowienia (menu access key)", "Metodabisekcji1"},
          std::pair{"Metoda siecznych (menu access key)", "Metodasiecznych1"},
          std::pair{"Metoda Newtona (menu access key)", "MetodaNewtona1"}}) {
        QAction *action = form.findChild<QAction *>(QLatin1String(item));
        const ClickResult r = MeasureClick(
            runs,
            [&] {
                presentation->trigger();
                OpenMenuOf(form, action);
            },
            [&] { ChooseByKey(action); },
            // The menu bar shows its menu's title closed again.
            [&]() -> std::vector<QWidget *> {
                return {chart, Field(&form, 1), Field(&form, 2), form.menuBar()};
            },
            {&form});
        Row(name, r.click, MenuFloor(r.repaint, bareClose));
        Row("  the same, against the repaint alone", r.click, r.repaint, false);
    }
    std::printf("  a bare window's menu closed by an access key, to the end of its menu bar's "
                "repaint: %.1f us (%.1f..%.1f); its menu bar's repaint alone %.1f us\n",
                bareClose.close.median, bareClose.close.low, bareClose.close.high,
                bareClose.barRepaint.median);

    for (const auto &[name, item] : {std::pair{"Następny krok, bisection (click)", "Metodabisekcji1"},
                                     std::pair{"Następny krok, secant (click)", "Metodasiecznych1"},
                                     std::pair{"Następny krok, Newton (click)", "MetodaNewtona1"}}) {
        QAction *action = form.findChild<QAction *>(QLatin1String(item));
        action->trigger();
        const ClickResult r = MeasureClick(
            runs,
            [&] {
                if (form.stepCounter() > DemoStepCount)
                    action->trigger();
            },
            [&] { QTest::mouseClick(button2, Qt::LeftButton); },
            [&]() -> std::vector<QWidget *> {
                // The row the step fills: its number and its value fields; the button shows
                // the press.
                const int k = form.stepCounter();
                return {chart, Field(&form, 4 + k), Field(&form, 13 + k), button2};
            },
            {&form});
        Row(name, r.click, r.repaint);
    }

    // "Poprzedni krok" replays every press but the last from the starting view: the last
    // step's row is the dearest, the view and all steps but one. Backspace, as a user presses
    // it.
    for (const auto &[method, item] :
         {std::pair{"bisection", "Metodabisekcji1"}, std::pair{"secant", "Metodasiecznych1"},
          std::pair{"Newton", "MetodaNewtona1"}}) {
        const QString name = QStringLiteral("Poprzedni krok after step %1, %2 (Backspace)")
                                 .arg(DemoStepCount)
                                 .arg(QLatin1String(method));
        QAction *action = form.findChild<QAction *>(QLatin1String(item));
        const ClickResult r = MeasureClick(
            runs,
            [&] {
                action->trigger();
                for (int k = 0; k < DemoStepCount; ++k)
                    button2->click();
            },
            [&] { QTest::keyClick(&form, Qt::Key_Backspace); },
            [&]() -> std::vector<QWidget *> {
                // The last row and the final row are emptied.
                return {chart, Field(&form, 4 + DemoStepCount), Field(&form, 13 + DemoStepCount),
                        Field(&form, 20)};
            },
            {&form});
        Row(qUtf8Printable(name), r.click, r.repaint);
    }

    form.findChild<QAction *>(QStringLiteral("Metodasiecznych1"))->trigger();
    const ClickResult zero = MeasureClick(
        runs, {}, [&] { QTest::mouseClick(button1, Qt::LeftButton); },
        [&]() -> std::vector<QWidget *> {
            return {chart, Field(&form, 2), button1};
        },
        {&form});
    Row("Następne zero, secant (click)", zero.click, zero.repaint);

    obrylan::SetMessageHandler({});
}
