// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of resident memory over many repetitions of the heaviest clicks, and over many
// openings of each dialog and window.
#include "bench.h"

#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Growth from the tenth to the last repetition that still counts as flat: the allocator
// keeps some freed blocks, and the first painting of a new size may add a cache entry,
// but a leak of even one curve (42,000 points) per repetition would pass it in a few
// dozen repetitions.
constexpr long FlatBoundKiB = 1024;

} // namespace

namespace {

// Openings of each tool measured: the growth from the first of them to the last must stay
// within FlatBoundKiB; the ones before the first settle Qt's caches (fonts, styles, icons).
// OBRYLAN_BENCH_OPENINGS asks for another number of openings, for a quicker look.
constexpr int OpeningsSettling = 200;
constexpr int Openings = 1000;

// One opening as the program's clicks run: an event of a running event loop, which deletes what
// the opening gave to deleteLater() once it has returned (outside a loop nothing is deleted
// so: the projector mode's layout animations piled up, 2.3 MiB over 800 openings).
void FromEventLoop(const std::function<void()> &once)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        once();
        loop.quit();
    });
    loop.exec();
}

// Each dialog and window opened and closed again and again, as a lesson does: what one
// opening leaves behind shows as growth between the settled openings and the last.
void MeasureOpenings(TForm1 &form1, TForm2 &form2)
{
    long count = Openings;
    if (const char *asked = std::getenv("OBRYLAN_BENCH_OPENINGS"))
        count = std::max<long>(OpeningsSettling + 1, std::atol(asked));
    form1.MetodaNewtona1Click();
    form1.Button2Click();
    QCoreApplication::processEvents();
    // The floors: a plain Qt dialog and a plain Qt window of the main window's size.
    QWidget plainWindow(&form1, Qt::Window);
    plainWindow.resize(form1.size());
    const struct {
        const char *what;
        std::function<void()> once;
    } tools[] = {
        {"floor: a plain Qt dialog",
         [&] {
             bench::OpenModal([&] {
                 QDialog plain(&form1);
                 plain.exec();
             });
         }},
        {"floor: a plain Qt window",
         [&] {
             bench::PaintOf painted([&](const QWidget *window) { return window == &plainWindow; });
             plainWindow.show();
             painted.wait();
             plainWindow.close();
             QCoreApplication::processEvents();
         }},
        {"\"Własny start\"", [&] { bench::OpenModal([&] { form1.Wlasnystart1Click(); }); }},
        {"the print preview", [&] { bench::OpenModal([&] { form1.Drukuj1Click(); }); }},
        {"the PDF's file dialog", [&] { bench::OpenModal([&] { form1.ZapiszPDF1Click(); }); }},
        {"the convergence window",
         [&] {
             bench::PaintOf painted(
                 [](const QWidget *window) { return qobject_cast<const TForm3 *>(window); });
             form1.Zbieznoscmetod1Click();
             painted.wait();
             for (TForm3 *form : form1.findChildren<TForm3 *>(Qt::FindDirectChildrenOnly))
                 form->Button1Click();
             QCoreApplication::processEvents();
         }},
        {"the comparison window",
         [&] {
             bench::OpenModal([&] { form1.Porwnaniemetod1Click(); }, [&] { form2.Button3Click(); });
         }},
        {"the projector mode",
         [&] {
             for (const bool in : {true, false}) {
                 // Painted at the new size: on a window system the window manager gives the
                 // full screen a moment later, and only a picture of that size shows what
                 // the mode holds.
                 bench::PaintOf painted([&form1, in](const QWidget *window) {
                     return window == &form1 && form1.isFullScreen() == in
                            && (!in || form1.size() == form1.screen()->size());
                 });
                 form1.findChild<QAction *>(QStringLiteral("Trybrzutnika1"))->trigger();
                 painted.wait();
             }
         }},
    };
    std::printf("memory per opening: each tool opened and closed %ld times; growth from the "
                "%dth opening to the last (bound %ld KiB):\n",
                count, OpeningsSettling, FlatBoundKiB);
    for (const auto &tool : tools) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < OpeningsSettling; ++i)
            FromEventLoop(tool.once);
        const long settled = bench::ResidentAfterAMoment();
        for (long i = OpeningsSettling; i < count; ++i)
            FromEventLoop(tool.once);
        const long last = bench::ResidentAfterAMoment();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  %-26s resident %ld -> %ld KiB, growth %ld KiB: %s (%.1f s)\n", tool.what,
                    settled, last, last - settled,
                    last - settled <= FlatBoundKiB ? "flat" : "GROWS", seconds);
    }
}

} // namespace

// The whole program as a classroom uses it for hours: the presentation, every method on
// every zero with its six steps, and the comparison window's nine steps on every zero,
// opened through the menu (modal loop, emptied on closing), 1,000 times over.
void bench::Memory()
{
    bench::AnswerEveryMessage();

    TForm1 form1;
    auto *form2 = new TForm2(&form1);
    form1.SetComparisonWindow(form2);
    form1.show();
    QCoreApplication::processEvents();

    // The main window's demonstrations, each on every zero.
    static constexpr void (TForm1::*Methods[])() = {&TForm1::Metodabisekcji1Click,
                                                    &TForm1::Metodasiecznych1Click,
                                                    &TForm1::MetodaNewtona1Click};
    constexpr int Demonstrations = int(std::size(Methods));
    const auto repetition = [&] {
        form1.Prezentacjawielomianu1Click();
        QCoreApplication::processEvents(); // paints the 42,000 points
        for (void (TForm1::*item)() : Methods) {
            (form1.*item)();
            for (int zero = 0; zero < obrylan::ZeroCount; ++zero) {
                if (zero > 0)
                    form1.Button1Click();
                for (int step = 0; step < obrylan::DemoStepCount; ++step)
                    form1.Button2Click();
                QCoreApplication::processEvents();
            }
        }
        QTimer::singleShot(0, form2, [form2] {
            for (int zero = 0; zero < obrylan::ZeroCount; ++zero) {
                form2->Button1Click();
                for (int step = 0; step < obrylan::ComparisonStepCount; ++step)
                    form2->Button2Click();
                QCoreApplication::processEvents();
            }
            form2->Button3Click();
        });
        form1.Porwnaniemetod1Click();
    };

    // Each figure a moment after the comparison window has closed, as the openings' are: a
    // window kept hidden gives back its picture then, and a figure read just before would
    // count it or not by chance.
    double seconds = 0.0;
    const auto repeat = [&](int from, int to) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = from; i < to; ++i)
            repetition();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return bench::ResidentAfterAMoment();
    };
    const long afterTen = repeat(0, 10);
    const long afterAll = repeat(10, 1000);

    const long growth = afterAll - afterTen;
    std::printf("memory: 1,000 repetitions of the presentation, %d demonstrations of %d steps "
                "and the comparison window's %d x %d steps (%.1f s):\n",
                Demonstrations * obrylan::ZeroCount, obrylan::DemoStepCount, obrylan::ZeroCount,
                obrylan::ComparisonStepCount, seconds);
    std::printf("  resident after 10: %ld KiB, after 1,000: %ld KiB, growth %ld KiB: %s "
                "(bound %ld KiB)\n",
                afterTen, afterAll, growth, growth <= FlatBoundKiB ? "flat" : "GROWS", FlatBoundKiB);

    MeasureOpenings(form1, *form2);
    obrylan::SetMessageHandler({});
}
