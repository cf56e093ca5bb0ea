#pragma once

#include "frontdb/BuildPlan.h"
#include "physics/WettingCase.h"

#include <functional>
#include <stdexcept>
#include <vector>

// The computed cases of a plan, or of several shards merged.
struct BuildResult {
    BuildPlan plan;
    int firstSoilNumber = 1; // the SoilTypeNo of the plan's first soil; the others follow it
    std::vector<CaseKey> keys;
    std::vector<CaseResult> results; // in the order of keys
    int threads = 0;
    int mergedShards = 0; // the shards this result was merged from; 0 when computed at once
    double seconds = 0;
};

// What a caller of a build hears and says while it runs. All are called from the worker
// threads, never two at once.
struct BuildObserver {
    // Told with the case's index in the build's cases when a worker takes it and when it has
    // ended, with the number of cases ended so far.
    std::function<void(int index)> caseStarted;
    std::function<void(int index, int done, int total)> caseDone;
    // Asked before each case and between the time steps of the running ones; once true, no
    // further case starts, the running ones stop, and the build throws BuildCancelled.
    std::function<bool()> cancelled;
    // Told of the simulated hours of every time step of a running case.
    std::function<void(double hours)> advanced;
};

class BuildCancelled : public std::runtime_error {
public:
    BuildCancelled() : std::runtime_error("the build was cancelled") {}
};

// Computes the cases of a plan on a pool of threads. Throws, naming every case, when a case
// fails or misses the mass-balance limit.
class DatabaseBuild {
public:
    static BuildResult run(const BuildPlan& plan, int threads, const BuildObserver& observer = {});
};
