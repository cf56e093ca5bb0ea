// Benchmarks of the database build (not tests): one typical case, and the whole build on a
// given number of threads (long: run it alone with --benchmark_filter=WholeBuild).
#include "tools/wetgen/DatabaseBuild.h"
#include "tools/wetgen/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

BuildPlan committedPlan() {
    BuildPlan plan;
    plan.soils = SoilCatalogue::load(SoilCatalogue::defaultPath()).soils;
    return plan;
}

void OneCase(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    const int loam = 3, twoLitres = 2, dry = 0;
    const CaseSpec request = plan.request({dry, state.range(0) != 0, loam, twoLitres});
    for (auto _ : state)
        benchmark::DoNotOptimize(WettingCase::run(request, plan.settings));
    state.SetLabel(state.range(0) ? "loam, 2 L/h, dry, buried, 48 h"
                                  : "loam, 2 L/h, dry, surface, 48 h");
}

void WholeBuild(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseBuild::run(plan, int(state.range(0))));
    state.SetLabel("360 cases of 48 h");
}

} // namespace

BENCHMARK(OneCase)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(WholeBuild)
    ->Arg(int(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_MAIN();
