// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the main window's clicks.
#include "bench.h"

#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QImage>

namespace {

void Report(const char *what, double micros, double floor)
{
    std::printf("  %-52s %9.1f us  %5.2f x floor\n", what, micros, micros / floor);
}

} // namespace

void bench::Form1()
{
    constexpr int runs = 15;
    obrylan::SetMessageHandler(
        [](QWidget *, const obrylan::MessageRequest &) { return obrylan::MessageAnswer::Ok; });

    TForm1 form;
    obrylan::ChartWidget *chart = form.chart();
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] { chart->render(&image); };

    const double floor = FloorMicros(31);
    std::printf("main window (floor %.1f us):\n", floor);

    Report("ShowPolynomialView(-2.1, 2.1) + repaint", MedianMicros(runs, [&] {
               form.ShowPolynomialView(-2.1, 2.1);
               repaint();
           }), floor);

    Report("zoom release + repaint (42,000 points)", MedianAfter(runs, [&] {
               chart->zoomTo(QRectF(-1.0, -5.0, 1.0, 10.0));
               chart->finishZoomAnimation();
               repaint();
           }, [&] {
               chart->undoZoom();
               chart->finishZoomAnimation();
               repaint();
           }), floor);

    Report("Prezentacja wielomianu (42,000 points) + repaint", MedianMicros(runs, [&] {
               form.Prezentacjawielomianu1Click();
               repaint();
           }), floor);

    for (const auto &[name, item] :
         {std::pair{"one bisection step + repaint", &TForm1::Metodabisekcji1Click},
          std::pair{"one secant step + repaint", &TForm1::Metodasiecznych1Click},
          std::pair{"one Newton step + repaint", &TForm1::MetodaNewtona1Click}}) {
        Report(name, MedianAfter(runs, [&] {
                   (form.*item)();
                   form.Button2Click();
                   form.Button2Click();
                   repaint();
               }, [&] {
                   form.Button2Click();
                   repaint();
               }), floor);
    }

    obrylan::SetMessageHandler({});
}
