#include "bench/FigureShape.h"

namespace {
constexpr int InProcessRepetitions = 9;
constexpr double InProcessSeconds = 0.2;
constexpr int ProcessRepetitions = 11;
} // namespace

void inProcessFigure(benchmark::internal::Benchmark* figure) {
    figure->Repetitions(InProcessRepetitions)
        ->MinTime(InProcessSeconds)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void processFigure(benchmark::internal::Benchmark* figure) {
    figure->Iterations(1)
        ->Repetitions(ProcessRepetitions)
        ->UseManualTime()
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
