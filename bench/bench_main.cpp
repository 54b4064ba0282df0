// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program's entry point: runs every benchmark unit in turn.
#include "bench.h"

#include <QApplication>

namespace bench { void Wheel(); }

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::printf("Obrylan benchmark (medians)\n");
    bench::Numeric();
    bench::Plot();
    bench::Form1();
    bench::Form2();
    bench::Memory();
    bench::Wheel();
    return 0;
}
