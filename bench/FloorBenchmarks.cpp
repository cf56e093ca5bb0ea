// The floors the program's figures are compared with, and the settings load.
#include "bench/BenchFolder.h"
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/ProbeRun.h"
#include "bench/ScaledDatabase.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The simulation query of a new window's first case, as the program builds it.
constexpr char SimulationSql[] = "Select * from [SurfaceData-c] Where SoilType = 1 and "
                                 "FlowRate = 1 and Time <= 24 Order by Time";

// Runs the query and reads every value of every row; the number of rows, or -1.
int readAllRows(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, SimulationSql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

sqlite3* openDatabase(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// One connection per query, as the program must do.
void bareQuery(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        sqlite3* db = openDatabase(path);
        const int rows = db ? readAllRows(db) : -1;
        sqlite3_close(db);
        if (rows <= 0) {
            state.SkipWithError("the simulation query gave no rows");
            break;
        }
    }
}

void scaledBareQuery(benchmark::State& state) {
    const ScaledDatabase& database = ScaledDatabase::ofBundled();
    if (!database.error().isEmpty())
        state.SkipWithError(database.error().toLocal8Bit().constData());
    else
        bareQuery(state, database.path());
}

void bareQueryOnOpenConnection(benchmark::State& state) {
    sqlite3* db = openDatabase(BenchFolder::bundledDatabase());
    for (auto _ : state) {
        if (!db || readAllRows(db) <= 0) {
            state.SkipWithError("the simulation query of the bundled database gave no rows");
            break;
        }
    }
    sqlite3_close(db);
}

void settingsLoad(benchmark::State& state) {
    const BenchFolder folder(true);
    for (auto _ : state) {
        GraphSettings settings;
        ignoreStatus(LoadGraphSettings(settings)); // always ""
        benchmark::DoNotOptimize(settings.MaxSim);
    }
}

void minimalProgram(benchmark::State& state, const QStringList& arguments) {
    for (auto _ : state) {
        const QList<ProbePoint> points =
            runProbe(QStringLiteral("ombrix-bench-minimal"), arguments);
        const ProbePoint* ready = findPoint(points, QStringLiteral("ready"));
        if (!ready) {
            state.SkipWithError("the minimal program did not report");
            break;
        }
        state.SetIterationTime(ready->seconds);
        state.counters[Counter::PeakKiB] = static_cast<double>(ready->peakKiB);
    }
}

} // namespace

void registerFloorBenchmarks() {
    benchmark::RegisterBenchmark(Figure::BareQuery, bareQuery, BenchFolder::bundledDatabase())
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::BareQueryOpen, bareQueryOnOpenConnection)
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::ScaledBareQuery, scaledBareQuery)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::SettingsLoad, settingsLoad)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::Minimal, minimalProgram, QStringList())
        ->Apply(processFigure);
    benchmark::RegisterBenchmark(Figure::MinimalText, minimalProgram,
                                 QStringList{QStringLiteral("--text")})
        ->Apply(processFigure);
}
