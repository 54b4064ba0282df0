// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of start-up to the first finished paint and of resident memory, each against a
// minimal Qt Widgets window of the same size with a menu bar, in processes of their own.
#include "bench.h"

#include "app/application.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

long long NowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WaitPainted(const std::vector<QWidget *> &widgets)
{
    QElapsedTimer guard;
    guard.start();
    const auto painted = [&] {
        for (QWidget *w : widgets)
            if (bench::Paints().count(w) == 0)
                return false;
        return true;
    };
    while (!painted() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

struct ChildResult {
    double spawnToPaint = 0.0; // microseconds
    double mainToPaint = 0.0;
    long rest = 0; // KiB
    long presentation = 0;
    long comparison = 0;
    // From main() to the end of each step: the application object, the program's own set-up
    // (none for the minimal window), the window built, show() returned.
    double steps[4] = {};
};

// Starts this program again as a start-up child and reads its one line of results.
ChildResult RunChild(const char *self, const char *which)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    // The child starts on this run's platform, however this run was given it (-platform
    // or the environment).
    const std::string platform = QGuiApplication::platformName().toStdString();
    const std::string spawn = std::to_string(NowNanos());
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--startup-child", which, spawn.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult r;
    if (std::sscanf(text.c_str(), "%lf %lf %ld %ld %ld %lf %lf %lf %lf", &r.spawnToPaint,
                    &r.mainToPaint, &r.rest, &r.presentation, &r.comparison, &r.steps[0],
                    &r.steps[1], &r.steps[2], &r.steps[3])
        != 9) {
        std::fprintf(stderr, "benchmark: the start-up child %s said \"%s\"\n", which, text.c_str());
        std::exit(1);
    }
    return r;
}

} // namespace

int bench::StartupChild(const char *which, const char *spawnNanos)
{
    // The clock starts before the application object, as in main().
    const long long mainStart = NowNanos();
    const long long spawn = std::atoll(spawnNanos);
    int argc = 1;
    char name[] = "obrylan_bench";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Paints();
    long long steps[4] = {};
    steps[0] = steps[1] = NowNanos();
    long long painted = 0;
    long rest = 0;
    long presentation = 0;
    long comparison = 0;
    if (std::strcmp(which, "program") == 0) {
        obrylan::SetUpApplication(application);
        QApplication::setApplicationName(QStringLiteral("Obrylan"));
        steps[1] = NowNanos();
        // As main() starts it: the comparison window is built on its first use.
        TForm1 form1;
        std::unique_ptr<TForm2> comparisonWindow;
        form1.SetComparisonWindowMaker([&form1, &comparisonWindow] {
            comparisonWindow = std::make_unique<TForm2>(&form1);
            return comparisonWindow.get();
        });
        steps[2] = NowNanos();
        form1.show();
        steps[3] = NowNanos();
        WaitPainted({&form1, form1.chart()});
        painted = NowNanos();
        Settle();
        rest = ResidentKiB();
        form1.findChild<QAction *>(QStringLiteral("Prezentacjawielomianu1"))->trigger();
        Settle();
        presentation = ResidentKiB();
        // The comparison window after every step on the first zero it offers.
        TForm2 &form2 = *form1.ComparisonWindow();
        form2.show();
        form2.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        for (int i = 0; i < obrylan::ComparisonStepCount; ++i)
            form2.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        WaitPainted({&form2});
        Settle();
        comparison = ResidentKiB();
    } else {
        // The minimal window: the same size, a menu bar with the same six titles, nothing else.
        QMainWindow window;
        for (const char *title : {"&Prezentacja funkcji", "&Metody iteracyjne", "&Opis metod"})
            window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("x"));
        window.menuBar()->addAction(QString::fromUtf8("Po&równanie metod"));
        window.menuBar()->addMenu(QStringLiteral("Po&moc"))->addAction(QStringLiteral("x"));
        window.menuBar()->addAction(QString::fromUtf8("Z&akończ"));
        window.resize(854, 585 + window.menuBar()->sizeHint().height());
        steps[2] = NowNanos();
        window.show();
        steps[3] = NowNanos();
        WaitPainted({&window});
        painted = NowNanos();
        Settle();
        rest = presentation = comparison = ResidentKiB();
    }
    std::printf("%.1f %.1f %ld %ld %ld", double(painted - spawn) / 1000.0,
                double(painted - mainStart) / 1000.0, rest, presentation, comparison);
    for (const long long step : steps)
        std::printf(" %.1f", double(step - mainStart) / 1000.0);
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

void bench::Startup()
{
    constexpr int starts = 20;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    std::vector<double> spawn[2], inProcess[2], rest[2], presentation, comparison;
    std::vector<double> steps[2][4];
    const char *which[] = {"minimal", "program"};
    // Alternating, so that both see the same state of the machine's caches.
    for (int i = 0; i < starts; ++i)
        for (int w = 0; w < 2; ++w) {
            const ChildResult r = RunChild(self, which[w]);
            spawn[w].push_back(r.spawnToPaint);
            inProcess[w].push_back(r.mainToPaint);
            rest[w].push_back(double(r.rest));
            for (int k = 0; k < 4; ++k)
                steps[w][k].push_back(r.steps[k]);
            if (w == 1) {
                presentation.push_back(double(r.presentation));
                comparison.push_back(double(r.comparison));
            }
        }
    Heading("start-up to the first finished paint, 20 starts each",
            "a minimal Qt Widgets window, 854 x 585 with a menu bar");
    Row("from main() (in-process timestamps)", Summarise(inProcess[1]), Summarise(inProcess[0]));
    Row("from the spawn (process start, libraries, main)", Summarise(spawn[1]), Summarise(spawn[0]));
    // Each step's share of the time from main(): where the difference to the floor lies.
    for (int w = 1; w >= 0; --w) {
        double previous = 0.0;
        std::printf("  %s, steps from main() (medians, us):", w == 1 ? "program" : "minimal");
        const char *names[] = {"QApplication", "set-up", "window built", "show()"};
        for (int k = 0; k < 4; ++k) {
            const double end = Summarise(steps[w][k]).median;
            std::printf(" %s %.0f,", names[k], end - previous);
            previous = end;
        }
        std::printf(" first paint %.0f\n", Summarise(inProcess[w]).median - previous);
    }

    Heading("resident memory, the same 20 starts", "the minimal window at rest", "KiB");
    const Stats minimal = Summarise(rest[0]);
    Row("at rest after the first paint", Summarise(rest[1]), minimal);
    Row("after Prezentacja wielomianu (42,000 points)", Summarise(presentation), minimal);
    Row(qUtf8Printable(QStringLiteral("and the comparison window after %1 steps")
                           .arg(obrylan::ComparisonStepCount)),
        Summarise(comparison), minimal);
}
