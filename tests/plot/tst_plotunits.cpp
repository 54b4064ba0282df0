// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's pure units, without a widget: thinning a line to pixel columns, cutting a
// segment at a rectangle, and choosing labelled ticks.
#include "plot/polyline.h"
#include "plot/ticks.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace obrylan;

class TestPlotUnits : public QObject
{
    Q_OBJECT

private slots:
    void reduceColumns();
    void clipSegment_data();
    void clipSegment();
    void niceTicks_data();
    void niceTicks();
};

// A column keeps its first, lowest, highest and last point, in their order; one point alone
// stays; the device ratio splits columns.
void TestPlotUnits::reduceColumns()
{
    const std::vector<QPointF> in{{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {0.9, 3}, // column 0
                                  {1.5, 7},                                         // column 1
                                  {2.0, 2}, {2.6, 2}};                              // column 2
    std::vector<QPointF> out{{99, 99}};
    ReduceColumns(in, out, 1.0);
    QCOMPARE(out, (std::vector<QPointF>{
                      {0.1, 5}, {0.2, 9}, {0.3, 1}, {0.9, 3}, {1.5, 7}, {2.0, 2}, {2.6, 2}}));
    ReduceColumns(in, out, 2.0); // half-pixel columns: 0.1..0.4 and 0.9 apart
    QCOMPARE(out,
             (std::vector<QPointF>{
                 {0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {0.9, 3}, {1.5, 7}, {2.0, 2}, {2.6, 2}}));
    ReduceColumns({}, out, 1.0);
    QVERIFY(out.empty());

    // A point's column is floor(x * ratio): points on a column's edge, below zero, beyond 2^53
    // where x + 1 is x, and infinite ones fall into the columns floor puts them in.
    const double big = 9007199254740992.0; // 2^53
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<QPointF> edges{{-1.5, 1},     {-1.0, 2}, {-0.5, 3}, {-0.0, 4}, {0.0, 5},
                                     {0.999, 6},    {1.0, 7},  {1.0, 8},  {big, 9},  {big, 10},
                                     {big + 2, 11}, {inf, 12}, {inf, 13}, {inf, 14}};
    std::vector<QPointF> expected;
    for (std::size_t i = 0; i < edges.size();) {
        // By floor itself, one column at a time: first, lowest, highest, last.
        std::size_t j = i + 1, low = i, high = i;
        for (; j < edges.size() && std::floor(edges[j].x()) == std::floor(edges[i].x()); ++j) {
            low = edges[j].y() < edges[low].y() ? j : low;
            high = edges[j].y() > edges[high].y() ? j : high;
        }
        std::vector<std::size_t> keep{i};
        for (std::size_t k : {std::min(low, high), std::max(low, high), j - 1})
            if (k > keep.back())
                keep.push_back(k);
        for (std::size_t k : keep)
            expected.push_back(edges[k]);
        i = j;
    }
    ReduceColumns(edges, out, 1.0);
    // Exact: QPointF's own comparison is fuzzy, and no distance to an infinity is small.
    QCOMPARE(out.size(), expected.size());
    for (std::size_t k = 0; k < out.size(); ++k)
        QVERIFY2(out[k].x() == expected[k].x() && out[k].y() == expected[k].y(),
                 qPrintable(QStringLiteral("point %1").arg(k)));
}

void TestPlotUnits::clipSegment_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPointF>("clippedA");
    QTest::addColumn<QPointF>("clippedB");
    QTest::newRow("within") << QPointF(1, 1) << QPointF(9, 9) << true << QPointF(1, 1)
                            << QPointF(9, 9);
    QTest::newRow("across") << QPointF(-10, 5) << QPointF(20, 5) << true << QPointF(0, 5)
                            << QPointF(10, 5);
    QTest::newRow("one end out") << QPointF(5, 5) << QPointF(5, 15) << true << QPointF(5, 5)
                                 << QPointF(5, 10);
    QTest::newRow("outside") << QPointF(-5, -5) << QPointF(-1, 20) << false << QPointF() << QPointF();
    QTest::newRow("far beyond") << QPointF(-1e6, 5) << QPointF(1e6, 5) << true << QPointF(0, 5)
                                << QPointF(10, 5);
}

void TestPlotUnits::clipSegment()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, inside);
    QCOMPARE(ClipSegment(a, b, QRectF(0, 0, 10, 10)), inside);
    if (!inside)
        return;
    QFETCH(QPointF, clippedA);
    QFETCH(QPointF, clippedB);
    QVERIFY((a - clippedA).manhattanLength() < 1e-6);
    QVERIFY((b - clippedB).manhattanLength() < 1e-6);
}

void TestPlotUnits::niceTicks_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("steps of 0.5") << -1.0 << 1.0 << 100.0
                                  << QStringList{"-1", "-0,5", "0", "0,5", "1"};
    QTest::newRow("decimal steps stay exact")
        << 0.25 << 0.65 << 500.0 << QStringList{"0,3", "0,4", "0,5", "0,6"};
    QTest::newRow("empty range") << 1.0 << 1.0 << 100.0 << QStringList{};
    // Far from 1, powers of ten: with the decimals the step needs and the real minus.
    QTest::newRow("huge") << 0.0 << 3e33 << 100 / 1e33
                          << QStringList{"0", "1·10³³", "2·10³³", "3·10³³"};
    QTest::newRow("huge, finer") << 1.2e33 << 1.5e33 << 1000 / 1e33
                                 << QStringList{"1,2·10³³", "1,3·10³³", "1,4·10³³", "1,5·10³³"};
    QTest::newRow("minute") << -2e-7 << 2e-7 << 100 / 1e-7
                            << QStringList{"-2·10⁻⁷", "-1·10⁻⁷", "0", "1·10⁻⁷", "2·10⁻⁷"};
    QTest::newRow("across a power")
        << 0.0 << 1.5e7 << 100 / 5e6 << QStringList{"0", "5·10⁶", "1·10⁷", "1,5·10⁷"};
    QTest::newRow("below a million, plain")
        << 0.0 << 6e5 << 100 / 2e5 << QStringList{"0", "200000", "400000", "600000"};
}

void TestPlotUnits::niceTicks()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QStringList, labels);
    // Every character 10 pixels wide, a gap of 10 between labels; a comma and a real minus.
    const std::vector<AxisTick> ticks = NiceTicks(
        lo, hi, pixelsPerUnit, 10.0, 10.0, [](const QString &s) { return 10.0 * s.size(); },
        NumberSigns{QStringLiteral(","), QStringLiteral("-")});
    QStringList shown;
    for (const AxisTick &t : ticks) {
        shown << t.label;
        const std::optional<double> read =
            TickLabelValue(t.label, NumberSigns{QStringLiteral(","), QStringLiteral("-")});
        QVERIFY2(read && std::abs(*read - t.value) <= std::abs(t.value) * 1e-12, qPrintable(t.label));
    }
    QCOMPARE(shown, labels);
}

QTEST_MAIN(TestPlotUnits)
#include "tst_plotunits.moc"
