#include "bench.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::printf("Obrylan benchmark (medians)\n");
    bench::Numeric();
    return 0;
}
