// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up child: a program of its own that links what obrylan links (not the
// benchmark's test library), starts the windows as main() does and reports the time to the
// end of the first paint and the resident memory at rest, after the presentation and after
// the comparison window's steps.
#include "startupreport.h"

#include "app/application.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cstdlib>
#include <memory>

// obrylan_startup_program SPAWN-NANOS
int main(int argc, char *argv[])
{
    // The clock starts before the application object, as in main().
    const long long mainStart = startup::NowNanos();
    if (argc < 2)
        return 2;
    const long long spawn = std::atoll(argv[1]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const long long applicationMade = startup::NowNanos();
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));
    const long long setUp = startup::NowNanos();
    // As main() starts it: the comparison window is built on its first use.
    TForm1 form1;
    std::unique_ptr<TForm2> comparisonWindow;
    form1.SetComparisonWindowMaker([&form1, &comparisonWindow] {
        comparisonWindow = std::make_unique<TForm2>(&form1);
        return comparisonWindow.get();
    });
    startup::PaintWatch painted{&form1, form1.chart()};
    const long long built = startup::NowNanos();
    form1.show();
    const long long shown = startup::NowNanos();
    painted.wait();
    const long long paintedAt = startup::NowNanos();
    startup::Settle();
    const long rest = startup::ResidentKiB();
    form1.findChild<QAction *>(QStringLiteral("Prezentacjawielomianu1"))->trigger();
    startup::Settle();
    const long presentation = startup::ResidentKiB();
    // The comparison window after every step on the first zero it offers.
    TForm2 &form2 = *form1.ComparisonWindow();
    startup::PaintWatch comparisonPainted{&form2};
    form2.show();
    form2.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    for (int i = 0; i < obrylan::ComparisonStepCount; ++i)
        form2.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    comparisonPainted.wait();
    startup::Settle();
    const long comparison = startup::ResidentKiB();
    startup::Report(spawn, mainStart, paintedAt, {rest, presentation, comparison},
                    {applicationMade, setUp, built, shown});
    return 0;
}
