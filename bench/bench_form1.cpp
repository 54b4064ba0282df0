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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

QWidget *Field(QWidget *window, int n)
{
    return window->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
}

// Opens the menu holding `item` with a click on the menu bar, untimed; the timed input is
// then the item's own access key.
void OpenMenuOf(TForm1 &form, QAction *item)
{
    for (QAction *top : form.menuBar()->actions())
        if (QMenu *menu = top->menu(); menu && menu->actions().contains(item)) {
            QTest::mouseClick(form.menuBar(), Qt::LeftButton, {},
                              form.menuBar()->actionGeometry(top).center());
            bench::Settle();
            return;
        }
}

void ChooseByKey(QAction *item)
{
    const QString text = item->text();
    const QChar key = text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
    QTest::keyClick(QApplication::activePopupWidget(), key.toLatin1());
}

} // namespace

void bench::Form1()
{
    constexpr int runs = 31;
    obrylan::SetMessageHandler(
        [](QWidget *, const obrylan::MessageRequest &) { return obrylan::MessageAnswer::Ok; });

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

    Heading("main window, shown: click to the end of the repaint of what it changed",
            "42,000 points evaluated, thinned polyline, axes and labels");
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
    Row("Prezentacja wielomianu (menu access key)", present.click, viewFloor);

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
    Heading("main window, shown: zoom release to the end of its repaint",
            "the same 42,000 points mapped, thinned polyline, axes and labels");
    Row("zoom release, 42,000 points", zoom.click, scaleFloor);
    chart->undoZoom();
    chart->finishZoomAnimation();

    Heading("main window, shown: click to the end of the repaint of what it changed",
            "the repaint alone of the same widgets");
    Row("Prezentacja wielomianu (menu access key)", present.click, present.repaint);
    Row("zoom release, 42,000 points", zoom.click, zoom.repaint);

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
        Row(name, r.click, r.repaint);
    }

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
    // step's row is the dearest, the view and five steps. Backspace, as a user presses it.
    for (const auto &[name, item] :
         {std::pair{"Poprzedni krok after step 6, bisection (Backspace)", "Metodabisekcji1"},
          std::pair{"Poprzedni krok after step 6, secant (Backspace)", "Metodasiecznych1"},
          std::pair{"Poprzedni krok after step 6, Newton (Backspace)", "MetodaNewtona1"}}) {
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
                // The sixth row and the final row are emptied.
                return {chart, Field(&form, 4 + DemoStepCount), Field(&form, 13 + DemoStepCount),
                        Field(&form, 20)};
            },
            {&form});
        Row(name, r.click, r.repaint);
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
