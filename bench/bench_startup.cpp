// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of start-up to the first finished paint and of resident memory, each against a
// stand-alone minimal Qt Widgets program (bench/startupfloor.cpp) showing a window of the
// same size with the same menu bar's titles, in processes of their own.
#include "bench.h"

#include "startupreport.h"

#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace {

using startup::NowNanos;

struct ChildResult {
    double spawnToPaint = 0.0; // microseconds
    double mainToPaint = 0.0;
    long rest = 0; // KiB
    long presentation = 0;
    long comparison = 0;
    // From main() to the end of each step: the application object, the program's own set-up
    // (none for the minimal window), the window built, show() returned.
    double steps[4] = {};
    // The program's: every tool once, in turn, and the resident memory after each, with the
    // part of it mapped from files; the floor's: its rest, so.
    std::vector<std::string> tools;
    std::vector<long> afterTools;
    std::vector<long> fromFiles;
};

// Starts a start-up child, `program` (obrylan_startup_program) or `floor` (the stand-alone floor
// with the window's size and its menu bar's titles) with the spawn's time after the program's
// name, and reads its one line of results.
ChildResult RunChild(std::vector<std::string> args)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    // The child starts on this run's platform, however this run was given it (-platform
    // or the environment).
    const std::string platform = bench::ChildPlatform();
    args.insert(args.begin() + 1, std::to_string(NowNanos()));
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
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
        std::fprintf(stderr, "benchmark: the start-up child %s said \"%s\"\n", args[0].c_str(),
                     text.c_str());
        std::exit(1);
    }
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    if (std::getline(lines, line)) {
        std::istringstream names(line);
        for (std::string name; names >> name;)
            r.tools.push_back(name);
        std::getline(lines, line);
        std::istringstream figures(line);
        for (long kib; figures >> kib;)
            r.afterTools.push_back(kib);
        std::getline(lines, line);
        std::istringstream files(line);
        for (long kib; files >> kib;)
            r.fromFiles.push_back(kib);
    }
    if (r.afterTools.empty() || r.fromFiles.size() != r.afterTools.size()) {
        std::fprintf(stderr, "benchmark: the start-up child %s gave no memory lines: \"%s\"\n",
                     args[0].c_str(), text.c_str());
        std::exit(1);
    }
    return r;
}

} // namespace

void bench::Startup()
{
    constexpr int starts = 20;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return;
    // Both children sit beside this program.
    const std::string folder = std::string(self).substr(0, std::string(self).rfind('/') + 1);
    std::vector<double> spawn[2], inProcess[2], rest[2], presentation, comparison;
    std::vector<double> steps[2][4];
    std::vector<std::string> tools;
    std::vector<std::vector<double>> afterTools, toolsFromFiles;
    std::vector<double> floorFromFiles;
    // The floor shows the main window's size and its menu bar's titles.
    std::vector<std::string> floor{folder + "obrylan_startup_floor"};
    const std::vector<std::string> program{folder + "obrylan_startup_program"};
    {
        TForm1 form;
        form.show();
        Settle();
        floor.push_back(std::to_string(form.width()));
        floor.push_back(std::to_string(form.height()));
        for (QAction *title : form.menuBar()->actions())
            floor.push_back(
                (title->menu() ? QLatin1Char('+') + title->text() : title->text()).toStdString());
    }
    // Alternating, so that both see the same state of the machine's caches.
    for (int i = 0; i < starts; ++i)
        for (int w = 0; w < 2; ++w) {
            const ChildResult r = RunChild(w == 0 ? floor : program);
            spawn[w].push_back(r.spawnToPaint);
            inProcess[w].push_back(r.mainToPaint);
            rest[w].push_back(double(r.rest));
            for (int k = 0; k < 4; ++k)
                steps[w][k].push_back(r.steps[k]);
            if (w == 0)
                floorFromFiles.push_back(double(r.fromFiles[0]));
            if (w == 1) {
                presentation.push_back(double(r.presentation));
                comparison.push_back(double(r.comparison));
                tools = r.tools;
                afterTools.resize(r.afterTools.size());
                toolsFromFiles.resize(r.afterTools.size());
                for (std::size_t k = 0; k < r.afterTools.size(); ++k) {
                    afterTools[k].push_back(double(r.afterTools[k]));
                    toolsFromFiles[k].push_back(double(r.fromFiles[k]));
                }
            }
        }
    Heading("start-up to the first finished paint, 20 starts each",
            "a stand-alone Qt Widgets program: a window of the main window's size, its menu bar's titles and one line of text");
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
    // Each tool's share: what its opening and closing left, over the figure before it (the
    // first figure is the comparison window's), and how much of that is mapped from files (the
    // libraries and fonts it needs, which stay loaded).
    const auto signedKiB = [](double kib) {
        return QStringLiteral("%1%2").arg(QLatin1String(kib >= 0 ? "+" : "")).arg(kib, 0, 'f', 0);
    };
    for (std::size_t k = 1; k < afterTools.size() && k < tools.size(); ++k) {
        const Stats after = Summarise(afterTools[k]);
        const bool last = k + 1 == afterTools.size();
        const double share = after.median - Summarise(afterTools[k - 1]).median;
        const double fromFiles = Summarise(toolsFromFiles[k]).median
                                 - Summarise(toolsFromFiles[k - 1]).median;
        Row(qUtf8Printable(QStringLiteral("%1 %2 (%3 KiB, files %4)")
                               .arg(QLatin1String(k == 1 ? "then" : "  and"),
                                    QString::fromStdString(tools[k]), signedKiB(share),
                                    signedKiB(fromFiles))),
            after, minimal, last);
    }
    // The last figure in its two parts, each against the floor's same part: what the program
    // holds of its own (heap, stacks, the windows' pictures) and what is mapped from files.
    const Stats allFromFiles = Summarise(toolsFromFiles.back());
    const Stats floorFiles = Summarise(floorFromFiles);
    std::vector<double> own, floorOwn;
    for (std::size_t i = 0; i < afterTools.back().size(); ++i)
        own.push_back(afterTools.back()[i] - toolsFromFiles.back()[i]);
    for (std::size_t i = 0; i < rest[0].size(); ++i)
        floorOwn.push_back(rest[0][i] - floorFromFiles[i]);
    Row("    of which its own memory (yardstick)", Summarise(own), Summarise(floorOwn), false);
    Row("    of which mapped from files (yardstick)", allFromFiles, floorFiles, false);
}
