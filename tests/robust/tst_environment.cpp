// SPDX-License-Identifier: GPL-3.0-or-later
// The program in an odd environment. The same tests run under several environments (see
// CMakeLists.txt): the user's decimal comma (a real pl_PL.UTF-8 locale), twice the pixel
// density (QT_SCALE_FACTOR=2), a machine with none of the faces the windows ask for but
// DejaVu, and the ordinary one. Each test reads what the environment is and checks what
// must hold in it.

#include "drugi/drugi.h"
#include "app/deferredsetup.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "numeric/polynomial.h"
#include "plot/layer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <clocale>
#include <memory>

using namespace obrylan;

namespace {

// The device rows, or columns, that a logical pixel covers at this ratio: the same
// rounding as the chart's for lines along a pixel row.
std::pair<int, int> DeviceSpan(int logical, qreal ratio)
{
    return {qRound(logical * ratio), qRound((logical + 1) * ratio)};
}

// The neutral greys darker than the face: what a smeared black line or a grid line makes.
bool IsDarkGrey(QRgb pixel, QRgb face)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)
           && qRed(pixel) + 8 < qGray(face);
}

// On the window's image: the row of y = 0 of `chart` is solid black from data x `from` to
// `to`, and the rows next to it hold no grey that would blend with it. Problems are added
// to `wrong`.
void CheckAxisRow(const QImage &image, const QWidget *window, ChartWidget *chart, double from,
                  double to, QStringList &wrong)
{
    const qreal ratio = image.devicePixelRatio();
    const QPoint offset = chart->mapTo(window, QPoint(0, 0));
    const int row = qFloor(chart->mapToPixel({from, 0}).y()) + offset.y();
    const int left = qFloor(chart->mapToPixel({from, 0}).x()) + offset.x() + 1;
    const int right = qFloor(chart->mapToPixel({to, 0}).x()) + offset.x() - 1;
    const QRgb face = image.pixel(qRound((offset.x() + 2) * ratio), qRound((row - 3) * ratio));
    const auto [top, bottom] = DeviceSpan(row, ratio);
    const std::vector<AxisTick> ticks = chart->ticks(Qt::Horizontal);
    std::vector<double> marks; // the columns of the markers on the axis
    for (const Layer *layer : chart->layers())
        if (layer->kind() == LayerKind::Point)
            for (const LayerPoint &p : layer->points())
                if (!p.isNull && p.y == 0.0)
                    marks.push_back(chart->mapToPixel({p.x, 0}).x());
    int notBlack = 0, grey = 0;
    for (int x = DeviceSpan(left, ratio).first; x < DeviceSpan(right, ratio).second; ++x) {
        for (int y = top; y < bottom; ++y)
            notBlack += image.pixel(x, y) != qRgb(0, 0, 0);
        // The vertical grid lines cross the axis, and the outlined markers stand on it.
        if (std::any_of(ticks.begin(), ticks.end(), [&](const AxisTick &t) {
                return std::abs(x / ratio - offset.x() - chart->mapToPixel({t.value, 0}).x()) < 1.5;
            }))
            continue;
        if (std::any_of(marks.begin(), marks.end(), [&](double m) {
                return std::abs(x / ratio - offset.x() - m)
                       <= ChartWidget::DefaultMarkerHalfWidth + 2;
            }))
            continue;
        grey += IsDarkGrey(image.pixel(x, top - 1), face) + IsDarkGrey(image.pixel(x, bottom), face);
    }
    if (notBlack > 0 || grey > 0)
        wrong << QStringLiteral("%1: row %2 of y = 0 has %3 pixels not black, %4 grey ones beside it")
                     .arg(chart->objectName())
                     .arg(row)
                     .arg(notBlack)
                     .arg(grey);
}

// A dark desktop theme as the toolkit hands it to the program.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor face(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, face);
        dark.setColor(group, QPalette::Button, face);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, face);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return dark;
}

// The contrast ratio of two colours, as accessibility guidelines measure it: 1 to 21.
double Contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
               + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text sits on: its own background where it fills one, else that of
// the nearest ancestor that does.
QColor Background(const QWidget *widget, QPalette::ColorRole role)
{
    const QWidget *w = widget;
    while (!w->autoFillBackground() && !w->isWindow() && w->parentWidget())
        w = w->parentWidget();
    const QWidget *source = w == widget ? widget : w;
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return source->palette().color(group, w == widget ? role : source->backgroundRole());
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decimalSeparator();
    void windowSizes_data();
    void windowSizes();
    void pixelDensity();
    void fontsFallBack();
    void axisLineAndBracketAreCrisp();
    void tooWideTextsKeepTheirStart();
    void contrastUnderAnyTheme_data();
    void contrastUnderAnyTheme();

private:
    QString text(int n) const
    {
        return form->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n))->text();
    }
    // Bisection on the zero with this catalogue index, six steps.
    void sixBisectionSteps(int zeroIndex);

    std::unique_ptr<TForm1> form;
};

void TestEnvironment::init()
{
    SetMessageHandler([](QWidget *, const MessageRequest &) { return MessageAnswer::Ok; });
    form = std::make_unique<TForm1>();
}

void TestEnvironment::cleanup()
{
    form.reset();
    SetMessageHandler({});
}

void TestEnvironment::sixBisectionSteps(int zeroIndex)
{
    form->Metodabisekcji1Click();
    while (form->zeroCounter() != zeroIndex)
        form->Button1Click();
    for (int i = 0; i < DemoStepCount; ++i)
        form->Button2Click();
}

// The general conversion follows the user's separator; every printf-style text keeps its
// point, also when the C library itself formats with a comma.
void TestEnvironment::decimalSeparator()
{
    const QString separator = QLocale().decimalPoint();
    const char *cSeparator = std::localeconv()->decimal_point;
    qInfo("locale %s: the toolkit's separator \"%s\", the C library's \"%s\"",
          qPrintable(QLocale().name()), qPrintable(separator), cSeparator);
    if (qEnvironmentVariableIsSet("OBRYLAN_EXPECT_COMMA")) {
        // The Polish run must really be Polish, for the toolkit and for the C library.
        QCOMPARE(separator, QStringLiteral(","));
        QCOMPARE(QByteArray(cSeparator), QByteArray(","));
    }

    // The zero 1.2: the sixth step moves the right end, so the general conversion is used.
    sixBisectionSteps(5);
    QCOMPARE(text(27), QStringLiteral("1") + separator + QStringLiteral("19773958"));

    // Everything else, in every method and on every zero, is printf-style.
    static const QRegularExpression printfStyle(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    QStringList wrong;
    auto collect = [&](const QString &when, const QList<int> &fields) {
        for (int n : fields)
            if (!text(n).isEmpty() && !printfStyle.match(text(n)).hasMatch())
                wrong << QStringLiteral("%1: MaskEdit%2 \"%3\"").arg(when).arg(n).arg(text(n));
    };
    QList<int> numbers{2, 3, 4};
    for (int n = 14; n <= 33; ++n)
        if (n != 20 && n != 27)
            numbers << n;
    for (void (TForm1::*item)() : {&TForm1::Metodabisekcji1Click, &TForm1::Metodasiecznych1Click,
                                   &TForm1::MetodaNewtona1Click}) {
        (form.get()->*item)();
        for (int zero = 0; zero < ZeroCount; ++zero) {
            if (zero > 0)
                form->Button1Click();
            for (int i = 0; i < DemoStepCount; ++i)
                form->Button2Click();
            const QString when = QStringLiteral("mode %1 zero %2").arg(form->demoMode()).arg(text(2));
            collect(when, numbers);
            // The final approximation has ten decimals, or is the bisection's general one.
            static const QRegularExpression tenDecimals(QStringLiteral("^-?[0-9]+\\.[0-9]{10}$"));
            const QRegularExpression general(
                QStringLiteral("^-?[0-9]+(%1[0-9]+)?$").arg(QRegularExpression::escape(separator)));
            if (!tenDecimals.match(text(27)).hasMatch()
                && !(form->demoMode() == TForm1::DemoBisection && general.match(text(27)).hasMatch()))
                wrong << QStringLiteral("%1: MaskEdit27 \"%2\"").arg(when, text(27));
        }
    }

    // A step that cannot be taken shows a dash and its reason instead of numbers.
    QStringList stopWords{QStringLiteral("—")};
    for (const StepStop stop :
         {StepStop::EqualValues, StepStop::ZeroDerivative, StepStop::OutOfRange})
        stopWords << QString::fromUtf8(StopReasonText(stop));
    TForm2 form2;
    for (int zero = 0; zero < ZeroCount; ++zero) {
        form2.Button1Click();
        for (int i = 0; i < ComparisonStepCount; ++i) {
            form2.Button2Click();
            for (int n = 1; n <= 7; ++n) {
                const QString t =
                    form2.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n))->text();
                if (!printfStyle.match(t).hasMatch() && !stopWords.contains(t))
                    wrong << QStringLiteral("comparison MaskEdit%1 \"%2\"").arg(n).arg(t);
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestEnvironment::windowSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("small") << QSize(320, 240);
    QTest::newRow("designed") << QSize(854, 585);
    QTest::newRow("4K") << QSize(3840, 2160);
}

// Any size: the chart keeps to the bottom edge at full width, everything paints, and a
// zoom drag still works; at the designed size and above the chart covers no control.
void TestEnvironment::windowSizes()
{
    QFETCH(QSize, size);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Prezentacjawielomianu1Click();
    form->resize(size);
    QCoreApplication::processEvents();

    QWidget *client = form->centralWidget();
    ChartWidget *chart = form->chart();
    QCOMPARE(chart->geometry(), QRect(0, client->height() - 416, client->width(), 416));
    const QImage window = form->grab().toImage();
    QCOMPARE(window.size(), form->size() * form->devicePixelRatioF());
    const QImage plot = chart->grab().toImage();
    QVERIFY(!plot.isNull());

    form->MetodaNewtona1Click();
    for (int i = 0; i < DemoStepCount + 1; ++i)
        form->Button2Click();
    const QPoint from(chart->width() / 4, 100);
    const QPoint to(chart->width() / 2, 300);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    chart->finishZoomAnimation();
    if (to.x() - from.x() >= ChartWidget::MinimumDragPixels)
        QVERIFY(chart->isZoomed());
    QVERIFY(!form->grab().isNull());
    QTest::mousePress(chart, Qt::LeftButton, {}, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, from);
    chart->finishZoomAnimation();
    QVERIFY(!chart->isZoomed());

    if (client->width() >= 854 && client->height() >= 585) {
        for (const char *name : {"Button1", "Button2"}) {
            const QWidget *button = form->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(button->geometry().bottom() < chart->geometry().top(), name);
        }
    }
}

// At any pixel density the pictures are drawn at the device's resolution: the curve in
// red, the dragged rectangle where the mouse is.
void TestEnvironment::pixelDensity()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Prezentacjawielomianu1Click();
    ChartWidget *chart = form->chart();
    const qreal ratio = chart->devicePixelRatioF();
    qInfo("device pixel ratio %.2f", ratio);
    // The scale factor multiplies the ratio a font resolution above 96 dpi already gives.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const double dpi = qEnvironmentVariableIsSet("QT_FONT_DPI")
                               ? qEnvironmentVariableIntValue("QT_FONT_DPI")
                               : 96.0;
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() * dpi / 96.0);
    }

    chart->setGridVisible(false);
    chart->setAntialiasing(false);
    const QImage before = chart->grab().toImage();
    QCOMPARE(before.size(), chart->size() * ratio);
    // The curve's colour, as its layer has it.
    const QRgb curve = chart->findChild<Layer *>(QStringLiteral("Series1"))->colour().rgb();
    int red = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            red += before.pixel(x, y) == curve;
    // A curve across the whole plot, one or more device pixels thick.
    QVERIFY2(red > chart->width() * ratio / 2, qPrintable(QString::number(red)));

    // The rubber band follows the mouse in logical coordinates.
    const QPoint from(200, 120), to(500, 300);
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, to);
    const QImage during = chart->grab().toImage();
    int changed = 0;
    const int y = qRound(from.y() * ratio);
    for (int x = qRound((from.x() + 2) * ratio); x < qRound((to.x() - 2) * ratio); ++x)
        changed += during.pixel(x, y) != before.pixel(x, y);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    chart->finishZoomAnimation();
    QVERIFY2(changed > (to.x() - from.x()) * ratio / 2, qPrintable(QString::number(changed)));
    QVERIFY(chart->isZoomed());
}

// The forms name Windows faces ("MS Sans Serif", "Arial", "Comic Sans MS"); where they are
// missing every control must land on a face of its own list, not on whatever the system
// substitutes (a symbol or a serif face).
void TestEnvironment::fontsFallBack()
{
    const QStringList installed = QFontDatabase::families();
    qInfo("%d font families installed", int(installed.size()));
    // Every face, also those the main window sets after its first paint.
    FinishSetUp(form.get());
    TForm2 form2;
    QStringList wrong;
    for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&form2)}) {
        QList<QWidget *> controls;
        for (QWidget *w : window->findChildren<QLineEdit *>())
            controls << w;
        for (QWidget *w : window->findChildren<QLabel *>())
            controls << w;
        for (QWidget *w : window->findChildren<QPushButton *>())
            controls << w;
        for (QWidget *w : controls) {
            const QString family = QFontInfo(w->font()).family();
            const QStringList wanted = w->font().families().isEmpty()
                                           ? QStringList{w->font().family()}
                                           : w->font().families();
            const bool fromList = std::any_of(wanted.begin(), wanted.end(), [&](const QString &f) {
                return f.compare(family, Qt::CaseInsensitive) == 0;
            });
            if (!fromList || !installed.contains(family, Qt::CaseInsensitive))
                wrong << QStringLiteral("%1 wants %2, got %3")
                             .arg(w->objectName(), wanted.join(QLatin1Char('/')), family);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The axis line is one black row on y = 0 at any pixel ratio, antialiased curves and the
// grid beside it; the bisection interval is two rows of pure green around it (three with
// the row the axis, drawn later, covers).
void TestEnvironment::axisLineAndBracketAreCrisp()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->Metodabisekcji1Click();
    form->Button2Click();
    form->Button2Click();
    ChartWidget *chart = form->chart();
    QVERIFY(chart->antialiasing() && chart->gridVisible());
    const QImage image = form->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QStringList wrong;
    const double x0 = StartX0(ZeroIndexOf(form->zeroCounter()));
    const double x1 = StartX1(ZeroIndexOf(form->zeroCounter()));
    CheckAxisRow(image, form.get(), chart, x0, x1, wrong);

    const QPoint offset = chart->mapTo(form.get(), QPoint(0, 0));
    const int row = qFloor(chart->mapToPixel({x0, 0}).y()) + offset.y();
    const int left = qFloor(chart->mapToPixel({form->pointA(), 0}).x()) + offset.x() + 1;
    const int right = qFloor(chart->mapToPixel({form->pointB(), 0}).x()) + offset.x() - 1;
    // The exact zero's triangle lies on top of the interval.
    const double zero = chart->mapToPixel({ExactZero(ZeroIndexOf(form->zeroCounter())), 0}).x()
                        + offset.x();
    // The interval's colour, as its layer has it.
    const QRgb green = chart->findChild<Layer *>(QStringLiteral("Series2"))->colour().rgb();
    int notGreen = 0, greenOutside = 0, columns = 0;
    for (int x = DeviceSpan(left, ratio).first; x < DeviceSpan(right, ratio).second; ++x) {
        if (std::abs(x / ratio - zero) <= ChartWidget::DefaultMarkerHalfWidth + 2)
            continue;
        ++columns;
        for (int r : {row - 1, row + 1})
            for (int y = DeviceSpan(r, ratio).first; y < DeviceSpan(r, ratio).second; ++y)
                notGreen += image.pixel(x, y) != green;
        greenOutside += image.pixel(x, DeviceSpan(row - 1, ratio).first - 1) == green
                        || image.pixel(x, DeviceSpan(row + 1, ratio).second) == green;
    }
    if (columns < 10 || notGreen > 0 || greenOutside > 0)
        wrong << QStringLiteral(
                     "interval over %1 columns: %2 pixels not green, %3 green beyond three rows")
                     .arg(columns)
                     .arg(notGreen)
                     .arg(greenOutside);

    // The curve keeps its antialiased edges: partly red pixels.
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            blended += qRed(p) > qGreen(p) + 40 && qGreen(p) > 20 && qGreen(p) == qBlue(p);
        }
    if (blended < 50)
        wrong << QStringLiteral("the curve has %1 antialiased pixels").arg(blended);

    // The comparison window's three axis lines alike.
    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    form2.Button1Click();
    const QImage image2 = form2.grab().toImage();
    for (const char *name : {"Chart1", "Chart2", "Chart3"})
        CheckAxisRow(image2, &form2, form2.findChild<ChartWidget *>(QLatin1String(name)),
                     StartX0(form2.zeroCounter()), StartX1(form2.zeroCounter()), wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Should a field still be too narrow for its text (faces wider than any here), it shows the
// start: the sign and the leading digits, not the end.
void TestEnvironment::tooWideTextsKeepTheirStart()
{
    // The huge faces must stay: the faces the main window sets after its first paint first.
    FinishSetUp(form.get());
    TForm2 form2;
    QList<QLineEdit *> fields = form->findChildren<QLineEdit *>();
    fields += form2.findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        QFont huge = field->font();
        huge.setPixelSize(40);
        field->setFont(huge);
    }
    form->show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QStringList wrong;
    auto check = [&](const QString &when) {
        for (QLineEdit *field : fields) {
            if (field->text().isEmpty() || field->isEnabled())
                continue;
            // Nothing scrolled away: the cursor stands where it would in a field of the same
            // look that starts its text at the left edge.
            QLineEdit empty(field->parentWidget());
            empty.setGeometry(field->geometry());
            empty.setFont(field->font());
            empty.setFrame(field->hasFrame());
            empty.setAlignment(field->alignment());
            empty.setEnabled(false);
            empty.show();
            (void)empty.grab();
            (void)field->grab();
            const QRect shown = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const int unscrolled = empty.inputMethodQuery(Qt::ImCursorRectangle).toRect().left()
                                   + QFontMetrics(field->font())
                                         .horizontalAdvance(
                                             field->text().left(field->cursorPosition()));
            if (std::abs(shown.left() - unscrolled) > 1)
                wrong << QStringLiteral("%1: %2 \"%3\" is scrolled")
                             .arg(when, field->objectName(), field->text());
        }
    };
    form->Metodabisekcji1Click();
    for (int k = 1; k <= DemoStepCount; ++k)
        form->Button2Click();
    check(QStringLiteral("bisection"));
    form2.Button1Click();
    for (int k = 1; k <= 3; ++k)
        form2.Button2Click();
    check(QStringLiteral("comparison"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestEnvironment::contrastUnderAnyTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// Whatever the desktop's theme, every text and the axis lines stand out from what they sit
// on by at least 4.5 : 1.
void TestEnvironment::contrastUnderAnyTheme()
{
    QFETCH(bool, dark);
    // The desktop's palette comes back however the test ends.
    struct Restore {
        QPalette palette = QApplication::palette();
        ~Restore() { QApplication::setPalette(palette); }
    } desktop;
    if (dark)
        QApplication::setPalette(DarkPalette());
    form = std::make_unique<TForm1>();
    TForm2 form2;
    form->show();
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    form->Metodabisekcji1Click();
    form->Button2Click();
    form2.Button1Click();

    QStringList wrong;
    auto require = [&](const QWidget *w, const QString &what, const QColor &fg, const QColor &bg) {
        const double ratio = Contrast(fg, bg);
        if (ratio < 4.5)
            wrong << QStringLiteral("%1 %2: %3 on %4, %5 : 1")
                         .arg(w->objectName(), what, fg.name(), bg.name())
                         .arg(ratio, 0, 'f', 2);
    };
    for (QWidget *window : {static_cast<QWidget *>(form.get()), static_cast<QWidget *>(&form2)}) {
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                require(label, QStringLiteral("text"),
                        label->palette().color(QPalette::Active, label->foregroundRole()),
                        Background(label, QPalette::Window));
        for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
            const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active
                                                                  : QPalette::Disabled;
            require(field, QStringLiteral("text"), field->palette().color(group, QPalette::Text),
                    field->palette().color(group, QPalette::Base));
        }
        for (QWidget *menu : window->findChildren<QMenuBar *>())
            require(menu, QStringLiteral("items"), menu->palette().color(QPalette::WindowText),
                    menu->palette().color(QPalette::Window));
        for (QMenu *menu : window->findChildren<QMenu *>())
            require(menu, QStringLiteral("items"), menu->palette().color(QPalette::WindowText),
                    menu->palette().color(QPalette::Window));
        for (QPushButton *button : window->findChildren<QPushButton *>())
            require(button, QStringLiteral("text"), button->palette().color(QPalette::ButtonText),
                    button->palette().color(QPalette::Button));
        for (ChartWidget *chart : window->findChildren<ChartWidget *>()) {
            // Title and labels in the chart's text colour; the axis line as rendered.
            require(chart, QStringLiteral("labels"), chart->palette().color(QPalette::WindowText),
                    Background(chart, QPalette::Window));
            const QImage image = chart->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const QPointF origin = chart->mapToPixel({chart->visibleRange().left(), 0});
            const int x = qRound((origin.x() + chart->plotArea().width() * 0.02) * ratio);
            const int row = qFloor(origin.y());
            require(chart, QStringLiteral("axis line"),
                    image.pixelColor(x, qFloor((row + 0.5) * ratio)),
                    image.pixelColor(x, qRound((row - 8) * ratio)));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestEnvironment)
#include "tst_environment.moc"
