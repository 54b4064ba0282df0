// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the chart: repaints of the 42,000-point views against their floors.
#include "bench.h"

#include "numeric/extended.h"
#include "numeric/polynomial.h"
#include "plot/chartwidget.h"
#include "plot/curve.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <vector>

double bench::FloorMicros(int runs)
{
    QImage image(854, 416, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPointF> points;
    points.reserve(42001);
    return MedianMicros(runs, [&] {
        points.clear();
        for (double x = -2.1; x <= 2.1;
             x = static_cast<double>(static_cast<obrylan::Extended>(x) + 0.0001))
            points.emplace_back(x, obrylan::PolyValue(x));
        // Map the data range onto the image, as any chart must.
        const double sx = 854.0 / 4.2;
        const double sy = 416.0 / 200.0;
        for (auto &p : points)
            p = QPointF((p.x() + 2.1) * sx, 208.0 - p.y() * sy);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    });
}

void bench::Plot()
{
    constexpr int runs = 31;
    const double floor = FloorMicros(runs);
    std::printf("floor (42,000 points evaluated and drawn as one polyline): %.1f us\n", floor);

    // The main chart as the windows set it up: seven layers, axes at 4 % and 96 %, the
    // presentation curve on the first.
    obrylan::ChartWidget chart;
    chart.resize(854, 416);
    chart.setTitle(QStringLiteral("Wykres wielomianu"));
    chart.setAnimatedZoom(true);
    for (obrylan::ChartAxis *axis : {&chart.BottomAxis(), &chart.LeftAxis()}) {
        axis->SetStartPosition(4);
        axis->SetEndPosition(96);
    }
    using obrylan::LayerKind;
    using obrylan::XOrder;
    obrylan::Layer *curve = chart.addLayer("Series1", LayerKind::Line, XOrder::Ascending, Qt::red);
    obrylan::Layer *bracket = chart.addLayer("Series2", LayerKind::Line, XOrder::None, QColor(0, 128, 0));
    bracket->setLineWidth(3);
    obrylan::Layer *zero = chart.addLayer("Series3", LayerKind::Point, XOrder::Ascending, Qt::yellow);
    zero->setMarker(obrylan::MarkerShape::TriangleDown, 6, QColor(0, 128, 255));
    obrylan::Layer *axisLine = chart.addLayer("Series7", LayerKind::FastLine, XOrder::Ascending, QColor(64, 0, 64));
    QImage image(854, 416, QImage::Format_ARGB32_Premultiplied);

    auto fill = [&] {
        for (obrylan::Layer *layer : chart.layers())
            layer->ClearSeries();
        obrylan::SampleCurve(*curve, -2.1, 2.1);
        axisLine->AddPoint(-2.11, 0.0, Qt::black);
        axisLine->AddPoint(2.11, 0.0, Qt::black);
        zero->AddPoint(-2.0, 0.0);
        bracket->AddPoint(-2.07222222, 0.0);
        bracket->AddPoint(-1.85277778, 0.0);
    };
    const double present = MedianMicros(runs, [&] {
        fill();
        chart.render(&image);
    });
    std::printf("presentation: fill 42,000 points and render 854x416: %.1f us (%.2fx floor)\n",
                present, present / floor);

    // Each run starts from a zoomed chart painted once, so the release pays for the new
    // scale's layout as well as the repaint.
    const double release = MedianAfter(
        runs,
        [&] {
            chart.zoomTo(QRectF(-1.5, -10.0, 1.0, 12.0));
            chart.finishZoomAnimation();
            chart.render(&image);
        },
        [&] {
            chart.undoZoom();
            chart.finishZoomAnimation();
            chart.render(&image);
        });
    std::printf("zoom release (undoZoom) and render: %.1f us (%.2fx floor)\n", release,
                release / floor);
}
