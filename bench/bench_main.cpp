// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program's entry point: runs every benchmark unit in turn, on the platform
// chosen, or else once offscreen and once on the X display when there is one.
#include "bench.h"

#include "quietoffscreen.h"

#include "app/application.h"

#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Every section, in the order printed; each is one function in its own file.
void RunSections()
{
    const char *only = std::getenv("OBRYLAN_BENCH_ONLY");
    const auto run = [only](const char *name, void (*section)()) {
        if (!only || std::strcmp(only, name) == 0)
            section();
    };
    run("numeric", bench::Numeric);
    run("function", bench::Function);
    run("basins", bench::Basins);
    run("plot", bench::Plot);
    run("form1", bench::Form1);
    run("ownfunction", bench::OwnFunction);
    run("form2", bench::Form2);
    run("convergence", bench::Convergence);
    run("openings", bench::Openings);
    run("startup", bench::Startup);
    run("memory", bench::Memory);
    run("session", bench::Session);
    run("wheel", bench::Wheel);
    run("handout", bench::Handout);
    bench::Summary();
}

bool PlatformChosen(int argc, char *argv[])
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    return false;
}

// This program again with QT_QPA_PLATFORM set to `platform`.
int RunOn(const char *platform)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", platform, 1);
        execl(self, self, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "--opening-child") == 0)
        return bench::OpeningChild(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (!PlatformChosen(argc, argv)) {
        // The tests' headless screen: the offscreen platform's own is smaller than the main
        // window, which would be measured drawn smaller to fit it.
        int status = RunOn("offscreen:configfile=" OBRYLAN_SCREEN_CONFIG);
        if (std::getenv("DISPLAY") && *std::getenv("DISPLAY"))
            status |= RunOn("xcb");
        else
            std::printf("\nDISPLAY is not set: no run on the X display.\n");
        return status;
    }
    // Line by line, so that a pipe shows each table as it is finished.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    quiet::SilenceOffscreenNotes();
    QApplication application(argc, argv);
    // Every row runs the program as its users start it: the same application set-up as main().
    obrylan::SetUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("Obrylan"));
    std::printf("Obrylan benchmark on the %s platform: medians and ranges, ratios to floors "
                "measured in the same run\n",
                qPrintable(QGuiApplication::platformName()));
    RunSections();
    return 0;
}
