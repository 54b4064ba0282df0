// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the convergence window: opening it by Ctrl+L in the main window (made anew
// each time) and one comparison step with it open, each to the end of the repaint of what it
// changed, against the repaint alone of the same widgets.
#include "bench.h"

#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr double FrameMicros = 16000.0;

// What the window paints when it opens, and what a step changes in it.
std::vector<QWidget *> Painted(TForm3 *form, bool whole)
{
    std::vector<QWidget *> widgets{
        form->findChild<obrylan::ChartWidget *>(QStringLiteral("Chart1")),
        form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"))->viewport(),
        form->findChild<QLabel *>(QStringLiteral("StaticText6"))};
    if (whole)
        widgets.push_back(form);
    return widgets;
}

// Ctrl+L to the end of the first paint of the new window: it does not exist before the key,
// so its widgets are found after it.
double TimeOpening(TForm1 &main)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    auto *form = main.findChild<TForm3 *>();
    if (!form) {
        std::fprintf(stderr, "benchmark: Ctrl+L opened no convergence window\n");
        std::exit(1);
    }
    std::vector<int> before;
    const std::vector<QWidget *> widgets = Painted(form, true);
    for (QWidget *w : widgets)
        before.push_back(bench::Paints().count(w));
    for (;;) {
        bool all = true;
        for (std::size_t i = 0; i < widgets.size(); ++i)
            all = all && bench::Paints().count(widgets[i]) > before[i];
        if (all)
            return double(timer.nsecsElapsed()) / 1000.0;
        if (timer.elapsed() > 2000) {
            std::fprintf(stderr, "benchmark: the convergence window was not painted\n");
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The floor of an opening: an empty window of the same size, opened the same way (Ctrl+L from
// the main window's menu bar, whose own item gives up the key meanwhile), to the end of its
// first paint.
std::vector<double> TimeEmptyOpenings(int runs, TForm1 &main, QSize size)
{
    QAction *own = main.findChild<QAction *>(QStringLiteral("Zbieznoscmetod1"));
    const QList<QKeySequence> keys = own->shortcuts();
    own->setShortcuts({});
    QAction empty(QStringLiteral("pusty"), &main);
    empty.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    main.findChild<QMenu *>(QStringLiteral("Narzedzia1"))->addAction(&empty);
    QWidget *window = nullptr;
    QObject::connect(&empty, &QAction::triggered, &main, [&] {
        window = new QWidget(&main, Qt::Window);
        window->resize(size);
        window->show();
    });
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        main.activateWindow();
        bench::Settle();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
        while (!window || bench::Paints().count(window) == 0) {
            if (timer.elapsed() > 2000) {
                std::fprintf(stderr, "benchmark: the empty window was not painted\n");
                std::exit(1);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
        delete window;
        window = nullptr;
    }
    own->setShortcuts(keys);
    return times;
}

} // namespace

void bench::Convergence()
{
    constexpr int runs = 31;
    bench::AnswerEveryMessage();

    Heading("convergence window, shown: input to the end of the repaint of what it changed",
            "for the opening an empty window of its size opened by the same key, for the step "
            "the repaint alone of the same widgets");

    // Opening: the window made, laid out, filled with the 60 steps of the zero -2 and painted.
    TForm1 main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    std::vector<double> opens;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        delete main.findChild<TForm3 *>();
        main.activateWindow();
        Settle();
        opens.push_back(TimeOpening(main));
        Settle();
        const std::vector<QWidget *> widgets = Painted(main.findChild<TForm3 *>(), true);
        repaints.push_back(TimeUntilPainted(
            [&] {
                for (QWidget *w : widgets)
                    w->update();
            },
            widgets));
    }
    const Stats open = Summarise(opens);
    const QSize size = main.findChild<TForm3 *>()->size();
    delete main.findChild<TForm3 *>();
    const Stats empty = Summarise(TimeEmptyOpenings(runs, main, size));
    Row("Ctrl+L in the main window, a new window (key)", open, empty);
    Row("  the same, against the repaint alone (yardstick)", open, Summarise(repaints), false);

    // One step of the comparison window with the window following it: both windows repaint.
    TForm2 comparison;
    comparison.show();
    if (!QTest::qWaitForWindowExposed(&comparison))
        std::fprintf(stderr, "benchmark: the comparison window was not exposed\n");
    auto *button1 = comparison.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = comparison.findChild<QPushButton *>(QStringLiteral("Button2"));
    button1->click();
    comparison.Zbieznoscmetod2Click();
    TForm3 *form = comparison.findChild<TForm3 *>();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "benchmark: the convergence window was not exposed\n");
    Settle();
    const ClickResult step = MeasureClick(
        runs,
        [&] {
            if (comparison.stepCounter() > obrylan::ComparisonStepCount)
                button1->click();
        },
        [&] { QTest::mouseClick(button2, Qt::LeftButton); },
        [&]() -> std::vector<QWidget *> {
            std::vector<QWidget *> w = Painted(form, false);
            for (const char *name : {"Chart1", "Chart2", "Chart3"})
                w.push_back(comparison.findChild<obrylan::ChartWidget *>(QLatin1String(name)));
            for (const char *name : {"MaskEdit2", "MaskEdit8"})
                w.push_back(comparison.findChild<QLineEdit *>(QLatin1String(name)));
            w.push_back(button2); // it shows the press
            return w;
        },
        {&comparison, form});
    Row("Następny krok with the window following (click)", step.click, step.repaint);
    std::printf("  against one frame of %.0f us: opening %.2f (beyond the empty window's %.2f), "
                "step %.2f\n",
                FrameMicros, open.median / FrameMicros, (open.median - empty.median) / FrameMicros,
                step.click.median / FrameMicros);
}
