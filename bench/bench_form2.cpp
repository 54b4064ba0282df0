// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the comparison window's clicks, shown, from the click to the end of the
// repaint of the three charts and the fields.
#include "bench.h"

#include "drugi/drugi.h"
#include "plot/chartwidget.h"
using obrylan::ComparisonStepCount;

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void bench::Form2()
{
    constexpr int runs = 31;
    TForm2 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the comparison window was not exposed\n");
    Settle();
    std::vector<QWidget *> charts;
    for (const char *name : {"Chart1", "Chart2", "Chart3"})
        charts.push_back(form.findChild<obrylan::ChartWidget *>(QLatin1String(name)));
    const auto field = [&form](int n) -> QWidget * {
        return form.findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
    };
    auto *button1 = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *button2 = form.findChild<QPushButton *>(QStringLiteral("Button2"));

    Heading("comparison window, shown: click to the end of the repaint of what it changed",
            "the repaint alone of the same widgets");
    // "Następne zero" walks through the six zeros: curves of 2,045 to 3,914 points each.
    const ClickResult zero = MeasureClick(
        runs, {}, [&] { QTest::mouseClick(button1, Qt::LeftButton); },
        [&]() -> std::vector<QWidget *> {
            std::vector<QWidget *> w = charts;
            w.push_back(field(1));
            w.push_back(button1); // it shows the press
            return w;
        },
        {&form});
    Row("Następne zero, three curves (click)", zero.click, zero.repaint);

    // One step; a new zero is chosen, untimed, whenever the zero's steps are used up.
    const ClickResult step = MeasureClick(
        runs,
        [&] {
            if (form.stepCounter() > ComparisonStepCount || !form.zeroChosen())
                button1->click();
        },
        [&] { QTest::mouseClick(button2, Qt::LeftButton); },
        [&]() -> std::vector<QWidget *> {
            std::vector<QWidget *> w = charts;
            // The bisection's midpoint and the step number change at every step; the other
            // methods' texts may already have converged.
            for (int n : {2, 8})
                w.push_back(field(n));
            w.push_back(button2);
            return w;
        },
        {&form});
    Row("Następny krok, three methods (click)", step.click, step.repaint);

    // Back from the last step: the zero's set-up and all steps but one replayed.
    const ClickResult back = MeasureClick(
        runs,
        [&] {
            button1->click();
            for (int k = 0; k < ComparisonStepCount; ++k)
                button2->click();
        },
        [&] { QTest::keyClick(&form, Qt::Key_Backspace); },
        [&]() -> std::vector<QWidget *> {
            std::vector<QWidget *> w = charts;
            for (int n : {2, 8})
                w.push_back(field(n));
            return w;
        },
        {&form});
    Row(qUtf8Printable(QStringLiteral("Poprzedni krok after step %1, three methods (Backspace)")
                           .arg(ComparisonStepCount)),
        back.click, back.repaint);
}
