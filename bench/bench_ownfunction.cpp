// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of a function of one's own in the windows, on each example: the dialog's preview
// after one key typed into f(x), a method item and "Następny krok", each from the input to the
// end of the repaint, against the repaint alone of what it changed and against one frame.
#include "bench.h"

#include "app/currentfunction.h"
#include "app/messageseam.h"
#include "function/examples.h"
#include "function/ownproblem.h"
#include "numeric/steps.h"
#include "ownfunction/functiondialog.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

constexpr double FrameMicros = 16700.0;

std::string Label(const char *text, const char *what)
{
    std::string s = text;
    if (s.size() > 30)
        s = s.substr(0, 27) + "...";
    return s + what;
}

// The slowest row of a table, against one frame.
struct Slowest {
    double micros = 0.0;
    std::string row;
    void note(const bench::Stats &s, const std::string &what)
    {
        if (s.median > micros) {
            micros = s.median;
            row = what;
        }
    }
    void print() const
    {
        std::printf("  against one frame of %.1f ms: the slowest, %s, %.2f of a frame\n",
                    FrameMicros / 1000.0, row.c_str(), micros / FrameMicros);
    }
};

} // namespace

void bench::OwnFunction()
{
    using namespace obrylan;
    constexpr int runs = 21;
    bench::AnswerEveryMessage();

    Heading("own function: the dialog's preview after one key typed at the end of f(x)",
            "the repaint alone of what the key changed (the field, the preview, its count)");
    Slowest preview;
    for (const FunctionExample &example : FunctionExamples) {
        const QString text = QString::fromUtf8(example.text);
        FunctionDialog dialog(text, example.left, example.right);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            std::fprintf(stderr, "benchmark: the dialog was not exposed\n");
        auto *fx = dialog.findChild<QLineEdit *>(QStringLiteral("EditFx"));
        auto *chart = dialog.findChild<ChartWidget *>(QStringLiteral("Podglad"));
        fx->setFocus();
        fx->end(false);
        Settle();
        // A space keeps the function as it was, so that every key redoes the same work: the
        // text read, the zeros searched, the curve sampled and drawn.
        const ClickResult r = MeasureClick(
            runs,
            [&] {
                if (fx->text() != text)
                    QTest::keyClick(fx, Qt::Key_Backspace);
            },
            [&] { QTest::keyClick(fx, Qt::Key_Space); },
            [&]() -> std::vector<QWidget *> {
                return {fx, chart};
            },
            {&dialog});
        const std::string row = Label(example.text, ": a key");
        Row(row.c_str(), r.click, r.repaint);
        preview.note(r.click, row);
    }
    preview.print();

    // One main window for every example: it follows the current function.
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "benchmark: the main window was not exposed\n");
    Settle();
    ChartWidget *chart = form.chart();
    auto *button2 = form.findChild<QPushButton *>(QStringLiteral("Button2"));
    QAction *presentation = form.findChild<QAction *>(QStringLiteral("Prezentacjawielomianu1"));
    QAction *newton = form.findChild<QAction *>(QStringLiteral("MetodaNewtona1"));
    const BareMenu bareClose = BareMenuClose(runs, form, newton);

    Heading("own function: Metoda Newtona (menu access key) and Następny krok (click), per example",
            "the repaint alone of what it changed; for the item that plus a bare window's menu "
            "closed by the same key, less its menu bar's repaint");
    Slowest item, step;
    for (const FunctionExample &example : FunctionExamples) {
        OwnProblemResult own = MakeOwnProblem(example.text, example.left, example.right);
        CurrentFunction::instance().setOwn(std::move(*own.own));
        Settle();
        if (CurrentFunction::problem().ZeroCount() == 0) {
            std::printf("  %-50s the method items refuse a function without zeros\n",
                        Label(example.text, "").c_str());
            continue;
        }
        const ClickResult r = MeasureClick(
            runs,
            [&] {
                presentation->trigger();
                OpenMenuOf(form, newton);
            },
            [&] { ChooseByKey(newton); },
            [&]() -> std::vector<QWidget *> {
                return {chart, Field(&form, 1), Field(&form, 2), form.menuBar()};
            },
            {&form});
        const std::string itemRow = Label(example.text, ": Metoda Newtona");
        Row(itemRow.c_str(), r.click, MenuFloor(r.repaint, bareClose));
        item.note(r.click, itemRow);

        newton->trigger();
        Settle();
        const ClickResult s = MeasureClick(
            runs,
            [&] {
                // From the start again once six steps are shown or a step could not be taken.
                if (form.stepCounter() > DemoStepCount || form.demo().stop != StepStop::None)
                    newton->trigger();
            },
            [&] { QTest::mouseClick(button2, Qt::LeftButton); },
            [&]() -> std::vector<QWidget *> {
                const int k = form.stepCounter();
                return {chart, Field(&form, 4 + k), Field(&form, 13 + k), button2};
            },
            {&form});
        const std::string stepRow = Label(example.text, ": Następny krok");
        Row(stepRow.c_str(), s.click, s.repaint);
        step.note(s.click, stepRow);
    }
    item.print();
    step.print();

    CurrentFunction::instance().setProgramPolynomial();
    SetMessageHandler({});
}
