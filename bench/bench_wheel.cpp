// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of one wheel notch on the main chart with the 42,000-point presentation shown,
// including the repaint, against one frame (16 ms). Times only; asserts nothing.
#include "bench.h"

#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QCoreApplication>
#include <QImage>
#include <QWheelEvent>

namespace bench {
void Wheel();
}

namespace {

constexpr double FrameMicros = 16000.0;

void Report(const char *what, double micros)
{
    std::printf("  %-52s %9.1f us  %5.2f x frame\n", what, micros, micros / FrameMicros);
}

void Notch(obrylan::ChartWidget *chart, int angle)
{
    const QPointF at = chart->plotArea().center() + QPointF(37, -21);
    QWheelEvent event(at, chart->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chart, &event);
}

} // namespace

void bench::Wheel()
{
    constexpr int runs = 31;
    obrylan::SetMessageHandler(
        [](QWidget *, const obrylan::MessageRequest &) { return obrylan::MessageAnswer::Ok; });

    TForm1 form;
    obrylan::ChartWidget *chart = form.chart();
    form.Prezentacjawielomianu1Click();
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] { chart->render(&image); };
    repaint();

    std::printf("wheel on the main chart, 42,000 points (frame %.0f us):\n", FrameMicros);
    // Each notch starts from the automatic scale, so nearly the whole curve stays in view.
    Report("notch in + repaint", MedianAfter(
                                     runs,
                                     [&] {
                                         chart->undoZoom();
                                         chart->finishZoomAnimation();
                                         repaint();
                                     },
                                     [&] {
                                         Notch(chart, 120);
                                         repaint();
                                     }));
    Report("notch out to the automatic scale + repaint", MedianAfter(
                                                             runs,
                                                             [&] {
                                                                 Notch(chart, 120);
                                                                 repaint();
                                                             },
                                                             [&] {
                                                                 Notch(chart, -120);
                                                                 repaint();
                                                             }));
    Report("three notches in a row + repaint each", MedianAfter(
                                                        runs,
                                                        [&] {
                                                            chart->undoZoom();
                                                            chart->finishZoomAnimation();
                                                            repaint();
                                                        },
                                                        [&] {
                                                            for (int i = 0; i < 3; ++i) {
                                                                Notch(chart, 120);
                                                                repaint();
                                                            }
                                                        }));

    obrylan::SetMessageHandler({});
}
