// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the first opening of every window and dialog in a process: each in a child
// process of its own, from its input in the shown main window to the end of the first paint of
// the new window, against one frame; the convergence window also against an empty window of
// its size opened the same way (Ctrl+L in the main window's menu bar), first in its process too.
#include "bench.h"

#include "quietoffscreen.h"

#include "app/application.h"
#include "app/messageseam.h"
#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double FrameMicros = 1e6 / 60.0;

double NowMicros()
{
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends at the first paint pass of a window that did not exist before: the time its last paint
// in that pass ended. A modal window is closed then, so that its loop returns.
class FirstPassOfNewWindow : public QObject
{
public:
    FirstPassOfNewWindow() { qApp->installEventFilter(this); }
    ~FirstPassOfNewWindow() override { qApp->removeEventFilter(this); }
    double end = 0.0;
    bool done = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (m_known.contains(window) || qobject_cast<QMenu *>(window))
            return false;
        static_cast<QObject *>(watched)->event(event);
        end = NowMicros();
        if (!m_scheduled) {
            m_scheduled = true;
            // After the pass: the repaint manager paints a window and all its children at once.
            QTimer::singleShot(0, this, [this] {
                done = true;
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            });
        }
        return true;
    }

public:
    QSet<QWidget *> m_known;

private:
    bool m_scheduled = false;
};

struct Opening {
    const char *what;
    const char *name;
};

// "empty" is the convergence window's floor: an empty window of the size given, opened by
// Ctrl+L from the main window's menu bar, in place of the convergence window.
constexpr Opening FirstOpenings[] = {
    {"convergence", "Zbieżność metod (Ctrl+L), the window"},
    {"empty", "an empty window of its size (Ctrl+L)"},
    {"comparison", "Porównanie metod (menu item), the window"},
    {"preview", "Drukuj… (Ctrl+P), the print preview"},
    {"file", "Zapisz jako PDF… (Ctrl+Shift+S), the file dialog"},
    {"ownstart", "Własny start… (menu item), the dialog"},
};

} // namespace

int bench::OpeningChild(const char *what, int width, int height)
{
    quiet::SilenceOffscreenNotes();
    int argc = 1;
    char name[] = "obrylan_bench";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));
    TForm1 form;
    std::unique_ptr<TForm2> comparison;
    form.SetComparisonWindowMaker([&form, &comparison] {
        comparison = std::make_unique<TForm2>(&form);
        return comparison.get();
    });
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form))
        return 1;
    if (std::strcmp(what, "ownstart") == 0)
        form.findChild<QAction *>(QStringLiteral("MetodaNewtona1"))->trigger();
    if (std::strcmp(what, "empty") == 0) {
        // The convergence window's key opens an empty window instead, from the same menu.
        form.findChild<QAction *>(QStringLiteral("Zbieznoscmetod1"))->setShortcut({});
        auto *empty = new QAction(QStringLiteral("pusty"), &form);
        empty->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        form.findChild<QMenu *>(QStringLiteral("Narzedzia1"))->addAction(empty);
        QObject::connect(empty, &QAction::triggered, &form, [&form, width, height] {
            auto *window = new QWidget(&form, Qt::Window);
            window->resize(width, height);
            window->show();
        });
    }
    // At rest: the icon and the fields' faces come a moment after the first paint.
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    FirstPassOfNewWindow pass;
    for (QWidget *w : QApplication::topLevelWidgets())
        pass.m_known.insert(w);
    const double start = NowMicros();
    if (std::strcmp(what, "convergence") == 0 || std::strcmp(what, "empty") == 0)
        QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    else if (std::strcmp(what, "comparison") == 0)
        form.findChild<QAction *>(QStringLiteral("Porwnaniemetod1"))->trigger();
    else if (std::strcmp(what, "preview") == 0)
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    else if (std::strcmp(what, "file") == 0)
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    else if (std::strcmp(what, "ownstart") == 0)
        form.findChild<QAction *>(QStringLiteral("Wlasnystart1"))->trigger();
    QElapsedTimer guard;
    guard.start();
    while (!pass.done && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!pass.done)
        return 1;
    std::printf("%.1f\n", pass.end - start);
    std::fflush(stdout);
    return 0;
}

void bench::Openings()
{
    QSize convergenceSize;
    {
        TForm1 form;
        convergenceSize = TForm3::ShowOwn(&form)->size();
    }
    constexpr int starts = 9;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    const std::string platform = bench::ChildPlatform();
    const auto child = [&](const char *what) {
        int out[2];
        if (pipe(out) != 0)
            std::exit(1);
        const std::string width = std::to_string(convergenceSize.width());
        const std::string height = std::to_string(convergenceSize.height());
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(self, self, "--opening-child", what, width.c_str(), height.c_str(),
                  static_cast<char *>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string text;
        char buffer[64];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double micros = 0.0;
        if (std::sscanf(text.c_str(), "%lf", &micros) != 1) {
            std::fprintf(stderr, "benchmark: the opening child %s said \"%s\"\n", what, text.c_str());
            std::exit(1);
        }
        return micros;
    };
    std::vector<double> times[std::size(FirstOpenings)];
    // Alternating, so that every opening sees the same state of the machine.
    for (int i = 0; i < starts; ++i)
        for (std::size_t k = 0; k < std::size(FirstOpenings); ++k)
            times[k].push_back(child(FirstOpenings[k].what));
    const Stats frame{FrameMicros, FrameMicros, FrameMicros};
    Heading("first opening in a process, 9 processes each: input in the shown main window to the "
            "end of the new window's first paint",
            "one frame, 16.7 ms; the convergence window also an empty window of its size");
    const Stats empty = Summarise(times[1]);
    Row("Zbieżność metod (Ctrl+L), against the empty window", Summarise(times[0]), empty);
    for (std::size_t k = 0; k < std::size(FirstOpenings); ++k)
        Row(FirstOpenings[k].name, Summarise(times[k]), frame, k != 1);
}
