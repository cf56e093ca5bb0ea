/*
 * Picks one result per benchmark out of the runs the library reports and stores it by name for the
 * final table. ReportRuns chooses the runs, keep converts and stores them, and find looks them up
 * once the benchmarks have run.
 */
#include "bench/MedianReporter.h"

#include <iostream>

namespace {

std::string figureName(const benchmark::BenchmarkReporter::Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    // Leaves out the parts the library adds for repetitions, iterations and manual time, so that
    // the key equals the registered name.
    return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
}

double secondsPerUnit(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e-9;
    case benchmark::kMicrosecond:
        return 1e-6;
    case benchmark::kMillisecond:
        return 1e-3;
    case benchmark::kSecond:
        return 1;
    }
    return 1;
}

} // namespace

bool MedianReporter::ReportContext(const Context& context) {
    std::cerr << "benchmarks: " << context.cpu_info.num_cpus << " cores" << std::endl;
    return true;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark without repetitions has no aggregates, so its only run is taken; otherwise
        // the mean and deviation are passed over.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (single || median || run.error_occurred)
            keep(run);
    }
}

void MedianReporter::keep(const Run& run) {
    const std::string name = figureName(run);
    Median& kept = m_medians[name];
    if (run.error_occurred) {
        // The seconds are not set on this path, so a reader has to look at the error first.
        kept.error = run.error_message;
        std::cerr << "  " << name << ": failed: " << run.error_message << std::endl;
        return;
    }
    // The adjusted time is in the run's own unit: 250 in microseconds is kept as 0.00025.
    kept.seconds = run.GetAdjustedRealTime() * secondsPerUnit(run.time_unit);
    for (const auto& [counter, value] : run.counters)
        kept.counters[counter] = value.value;
    std::cerr << "  " << name << " done" << std::endl;
}

const Median* MedianReporter::find(const std::string& name) const {
    const auto found = m_medians.find(name);
    return found == m_medians.end() ? nullptr : &found->second;
}
