// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: a program of its own, linked with Qt Widgets alone, that shows a window
// of the main window's size with a menu bar of its titles and one line of text, and reports
// when its first paint ended and its resident memory at rest, as the program's start-up child
// does. The benchmark gives it the size and the titles, read from the real window.
#include "startupreport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdlib>

// obrylan_startup_floor SPAWN-NANOS WIDTH HEIGHT TITLE...: a title that starts with '+' is a
// menu (of one item), any other an action of the bar itself.
int main(int argc, char *argv[])
{
    const long long mainStart = startup::NowNanos();
    if (argc < 5)
        return 2;
    const long long spawn = std::atoll(argv[1]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const long long applicationMade = startup::NowNanos();

    QMainWindow window;
    for (int i = 4; i < argc; ++i) {
        if (argv[i][0] == '+')
            window.menuBar()->addMenu(QString::fromUtf8(argv[i] + 1))->addAction(QStringLiteral("x"));
        else
            window.menuBar()->addAction(QString::fromUtf8(argv[i]));
    }
    // One line of text, so that the font database is loaded and a face drawn, as the program
    // must.
    auto *text = new QLabel(QStringLiteral("Ilustracja metod iteracyjnych"), &window);
    window.setCentralWidget(text);
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    startup::PaintWatch painted{&window, text, window.menuBar()};
    const long long built = startup::NowNanos();
    window.show();
    const long long shown = startup::NowNanos();
    painted.wait();
    const long long paintedAt = startup::NowNanos();
    startup::Settle();
    const startup::Resident rest = startup::ResidentNow();
    startup::Report(spawn, mainStart, paintedAt, {rest.kib, rest.kib, rest.kib},
                    {applicationMade, applicationMade, built, shown});
    startup::ReportMemory({{"rest", rest}});
    return 0;
}
