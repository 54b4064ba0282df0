// SPDX-License-Identifier: GPL-3.0-or-later
// The chart component: its layer model, what it paints (read back from rendered images
// with antialiasing off), its axis labels and its mouse zoom.

#include "plot/chartwidget.h"
#include "drawings/curve.h"
#include "plot/ticks.h"

#include "diagonalchart.h"

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace obrylan;

// Checks a chart widget from outside: each test builds its own chart, fills its layers, then
// inspects the ranges it reports, the ticks it returns or the pixels it paints. Data points become
// widget pixels through mapToPixel, both to know where to look in a rendered image and where to
// press the mouse. Simulated drags go through the widget's own mouse handling, and the resulting
// range is compared with the corners picked. Ranges are QRectF values in data units whose top() is
// the lowest y and bottom() the highest. The declaration below lets MarkerShape travel as a test
// data column.
Q_DECLARE_METATYPE(obrylan::MarkerShape)

namespace {

// Opaque RGB values, so == against QImage::pixelColor, which also yields RGB colours, is an exact
// match.
const QColor Red(255, 0, 0);
const QColor Blue(0, 128, 255);
const QColor Green(0, 128, 0);
const QColor Purple(64, 0, 64);

// A chart whose pixels can be compared exactly: no antialiasing, no grid, white plot.
std::unique_ptr<ChartWidget> PixelChart(QSize size = {400, 300})
{
    auto chart = std::make_unique<ChartWidget>();
    chart->resize(size);
    chart->setAntialiasing(false);
    chart->setGridVisible(false);
    chart->setPlotBackground(Qt::white);
    // Keeps lines at the data's edges off the frame.
    for (ChartAxis *axis : {&chart->BottomAxis(), &chart->LeftAxis()}) {
        // The data's range takes the middle 80 percent of each axis. In a plot 300 pixels wide, x
        // values 0 to 10 land 30 and 270 pixels from its left side.
        axis->SetStartPosition(10);
        axis->SetEndPosition(90);
    }
    return chart;
}

QImage Render(ChartWidget &chart)
{
    // One image pixel stands for one widget unit here, so mapToPixel results index the image
    // directly. The fill is needed because a new QImage holds undefined pixels.
    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
}

// Whether `colour` occurs within `radius` pixels of the point (widget coordinates).
bool ColourNear(const QImage &image, QPointF at, const QColor &colour, int radius = 1)
{
    // floor, not a bare cast, picks the pixel: a cast truncates towards zero and would move -0.5
    // to 0 instead of -1. A radius of 1 then searches a 3 by 3 square, a radius of 3 one of 7 by
    // 7. Positions outside the image are passed over, so a point off the widget simply finds
    // nothing.
    const QPoint c(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    for (int y = c.y() - radius; y <= c.y() + radius; ++y)
        for (int x = c.x() - radius; x <= c.x() + radius; ++x)
            if (image.valid(x, y) && image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The pixel that holds a data point.
QPoint Pixel(const ChartWidget &chart, double x, double y)
{
    const QPointF p = chart.mapToPixel({x, y});
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// The direction decides the outcome: a drag right and down zooms in, one left and up restores the
// automatic range. The stop halfway gives the widget a move event before the final position, as a
// real drag would.
void Drag(ChartWidget &chart, QPoint from, QPoint to)
{
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart, (from + to) / 2);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
}

bool SameRange(const QRectF &a, const QRectF &b)
{
    // Compares the edges exactly, where QRectF's own == is fuzzy. That matters for checks that a
    // range was left untouched or that an animation landed precisely on its target.
    return a.left() == b.left() && a.right() == b.right() && a.top() == b.top()
           && a.bottom() == b.bottom();
}

// Installed as an event filter on a chart, it counts the paint events that reach the widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the chart, so counting doesn't suppress the
        // painting.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name has a matching _data
// slot runs once per row of that data.
class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    void layerModel();
    void explicitColours();
    void nullPointBreaksLine();
    void drawingOrder_data();
    void drawingOrder();
    void triangleMarker_data();
    void triangleMarker();
    void axisPositions_data();
    void axisPositions();
    void tickLabels_data();
    void tickLabels();
    void lineInViewOnly_data();
    void lineInViewOnly();
    void oneRepaintPerHandler();
    void accessibleRole();
    void narrowerThanItsMargins();
    void titleWiderThanTheChart();

    void zoomNestAndRestore();
    void zoomPersistsAcrossRefill();
    void zoomBeyondResolutionKeepsZoom();
    void smallDragIgnored_data();
    void smallDragIgnored();
    void rubberBandWhileDragging();
    void animatedZoomEndsOnTarget();
    void dragDuringAnimationUsesTarget_data();
    void dragDuringAnimationUsesTarget();
};

void TestPlot::layerModel()
{
    ChartWidget chart;
    // Two layers get the same points, so the one difference in their resulting order comes from
    // XOrder.
    Layer *sorted = chart.addLayer("Series6", LayerKind::Line, XOrder::Ascending, Qt::gray);
    Layer *added = chart.addLayer("Series2", LayerKind::Line, XOrder::None, Green);
    QCOMPARE(sorted->objectName(), QString("Series6"));
    // Finding the layer by name shows that it sits in the chart's object tree under the name given
    // to addLayer.
    QCOMPARE(chart.findChild<Layer *>("Series2"), added);

    // y tells the order of adding; equal x keep it, as the ordinates need.
    const QList<QPointF> input{{1, 0}, {0, 1}, {1, 2}, {0.5, 3}, {1, 4}, {0, 5}};
    for (const QPointF &p : input) {
        sorted->AddPoint(p.x(), p.y());
        added->AddPoint(p.x(), p.y());
    }
    sorted->AddNullPoint(1, 6);
    QList<double> order;
    for (const LayerPoint &p : sorted->points())
        order << p.y;
    // x = 0 holds y 1 and 5, x = 0.5 holds 3, and x = 1 holds 0, 2, 4 and then the null point 6.
    // Within equal x the order of adding survives, so the sort has to be stable.
    QCOMPARE(order, (QList<double>{1, 5, 3, 0, 2, 4, 6}));
    QVERIFY(sorted->points().back().isNull);
    order.clear();
    for (const LayerPoint &p : added->points())
        order << p.y;
    QCOMPARE(order, (QList<double>{0, 1, 2, 3, 4, 5}));
    // Null points count as points: six real ones and one null.
    QCOMPARE(sorted->property("count").toInt(), 7);

    // The automatic range follows every change and ignores null points.
    added->ClearSeries();
    sorted->AddNullPoint(50, 50);
    // With the other layer empty, only the six real points matter: x from 0 to 1, y from 0 to 5.
    // The null points at (1, 6) and (50, 50) would otherwise have stretched the range to 50 both
    // ways.
    QCOMPARE(chart.autoRange(), QRectF(QPointF(0, 0), QPointF(1, 5)));
    added->AddPoint(-3, 8);
    // The range is the union over both layers: the new point moves the left edge to -3 and the
    // upper y to 8, while the sorted layer still supplies y = 0 and x = 1.
    QCOMPARE(chart.autoRange(), QRectF(QPointF(-3, 0), QPointF(1, 8)));
    sorted->ClearSeries();
    added->ClearSeries();
    QCOMPARE(sorted->property("count").toInt(), 0);
    // With no points left the range is a null rectangle, of zero width and height, not the last
    // one computed.
    QVERIFY(chart.autoRange().isNull());
}

void TestPlot::explicitColours()
{
    auto chart = PixelChart();
    Layer *marks = chart->addLayer("Series4", LayerKind::Point, XOrder::Ascending, Qt::blue);
    // The marker's fill takes precedence over the blue given to addLayer, and a colour given with
    // a single point takes precedence over the fill.
    marks->setMarker(MarkerShape::TriangleUp, 6, Qt::yellow);
    Layer *axis = chart->addLayer("Series7", LayerKind::FastLine, XOrder::Ascending, Purple);
    axis->AddPoint(0, 0, Qt::black);
    axis->AddPoint(10, 0, Qt::black);
    marks->AddPoint(2, 5);
    marks->AddPoint(8, 5, Green);
    // Raises the upper end of the range to y = 10, so the two marks at y = 5 lie at mid-height,
    // well away from the line at y = 0.
    marks->AddPoint(5, 10);

    QCOMPARE(marks->colourOf(marks->points()[0]), QColor(Qt::yellow));
    // A default LayerPoint carries no colour of its own, so the layer's colour is the answer.
    QCOMPARE(axis->colourOf(LayerPoint{}), Purple);

    const QImage image = Render(*chart);
    // (5, 0) lies midway between the two points, so this tests the colour of the segment, which
    // must come from the points and not from the layer's purple.
    QVERIFY(ColourNear(image, chart->mapToPixel({5, 0}), Qt::black));
    QVERIFY(!ColourNear(image, chart->mapToPixel({5, 0}), Purple));
    QVERIFY(ColourNear(image, chart->mapToPixel({2, 5}), Qt::yellow));
    QVERIFY(ColourNear(image, chart->mapToPixel({8, 5}), Green));
    QVERIFY(!ColourNear(image, chart->mapToPixel({8, 5}), Qt::yellow));
}

void TestPlot::nullPointBreaksLine()
{
    // The ordinates of a secant step: up at x0, a null point, up at x1. Joined, the line
    // would run diagonally from (1, 8) to (3, 0).
    auto chart = PixelChart();
    Layer *ordinates = chart->addLayer("Series6", LayerKind::Line, XOrder::Ascending, Qt::gray);
    // All three entries at x = 1 depend on equal x keeping the order of adding. If the null point
    // moved ahead of the others, it would no longer separate the two ordinates.
    ordinates->AddPoint(1, 0);
    ordinates->AddPoint(1, 8);
    ordinates->AddNullPoint(1, 0);
    ordinates->AddPoint(3, 0);
    ordinates->AddPoint(3, 4);
    const QImage image = Render(*chart);
    const QColor gray = QColor(Qt::gray);
    QVERIFY(ColourNear(image, chart->mapToPixel({1, 4}), gray));
    QVERIFY(ColourNear(image, chart->mapToPixel({3, 2}), gray));
    // (2, 4) is the middle of the unwanted diagonal: (1 + 3) / 2 and (8 + 0) / 2. The wider radius
    // of 3 makes the absence convincing even if such a line were rounded a pixel or two aside.
    QVERIFY(!ColourNear(image, chart->mapToPixel({2, 4}), gray, 3));
}

void TestPlot::drawingOrder_data()
{
    QTest::addColumn<bool>("lineLast");
    QTest::newRow("line above point") << true;
    QTest::newRow("point above line") << false;
}

// Layers paint in the order they were added, so adding the line before or after the marks decides
// which colour wins where they cross.
void TestPlot::drawingOrder()
{
    QFETCH(bool, lineLast);
    auto chart = PixelChart();
    auto addLine = [&] {
        Layer *line = chart->addLayer("line", LayerKind::Line, XOrder::Ascending, Red);
        line->AddPoint(0, 5);
        line->AddPoint(10, 5);
    };
    if (!lineLast)
        addLine();
    Layer *marks = chart->addLayer("marks", LayerKind::Point, XOrder::Ascending, Qt::white);
    marks->setMarker(MarkerShape::TriangleDown, 6, Blue);
    marks->AddPoint(5, 5);
    if (lineLast)
        addLine();

    const QImage image = Render(*chart);
    // The row the line took, found left of the marker.
    const QPoint beside = Pixel(*chart, 2, 5);
    // Rounding may put the line a row away from the mapped point, so its row is looked up at x =
    // 2, clear of the marker at x = 5. -1 means not found and fails the check before the row is
    // used.
    int row = -1;
    for (int y = beside.y() - 2; y <= beside.y() + 2; ++y)
        if (image.pixelColor(beside.x(), y) == Red)
            row = y;
    QVERIFY(row >= 0);
    const int column = Pixel(*chart, 5, 5).x();
    // Where line and marker share a pixel, the layer added later shows.
    QCOMPARE(image.pixelColor(column, row), lineLast ? Red : Blue);
    // One row higher the marker must show in both orders. This proves that the marker was painted
    // at all, and it holds with the line on top only if that line is one pixel thick.
    QCOMPARE(image.pixelColor(column, row - 1), Blue);
}

void TestPlot::triangleMarker_data()
{
    QTest::addColumn<MarkerShape>("shape");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("background");
    QTest::newRow("up") << MarkerShape::TriangleUp << QColor(Qt::yellow) << QColor(Qt::white);
    QTest::newRow("down") << MarkerShape::TriangleDown << QColor(Qt::yellow) << QColor(Qt::white);
    // A white mark on the light plot shows by its outline alone.
    QTest::newRow("white on white")
        << MarkerShape::TriangleUp << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("dark plot") << MarkerShape::TriangleDown << QColor(0, 0, 128)
                               << QColor(35, 35, 35);
    QTest::newRow("diamond") << MarkerShape::Diamond << QColor(Qt::yellow) << QColor(Qt::white);
}

// Reads the marker back row by row, recording the width and middle of each painted run, then
// judges the shape from those lists.
void TestPlot::triangleMarker()
{
    QFETCH(MarkerShape, shape);
    QFETCH(QColor, fill);
    QFETCH(QColor, background);
    auto chart = PixelChart();
    chart->setPlotBackground(background);
    Layer *marks = chart->addLayer("Series5", LayerKind::Point, XOrder::Ascending, Qt::white);
    marks->setMarker(shape, 6, fill);
    marks->AddPoint(1, 1);
    const QImage image = Render(*chart);
    // The fill is the layer's colour; the outline contrasts with the plot.
    const QColor inside = marks->colourOf(marks->points().front());
    const QColor outline = ChartWidget::MarkerOutline(background);
    // Lightness runs from 0 to 255. On white (255) the outline may be at most 127, and on the dark
    // plot (35) it must be at least 163.
    QVERIFY(std::abs(outline.lightness() - background.lightness()) >= 128);

    const QPoint centre = Pixel(*chart, 1, 1);
    QList<int> widths;
    QList<double> middles;
    int filled = 0;
    // A window of 33 by 33 pixels around the centre is larger than the marker, so rows and columns
    // beyond its edges are seen to be empty.
    for (int y = centre.y() - 16; y <= centre.y() + 16; ++y) {
        int first = -1, last = -1;
        for (int x = centre.x() - 16; x <= centre.x() + 16; ++x) {
            // In the white on white row the fill equals the background and is skipped here too.
            // The run is still measured correctly, because its two ends are outline pixels.
            if (image.pixelColor(x, y) == background)
                continue;
            if (first < 0)
                first = x;
            last = x;
        }
        if (first < 0)
            continue;
        // One run per row, outlined at both ends, filled in one colour between, with no
        // blended edge.
        QCOMPARE(image.pixelColor(first, y), outline);
        QCOMPARE(image.pixelColor(last, y), outline);
        for (int x = first; x <= last; ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c == outline || c == inside, qPrintable(c.name()));
            // Counts fill pixels that can be told from the outline, so a marker painted as a solid
            // blot of outline colour fails later on.
            filled += c == inside && c != outline;
        }
        widths << last - first + 1;
        // Dividing by 2.0 keeps half pixels: a run from 5 to 8 has its middle at 6.5. Integer
        // division would hide a lopsided row.
        middles << (first + last) / 2.0;
    }
    QVERIFY(filled > 0);
    // Vertical size 6 is a half-extent: 12 rows, the outline within them.
    QCOMPARE(widths.size(), 12);
    // The widest row may differ by one pixel from twice the half-width, which leaves room for
    // rounding at either side.
    const int widest = *std::max_element(widths.begin(), widths.end());
    QVERIFY2(widest >= 2 * ChartWidget::DefaultMarkerHalfWidth - 1
                 && widest <= 2 * ChartWidget::DefaultMarkerHalfWidth + 1,
             qPrintable(QString::number(widest)));
    // Equal middles in each row mean that the shape is symmetric about a vertical line.
    for (double m : middles)
        QCOMPARE(m, middles.front());
    if (shape == MarkerShape::Diamond) {
        // Widening to the middle rows, then narrowing as much.
        const auto half = widths.begin() + widths.size() / 2;
        QVERIFY(std::is_sorted(widths.begin(), half));
        // Read from the bottom up, the lower six of the twelve rows must widen as well.
        QVERIFY(std::is_sorted(widths.rbegin(), widths.rend() - widths.size() / 2));
        // is_sorted accepts equal widths, so a plain rectangle would pass the two checks above.
        // This strict comparison rules it out.
        QVERIFY(widths.front() < *half);
        return;
    }
    // Reversing the rows of a downward triangle puts its apex first, so one check serves both
    // directions.
    if (shape == MarkerShape::TriangleDown)
        std::reverse(widths.begin(), widths.end());
    // Apex first: widening towards the base.
    QVERIFY(std::is_sorted(widths.begin(), widths.end()));
    QVERIFY(widths.front() < widths.back());
}

void TestPlot::axisPositions_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::newRow("default") << 0.0 << 100.0;
    QTest::newRow("main chart") << 4.0 << 96.0;
    QTest::newRow("comparison chart") << 1.0 << 99.0;
}

// The two percentages say where the lowest and highest data values fall along the plot area. With
// 4 and 96 in a plot 500 wide, they land 20 and 480 from its left side.
void TestPlot::axisPositions()
{
    QFETCH(double, start);
    QFETCH(double, end);
    auto chart = PixelChart();
    for (ChartAxis *axis : {&chart->BottomAxis(), &chart->LeftAxis()}) {
        // Replaces the 10 and 90 that PixelChart set.
        axis->SetStartPosition(start);
        axis->SetEndPosition(end);
    }
    Layer *line = chart->addLayer("line", LayerKind::Line, XOrder::Ascending, Red);
    line->AddPoint(-2, -30);
    line->AddPoint(3, 40);
    const QRectF plot = chart->plotArea();
    const QPointF low = chart->mapToPixel({-2, -30});
    const QPointF high = chart->mapToPixel({3, 40});
    QCOMPARE(low.x(), plot.left() + plot.width() * start / 100);
    QCOMPARE(high.x(), plot.left() + plot.width() * end / 100);
    // Widget y grows downwards while data y grows upwards, so the vertical positions are measured
    // from the bottom of the plot.
    QCOMPARE(low.y(), plot.bottom() - plot.height() * start / 100);
    QCOMPARE(high.y(), plot.bottom() - plot.height() * end / 100);
    const QImage image = Render(*chart);
    // (0.5, 5) is the midpoint of the line, (-2 + 3) / 2 and (-30 + 40) / 2. It ties the painting
    // to the mapping checked above.
    QVERIFY(ColourNear(image, chart->mapToPixel({0.5, 5}), Red));
}

void TestPlot::tickLabels_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QSize>("size");

    QTest::newRow("presentation") << QList<QPointF>{{-2.11, -27.4}, {2.11, 43.2}} << QSize(854, 416);
    QTest::newRow("comparison") << QList<QPointF>{{-2.08222222, -25.3}, {-1.84277778, 28.9}}
                                << QSize(601, 225);
    QList<QPointF> accumulated;
    // The limit lies half a step beyond 0.3, so accumulated rounding can't drop or add a point:
    // seven values, -0.3 to 0.3.
    for (double v = -0.3; v < 0.35; v += 0.1) // passes near zero at about 5.55e-17
        accumulated << QPointF(v, v);
    QTest::newRow("accumulated steps") << accumulated << QSize(400, 300);
    QTest::newRow("almost zero") << QList<QPointF>{{-2.7755575615628914e-17, 0}, {1, 1}}
                                 << QSize(400, 300);
    QTest::newRow("tiny span") << QList<QPointF>{{1e-9, 2}, {3e-9, 2.000001}} << QSize(400, 300);
    QTest::newRow("large") << QList<QPointF>{{-12345, 1e7}, {-12000, 3e7}} << QSize(400, 300);
    QTest::newRow("huge") << QList<QPointF>{{-10, 0}, {-9000, 1.3e33}} << QSize(400, 300);
    QTest::newRow("huge both ways")
        << QList<QPointF>{{-3e20, -2e15}, {4e20, 7e15}} << QSize(400, 300);
    QTest::newRow("minute") << QList<QPointF>{{1e-12, -3e-30}, {5e-12, 4e-30}} << QSize(400, 300);
    QTest::newRow("just large") << QList<QPointF>{{0, 0}, {1e6, 2.5e6}} << QSize(400, 300);
    // A single point, like the flat line further down, has no extent along at least one axis, yet
    // labelled ticks are still expected.
    QTest::newRow("one point") << QList<QPointF>{{1, 1}} << QSize(400, 300);
    QTest::newRow("one point at zero") << QList<QPointF>{{0, 0}} << QSize(400, 300);
    QTest::newRow("flat") << QList<QPointF>{{-1, 3}, {1, 3}} << QSize(400, 300);
    QTest::newRow("small widget") << QList<QPointF>{{-2.11, -27.4}, {2.11, 43.2}} << QSize(160, 90);
    QTest::newRow("no points") << QList<QPointF>{} << QSize(400, 300);
}

// Each row's points go into a chart of the given size, and its ticks are then checked for value,
// wording and placement, whichever ticks were chosen.
void TestPlot::tickLabels()
{
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QList<QPointF>, points);
    QFETCH(QSize, size);
    ChartWidget chart;
    chart.resize(size);
    chart.setTitle("Wykres wielomianu");
    Layer *line = chart.addLayer("line", LayerKind::Line, XOrder::None, Red);
    for (const QPointF &p : points)
        line->AddPoint(p.x(), p.y());

    const auto x = chart.ticks(Qt::Horizontal);
    const auto y = chart.ticks(Qt::Vertical);
    if (points.isEmpty()) {
        QVERIFY(x.empty() && y.empty());
        return;
    }
    QVERIFY(!x.empty() && !y.empty());
    // At least three ticks per axis are demanded where there is room. The small widget, 90 high,
    // has to satisfy the other rules alone.
    if (size.height() > 200) {
        QVERIFY(x.size() >= 3);
        QVERIFY(y.size() >= 3);
    }

    const QRectF range = chart.displayedRange();
    std::vector<QRectF> rects;
    for (const auto *axis : {&x, &y}) {
        const bool horizontal = axis == &x;
        // The range's top() is the lower y value, so lo is below hi on both axes.
        const double lo = horizontal ? range.left() : range.top();
        const double hi = horizontal ? range.right() : range.bottom();
        for (std::size_t i = 0; i < axis->size(); ++i) {
            const AxisTick &t = (*axis)[i];
            QVERIFY2(!t.label.contains('e', Qt::CaseInsensitive), qPrintable(t.label));
            // The slack is a fraction of the span, not a fixed amount, so it suits spans from
            // 1e-30 to 1e33 alike.
            const double slack = (hi - lo) * 1e-9;
            QVERIFY(t.value >= lo - slack && t.value <= hi + slack);
            // Reads the label back into a number. The signs passed in must match the ones the
            // chart writes, here a point and a hyphen-minus.
            const std::optional<double> read =
                TickLabelValue(t.label, NumberSigns{QStringLiteral("."), QStringLiteral("-")});
            QVERIFY2(read, qPrintable(t.label));
            // Zero has to read exactly "0". For other ticks the tolerance is relative, so a tick
            // left at 5.55e-17 by accumulated rounding couldn't pass with the label "0": the error
            // would be as large as the value itself.
            if (t.value == 0.0)
                QCOMPARE(t.label, QString("0"));
            else
                QVERIFY2(std::abs(*read - t.value) <= std::abs(t.value) * 1e-9, qPrintable(t.label));
            // Short enough to read: a power of ten rather than dozens of digits, and never
            // more than a quarter of the chart.
            const QString mantissa = t.label.section(QChar(u'·'), 0, 0);
            QVERIFY2(std::count_if(mantissa.begin(), mantissa.end(),
                                   [](QChar c) { return c.isDigit(); })
                         <= (row == QLatin1String("tiny span") ? 8 : 6),
                     qPrintable(t.label));
            QVERIFY2(t.labelRect.width() <= chart.width() / 4.0, qPrintable(t.label));
            if (i > 0)
                QVERIFY((*axis)[i - 1].value < t.value);
            QVERIFY(QRectF(chart.rect()).contains(t.labelRect));
            rects.push_back(t.labelRect);
        }
        // When the ticks run from below zero to above it, one of them must be zero itself.
        if ((*axis).front().value < 0 && (*axis).back().value > 0)
            QVERIFY(std::any_of(axis->begin(), axis->end(),
                                [](const AxisTick &t) { return t.label == "0"; }));
    }
    // The rectangles of both axes are in one list, so a horizontal label colliding with a vertical
    // one is caught too.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!rects[i].intersects(rects[j]),
                     qPrintable(QString("labels %1 and %2 overlap").arg(i).arg(j)));
}

void TestPlot::lineInViewOnly_data()
{
    QTest::addColumn<QRectF>("view");
    QTest::newRow("whole") << QRectF(-1, -2, 12, 4);
    QTest::newRow("middle") << QRectF(3.3, -1.5, 2.1, 3);
    // x from 6.5 to 7.3 lies inside the flat stretch, which runs between 6 and 8.
    QTest::newRow("flat part only") << QRectF(6.5, -0.5, 0.8, 1);
    // The samples are 0.01 apart, so this view lies between those at 4.00 and 4.01 and contains
    // neither. The line shows only if the points just outside the view are drawn as well.
    QTest::newRow("one segment") << QRectF(4.0003, -2, 0.0004, 4);
    QTest::newRow("left of the line") << QRectF(-9, -1, 3, 2);
    QTest::newRow("right of the line") << QRectF(12, -1, 3, 2);
    QTest::newRow("first point at the edge") << QRectF(0, -1.2, 0.7, 2.4);
}

// A long line whose x ascends is mapped only where the plot shows it: the same pixels as the
// same points drawn in full (a null point at the end takes the full path), antialiased, with
// a flat piece that alone in view must still be stroked, not filled as a row.
void TestPlot::lineInViewOnly()
{
    QFETCH(QRectF, view);
    std::vector<LayerPoint> points;
    // 1001 points, x from 0 to 10 in steps of 0.01: a sine with a constant stretch where x is
    // strictly between 6 and 8.
    for (int i = 0; i <= 1000; ++i) {
        const double x = i / 100.0;
        points.push_back({x, x > 6 && x < 8 ? 0.2371 : std::sin(3 * x), {}, false});
    }
    QImage images[2];
    for (int full = 0; full < 2; ++full) {
        auto chart = PixelChart();
        chart->setAntialiasing(true);
        Layer *line = chart->addLayer("Series1", LayerKind::Line, XOrder::Ascending, Red);
        line->append(points);
        if (full)
            line->AddNullPoint(11, 0);
        // Without this the zoom could still be under way when the image is taken, and the two
        // pictures might show different moments.
        chart->setAnimatedZoom(false);
        chart->zoomTo(view);
        images[full] = Render(*chart);
    }
    // QImage compares contents pixel by pixel, so even a slight difference in antialiasing fails.
    QCOMPARE(images[0], images[1]);
}

void TestPlot::oneRepaintPerHandler()
{
    ChartWidget chart;
    chart.resize(854, 416);
    Layer *curve = chart.addLayer("Series1", LayerKind::Line, XOrder::Ascending, Red);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    PaintCounter counter;
    chart.installEventFilter(&counter);
    QCoreApplication::processEvents();
    // The paints caused by showing the window were just processed, so counting starts from a quiet
    // chart.
    counter.paints = 0;

    curve->ClearSeries();
    SampleCurve(*curve, -2.1, 2.1);
    // Clearing and refilling must merely schedule a repaint. One done synchronously inside either
    // call would already have been counted here.
    QCOMPARE(counter.paints, 0);
    // Spins the event loop until the scheduled paint arrives. The wait that follows would expose a
    // second one.
    QTRY_COMPARE(counter.paints, 1);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(chart.autoRange().left(), -2.1);
}

void TestPlot::accessibleRole()
{
    ChartWidget chart;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
}

namespace {

QStringList &Said()
{
    // A Qt message handler is a plain function without a context argument, so the messages it
    // records have to live in static storage shared with the test.
    static QStringList said;
    return said;
}

void RecordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    Said().append(message);
}

} // namespace

// A chart narrower or lower than its margins (a window made very small) draws what fits and
// says nothing: no QImage warning on standard error.
void TestPlot::narrowerThanItsMargins()
{
    ChartWidget chart;
    chart.setTitle(QStringLiteral("Wykres"));
    chart.setGridVisible(true);
    Layer *line = chart.addLayer("Series1", LayerKind::Line, XOrder::Ascending, Qt::blue);
    line->AddPoint(-2, -1);
    line->AddPoint(2, 1);
    // Showing the chart comes before the list is cleared and the recorder installed, so messages
    // from creating the window don't count.
    chart.show();
    Said().clear();
    const QtMessageHandler before = qInstallMessageHandler(RecordMessage);
    // Too narrow, too low, a single pixel, and too small both ways. Grabbing forces a full paint
    // at each size.
    for (const QSize size : {QSize(60, 300), QSize(300, 20), QSize(1, 1), QSize(30, 30)}) {
        chart.resize(size);
        QVERIFY(!chart.grab().isNull());
    }
    qInstallMessageHandler(before);
    QVERIFY2(Said().isEmpty(), qPrintable(Said().join(QLatin1Char('\n'))));
}

// A title wider than the chart is broken into lines, each whole within the chart, and the plot
// starts below them; a title that fits keeps its one line.
void TestPlot::titleWiderThanTheChart()
{
    const QString title = QStringLiteral("Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)");
    ChartWidget chart;
    chart.setTitle(title);
    Layer *line = chart.addLayer("Series1", LayerKind::Line, XOrder::Ascending, Qt::blue);
    line->AddPoint(-2, -1);
    line->AddPoint(2, 1);
    chart.resize(1000, 300);
    // At 1000 pixels the title fits on one line, so this plot top is the reference for the narrow
    // chart.
    const double oneLine = chart.plotArea().top();
    chart.resize(260, 300);
    // The plot must move down by nearly one more line of text. The factor 0.8 tolerates line
    // spacing smaller than the font's full height.
    QVERIFY(chart.plotArea().top() > oneLine + QFontMetricsF(chart.font()).height() * 0.8);
    const QImage picture = chart.grab().toImage();
    // plotArea() is in widget units while the grabbed image has device pixels, hence the ratio.
    // Stopping two rows short keeps the plot's frame out of the scan.
    const int above = int(chart.plotArea().top() * picture.devicePixelRatio()) - 2;
    int inked = 0;
    for (int y = 0; y < above; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                ++inked;
                // Ink in the first or last column would mean that a line of the title is cut off
                // by the chart's edge.
                QVERIFY2(x > 0 && x < picture.width() - 1,
                         qPrintable(
                             QStringLiteral("the title reaches the edge at (%1, %2)").arg(x).arg(y)));
            }
    // Without any ink the edge check would have passed on an empty strip.
    QVERIFY(inked > 0);
}

namespace {

// Whether the range is the one from (x0, y0) to (x1, y1), give or take a pixel of the
// scale `before` in which the mouse picked the corners.
bool NearRange(const ChartWidget &chart, const QRectF &before, const QRectF &range, double x0,
               double y0, double x1, double y1)
{
    const QRectF plot = chart.plotArea();
    // One and a half pixels expressed in data units. With 10 units across a 300-pixel plot, a
    // corner may be off by 0.05.
    const double tx = before.width() / plot.width() * 1.5;
    const double ty = before.height() / plot.height() * 1.5;
    return std::abs(range.left() - x0) < tx && std::abs(range.right() - x1) < tx
           && std::abs(range.top() - y0) < ty && std::abs(range.bottom() - y1) < ty;
}

} // namespace

void TestPlot::zoomNestAndRestore()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    const QRectF automatic = chart->visibleRange();
    QVERIFY(SameRange(automatic, QRectF(0, 0, 10, 10)));

    // From (2, 8) to (6, 4) is right and down on screen, since data y grows upwards. The zoomed
    // range is therefore x 2 to 6 and y 4 to 8.
    Drag(*chart, Pixel(*chart, 2, 8), Pixel(*chart, 6, 4));
    QVERIFY(chart->isZoomed());
    QVERIFY(NearRange(*chart, automatic, chart->visibleRange(), 2, 4, 6, 8));

    // Nested: the second rectangle is read in the zoomed scale.
    const QRectF first = chart->visibleRange();
    // Pixel() maps with the zoomed scale here, so the same data values land on other pixels than
    // before the first drag.
    Drag(*chart, Pixel(*chart, 3, 7), Pixel(*chart, 4, 5));
    QVERIFY(NearRange(*chart, first, chart->visibleRange(), 3, 5, 4, 7));

    // The reverse drag, anywhere, goes back to the automatic scale.
    Drag(*chart, Pixel(*chart, 3.8, 5.5), Pixel(*chart, 3.2, 6.5));
    QVERIFY(!chart->isZoomed());
    // One reverse drag undoes both nested zooms, not just the inner one.
    QVERIFY(SameRange(chart->visibleRange(), automatic));
    QVERIFY(SameRange(chart->displayedRange(), automatic));
}

void TestPlot::zoomPersistsAcrossRefill()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    Drag(*chart, Pixel(*chart, 2, 8), Pixel(*chart, 6, 4));
    const QRectF zoomed = chart->visibleRange();

    Layer *line = chart->layers().front();
    line->ClearSeries();
    // An empty chart has no automatic range, but the zoom doesn't depend on one.
    QVERIFY(SameRange(chart->visibleRange(), zoomed));
    // Both new points lie far above the zoomed view, so a range that followed the data would
    // visibly jump.
    line->AddPoint(-5, 20);
    line->AddPoint(5, 30);
    QVERIFY(chart->isZoomed());
    QVERIFY(SameRange(chart->visibleRange(), zoomed));
    QVERIFY(SameRange(chart->displayedRange(), zoomed));

    Drag(*chart, Pixel(*chart, 5, 5), Pixel(*chart, 3, 6));
    // Restoring uses the points present now, x -5 to 5 and y 20 to 30, not the automatic range
    // from before the zoom.
    QVERIFY(SameRange(chart->visibleRange(), QRectF(-5, 20, 10, 10)));
}

void TestPlot::zoomBeyondResolutionKeepsZoom()
{
    // Nested drags shrink the range about 8 times each; once a double cannot give it a
    // scale, a further drag must keep the zoom, not jump out around the centre.
    auto chart = DiagonalChart();
    QVERIFY(chart);
    QRectF previous = chart->visibleRange();
    // Thirty reductions by 8 would come to 2^90, far past the 53 significant bits of a double, so
    // the limit is certain to be reached along the way.
    for (int i = 0; i < 30; ++i) {
        Drag(*chart, chart->plotArea().center().toPoint() - QPoint(20, 15),
             chart->plotArea().center().toPoint() + QPoint(20, 15));
        const QRectF range = chart->visibleRange();
        QVERIFY(chart->isZoomed());
        // An equal size is allowed, because a drag that can't zoom any further leaves the range as
        // it was.
        QVERIFY2(range.width() <= previous.width() && range.height() <= previous.height(),
                 qPrintable(QStringLiteral("drag %1 widened the range").arg(i)));
        previous = range;
    }
}

void TestPlot::smallDragIgnored_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::newRow("tiny down-right") << QPoint(3, 3);
    QTest::newRow("tiny up-left") << QPoint(-3, -4);
    // Being short in one direction is enough: 60 pixels wide doesn't make up for 2 pixels of
    // height.
    QTest::newRow("flat rectangle") << QPoint(60, 2);
    QTest::newRow("click") << QPoint(0, 0);
}

void TestPlot::smallDragIgnored()
{
    QFETCH(QPoint, move);
    auto chart = DiagonalChart();
    QVERIFY(chart);
    // Once unzoomed, once zoomed: neither zooms further nor restores.
    for (int pass = 0; pass < 2; ++pass) {
        const bool zoomed = chart->isZoomed();
        const QRectF before = chart->visibleRange();
        // (4, 6) is inside both the full range and the zoomed one, 1 to 9, so the press falls
        // within the plot in either pass.
        const QPoint from = Pixel(*chart, 4, 6);
        Drag(*chart, from, from + move);
        QCOMPARE(chart->isZoomed(), zoomed);
        QVERIFY(SameRange(chart->visibleRange(), before));
        // Sets up the second pass, which repeats the same drag on a zoomed chart.
        chart->zoomTo(QRectF(1, 1, 8, 8));
    }
}

void TestPlot::rubberBandWhileDragging()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    chart->setGridVisible(false);
    const QImage before = chart->grab().toImage();
    const QPoint from = Pixel(*chart, 1, 9), to = Pixel(*chart, 4, 6);
    // The button stays down until the end of the test, so the second grab catches the band while
    // it is still shown.
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(chart.get(), to);
    const QImage during = chart->grab().toImage();
    // The grab has device pixels: at a fractional ratio the band's top edge covers one
    // or two device rows of the logical one.
    const qreal ratio = chart->devicePixelRatioF();
    int changed = 0;
    // At a ratio of 1.5 a logical row 10 covers device rows 15 and 16. The better of the two is
    // used, since the edge may be drawn in either.
    for (int y = qFloor(from.y() * ratio); y < qCeil((from.y() + 1) * ratio); ++y) {
        int inRow = 0;
        // Two pixels at each end are left out, so the band's vertical sides don't count.
        for (int x = qCeil((from.x() + 2) * ratio); x < qFloor((to.x() - 2) * ratio); ++x)
            inRow += during.pixel(x, y) != before.pixel(x, y);
        changed = std::max(changed, inRow);
    }
    // Changing more than a quarter of the row is enough, so a dashed edge would pass as well as a
    // solid one.
    QVERIFY2(changed > (to.x() - from.x()) * ratio / 4, qPrintable(QString::number(changed)));
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, to);
}

void TestPlot::animatedZoomEndsOnTarget()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    chart->setAnimatedZoom(true);
    const QRectF automatic = chart->displayedRange();
    const QRectF target(2.1, 3.3, 1.7, 2.9);

    chart->zoomTo(target);
    QVERIFY(chart->isZoomAnimating());
    QVERIFY(SameRange(chart->visibleRange(), target)); // the state is the target at once
    // Five times the nominal duration leaves a slow machine time to finish. The wait ends as soon
    // as the animation does.
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isZoomAnimating(), 5 * ChartWidget::ZoomAnimationMillis);
    // Exact equality means that the last step must set the target itself, not a value interpolated
    // close to it.
    QVERIFY(SameRange(chart->displayedRange(), target));

    chart->undoZoom();
    QVERIFY(chart->isZoomAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(!chart->isZoomAnimating(), 5 * ChartWidget::ZoomAnimationMillis);
    QVERIFY(SameRange(chart->displayedRange(), automatic));

    // Tests and benchmarks may cut an animation short; it still lands on the target.
    Drag(*chart, Pixel(*chart, 2, 8), Pixel(*chart, 6, 4));
    QVERIFY(chart->isZoomAnimating());
    const QRectF dragged = chart->visibleRange();
    chart->finishZoomAnimation();
    QVERIFY(!chart->isZoomAnimating());
    QVERIFY(SameRange(chart->displayedRange(), dragged));
}

void TestPlot::dragDuringAnimationUsesTarget_data()
{
    QTest::addColumn<bool>("restoring");
    QTest::newRow("while zooming in") << false;
    QTest::newRow("while restoring") << true;
}

// A drag that starts while a zoom animates is read in the scale the animation ends on,
// whatever the moment: the same as one after the animation.
void TestPlot::dragDuringAnimationUsesTarget()
{
    QFETCH(bool, restoring);
    // Runs the same scenario on a fresh chart and returns the range it ends with. A null rectangle
    // reports a failed setup, because QVERIFY returns without a value and can't be used in a
    // function that returns one.
    auto zoomedDrag = [restoring](bool waitForEnd) {
        auto chart = DiagonalChart();
        if (!chart)
            return QRectF();
        chart->setAnimatedZoom(true);
        chart->zoomTo(QRectF(2.1, 3.3, 1.7, 2.9));
        if (restoring) {
            // The zoom in is completed first, so the animation then running is the one back to the
            // automatic range.
            chart->finishZoomAnimation();
            chart->undoZoom();
        }
        // In the run that doesn't wait, an animation must really be in progress. Otherwise both
        // runs would be the same and the comparison would show nothing.
        if (waitForEnd)
            chart->finishZoomAnimation();
        else if (!chart->isZoomAnimating())
            return QRectF();
        // Fixed pixels, identical in both runs, so the results can differ only through the scale
        // in which the drag is read.
        Drag(*chart, QPoint(120, 80), QPoint(260, 200));
        chart->finishZoomAnimation();
        return chart->visibleRange();
    };
    const QRectF during = zoomedDrag(false);
    const QRectF after = zoomedDrag(true);
    QVERIFY(!during.isNull() && !after.isNull());
    QVERIFY2(SameRange(during, after), qPrintable(QStringLiteral("%1 %2 %3 %4 instead of %5 %6 %7 %8")
                                                      .arg(during.left())
                                                      .arg(during.right())
                                                      .arg(during.top())
                                                      .arg(during.bottom())
                                                      .arg(after.left())
                                                      .arg(after.right())
                                                      .arg(after.top())
                                                      .arg(after.bottom())));
}

// Supplies main() with an application object that widgets need. The generated .moc is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
