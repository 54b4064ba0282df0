// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's copy commands and keyboard zoom: what Ctrl+C and the context menus put
// on the clipboard, the zoom keys, and that none of it writes a file.

#include "formfixture.h"

#include "menuitems.h"
#include "numeric/polynomial.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace obrylan;

namespace {

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Sends a right-click's context menu event to `widget` and returns the items of the menu
// that opened, closing it again.
QStringList OpenedMenu(QWidget *widget, QPoint at, const QString &trigger = {},
                       QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    return MenuOpenedBy(
        [&] {
            QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
            QCoreApplication::sendEvent(widget, &event);
        },
        trigger);
}

bool Near(double u, double v)
{
    return std::abs(u - v) <= 1e-9 * std::max(1.0, std::abs(v));
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void tableText_data();
    void tableText();
    void ctrlCAndTheHeadingsOwnCopy();
    void contextMenus();
    void zoomKeys_data();
    void zoomKeys();
    void nothingWrittenToDisk();

private:
    // Reads the table by the fields' names, independently of the window's own map.
    QString expectedTable() const;
    void showActive();

    FormFixture f;
    QTemporaryDir home;
};

void TestClipboard::initTestCase()
{
    // Every place a program could write to points into an empty directory, checked last.
    QVERIFY(home.isValid());
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        qputenv(name, home.path().toLocal8Bit());
    QDir::setCurrent(home.path());
}

QString TestClipboard::expectedTable() const
{
    // The caption names the method, the zero and the starting points as the fields show them.
    QStringList lines{QStringLiteral("%1; wartość dokładna: %2; x0 = %3; x1 = %4")
                          .arg(f.text(1), f.text(2), f.text(3), f.text(4)),
                      QStringLiteral("Iteracja\t%1\t%2\t%3").arg(f.text(11), f.text(12), f.text(13))};
    for (int k = 1; k <= DemoStepCount; ++k)
        if (!f.text(4 + k).isEmpty())
            lines.append(
                QStringList{f.text(4 + k), f.text(13 + k), f.text(20 + k), f.text(27 + k)}.join(
                    QLatin1Char('\t')));
    if (!f.text(20).isEmpty())
        lines.append(f.text(20) + QLatin1Char('\t') + f.text(27) + QStringLiteral("\t\t")
                     + f.text(34));
    return lines.join(QLatin1Char('\n'));
}

void TestClipboard::showActive()
{
    f.form->show();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
}

void TestClipboard::tableText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<int>("lines");
    // A table without a filled row is no result: the clipboard keeps what it held.
    QTest::newRow("nothing chosen: nothing copied") << -1 << 0 << QString() << 0;
    QTest::newRow("a method, no step yet: nothing copied")
        << int(TForm1::DemoNewton) << 0 << QString() << 0;
    QTest::newRow("bisection, three steps")
        << int(TForm1::DemoBisection) << 3 << QStringLiteral("1\t-2.07222222\t-1.96250000\t") << 5;
    // The secant method leaves column 3 empty; the last step adds the final row: the caption,
    // the headings, every row and the final row.
    QTest::newRow("secant, every step")
        << int(TForm1::DemoSecant) << DemoStepCount << QStringLiteral("1\t") << DemoStepCount + 3;
}

void TestClipboard::tableText()
{
    QFETCH(int, mode);
    QFETCH(int, steps);
    QFETCH(QString, firstRow);
    QFETCH(int, lines);
    if (mode >= 0)
        (f.form.get()->*MethodItem(mode))();
    f.press(steps);

    const QString before = QStringLiteral("(before the copy)");
    QGuiApplication::clipboard()->setText(before);
    f.form->Kopiujtabelwynikw1Click();
    const QString text = ClipboardText();
    if (lines == 0) {
        QCOMPARE(text, before);
        return;
    }
    QCOMPARE(text, expectedTable());
    const QStringList got = text.split(QLatin1Char('\n'));
    QCOMPARE(got.size(), lines);
    QVERIFY(got[0].startsWith(QStringLiteral("Metoda ")));
    QVERIFY(got[2].startsWith(firstRow));
    if (mode == TForm1::DemoSecant) {
        QVERIFY(got[2].contains(QStringLiteral("\t\t"))); // the empty third column
        QVERIFY(got.last().startsWith(QStringLiteral("xp =\t-1.9999998756\t\t")));
    }

    // The caption over a bordered HTML table: one row of headings, then cells alone.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY(html.contains(QStringLiteral("<p>%1</p>").arg(got[0].toHtmlEscaped())));
    QVERIFY(html.contains(QStringLiteral("<table border=\"1\"")));
    QCOMPARE(html.count(QStringLiteral("<tr>")), lines - 1);
    QCOMPARE(html.count(QStringLiteral("<th>")), 4);
    QVERIFY(html.contains(QStringLiteral("<tr><th>Iteracja</th>")));
    int cells = 0;
    for (const QString &line : got.mid(2))
        for (const QString &cell : line.split(QLatin1Char('\t'))) {
            ++cells;
            QVERIFY2(html.contains(QStringLiteral("<td>") + cell.toHtmlEscaped()
                                   + QStringLiteral("</td>")),
                     qPrintable(cell));
        }
    QCOMPARE(html.count(QStringLiteral("<td>")), cells);
}

void TestClipboard::ctrlCAndTheHeadingsOwnCopy()
{
    showActive();
    // Nothing in the table: nothing copied, not even the headings.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(f.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QStringLiteral("kept"));
    f.form->Metodabisekcji1Click();
    f.press(2);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f.form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), expectedTable());

    // A heading copies its own selection; without one, the table again.
    QLineEdit *heading = f.field(13);
    heading->setFocus();
    heading->setSelection(0, 3);
    QTest::keyClick(heading, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QStringLiteral("abs"));
    heading->deselect();
    QTest::keyClick(heading, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), expectedTable());
}

void TestClipboard::contextMenus()
{
    f.form->MetodaNewtona1Click();
    f.press(3);
    const QString table = QStringLiteral("Kopiuj tabelę wyników");
    const QString worksheet = QStringLiteral("Kopiuj dla arkusza");

    // A disabled result field passes the right-click on to the window's table menu.
    QGuiApplication::clipboard()->clear();
    QCOMPARE(OpenedMenu(f.field(16), QPoint(5, 5), table).mid(0, 2), QStringList({table, worksheet}));
    QCOMPARE(ClipboardText(), expectedTable());
    // With a decimal point for the user the worksheet's copy is the same text.
    QGuiApplication::clipboard()->clear();
    OpenedMenu(f.field(30), QPoint(5, 5), worksheet);
    QCOMPARE(ClipboardText(), expectedTable());
    // A heading keeps its own menu and offers the table's items below it.
    const QStringList heading = OpenedMenu(f.field(13), QPoint(5, 5));
    QVERIFY2(heading.size() > 2 && heading.mid(heading.size() - 2) == QStringList({table, worksheet}),
             qPrintable(heading.join(u'|')));
    // Without a mouse the Menu key opens the chart's menu, whatever has the focus.
    QCOMPARE(OpenedMenu(f.form->findChild<QWidget *>("Button2"), QPoint(5, 5), {},
                        QContextMenuEvent::Keyboard)
                 .mid(0, 3),
             QStringList({"Kopiuj wykres", "Przywróć skalę", table}));
    // Shift+F10 does what the Menu key does: the menu of the widget with the focus, the
    // chart's for a button, the heading's own for a heading.
    auto shiftF10 = [this](const char *focus) {
        showActive(); // a closed menu leaves no window active offscreen
        QWidget *widget = f.form->findChild<QWidget *>(focus);
        widget->setFocus(Qt::TabFocusReason);
        return MenuOpenedBy([widget] { QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier); });
    };
    QCOMPARE(shiftF10("Button2").mid(0, 3), QStringList({"Kopiuj wykres", "Przywróć skalę", table}));
    const QStringList own = shiftF10("MaskEdit12");
    QVERIFY2(own.size() > 2 && own.mid(own.size() - 2) == QStringList({table, worksheet}),
             qPrintable(own.join(u'|')));
    // Away from the table the window offers none.
    QVERIFY(OpenedMenu(f.form->findChild<QWidget *>("StaticText1"), QPoint(5, 5)).isEmpty());

    ChartWidget *chart = f.form->chart();
    {
        const std::unique_ptr<QMenu> menu(chart->createContextMenu());
        QCOMPARE(Texts(*menu).mid(0, 3), QStringList({"Kopiuj wykres", "Przywróć skalę", table}));
        QVERIFY(Item(*menu, "Kopiuj wykres")->isEnabled());
        QVERIFY(!Item(*menu, "Przywróć skalę")->isEnabled());
        QVERIFY(Item(*menu, table)->isEnabled());
    }
    f.form->Powiksz1Click();
    const std::unique_ptr<QMenu> menu(chart->createContextMenu());
    QVERIFY(Item(*menu, "Przywróć skalę")->isEnabled());
    Item(*menu, "Kopiuj wykres")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(),
             (QSizeF(chart->size()) * 2 * chart->devicePixelRatioF()).toSize());
    Item(*menu, "Przywróć skalę")->trigger();
    QVERIFY(!chart->isZoomed());
}

// Where Ctrl++ zooms: around the point under the pointer while it is over the plot, otherwise
// on the approximation the demonstration is at (at y = 0, the axis where it lies).
void TestClipboard::zoomKeys_data()
{
    QTest::addColumn<int>("method"); // 0 bisection, 1 secant, 2 Newton
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("pointer");
    QTest::newRow("secant, before the first step: the zero") << 1 << 0 << false;
    QTest::newRow("bisection: the bracket's midpoint") << 0 << 2 << false;
    QTest::newRow("Newton: the last iterate") << 2 << 3 << false;
    QTest::newRow("pointer over the chart") << 0 << 2 << true;
}

void TestClipboard::zoomKeys()
{
    QFETCH(int, method);
    QFETCH(int, steps);
    QFETCH(bool, pointer);
    showActive();
    if (method == 0)
        f.form->Metodabisekcji1Click();
    else if (method == 1)
        f.form->Metodasiecznych1Click();
    else
        f.form->MetodaNewtona1Click();
    f.press(steps);
    ChartWidget *chart = f.form->chart();
    const QRectF full = chart->visibleRange();
    const double zero = ExactZero(ZeroIndexOf(f.form->zeroCounter()));
    const double expected = steps == 0    ? zero
                            : method == 0 ? (f.form->pointA() + f.form->pointB()) / 2
                                          : DemoApproximation(f.form->demo());
    const QPoint at = (chart->plotArea().topLeft() + QPointF(30, 20)).toPoint();
    if (pointer) {
        // The move itself, not QTest::mouseMove: offscreen at a fractional QT_SCALE_FACTOR,
        // the cursor that one sets reaches the widget scaled twice.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), chart->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    }
    const QPointF under = chart->mapToData(at);

    QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(chart->isZoomed());
    QTest::keyClick(f.form.get(), Qt::Key_Equal, Qt::ControlModifier);
    const QRectF zoomed = chart->visibleRange();
    QVERIFY(Near(zoomed.width(), full.width() / 4));
    QVERIFY(Near(zoomed.height(), full.height() / 4));
    if (pointer) {
        // The point under the pointer stays there (within what the new labels move the plot).
        chart->finishZoomAnimation();
        const QPointF moved = chart->mapToPixel(under) - QPointF(at);
        QVERIFY2(std::abs(moved.x()) <= 2 && std::abs(moved.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(moved.x()).arg(moved.y())));
    } else {
        QVERIFY2(Near(zoomed.center().x(), expected),
                 qPrintable(QString::number(zoomed.center().x())));
        QVERIFY(Near(zoomed.center().y(), 0.0));
        // The zero stays in view.
        QVERIFY(zoomed.left() < zero && zero < zoomed.right());
    }

    // The same persistent zoom as a drag's: a step keeps it.
    f.press(1);
    QVERIFY(chart->isZoomed());
    QCOMPARE(chart->visibleRange(), zoomed);

    QTest::keyClick(f.form.get(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!chart->isZoomed());

    // Out past the automatic scale ends the zoom as well.
    QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(f.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(!chart->isZoomed());
    if (pointer) // leaves the chart for the next test
        QTest::mouseMove(f.form.get(), QPoint(2, 2));
}

void TestClipboard::nothingWrittenToDisk()
{
    f.form->Metodabisekcji1Click();
    f.press(DemoStepCount);
    f.form->Kopiujtabelwynikw1Click();
    f.form->chart()->copyChart();
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList written;
    while (it.hasNext())
        written.append(it.next());
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
