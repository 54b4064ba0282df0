#include "bench.h"

void bench::Form2() {}
