// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the resident memory a long session keeps: one process through the long random
// test's sequence of every action over every window, with its checks after each.
#include "bench.h"

#include "robust/randomsession.h"

#include <QClipboard>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Actions in all, and the one from which the growth is read: the first thousands settle Qt's
// caches (fonts, styles, the dialogs' first openings). OBRYLAN_BENCH_ACTIONS asks for another
// length, for a quicker look, and OBRYLAN_SEED another sequence.
constexpr long SessionActions = 15000;
constexpr long SessionSettled = 5000;
constexpr long SessionBoundKiB = 2048;
constexpr long ReadingEvery = 1000;

struct Reading {
    long done = 0;
    // As the actions left the program (windows open, resized or full screen, zoomed: a
    // state of its own each time) and after the program was started anew (the same state
    // each time, so that only what the actions left behind differs).
    long asLeft = 0;
    long startedAnew = 0;
};

// What a tool's first opening loads for the rest of the run (the print system's libraries and
// plugin, 5 MiB; the file dialog's model and the icons) is loaded before the first reading: the
// readings then differ by what the actions keep, not by which tool they first reached late.
void OpenEveryToolOnce()
{
    bench::AnswerEveryMessage();
    {
        TForm1 form1;
        auto *form2 = new TForm2(&form1);
        form1.SetComparisonWindow(form2);
        form1.show();
        form1.MetodaNewtona1Click();
        form1.Button2Click();
        for (void (TForm1::*open)() :
             {&TForm1::Drukuj1Click, &TForm1::ZapiszPDF1Click, &TForm1::Wlasnystart1Click,
              &TForm1::Wlasnafunkcja1Click, &TForm1::Porwnaniemetod1Click})
            bench::OpenModal([&] { (form1.*open)(); });
        form1.Zbieznoscmetod1Click();
        QCoreApplication::processEvents();
    }
    obrylan::SetMessageHandler({});
    bench::ResidentAfterAMoment();
}

} // namespace

void bench::Session()
{
    // The sequence checks each window as soon as an action returns, as the headless platform
    // shows it; a window system maps and activates windows a moment later.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        std::printf("memory of a long session: read on the offscreen platform only (the random "
                    "sequence expects each window shown when its action returns)\n");
        return;
    }
    long actions = SessionActions;
    if (const char *asked = std::getenv("OBRYLAN_BENCH_ACTIONS"))
        actions = std::max(SessionSettled + ReadingEvery, std::atol(asked));
    // The sequence's checks fail on any line the program writes to standard error.
    const QtMessageHandler before = qInstallMessageHandler(randomtest::RecordMessage);
    // A confirmed exit closes the main window; the sequence then starts a new program.
    QApplication::setQuitOnLastWindowClosed(false);

    OpenEveryToolOnce();
    std::vector<Reading> readings;
    const auto seed = static_cast<unsigned long long>(
        randomtest::EnvNumber("OBRYLAN_SEED", static_cast<long long>(randomtest::DefaultSeed)));
    randomtest::RandomSession session(seed, actions);
    session.pauseEvery(ReadingEvery, [&](long done) {
        Reading reading;
        reading.done = done;
        reading.asLeft = ResidentAfterAMoment();
        session.startAnew();
        // A program that ends lets go of what it put on the clipboard (a chart's picture
        // holds megabytes).
        QGuiApplication::clipboard()->clear();
        reading.startedAnew = ResidentAfterAMoment();
        readings.push_back(reading);
    });
    const auto start = std::chrono::steady_clock::now();
    const QString failure = session.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    QApplication::setQuitOnLastWindowClosed(true);
    qInstallMessageHandler(before);

    std::printf("memory of a long session: %ld random actions in one process (the long random "
                "test's sequence, seed %llu, with its checks; %.1f s); resident a moment after "
                "every %ld actions, as they left the program and after it started anew:\n",
                actions, seed, seconds, ReadingEvery);
    for (const Reading &r : readings)
        std::printf("  after %6ld actions: %6ld KiB as left, %6ld KiB started anew\n", r.done,
                    r.asLeft, r.startedAnew);
    if (!failure.isEmpty()) {
        std::printf("  the sequence failed: %s\n", qPrintable(failure));
        return;
    }
    const Reading *settled = nullptr;
    for (const Reading &r : readings)
        if (!settled && r.done >= SessionSettled)
            settled = &r;
    if (!settled || readings.back().done < actions) {
        std::printf("  no reading after %ld actions or after the last\n", SessionSettled);
        return;
    }
    const long growth = readings.back().startedAnew - settled->startedAnew;
    std::printf("  growth from %ld actions to %ld, started anew: %ld KiB: %s (bound %ld KiB)\n",
                settled->done, readings.back().done, growth,
                growth <= SessionBoundKiB ? "flat" : "GROWS", SessionBoundKiB);
}
