// The floors the program's figures are compared with, and the settings load.
#include "bench/BareQuery.h"
#include "bench/BenchFolder.h"
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/Guarded.h"
#include "bench/PairedRuns.h"
#include "bench/ProbeRun.h"
#include "bench/ScaledDatabase.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// One connection per query, as the program must do.
void bareQueryFigure(benchmark::State& state, const QString& path) {
    // A text other than "" from any iteration ends the figure with that text as its error.
    measureSteps(state, [&path] { return bareQuery(path); });
}

// The query of the lengthened copy, and the query on a connection left open, each in turn
// with the bare query of the bundled database.
void scaledBareQuery(benchmark::State& state) {
    const ScaledDatabase& database = ScaledDatabase::ofBundled();
    // Checked before anything is timed; guarded has already marked the figure as failed when this
    // returns.
    if (!guarded(state, [&] { return database.error(); }))
        return;
    const QString bundled = BenchFolder::bundledDatabase();
    const QString scaled = database.path();
    // The figure's side comes first and its floor second, in the order of the registered name.
    measurePair(state, timedSide([&] { return bareQuery(scaled); }),
                timedSide([&] { return bareQuery(bundled); }));
}

void bareQueryOnOpenConnection(benchmark::State& state) {
    const QString bundled = BenchFolder::bundledDatabase();
    // Needs no check here: on a null connection bareQueryOn returns its error text, and closing
    // null does nothing.
    sqlite3* db = openBareDatabase(bundled);
    measurePair(state, timedSide([db] { return bareQueryOn(db); }),
                timedSide([&] { return bareQuery(bundled); }));
    sqlite3_close(db);
}

void settingsLoad(benchmark::State& state) {
    // Has to outlive the loop, because the temporary folder is deleted with it. Its constructor
    // has already written the settings file, so the iterations load an existing one.
    const BenchFolder folder(true);
    for (auto _ : state) {
        GraphSettings settings;
        ignoreStatus(LoadGraphSettings(settings)); // always ""
        benchmark::DoNotOptimize(settings.MaxSim);
    }
}

void minimalProgram(benchmark::State& state, const QStringList& arguments) {
    // Each iteration starts the program anew; processFigure allows one iteration per repetition,
    // so a full run makes 11 starts.
    for (auto _ : state) {
        const QList<ProbePoint> points =
            runProbe(QStringLiteral("ombrix-bench-minimal"), arguments);
        // Points into the list above, which must stay alive while ready is used.
        const ProbePoint* ready = findPoint(points, QStringLiteral("ready"));
        if (!ready) {
            state.SkipWithError("the minimal program did not report");
            break;
        }
        // Reports the time the probe measured, in place of the time this loop took.
        state.SetIterationTime(ready->seconds);
        // Assigned rather than added up, so it holds the peak of this one start.
        state.counters[Counter::PeakKiB] = static_cast<double>(ready->peakKiB);
    }
}

} // namespace

void registerFloorBenchmarks() {
    // The path is worked out once, at registration, and handed to each call of the figure.
    benchmark::RegisterBenchmark(Figure::BareQuery, bareQueryFigure, BenchFolder::bundledDatabase())
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::PairBareQueryOpen, bareQueryOnOpenConnection)
        ->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::PairScaledBareQuery, scaledBareQuery)->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::SettingsLoad, settingsLoad)->Apply(inProcessFigure);
    // The same function serves both minimal programs; only the arguments differ.
    benchmark::RegisterBenchmark(Figure::Minimal, minimalProgram, QStringList())
        ->Apply(processFigure);
    benchmark::RegisterBenchmark(Figure::MinimalText, minimalProgram,
                                 QStringList{QStringLiteral("--text")})
        ->Apply(processFigure);
}
