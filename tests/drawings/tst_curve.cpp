// SPDX-License-Identifier: GPL-3.0-or-later
// The curve sampling every view uses: counts and end points that depend on the
// abscissa being accumulated in double.

#include "numeric/extended.h"
#include "numeric/polynomial.h"
#include "drawings/curve.h"
#include "plot/layer.h"

#include <QTest>

using namespace obrylan;

namespace {

QString Digits(double x)
{
    return QString::number(x, 'g', 17);
}

} // namespace

class TestCurve : public QObject
{
    Q_OBJECT

private slots:
    void presentation();
    void bisectionViews_data();
    void bisectionViews();
    void extendedBound();
};

void TestCurve::presentation()
{
    Layer layer("Series1", LayerKind::Line, XOrder::Ascending, Qt::red, nullptr);
    QCOMPARE(SampleCurve(layer, -2.1, 2.1), std::size_t(42000));
    QCOMPARE(layer.count(), 42000);
    QCOMPARE(Digits(layer.points().front().x), Digits(-2.1));
    // 2.1 itself is not reached: the next sum, 2.100000000000014, exceeds it.
    QCOMPARE(Digits(layer.points().back().x), Digits(2.0999000000000136));
    QCOMPARE(layer.points().back().y, PolyValue(2.0999000000000136));
}

void TestCurve::bisectionViews_data()
{
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("points");
    QTest::newRow("0") << 0 << 1956;
    QTest::newRow("1") << 1 << 2195;
    QTest::newRow("2") << 2 << 2384;
    QTest::newRow("3") << 3 << 3814;
    QTest::newRow("4") << 4 << 1945;
    QTest::newRow("5") << 5 << 3081;
}

void TestCurve::bisectionViews()
{
    QFETCH(int, zero);
    QFETCH(int, points);
    Layer layer("Series1", LayerKind::Line, XOrder::Ascending, Qt::red, nullptr);
    QCOMPARE(SampleCurve(layer, StartX0(zero), StartX1(zero)), std::size_t(points));
    QCOMPARE(layer.count(), points);
    QVERIFY(layer.points().back().x <= StartX1(zero));
    if (zero == 5)
        QCOMPARE(Digits(layer.points().back().x), Digits(1.426333329999966));
}

void TestCurve::extendedBound()
{
    // The secant and Newton views widen the interval by 0.005 on both sides, the upper
    // bound kept in extended precision.
    Layer layer("Series1", LayerKind::Line, XOrder::Ascending, Qt::red, nullptr);
    const double start = StartX0(1) - 0.005;
    const Extended bound = static_cast<Extended>(StartX1(1)) + 0.005;
    QCOMPARE(SampleCurve(layer, start, bound), std::size_t(2295));
    QCOMPARE(Digits(layer.points().front().x), Digits(start));
    QVERIFY(layer.points().back().x <= bound);

    // An empty interval adds nothing.
    QCOMPARE(SampleCurve(layer, 1.0, 0.5), std::size_t(0));
    QCOMPARE(layer.count(), 2295);
}

QTEST_APPLESS_MAIN(TestCurve)
#include "tst_curve.moc"
