// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the start-up children (the program's and the floor's, each a program of its own):
// the clock, resident memory, a widget's first paint and the one line of results they print.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace startup {

inline long long NowNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Resident memory of this process now, in KiB (from /proc/self/statm), and the part of it mapped
// from files (RssFile in /proc/self/status: the libraries' code and data, fonts, the files they
// read; pages the system shares and can read again). The rest is the process's own: its heap
// and stacks, and its windows' pictures, in shared memory with the X server on xcb.
struct Resident {
    long kib = 0;
    long fromFilesKiB = 0;
};

inline Resident ResidentNow()
{
    Resident r;
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &r.kib) != 2)
            r.kib = 0;
        std::fclose(statm);
    }
    r.kib *= sysconf(_SC_PAGESIZE) / 1024;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "RssFile: %ld", &r.fromFilesKiB) == 1)
                break;
        std::fclose(status);
    }
    return r;
}

inline long ResidentKiB()
{
    return ResidentNow().kib;
}

// Counts the paints of the widgets it watches.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::initializer_list<QWidget *> widgets)
    {
        for (QWidget *w : widgets)
            watch(w);
    }
    void watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        ++m_unpainted;
    }
    // Processes events until every widget watched has been painted once (at most 10 s).
    void wait()
    {
        QElapsedTimer guard;
        guard.start();
        while (m_unpainted > 0 && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The paint itself belongs to the time waited for.
            watched->removeEventFilter(this);
            watched->event(event);
            --m_unpainted;
            return true;
        }
        return false;
    }

private:
    int m_unpainted = 0;
};

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The results line: from the spawn and from main() to the end of the first paint, resident
// memory at rest, after the presentation and after the comparison window (the floor repeats
// its rest), then main() to the end of each step (the application object, the program's own
// set-up, the window built, show() returned).
inline void Report(long long spawn, long long mainStart, long long painted,
                   std::initializer_list<long> memory, std::initializer_list<long long> steps)
{
    std::printf("%.1f %.1f", double(painted - spawn) / 1000.0, double(painted - mainStart) / 1000.0);
    for (const long kib : memory)
        std::printf(" %ld", kib);
    for (const long long step : steps)
        std::printf(" %.1f", double(step - mainStart) / 1000.0);
    std::printf("\n");
    std::fflush(stdout);
}

// The memory lines after the results line: the names of the moments measured, the resident
// memory at each, and the part of it mapped from files, in KiB.
inline void ReportMemory(const std::vector<std::pair<const char *, Resident>> &moments)
{
    for (const auto &moment : moments)
        std::printf("%s ", moment.first);
    std::printf("\n");
    for (const auto &moment : moments)
        std::printf("%ld ", moment.second.kib);
    std::printf("\n");
    for (const auto &moment : moments)
        std::printf("%ld ", moment.second.fromFilesKiB);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace startup
