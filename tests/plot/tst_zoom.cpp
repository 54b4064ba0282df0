// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's zoom without dragging (wheel and the zoom functions behind the keys), its
// context menu, the picture it copies and the zoom state it exposes to tools.

#include "plot/chartwidget.h"
#include "plot/layer.h"

#include "menuitems.h"

#include "diagonalchart.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace obrylan;

namespace {

// The position is in chart coordinates and the angle in Qt's eighths of a degree, so 120 is one
// ordinary wheel notch and positive angles zoom in. sendEvent delivers the event before it
// returns, so callers can check the range straight away.
void Wheel(ChartWidget &chart, QPointF at, int angle)
{
    QWheelEvent event(at, chart.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart, &event);
}

void Drag(ChartWidget &chart, QPoint from, QPoint to)
{
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
}

// The tolerance is relative to b, the expected value, but never tighter than 1e-9: b = 10 allows
// 1e-8, b = 0.5 allows 1e-9. A NaN on either side fails the comparison.
bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

bool NearRange(const QRectF &a, const QRectF &b)
{
    return Near(a.left(), b.left()) && Near(a.right(), b.right()) && Near(a.top(), b.top())
           && Near(a.bottom(), b.bottom());
}

} // namespace

// Each test builds its own chart, so no zoom carries over from one to the next. The slots ending
// in _data fill the table for the test of the same name, which then runs once per row.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void wheelKeepsThePointUnderThePointer_data();
    void wheelKeepsThePointUnderThePointer();
    void keyZoomAroundTheCentre();
    void zoomInStopsAtTheResolutionGuard();
    void everyWayEndsTheZoom_data();
    void everyWayEndsTheZoom();
    void contextMenu();
    void copiedPicture();
    void onePaintPathForEveryPicture();
    void stateForTools();
};

void TestZoom::wheelKeepsThePointUnderThePointer_data()
{
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<int>("angle");
    QTest::newRow("one notch") << QPointF(120, 90) << 120;
    QTest::newRow("three notches") << QPointF(300, 200) << 360;
    QTest::newRow("half a notch (touchpad)") << QPointF(200, 150) << 60;
}

void TestZoom::wheelKeepsThePointUnderThePointer()
{
    QFETCH(QPointF, pixel);
    QFETCH(int, angle);
    auto chart = DiagonalChart();
    QVERIFY(chart);
    const QRectF full = chart->visibleRange();
    const QPointF under = chart->mapToData(pixel);

    Wheel(*chart, pixel, angle);
    // The zoom is exponential in the angle: 360 gives the factor cubed, 60 its square root.
    // Touchpad steps therefore add up to the same zoom as whole notches.
    const double factor = std::pow(ChartWidget::WheelZoomFactor, angle / 120.0);
    QVERIFY(chart->isZoomed());
    const QRectF range = chart->visibleRange();
    QVERIFY(Near(range.width(), full.width() / factor));
    QVERIFY(Near(range.height(), full.height() / factor));
    const QPointF after = chart->mapToData(pixel);
    QVERIFY(Near(after.x(), under.x()) && Near(after.y(), under.y()));

    // Back by the same notches: the automatic scale again, so no zoom is left.
    Wheel(*chart, pixel, -angle);
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), full);
    // Out from the automatic scale: nothing to zoom out to.
    Wheel(*chart, pixel, -120);
    QVERIFY(!chart->isZoomed());
}

void TestZoom::keyZoomAroundTheCentre()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    chart->setAnimatedZoom(true);
    chart->zoomIn();
    // The automatic range is 0 to 10 on both axes. One step halves its width to 5 around the
    // centre 5, hence 2.5 to 7.5; the rectangle's last two numbers are width and height.
    QVERIFY(NearRange(chart->visibleRange(), QRectF(2.5, 2.5, 5, 5))); // the target at once
    chart->zoomIn();
    QVERIFY(NearRange(chart->visibleRange(), QRectF(3.75, 3.75, 2.5, 2.5)));
    chart->zoomOut();
    QVERIFY(NearRange(chart->visibleRange(), QRectF(2.5, 2.5, 5, 5)));
    QVERIFY(chart->isZoomed());
    // Out past the automatic scale restores it, off-centre zooms too.
    Wheel(*chart, QPointF(60, 60), 240);
    // The wheel has narrowed the range below 5 units, so this doubling still ends under 10 and
    // stays zoomed. The next one must restore 0 to 10 itself, not a range shifted by the
    // off-centre zoom.
    chart->zoomOut();
    QVERIFY(chart->isZoomed());
    chart->zoomOut();
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), QRectF(0, 0, 10, 10));
}

// Turns the wheel far past what a double can resolve. Once the guard holds, further notches must
// leave the range as it is, neither collapsing it to zero nor dropping the zoom.
void TestZoom::zoomInStopsAtTheResolutionGuard()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    const QPointF centre = chart->plotArea().center();
    QRectF previous = chart->visibleRange();
    int shrinking = 0;
    for (int notch = 0; notch < 300; ++notch) {
        Wheel(*chart, centre, 120);
        const QRectF range = chart->visibleRange();
        QVERIFY(chart->isZoomed());
        // Equal widths are allowed because notches after the guard change nothing; only those that
        // really narrow the range are counted below.
        QVERIFY(range.width() > 0 && range.width() <= previous.width());
        if (range.width() < previous.width())
            ++shrinking;
        previous = range;
    }
    // A double resolves some 40 decimal digits of zoom here, not 300 notches of it.
    QVERIFY(shrinking > 60 && shrinking < 200);
    QVERIFY(std::isfinite(chart->mapToData(centre).x()));
}

void TestZoom::everyWayEndsTheZoom_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Przywróć skalę") << 0;
    QTest::newRow("reverse drag") << 1;
    QTest::newRow("undoZoom (Ctrl+0)") << 2;
}

// Zooms twice, by wheel and then by key, so a way that took back just the last step would leave
// the chart zoomed and fail.
void TestZoom::everyWayEndsTheZoom()
{
    QFETCH(int, way);
    auto chart = DiagonalChart();
    QVERIFY(chart);
    Wheel(*chart, QPointF(150, 100), 240);
    chart->zoomIn();
    QVERIFY(chart->isZoomed());
    if (way == 0) {
        // The caller owns the menu. A disabled action ignores trigger(), so this way also depends
        // on the item being enabled while zoomed.
        const std::unique_ptr<QMenu> menu(chart->createContextMenu());
        Item(*menu, QStringLiteral("Przywróć skalę"))->trigger();
    } else if (way == 1) {
        // Dragging up and to the left, from (300, 200) to (100, 80), is the gesture that restores
        // the scale.
        Drag(*chart, QPoint(300, 200), QPoint(100, 80));
    } else {
        chart->undoZoom();
    }
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), QRectF(0, 0, 10, 10));
}

void TestZoom::contextMenu()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    QAction own(QStringLiteral("Własna pozycja okna"));
    chart->addMenuAction(&own);
    {
        const std::unique_ptr<QMenu> menu(chart->createContextMenu());
        QCOMPARE(Texts(*menu),
                 QStringList({"Kopiuj wykres", "Przywróć skalę", "Własna pozycja okna"}));
        QVERIFY(Item(*menu, "Kopiuj wykres")->isEnabled());
        QVERIFY(!Item(*menu, "Przywróć skalę")->isEnabled());
        // The zoom item shows the key the windows give it.
        QCOMPARE(Item(*menu, "Przywróć skalę")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    }
    chart->zoomIn();
    // A new menu is built after the zoom, as the enabled state is checked on a menu created in
    // that state.
    const std::unique_ptr<QMenu> menu(chart->createContextMenu());
    QVERIFY(Item(*menu, "Przywróć skalę")->isEnabled());

    // The right button opens it; the left button's drag is untouched by that.
    QMenu *opened = nullptr;
    // Queued before the event is sent, because an open menu holds up sendEvent until it closes.
    // The timer fires inside the menu's own event loop, notes the menu and closes it.
    QTimer::singleShot(0, [&] {
        opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100),
                            chart->mapToGlobal(QPoint(100, 100)));
    QCoreApplication::sendEvent(chart.get(), &event);
    // Only tested against null: the menu may already be deleted by now, so the pointer must not be
    // followed.
    QVERIFY(opened);
    QVERIFY(chart->isZoomed());
}

void TestZoom::copiedPicture()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    const QImage full = chart->chartImage();
    const double dpr = chart->devicePixelRatioF();
    // Twice the screen's density, on white whatever the window's palette.
    QCOMPARE(full.size(), (QSizeF(chart->size()) * 2 * dpr).toSize());
    QCOMPARE(full.devicePixelRatio(), 2 * dpr);
    QCOMPARE(full.pixelColor(1, 1), QColor(Qt::white));

    // As shown: zoom included.
    chart->zoomIn();
    // Emptied first so that an image left by someone else cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    chart->copyChart();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), full.size());
    // Both sides are converted to one format, since the clipboard may hand the image back in
    // another and images of different formats do not compare reliably.
    QVERIFY(copied.convertToFormat(QImage::Format_RGB32)
            != full.convertToFormat(QImage::Format_RGB32));
    QVERIFY(copied.convertToFormat(QImage::Format_RGB32)
            == chart->chartImage().convertToFormat(QImage::Format_RGB32));
}

// A tool's mark over the plot: a blue square at the centre of the plot area.
class CentreMark : public ChartDecoration
{
public:
    void paint(QPainter &painter, const ChartWidget &chart) const override
    {
        // The square is given in the chart's logical pixels, 4 to each side of the centre; an
        // image of density 2 shows it 16 pixels wide.
        painter.fillRect(QRectF(chart.plotArea().center() - QPointF(4, 4), QSizeF(8, 8)), Qt::blue);
    }
};

void TestZoom::onePaintPathForEveryPicture()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    CentreMark mark;
    // The mark lives on this function's stack, so the chart must not delete it, and it is taken
    // off again before the function ends.
    chart->addDecoration(&mark);
    chart->zoomIn();
    // Both pictures below must show the final range; a running animation could change it between
    // them.
    chart->finishZoomAnimation();

    // Painted into an image of the screen's own density with the window's look, the chart is
    // the picture on the screen, pixel for pixel.
    const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage painted(shown.size(), QImage::Format_RGB32);
    // The image is sized in device pixels; setting the ratio lets the painter work in the chart's
    // logical coordinates.
    painted.setDevicePixelRatio(chart->devicePixelRatioF());
    // A new QImage holds undefined pixels, so the background has to be filled before painting.
    painted.fill(chart->palette().color(QPalette::Window));
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&painted);
        chart->paintChart(painter, QRectF(QPointF(0, 0), QSizeF(chart->size())),
                          ChartWidget::Look::Window);
    }
    QVERIFY(painted == shown);

    // The copy, at twice the density, carries the decoration and the zoom as well.
    const QImage copy = chart->chartImage();
    // pixelColor counts device pixels, so the logical centre is multiplied by the copy's density.
    const QPointF centre = chart->plotArea().center() * copy.devicePixelRatio();
    QCOMPARE(copy.pixelColor(centre.toPoint()), QColor(Qt::blue));
    chart->removeDecoration(&mark);
    QVERIFY(chart->chartImage().pixelColor(centre.toPoint()) != QColor(Qt::blue));
}

void TestZoom::stateForTools()
{
    auto chart = DiagonalChart();
    QVERIFY(chart);
    chart->setAccessibleDescription(QStringLiteral("Przekątna."));
    const QMetaObject *meta = chart->metaObject();
    for (const char *name : {"zoomed", "visibleRange"}) {
        // An unknown name gives index -1 and an invalid property, so a renamed property fails here
        // with its name.
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid() && property.isReadable() && !property.isWritable(), name);
    }
    // Qt's accessibility cache owns this interface; it must not be deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart.get());
    QVERIFY(accessible);
    QCOMPARE(chart->property("zoomed").toBool(), false);
    QCOMPARE(chart->property("visibleRange").toRectF(), QRectF(0, 0, 10, 10));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Przekątna."));

    // One zoom step must emit exactly one signal, and ending the zoom one more.
    QSignalSpy changes(chart.get(), &ChartWidget::zoomChanged);
    chart->zoomIn();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(chart->property("zoomed").toBool(), true);
    QVERIFY(NearRange(chart->property("visibleRange").toRectF(), QRectF(2.5, 2.5, 5, 5)));
    // The zoom sentence is appended to the chart's own description, with the x range to two
    // decimals, and disappears again once the zoom ends.
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Przekątna. Widoczny jest powiększony fragment x od 2.50 do 7.50."));
    chart->undoZoom();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Przekątna."));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
