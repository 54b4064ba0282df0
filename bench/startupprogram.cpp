// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up child: a program of its own that links what obrylan links (not the
// benchmark's test library), starts the windows as main() does and reports the time to the
// end of the first paint and the resident memory at rest, after the presentation and after
// the comparison window's steps, then after every tool once.
#include "startupreport.h"

#include "app/application.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

    // Every tool once, each closed again, with the resident memory after each.
    comparisonWindow->close();
    const auto item = [&form1](const char *name) {
        return form1.findChild<QAction *>(QLatin1String(name));
    };
    // A modal dialog is closed a moment after it shows, as a user would close it.
    const auto modal = [](QAction *action) {
        QTimer closer;
        closer.setInterval(150);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start();
        action->trigger();
    };
    const QTemporaryDir folder;
    std::vector<std::pair<const char *, std::function<void()>>> tools = {
        {"convergence",
         [&] {
             item("Zbieznoscmetod1")->trigger();
             startup::Settle();
             if (QWidget *window = form1.findChild<QWidget *>(QStringLiteral("Form3")))
                 window->close();
         }},
        {"preview", [&] { modal(item("Drukuj1")); }},
        {"file-dialog", [&] { modal(item("ZapiszPDF1")); }},
        // Saved as a user saves it: a name typed in the file dialog and accepted, and the file
        // written as the dialog closes.
        {"pdf",
         [&] {
             QTimer namer;
             namer.setInterval(150);
             QObject::connect(&namer, &QTimer::timeout, [&] {
                 auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                 auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                     : nullptr;
                 if (!name)
                     return;
                 name->setText(folder.filePath(QStringLiteral("strona.pdf")));
                 dialog->accept();
             });
             namer.start();
             item("ZapiszPDF1")->trigger();
             if (!QFileInfo(folder.filePath(QStringLiteral("strona.pdf"))).isFile())
                 std::exit(1);
         }},
        {"own-start",
         [&] {
             item("MetodaNewtona1")->trigger();
             modal(item("Wlasnystart1"));
         }},
        {"basins",
         [&] {
             item("Basenyprzyciagania1")->trigger();
             startup::Settle();
             item("Basenyprzyciagania1")->trigger();
         }},
        // In and out, each once the window manager has given the window its new size and it
        // has painted at that size (the full screen's picture is what the mode holds).
        {"projector",
         [&] {
             const auto toggleUntil = [&](bool fullScreen) {
                 item("Trybrzutnika1")->trigger();
                 QElapsedTimer guard;
                 guard.start();
                 while ((form1.size() == form1.screen()->size()) != fullScreen
                        && guard.elapsed() < 5000)
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                 // Its paint at that size, a moment later.
                 const qint64 sized = guard.elapsed();
                 while (guard.elapsed() < sized + 150)
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
             };
             toggleUntil(true);
             toggleUntil(false);
         }},
    };
    // The comparison window's figure first, from which each tool's share is counted.
    std::vector<std::pair<const char *, startup::Resident>> after = {
        {"comparison", startup::ResidentNow()}};
    for (const auto &tool : tools) {
        tool.second();
        // What a closed window leaves for later is given back a moment after it closes.
        QElapsedTimer moment;
        moment.start();
        while (moment.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        after.emplace_back(tool.first, startup::ResidentNow());
    }
    startup::ReportMemory(after);
    return 0;
}
