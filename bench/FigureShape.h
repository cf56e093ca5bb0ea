#pragma once

#include <benchmark/benchmark.h>

// How figures are run: an in-process figure is repeated for a stable median of short runs; a
// process figure starts its program once per repetition and reports the time it measured.
void inProcessFigure(benchmark::internal::Benchmark* figure);
void processFigure(benchmark::internal::Benchmark* figure);
// A paired figure (bench/PairedRuns.h) runs the pair so many times that the median of their
// ratios stays within a few per cent from one run of the benchmarks to the next.
void pairedFigure(benchmark::internal::Benchmark* figure);
void pairedProcessFigure(benchmark::internal::Benchmark* figure);
