#include "bench.h"

#include "numeric/extended.h"
#include "numeric/polynomial.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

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
    std::printf("floor (42,000 points evaluated and drawn as one polyline): %.1f us\n",
                FloorMicros(31));
}
