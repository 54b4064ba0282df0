// SPDX-License-Identifier: GPL-3.0-or-later
// Where Newton's method goes: the zero reached from each start against a Newton iteration of
// the test's own, the band's pixels on a rendered chart, and the action of the main window.

#include "basins/basins.h"
#include "basins/basinsband.h"
#include "numeric/demonstration.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"
#include "drawings/curve.h"
#include "plot/layer.h"

#include "menuitems.h"
#include "pierwszy/formfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

using namespace obrylan;

namespace {

// f and f' by Horner's scheme in long double: another evaluation than the model's term by
// term one, so that the two agree only where the answer does not hang on the last bits.
long double HornerValue(long double x)
{
    long double s = 0;
    for (const double c : PolyCoefficients)
        s = s * x + c;
    return s;
}

long double HornerDerivative(long double x)
{
    long double s = 0;
    for (int k = 0; k < 8; ++k)
        s = s * x + (8 - k) * static_cast<long double>(PolyCoefficients[static_cast<std::size_t>(k)]);
    return s;
}

int IndependentBasin(double start)
{
    long double x = start;
    for (int step = 0; step <= 50; ++step) {
        if (!std::isfinite(x))
            return -1;
        for (std::size_t i = 0; i < ZerosAscending.size(); ++i)
            if (std::fabs(x - static_cast<long double>(ZerosAscending[i])) <= 1e-10L)
                return static_cast<int>(i);
        x -= HornerValue(x) / HornerDerivative(x);
    }
    return -1;
}

// A chart of the curve over [a, b] with the band on, antialiasing off.
struct BandChart {
    std::unique_ptr<ChartWidget> chart = std::make_unique<ChartWidget>();
    BasinsBand *band = new BasinsBand(chart.get());

    BandChart(double a, double b, QSize size = {854, 416})
    {
        chart->resize(size);
        chart->setAntialiasing(false);
        Layer *curve = chart->addLayer(QStringLiteral("curve"), LayerKind::Line, XOrder::Ascending,
                                       QColor(255, 0, 0));
        SampleCurve(*curve, a, b);
        band->setShown(true);
    }
};

QImage Render(ChartWidget &chart, double ratio)
{
    QImage image(chart.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
}

// The band fills the plot's lowest device rows from frame to frame, and each of its pixels
// has the colour of the zero reached from the centre of its column, as the chart maps it
// now; empty when it does.
QString BandMismatch(const QImage &image, const ChartWidget &chart, const BasinsBand &band)
{
    const double ratio = image.devicePixelRatio();
    const QRect rect = band.bandDeviceRect();
    if (rect.width() < 100 || rect.height() < 1)
        return QStringLiteral("no band painted");
    const QColor frame = chart.palette().color(QPalette::WindowText);
    const int middle = rect.top() + rect.height() / 2;
    if (image.pixelColor(rect.left() - 1, middle) != frame
        || image.pixelColor(rect.right() + 1, middle) != frame
        || image.pixelColor(rect.center().x(), rect.bottom() + 1) != frame)
        return QStringLiteral("the band %1,%2 %3x%4 does not reach the frame")
            .arg(rect.left())
            .arg(rect.top())
            .arg(rect.width())
            .arg(rect.height());
    for (int c = rect.left(); c <= rect.right(); ++c) {
        const double x = chart.mapToData(QPointF((c + 0.5) / ratio, 0)).x();
        const int zero = BasinOf(x);
        const QColor expected = zero == NoBasin ? NoBasinColour
                                                : BasinColours[static_cast<std::size_t>(zero)];
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (image.pixelColor(c, y) != expected)
                return QStringLiteral("column %1 (x = %2), row %3: %4 instead of %5")
                    .arg(c)
                    .arg(x, 0, 'g', 17)
                    .arg(y)
                    .arg(image.pixelColor(c, y).name(), expected.name());
    }
    return {};
}

// The colours found in a rectangle of the image (logical coordinates).
std::set<QRgb> ColoursIn(const QImage &image, const QRectF &logical)
{
    const double ratio = image.devicePixelRatio();
    const QRect r = QRectF(logical.topLeft() * ratio, logical.bottomRight() * ratio).toAlignedRect();
    std::set<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// Opens the chart's context menu as a right click does and triggers the item so named.
void ChooseFromChartMenu(ChartWidget *chart, const QString &text)
{
    bool found = false;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (QAction *action = Item(*menu, text)) {
                found = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        }
    });
    const QPoint at = chart->plotArea().center().toPoint();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QCoreApplication::sendEvent(chart, &event);
    QVERIFY2(found, qPrintable(text));
}

} // namespace

class TestBasins : public QObject
{
    Q_OBJECT

private slots:
    void columnsAgainstIndependentNewton_data();
    void columnsAgainstIndependentNewton();
    void startsWithKnownAnswers_data();
    void startsWithKnownAnswers();
    void stepLimit();

    void bandPixels_data();
    void bandPixels();
    void bandFollowsZoomAndResizeAndCaches();
    void bandDuringZoomAnimation();
    void emptyChartDrawsNothing();

    void actionThroughMenuKeysAndContextMenu();
    void cleanup() { f.tearDown(); }

private:
    FormFixture f;
};

void TestBasins::columnsAgainstIndependentNewton_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::newRow("the presentation") << -2.1 << 2.1;
    QTest::newRow("the widest own start") << -OwnStartLimit << OwnStartLimit;
    QTest::newRow("between the basins left of -1.2") << -1.8 << -1.7;
}

// 854 columns as the main chart has them. Where the answer changes within a quarter of a
// column, the last bits decide and the two evaluations may part; everywhere else they agree.
void TestBasins::columnsAgainstIndependentNewton()
{
    QFETCH(double, left);
    QFETCH(double, right);
    constexpr int columns = 854;
    const double step = (right - left) / columns;
    const std::vector<std::int8_t> answers = BasinColumns(left + step / 2, step, columns);
    QCOMPARE(static_cast<int>(answers.size()), columns);
    int compared = 0;
    std::set<int> seen;
    for (int c = 0; c < columns; ++c) {
        const double x = left + step / 2 + c * step;
        const int expected = IndependentBasin(x);
        if (IndependentBasin(x - step / 4) != expected || IndependentBasin(x + step / 4) != expected)
            continue;
        ++compared;
        seen.insert(expected);
        QVERIFY2(answers[static_cast<std::size_t>(c)] == expected,
                 qPrintable(QStringLiteral("column %1, x = %2: %3 instead of %4")
                                .arg(c)
                                .arg(x, 0, 'g', 17)
                                .arg(answers[static_cast<std::size_t>(c)])
                                .arg(expected)));
    }
    QVERIFY2(compared > columns * 3 / 4, qPrintable(QString::number(compared)));
    QVERIFY(seen.size() >= 3);
}

void TestBasins::startsWithKnownAnswers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("zero");
    for (std::size_t i = 0; i < ZerosAscending.size(); ++i) {
        const double z = ZerosAscending[i];
        QTest::addRow("on the zero %g", z) << z << static_cast<int>(i);
        QTest::addRow("within the tolerance of %g", z) << z + 0.9e-10 << static_cast<int>(i);
    }
    // Beyond the outermost zeros Newton's method slides in from afar.
    QTest::newRow("far left") << -10.0 << 0;
    QTest::newRow("far right") << 10.0 << 5;
    QTest::addRow("too far for %d steps", BasinMaxSteps) << 1e6 << NoBasin;
    QTest::newRow("f out of range") << 1e300 << NoBasin;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << NoBasin;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << NoBasin;
}

void TestBasins::startsWithKnownAnswers()
{
    QFETCH(double, x);
    QFETCH(int, zero);
    QCOMPARE(BasinOf(x), zero);
}

// From far right the iterates creep towards 2 by about 7/8 a step: a start that needs
// exactly 50 steps reaches it, the next one that needs 51 does not.
void TestBasins::stepLimit()
{
    const auto steps = [](double x) {
        for (int k = 0; k < 200; ++k, x = NewtonPoint(x))
            if (std::fabs(x - 2.0) <= BasinTolerance)
                return k;
        return 200;
    };
    double fifty = 0.0, fiftyOne = 0.0;
    for (double x = 3.0; x < 1e6 && fiftyOne == 0.0; x *= 1.001) {
        const int k = steps(x);
        if (k == BasinMaxSteps)
            fifty = x;
        else if (k == BasinMaxSteps + 1)
            fiftyOne = x;
    }
    QVERIFY(fifty != 0.0 && fiftyOne != 0.0);
    QCOMPARE(BasinOf(fifty), 5);
    QCOMPARE(BasinOf(fiftyOne), NoBasin);
}

void TestBasins::bandPixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Each device column one colour, at whole and fractional ratios, and a legend of the seven.
void TestBasins::bandPixels()
{
    QFETCH(double, ratio);
    BandChart b(-2.1, 2.1);
    const QImage image = Render(*b.chart, ratio);
    const QString mismatch = BandMismatch(image, *b.chart, *b.band);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QRectF plot = b.chart->plotArea();
    QCOMPARE(b.band->bandDeviceRect().height(),
             static_cast<int>(std::lround(BasinsBand::BandHeight * ratio)));

    const QRectF legend = b.band->legendRect();
    QVERIFY(plot.contains(legend));
    QVERIFY(legend.bottom() * ratio <= b.band->bandDeviceRect().top());
    const std::set<QRgb> colours = ColoursIn(image, legend);
    for (const QColor &c : BasinColours)
        QVERIFY2(colours.count(c.rgb()), qPrintable(c.name()));
    QVERIFY(colours.count(NoBasinColour.rgb()));
    for (int zero = NoBasin; zero < ZeroCount; ++zero)
        QVERIFY(!BasinsBand::LegendText(zero).isEmpty());
    QCOMPARE(BasinsBand::LegendText(0), QStringLiteral("-2.0"));
    QCOMPARE(BasinsBand::LegendText(5), QStringLiteral("2.0"));
}

void TestBasins::bandFollowsZoomAndResizeAndCaches()
{
    BandChart b(-2.1, 2.1);
    Render(*b.chart, 1.0);
    const int once = b.band->computations();
    QCOMPARE(once, 1);
    // A repaint of the same range and size takes the columns already computed.
    Render(*b.chart, 1.0);
    QCOMPARE(b.band->computations(), once);

    // Into the fine structure left of -1.7: the columns are those of the zoom.
    b.chart->zoomTo(QRectF(QPointF(-1.8, -30.0), QPointF(-1.7, 10.0)));
    QImage image = Render(*b.chart, 1.0);
    QCOMPARE(b.band->computations(), once + 1);
    QString mismatch = BandMismatch(image, *b.chart, *b.band);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    std::set<int> zeros(b.band->columns().begin(), b.band->columns().end());
    QVERIFY2(zeros.size() >= 4, qPrintable(QString::number(zeros.size())));

    b.chart->resize(500, 300);
    image = Render(*b.chart, 1.0);
    QCOMPARE(b.band->computations(), once + 2);
    mismatch = BandMismatch(image, *b.chart, *b.band);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(b.band->bandDeviceRect().width(), static_cast<int>(b.band->columns().size()));
}

// Each frame of the animation shows the columns of the range it displays.
void TestBasins::bandDuringZoomAnimation()
{
    BandChart b(-2.1, 2.1);
    b.chart->setAnimatedZoom(true);
    b.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.chart.get()));
    b.chart->zoomTo(QRectF(QPointF(-1.3, -5.0), QPointF(-0.9, 5.0)));
    QVERIFY(b.chart->isZoomAnimating());
    QTest::qWait(ChartWidget::ZoomAnimationMillis / 3);
    QVERIFY(b.chart->isZoomAnimating());
    const QRectF between = b.chart->displayedRange();
    QVERIFY(between.left() < -1.3 && between.left() > -2.2);
    const QImage image = Render(*b.chart, 1.0);
    const QString mismatch = BandMismatch(image, *b.chart, *b.band);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    b.chart->finishZoomAnimation();
}

void TestBasins::emptyChartDrawsNothing()
{
    ChartWidget chart;
    chart.resize(854, 416);
    chart.setAntialiasing(false);
    chart.addLayer(QStringLiteral("curve"), LayerKind::Line, XOrder::Ascending, QColor(255, 0, 0));
    const QImage without = Render(chart, 1.25);
    auto *band = new BasinsBand(&chart);
    band->setShown(true);
    QVERIFY(band->isShown());
    const QImage with = Render(chart, 1.25);
    QVERIFY(band->bandDeviceRect().isNull());
    QCOMPARE(with, without);
}

// Alt+N opens "Narzędzia", B toggles the band on; the chart's context menu toggles it off.
void TestBasins::actionThroughMenuKeysAndContextMenu()
{
    f.setUp();
    TForm1 *form = f.form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->MetodaNewtona1Click();
    ChartWidget *chart = form->chart();
    chart->setAntialiasing(false);
    auto *band = chart->findChild<BasinsBand *>();
    auto *action = form->findChild<QAction *>(QStringLiteral("Basenyprzyciagania1"));
    QVERIFY(band && action && action->isCheckable());
    QVERIFY(!band->isShown());

    QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
    QTRY_VERIFY(action->isChecked());
    QVERIFY(band->isShown());
    const QImage image = chart->grab().toImage();
    QString mismatch = BandMismatch(image, *chart, *band);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // On the zero -2 the whole view lies in its basin, and the legend hides none of the
    // drawing.
    const std::set<int> zeros(band->columns().begin(), band->columns().end());
    QCOMPARE(zeros, std::set<int>{0});
    const QRectF legend = band->legendRect();
    const QPointF a = chart->mapToData(legend.topLeft()), b = chart->mapToData(legend.bottomRight());
    for (const Layer *layer : chart->layers())
        for (const LayerPoint &p : layer->points())
            QVERIFY(!(p.x >= a.x() && p.x <= b.x() && p.y <= a.y() && p.y >= b.y()));

    ChooseFromChartMenu(chart, QStringLiteral("&Baseny przyciągania"));
    QVERIFY(!action->isChecked());
    QVERIFY(!band->isShown());
}

QTEST_MAIN(TestBasins)
#include "tst_basins.moc"
