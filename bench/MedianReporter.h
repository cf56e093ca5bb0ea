#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// The median of one figure's repetitions: real time per iteration in seconds and its counters,
// or the error that stopped it.
struct Median {
    double seconds = 0;
    std::map<std::string, double> counters;
    std::string error;
};

// Keeps each benchmark's median (a single run stands for its own median) and tells on the
// standard error stream which benchmark has finished, so that the standard output holds only
// the final table.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median of the benchmark of that name, or nullptr when it did not run.
    const Median* find(const std::string& name) const;

private:
    void keep(const Run& run);

    std::map<std::string, Median> m_medians;
};
