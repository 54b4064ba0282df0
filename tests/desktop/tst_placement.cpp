// SPDX-License-Identifier: GPL-3.0-or-later
// Where both windows open: at their designed places where the screen holds them, moved
// (never resized) onto smaller screens. CTest runs it on offscreen screens of several sizes.
#include "app/placement.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"

#include <QScreen>
#include <QtTest>

using obrylan::FitOnScreen;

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
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect large(0, 0, 1280, 1024);
    QTest::newRow("fits: designed place") << QRect(182, 109, 862, 631) << large << QPoint(182, 109);
    QTest::newRow("fits exactly to the corner")
        << QRect(418, 393, 862, 631) << large << QPoint(418, 393);
    QTest::newRow("out on the right: moved left just enough")
        << QRect(182, 109, 862, 631) << QRect(0, 0, 1024, 768) << QPoint(162, 109);
    QTest::newRow("out at the bottom: moved up just enough")
        << QRect(230, 56, 785, 740) << QRect(0, 0, 1024, 768) << QPoint(230, 28);
    QTest::newRow("wider and taller than the screen: top-left corner in view")
        << QRect(182, 109, 862, 631) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("as wide as the screen") << QRect(182, 109, 640, 400) << QRect(0, 0, 640, 480)
                                           << QPoint(0, 80);
    QTest::newRow("panel on top and left")
        << QRect(182, 109, 862, 631) << QRect(48, 24, 592, 456) << QPoint(48, 24);
    QTest::newRow("left of the available area") << QRect(10, 5, 300, 200)
                                                << QRect(48, 24, 800, 600) << QPoint(48, 24);
    QTest::newRow("second screen to the right")
        << QRect(1300, 109, 862, 631) << QRect(1280, 0, 1024, 768) << QPoint(1300, 109);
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

// The real windows on the screen this run has: the designed places 182, 109 and 230, 56
// on a large screen, moved by the least on a middling one, top-left corners on a small one.
void TestPlacement::windowsOnThisScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    TForm1 form1;
    TForm2 form2(&form1);
    form1.show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    // Outer sizes, with the frame the window system gave them.
    const QSize outer1 = form1.frameGeometry().size();
    const QSize outer2 = form2.frameGeometry().size();
    const struct {
        QSize screen;
        QPoint main;
        QPoint comparison;
    } cases[] = {
        {{1280, 1024}, {182, 109}, {230, 56}},
        {{1024, 768}, {1024 - outer1.width(), 109}, {230, 768 - outer2.height()}},
        {{640, 480}, {0, 0}, {0, 0}},
    };
    for (const auto &c : cases) {
        if (c.screen != screen)
            continue;
        QCOMPARE(form1.pos(), c.main);
        QCOMPARE(form2.pos(), c.comparison);
        // Moved, not resized.
        QCOMPARE(form1.width(), 854);
        QCOMPARE(form2.size(), QSize(785, 740));
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no expectations for a screen of %1 x %2; run with "
                                    "QT_QPA_PLATFORM=offscreen:configfile=... (see CMakeLists.txt)")
                         .arg(screen.width())
                         .arg(screen.height())));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
