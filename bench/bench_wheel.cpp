// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of one wheel notch on the main chart with the 42,000-point presentation shown:
// from the wheel event to the end of the chart's repaint in the shown window, against the
// repaint at a new scale of the same points and against one frame (16 ms), the process on
// one core. Times only.
#include "bench.h"

#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr double FrameMicros = 16000.0;

void Notch(obrylan::ChartWidget *chart, int angle)
{
    const QPointF at = chart->plotArea().center() + QPointF(37, -21);
    QWheelEvent event(at, chart->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart, &event);
}

void Restore(obrylan::ChartWidget *chart)
{
    chart->undoZoom();
    chart->finishZoomAnimation();
    bench::Settle();
}

} // namespace

void bench::Wheel()
{
    constexpr int runs = 31;
    OneCore core;
    bench::AnswerEveryMessage();

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    obrylan::ChartWidget *chart = form.chart();
    form.Prezentacjawielomianu1Click();
    Settle();
    const Stats scaleFloor = ViewFloor(runs, chart->size(), chart->devicePixelRatioF(), false);
    const auto changed = [&]() -> std::vector<QWidget *> { return {chart}; };

    // Each notch in starts from the automatic scale, so nearly the whole curve stays in view;
    // each notch out starts one notch in and returns to it.
    const ClickResult in = MeasureClick(
        runs, [&] { Restore(chart); }, [&] { Notch(chart, 120); }, changed);
    const ClickResult out = MeasureClick(
        runs,
        [&] {
            Restore(chart);
            Notch(chart, 120);
            Settle();
        },
        [&] { Notch(chart, -120); }, changed);
    Restore(chart);

    Heading(core.ok() ? "main window, shown: wheel notch to the end of the chart's repaint "
                        "(42,000 points), on one core"
                      : "main window, shown: wheel notch to the end of the chart's repaint "
                        "(42,000 points), NOT pinned to one core",
            "the repaint alone of the chart at the notch's scale");
    Row("notch in", in.click, in.repaint);
    Row("notch out to the automatic scale", out.click, out.repaint);
    // The chart keeps its samples and laid-out labels, which this floor makes anew.
    Row("  notch in, against the view made anew (yardstick)", in.click, scaleFloor, false);
    Row("  notch out, against the view made anew (yardstick)", out.click, scaleFloor, false);
    std::printf("  against one frame of %.0f us: notch in %.2f, notch out %.2f\n", FrameMicros,
                in.click.median / FrameMicros, out.click.median / FrameMicros);
}
