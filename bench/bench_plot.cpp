// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the zoom animation as the user watches it: the frames of the main chart with
// the 42,000-point presentation, the process on one core.
#include "bench.h"

#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>

void bench::Plot()
{
    constexpr int zooms = 15;
    OneCore core;
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    form.findChild<QAction *>(QStringLiteral("Prezentacjawielomianu1"))->trigger();
    Settle();
    obrylan::ChartWidget *chart = form.chart();
    const QRectF plot = chart->plotArea();
    const QPoint from = (plot.topLeft() + QPointF(plot.width() * 0.3, plot.height() * 0.3)).toPoint();
    const QPoint to = (plot.topLeft() + QPointF(plot.width() * 0.6, plot.height() * 0.7)).toPoint();

    std::vector<double> frameTimes;
    std::vector<QRectF> frameRanges;
    std::vector<double> intervals;
    std::vector<double> counts;
    std::vector<double> totals;
    for (int i = 0; i < 2 * zooms; ++i) {
        Settle();
        Paints().timeFrames(chart, [chart] { return chart->displayedRange(); });
        const auto start = std::chrono::steady_clock::now();
        // Zoom in and back out, both animated.
        if (i % 2 == 0) {
            QTest::mousePress(chart, Qt::LeftButton, {}, from);
            QTest::mouseMove(chart, to);
            Paints().frames.clear(); // the drag rectangle's own repaint
            QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        } else {
            QTest::mousePress(chart, Qt::LeftButton, {}, to);
            QTest::mouseMove(chart, from);
            Paints().frames.clear();
            QTest::mouseRelease(chart, Qt::LeftButton, {}, from);
        }
        QElapsedTimer guard;
        guard.start();
        while ((chart->isZoomAnimating() || Paints().frames.empty()) && guard.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
        const auto end = std::chrono::steady_clock::now();
        const auto &frames = Paints().frames;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            frameTimes.push_back(frames[f].duration);
            frameRanges.push_back(frames[f].range);
            if (f > 0)
                intervals.push_back(frames[f].start - frames[f - 1].start);
        }
        counts.push_back(static_cast<double>(frames.size()));
        totals.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    Paints().timeFrames(nullptr);

    const Stats floor = ViewFloor(31, chart->size(), chart->devicePixelRatioF(), false);
    const Stats frame = Summarise(frameTimes);
    const Stats interval = Summarise(intervals);
    const Stats count = Summarise(counts);
    const Stats total = Summarise(totals);
    // Each floor here draws its labels anew on every frame, which the chart lays out once per
    // font: yardsticks, not bounds (the frame's own bound is its share of the interval).
    Heading(core.ok() ? "yardsticks, not in the summary: zoom animation of the presentation "
                        "(42,000 points), on one core"
                      : "yardsticks, not in the summary: zoom animation of the presentation "
                        "(42,000 points), ON ALL CORES",
            "42,000 points mapped, thinned polyline, axes and labels drawn anew");
    // The floor above draws the whole curve at rest, in a burst; each frame shows another part
    // of it at another scale, 16 ms after the one before, as the floor at each frame's own
    // range is drawn.
    const Stats frameFloor = ViewFloorAt(chart->size(), chart->devicePixelRatioF(),
                                         chart->plotArea(), frameRanges, interval.median);
    // The same scales painted back to back, against the floor at them back to back: the
    // chart's own cost with the processor busy throughout.
    chart->setAnimatedZoom(false);
    std::vector<QRectF> burstRanges;
    Paints().timeFrames(chart);
    for (std::size_t f = 0; f < frameRanges.size(); f += 3) {
        chart->zoomTo(frameRanges[f]);
        burstRanges.push_back(chart->displayedRange());
        chart->repaint();
    }
    std::vector<double> burstTimes;
    for (const auto &f : Paints().frames)
        burstTimes.push_back(f.duration);
    Paints().timeFrames(nullptr);
    chart->undoZoom();
    const Stats burst = Summarise(burstTimes);
    const Stats burstFloor = ViewFloorAt(chart->size(), chart->devicePixelRatioF(),
                                         chart->plotArea(), burstRanges, 0.0);
    Row("paint of one frame, against the view at rest", frame, floor, false);
    Row("paint of one frame, against the same frames", frame, frameFloor, false);
    Row("the same scales back to back, against the same", burst, burstFloor, false);
    std::printf("  %-50s %10.1f %8.1f..%-10.1f %10s %6.2f%% busy\n", "interval between frames",
                interval.median, interval.low, interval.high, "",
                100.0 * frame.median / interval.median);
    std::printf("  %-50s %10.0f %8.0f..%-10.0f\n", "frames per zoom (200 ms)", count.median,
                count.low, count.high);
    std::printf("  %-50s %10.1f %8.1f..%-10.1f\n", "release to the last frame, us", total.median,
                total.low, total.high);
}
