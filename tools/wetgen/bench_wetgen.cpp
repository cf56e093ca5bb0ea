// Benchmarks of the database build (not tests): one typical case; a two-layer case beside its
// uniform surface soil; a line source (drip tape); an emitter row in three dimensions; the pair of
// cases timed beside the solver before Newton's method (built from a pinned revision); and the
// whole build on a given number of threads (long: run it alone with --benchmark_filter=WholeBuild).
#include "frontdb/DatabaseBuild.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/RowScenario.h"
#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int sand = 0, loam = 3, clay = 11, twoLitres = 2, eightLitres = 4, dry = 0;

BuildPlan committedPlan() {
    BuildPlan plan;
    plan.soils = SoilCatalogue::load(SoilCatalogue::defaultPath()).soils;
    return plan;
}

// The goals of the line source (CPU seconds on one core) and of the emitter row (CPU seconds
// and peak megabytes; it runs on one core, so what it meets there it meets on four).
constexpr double lineSourceGoalSeconds = 1, rowGoalSeconds = 60, rowGoalMegabytes = 2048;

// Puts a goal beside its figure, and whether the figure meets it (1) or not (0).
void reportGoal(benchmark::State& state, const std::string& name, double figure, double goal) {
    state.counters[name] = goal;
    state.counters["met_" + name] = figure <= goal ? 1 : 0;
}

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void OneCase(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    const CaseSpec request = plan.request({dry, state.range(0) != 0, loam, twoLitres});
    for (auto _ : state)
        benchmark::DoNotOptimize(WettingCase::run(request, plan.settings));
    state.SetLabel(state.range(0) ? "loam, 2 L/h, dry, buried, 48 h"
                                  : "loam, 2 L/h, dry, surface, 48 h");
}

// Loam over sand from 0.3 m (the capillary barrier, then the sand's deep front), timed beside
// uniform loam: the goal is a ratio of at most 1.5.
void TwoLayers(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    const CaseSpec uniform = plan.request({dry, false, loam, twoLitres});
    CaseSpec layered = uniform;
    const SoilRecord& under = plan.soils[sand];
    layered.layers = {{under.name, under.parameters, 30.0}};
    layered.layers.front().soil.airEntry = plan.settings.airEntryFor(under.parameters.n);
    double ours = 0, alone = 0;
    for (auto _ : state) {
        double start = processSeconds();
        benchmark::DoNotOptimize(WettingCase::run(layered, plan.settings));
        ours = processSeconds() - start;
        state.SetIterationTime(ours);
        start = processSeconds();
        benchmark::DoNotOptimize(WettingCase::run(uniform, plan.settings));
        alone = processSeconds() - start;
    }
    state.counters["uniform_s"] = alone;
    state.counters["ratio"] = ours / alone;
    state.SetLabel("loam over sand at 0.3 m, 2 L/h, dry, surface, 48 h");
}

// Drip tape: a line source of 2 L/h per metre into dry loam, 24 h, on one core (its CPU
// seconds); the goal is at most 1 s.
void LineSource(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    ScenarioPlan line;
    line.emitterCase = plan.request({dry, state.range(0) != 0, loam, twoLitres});
    line.emitterCase.hours = 24;
    line.watering = WateringSchedule::single(24);
    line.emitterDepth = plan.settings.emitterDepth;
    line.shape = EmitterGeometry::Shape::Line;
    double seconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        benchmark::DoNotOptimize(Scenario::run(line, plan.settings));
        seconds = processSeconds() - start;
        state.SetIterationTime(seconds);
    }
    reportGoal(state, "goal_s", seconds, lineSourceGoalSeconds);
    state.SetLabel(state.range(0) ? "line source, loam, 2 L/h per m, dry, buried, 24 h"
                                  : "line source, loam, 2 L/h per m, dry, surface, 24 h");
}

// An emitter row in three dimensions: loam, 2 L/h, dry, surface, emitters 0.3 m apart, 24 h;
// the goals are at most 60 s and 2 GB. The row runs on one thread: its CPU seconds are the time
// it takes on a free core (on a loaded machine the wall time runs longer). The peak memory is
// the process's.
void EmitterRow(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    ScenarioPlan row;
    row.emitterCase = plan.request({dry, false, loam, twoLitres});
    row.emitterCase.hours = 24;
    row.watering = WateringSchedule::single(24);
    double seconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        benchmark::DoNotOptimize(RowScenario::run(row, 30, plan.settings));
        seconds = processSeconds() - start;
        state.SetIterationTime(seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = double(usage.ru_maxrss) / 1024;
    state.counters["peak_MB"] = peak;
    reportGoal(state, "goal_s", seconds, rowGoalSeconds);
    reportGoal(state, "goal_MB", peak, rowGoalMegabytes);
    state.SetLabel("emitter row, loam, 2 L/h, 0.3 m apart, dry, surface, 24 h");
}

#ifdef OMBRIX_WETGEN_BASELINE
// CPU seconds of the baseline solver computing one case, or -1 when it does not run.
double baselineSeconds(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(OMBRIX_WETGEN_BASELINE)};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, OMBRIX_WETGEN_BASELINE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The pair of the speed goals, both solvers in one run and with the same model: the time is
// this solver's, the counters give the baseline's and the ratio.
void BesideBaseline(benchmark::State& state) {
    const bool clayCase = state.range(0) != 0;
    const BuildPlan plan = committedPlan();
    // The baseline's model, the air-entry head for every soil: the same work for both.
    CaseSpec request =
        plan.request({dry, false, clayCase ? clay : loam, clayCase ? eightLitres : twoLitres});
    request.soil.airEntry = plan.settings.airEntryHead;
    const std::vector<std::string> arguments{
        "case",
        "--soil",
        clayCase ? "Clay" : "Loam",
        "--h0",
        "-1000",
        "--flow",
        clayCase ? "8" : "2",
        "--placement",
        "surface",
        "--hours",
        "48",
        "--air-entry",
        QString::number(plan.settings.airEntryHead).toStdString()};
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        benchmark::DoNotOptimize(WettingCase::run(request, plan.settings));
        ours = processSeconds() - start;
        state.SetIterationTime(ours);
        theirs = baselineSeconds(arguments);
    }
    if (theirs < 0) {
        state.SkipWithError("the baseline solver did not run");
        return;
    }
    state.counters["baseline_s"] = theirs;
    state.counters["ratio"] = ours / theirs;
    state.SetLabel(clayCase ? "clay, 8 L/h, dry, surface, 48 h"
                            : "loam, 2 L/h, dry, surface, 48 h");
}
#endif

void WholeBuild(benchmark::State& state) {
    const BuildPlan plan = committedPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseBuild::run(plan, int(state.range(0))));
    state.SetLabel("360 cases of 48 h");
}

} // namespace

BENCHMARK(OneCase)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(TwoLayers)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(LineSource)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(EmitterRow)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
#ifdef OMBRIX_WETGEN_BASELINE
BENCHMARK(BesideBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
#endif
BENCHMARK(WholeBuild)
    ->Arg(int(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// The catalogue's default path is looked up beside the program, which needs the application.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
