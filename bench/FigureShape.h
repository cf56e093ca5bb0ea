#pragma once

#include <benchmark/benchmark.h>

// How figures are run: an in-process figure is repeated for a stable median of short runs; a
// process figure starts its program once per repetition and reports the time it measured.
void inProcessFigure(benchmark::internal::Benchmark* figure);
void processFigure(benchmark::internal::Benchmark* figure);
