// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of resident memory over many repetitions of the heaviest clicks.
#include "bench.h"

#include "drugi/drugi.h"
#include "app/messageseam.h"
#include "pierwszy/pierwszy.h"

#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iterator>

namespace {

// Growth from the tenth to the last repetition that still counts as flat: the allocator
// keeps some freed blocks, and the first painting of a new size may add a cache entry,
// but a leak of even one curve (42,000 points) per repetition would pass it in a few
// dozen repetitions.
constexpr long FlatBoundKiB = 1024;

} // namespace

// The whole program as a classroom uses it for hours: the presentation, every method on
// every zero with its six steps, and the comparison window's nine steps on every zero,
// opened through the menu (modal loop, emptied on closing), 1,000 times over.
void bench::Memory()
{
    obrylan::SetMessageHandler(
        [](QWidget *, const obrylan::MessageRequest &) { return obrylan::MessageAnswer::Ok; });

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

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        repetition();
    const long afterTen = ResidentKiB();
    for (int i = 10; i < 1000; ++i)
        repetition();
    const long afterAll = ResidentKiB();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const long growth = afterAll - afterTen;
    std::printf("memory: 1,000 repetitions of the presentation, %d demonstrations of %d steps "
                "and the comparison window's %d x %d steps (%.1f s):\n",
                Demonstrations * obrylan::ZeroCount, obrylan::DemoStepCount, obrylan::ZeroCount,
                obrylan::ComparisonStepCount, seconds);
    std::printf("  resident after 10: %ld KiB, after 1,000: %ld KiB, growth %ld KiB: %s "
                "(bound %ld KiB)\n",
                afterTen, afterAll, growth, growth <= FlatBoundKiB ? "flat" : "GROWS", FlatBoundKiB);

    obrylan::SetMessageHandler({});
}
