// SPDX-License-Identifier: GPL-3.0-or-later
// The program in an odd environment. The same tests run under several environments (see
// CMakeLists.txt): the user's decimal comma (a real pl_PL.UTF-8 locale), twice the pixel
// density (QT_SCALE_FACTOR=2), a machine with none of the faces the windows ask for but
// DejaVu, and the ordinary one. Each test reads what the environment is and checks what
// must hold in it.

#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <clocale>
#include <memory>

using namespace obrylan;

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
    for (int i = 0; i < 6; ++i)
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
        for (int zero = 0; zero < 6; ++zero) {
            if (zero > 0)
                form->Button1Click();
            for (int i = 0; i < 6; ++i)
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

    TForm2 form2;
    for (int zero = 0; zero < 6; ++zero) {
        form2.Button1Click();
        for (int i = 0; i < 9; ++i) {
            form2.Button2Click();
            for (int n = 1; n <= 7; ++n) {
                const QString t = form2.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n))->text();
                if (!printfStyle.match(t).hasMatch())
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
    for (int i = 0; i < 7; ++i)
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
                               ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96.0;
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() * dpi / 96.0);
    }

    chart->setGridVisible(false);
    chart->setAntialiasing(false);
    const QImage before = chart->grab().toImage();
    QCOMPARE(before.size(), chart->size() * ratio);
    int red = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            red += before.pixel(x, y) == qRgb(255, 0, 0);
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

QTEST_MAIN(TestEnvironment)
#include "tst_environment.moc"
