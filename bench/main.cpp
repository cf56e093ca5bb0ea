// Runs the registered benchmarks and prints one table of their medians and ratios.
#include "bench/Figures.h"
#include "bench/MedianReporter.h"
#include "bench/MedianTable.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>
#include <sched.h>

namespace {

// The cores this process may run on, as the shell's core count reports them.
int usableCores() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    registerFloorBenchmarks();
    registerRoundTripBenchmarks();
    registerStartupBenchmarks();
    registerOutputBenchmarks();
    registerOwnSoilBenchmarks();
    registerScenarioBenchmarks();
    MedianReporter medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    printMedianTable(medians, usableCores(), std::cout);
    benchmark::Shutdown();
    return 0;
}
