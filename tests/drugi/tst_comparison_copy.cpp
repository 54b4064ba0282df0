// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's copy command and its zoom keys, which act on the three charts
// together.

#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace obrylan;

class TestComparisonCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyAfterThreeSteps();
    void contextMenus();
    void zoomKeysActOnAllCharts();

private:
    QString text(const char *name) const { return form->findChild<QLineEdit *>(name)->text(); }
    QList<ChartWidget *> charts() const
    {
        return {form->findChild<ChartWidget *>("Chart1"), form->findChild<ChartWidget *>("Chart2"),
                form->findChild<ChartWidget *>("Chart3")};
    }
    void showActive();

    std::unique_ptr<TForm2> form;
};

void TestComparisonCopy::init()
{
    SetMessageHandler([](QWidget *, const MessageRequest &) { return MessageAnswer::Ok; });
    form = std::make_unique<TForm2>();
}

void TestComparisonCopy::cleanup()
{
    form.reset();
    SetMessageHandler({});
}

void TestComparisonCopy::showActive()
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestComparisonCopy::copyAfterThreeSteps()
{
    showActive();
    form->Button1Click();
    for (int i = 0; i < 3; ++i)
        form->Button2Click();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);

    const QString expected =
        QStringList{
            QStringLiteral("Wartość dokładna:\t-1.2"),
            QStringLiteral("Liczba iteracji:\t3"),
            QStringLiteral("Metoda połowienia\tPrzybliżenie:\t%1\tBłąd:\t%2")
                .arg(text("MaskEdit2"), text("MaskEdit5")),
            QStringLiteral("Metoda siecznych\tPrzybliżenie:\t%1\tBłąd:\t%2")
                .arg(text("MaskEdit3"), text("MaskEdit6")),
            QStringLiteral("Metoda Newtona\tPrzybliżenie:\t%1\tBłąd:\t%2")
                .arg(text("MaskEdit4"), text("MaskEdit7")),
        }
            .join(QLatin1Char('\n'));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(!text("MaskEdit2").isEmpty() && !text("MaskEdit7").isEmpty());
}

void TestComparisonCopy::contextMenus()
{
    form->Button1Click();
    form->Button2Click();
    // A disabled field passes the right-click on to the window.
    QWidget *field = form->findChild<QLineEdit *>("MaskEdit6");
    QStringList items;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    items.append(action->text().remove(QLatin1Char('&')));
            if (!menu->actions().isEmpty())
                menu->actions().first()->trigger();
            menu->close();
        }
    });
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), field->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(field, &event);
    QCOMPARE(items, (QStringList{"Kopiuj wyniki", "Kopiuj dla arkusza", "Poprzedni krok",
                                 "Zbieżność metod", "Zapisz jako PDF…"}));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Wartość dokładna:\t")));

    // The charts keep their own two items.
    for (ChartWidget *chart : charts()) {
        const std::unique_ptr<QMenu> menu(chart->createContextMenu());
        QStringList texts;
        for (QAction *action : menu->actions())
            texts.append(action->text());
        QCOMPARE(texts, QStringList({"Kopiuj wykres", "Przywróć skalę"}));
    }
}

void TestComparisonCopy::zoomKeysActOnAllCharts()
{
    showActive();
    form->Button1Click();
    QList<QRectF> full;
    for (ChartWidget *chart : charts())
        full.append(chart->visibleRange());

    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QList<QRectF> zoomed;
    for (int i = 0; i < 3; ++i) {
        const QRectF range = charts()[i]->visibleRange();
        QVERIFY(charts()[i]->isZoomed());
        QCOMPARE(range.width(), full[i].width() / 4);
        QCOMPARE(range.center(), full[i].center());
        zoomed.append(range);
    }
    form->Button2Click(); // a step keeps the zoom
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(charts()[i]->visibleRange().width(), zoomed[i].width() * 2);

    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    for (ChartWidget *chart : charts())
        QVERIFY(!chart->isZoomed());
}

QTEST_MAIN(TestComparisonCopy)
#include "tst_comparison_copy.moc"
