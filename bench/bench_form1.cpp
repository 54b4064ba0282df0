#include "bench.h"

void bench::Form1() {}
