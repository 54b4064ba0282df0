// SPDX-License-Identifier: GPL-3.0-or-later
// Where both windows open: at their designed places where the screen holds them, moved onto
// smaller screens, and drawn smaller on screens they do not fit. CTest runs it on offscreen
// screens of several sizes.
#include "app/placement.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "projector/screenfit.h"

#include <QScreen>
#include <QtTest>

using obrylan::FitOnScreen;

// The first test checks the arithmetic of FitOnScreen on made-up rectangles, the second the
// outcome on real windows. The rows do not depend on the screen of the run; the window test takes
// its limits from that screen.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitOnScreen_data();
    void fitOnScreen();
    void windowsOnThisScreen();
};

void TestPlacement::fitOnScreen_data()
{
    // The rectangles are written as x, y, width, height; the expected value is the top-left corner
    // only, as the size must not change.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect large(0, 0, 1280, 1024);
    QTest::newRow("fits: designed place") << QRect(182, 109, 862, 631) << large << QPoint(182, 109);
    // 418 + 862 = 1280 and 393 + 631 = 1024: touching the far edges still counts as fitting.
    QTest::newRow("fits exactly to the corner")
        << QRect(418, 393, 862, 631) << large << QPoint(418, 393);
    // 182 + 862 = 1044 is 20 px too far, so x becomes 1024 - 862 = 162; y stays, because 109 + 631
    // = 740 is within 768.
    QTest::newRow("out on the right: moved left just enough")
        << QRect(182, 109, 862, 631) << QRect(0, 0, 1024, 768) << QPoint(162, 109);
    // 56 + 740 = 796 is 28 px too low, so y becomes 768 - 740 = 28, while 230 + 785 = 1015 leaves
    // x alone.
    QTest::newRow("out at the bottom: moved up just enough")
        << QRect(230, 56, 785, 740) << QRect(0, 0, 1024, 768) << QPoint(230, 28);
    QTest::newRow("wider and taller than the screen: top-left corner in view")
        << QRect(182, 109, 862, 631) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    // The axes are independent: a width of 640 fits only at x = 0, and y moves up to 480 - 400 =
    // 80.
    QTest::newRow("as wide as the screen")
        << QRect(182, 109, 640, 400) << QRect(0, 0, 640, 480) << QPoint(0, 80);
    // Too large on both axes, so the window starts where the available area starts, not at 0, 0
    // under the panel.
    QTest::newRow("panel on top and left")
        << QRect(182, 109, 862, 631) << QRect(48, 24, 592, 456) << QPoint(48, 24);
    QTest::newRow("left of the available area")
        << QRect(10, 5, 300, 200) << QRect(48, 24, 800, 600) << QPoint(48, 24);
    // The area runs from 1280 to 2304 and the window ends at 1300 + 862 = 2162, so it stays.
    // Taking the area as if it began at 0 would move it wrongly.
    QTest::newRow("second screen to the right")
        << QRect(1300, 109, 862, 631) << QRect(1280, 0, 1024, 768) << QPoint(1300, 109);
    // 1500 + 862 = 2362 passes 2304, which gives x = 2304 - 862 = 1442.
    QTest::newRow("second screen, out on the right")
        << QRect(1500, 109, 862, 631) << QRect(1280, 0, 1024, 768) << QPoint(1442, 109);
}

void TestPlacement::fitOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(FitOnScreen(frame, available), expected);
}

// The real windows, shown on the screen this run has (CTest gives it several sizes). A window
// that fits keeps its designed size and, on each axis, lies within the available area at its
// designed place or moved only as far as the area's far edge; one that does not fit is drawn
// smaller, wholly within the area.
void TestPlacement::windowsOnThisScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    TForm1 form1;
    TForm2 form2(&form1);
    const struct {
        QWidget *window;
        QPoint designed;
        QSize size;
    } windows[] = {
        {&form1, {182, 109}, form1.size()},
        {&form2, {230, 56}, QSize(785, 740)},
    };
    form1.show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));

    for (const auto &w : windows) {
        const QRect frame = w.window->frameGeometry();
        const QString where = QStringLiteral("%1 at %2, %3 (%4 x %5) on %6 x %7 at %8, %9")
                                  .arg(w.window->objectName())
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.width())
                                  .arg(available.height())
                                  .arg(available.x())
                                  .arg(available.y());
        const QSize outer = w.size + frame.size() - w.window->size();
        const double factor = obrylan::ScreenFit::instance().factorOf(w.window);
        if (outer.width() > available.width() || outer.height() > available.height()) {
            QVERIFY2(factor < 1.0 && available.contains(frame), qPrintable(where));
            QVERIFY2(w.window->width() < w.size.width() && w.window->height() < w.size.height(),
                     qPrintable(where));
            continue;
        }
        QCOMPARE(factor, 1.0);
        QCOMPARE(w.window->size(), w.size); // moved, not resized
        // At a fractional scale factor a pixel is left for the frame's rounding.
        const QSize rounding = obrylan::FrameRounding(w.window);
        const struct {
            int position, length, designed, start, room;
        } axes[] = {
            {frame.x(), frame.width(), w.designed.x(), available.x(),
             available.width() - rounding.width()},
            {frame.y(), frame.height(), w.designed.y(), available.y(),
             available.height() - rounding.height()},
        };
        for (const auto &a : axes) {
            QVERIFY2(a.position >= a.start && a.position + a.length <= a.start + a.room,
                     qPrintable(where));
            const bool designedFits = a.designed >= a.start
                                      && a.designed + a.length <= a.start + a.room;
            if (designedFits)
                QVERIFY2(a.position == a.designed, qPrintable(where));
            else
                QVERIFY2(a.position == a.start || a.position + a.length == a.start + a.room,
                         qPrintable(where));
        }
    }
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
