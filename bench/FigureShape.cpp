/*
 * Sets the repetitions, clock and unit of a benchmark for the four kinds of figure. The functions
 * are passed to Apply at registration. The repeated kinds report only aggregates, while the paired
 * kinds fix the number of iterations.
 */
#include "bench/FigureShape.h"

namespace {
// With an odd count the median is one of the measured values, not the mean of two.
constexpr int InProcessRepetitions = 9;
constexpr double InProcessSeconds = 0.2;
constexpr int ProcessRepetitions = 11;
constexpr int PairedIterations = 2000;
constexpr int PairedProcessIterations = 75;

void paired(benchmark::internal::Benchmark* figure, int iterations) {
    figure->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
} // namespace

void inProcessFigure(benchmark::internal::Benchmark* figure) {
    figure->Repetitions(InProcessRepetitions)
        ->MinTime(InProcessSeconds)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void processFigure(benchmark::internal::Benchmark* figure) {
    // Under manual time the benchmark has to call SetIterationTime itself.
    figure->Iterations(1)
        ->Repetitions(ProcessRepetitions)
        ->UseManualTime()
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

void pairedFigure(benchmark::internal::Benchmark* figure) {
    paired(figure, PairedIterations);
}

void pairedProcessFigure(benchmark::internal::Benchmark* figure) {
    paired(figure, PairedProcessIterations);
}
