// Benchmarks of the database build (not tests): one typical case, and the whole build on a
// given number of threads (long: run it alone with --benchmark_filter=WholeBuild).
#include "tools/wetgen/DatabaseBuild.h"
#include "tools/wetgen/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

void OneCase(benchmark::State& state) {
    const WetgenSettings settings;
    const auto soils = SoilCatalogue::load(SoilCatalogue::defaultPath());
    const int loam = 3, twoLitres = 2, dry = 0;
    const CaseSpec request =
        DatabaseBuild::caseRequest({dry, state.range(0) != 0, loam, twoLitres}, settings, soils);
    for (auto _ : state)
        benchmark::DoNotOptimize(WettingCase::run(request, settings));
    state.SetLabel(state.range(0) ? "loam, 2 L/h, dry, buried, 48 h"
                                  : "loam, 2 L/h, dry, surface, 48 h");
}

void WholeBuild(benchmark::State& state) {
    const auto soils = SoilCatalogue::load(SoilCatalogue::defaultPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseBuild::run(WetgenSettings(), soils, int(state.range(0))));
    state.SetLabel("360 cases of 48 h");
}

} // namespace

BENCHMARK(OneCase)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(WholeBuild)
    ->Arg(int(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_MAIN();
