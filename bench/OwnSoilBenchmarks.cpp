// The user's own soils: drawing an own soil's case (the round trip of ShowGraph through the
// views that join the own-soils database) beside the same for a bundled soil, and computing
// every case of a new loam-like soil on all cores, with the longest wait between two moves of
// its progress.
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/Guarded.h"
#include "bench/PairedRuns.h"
#include "bench/ProgramWindows.h"
#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "soils/OwnSoilAddition.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

#include <chrono>
#include <optional>

namespace {

// The case the round trips draw, as the bundled ones do: 24 hours, surface, coloured.
constexpr int TimeIndex = 23;
constexpr int OwnSoilNumber = 1001;

// An own-soils database in the folder holding the rows of the bundled database's first soil
// under the first own number: drawing it reads as many rows as drawing that soil.
QString writeOwnCopy(const QString& folder) {
    const QString own = folder + QStringLiteral("/own-soils.db");
    if (!QFile::copy(folder + QStringLiteral("/trickle.mdb"), own))
        return QStringLiteral("cannot copy the bundled database");
    QString sql = QStringLiteral("DELETE FROM SoilTypeData WHERE SoilTypeNo <> 1; UPDATE "
                                 "SoilTypeData SET SoilTypeNo = %1, Name = 'Own copy'; DELETE "
                                 "FROM CaseLog WHERE SoilType <> 1; UPDATE CaseLog SET SoilType "
                                 "= %1;")
                      .arg(OwnSoilNumber);
    for (const QString& table : BundledDatabase::dataTables())
        sql += QStringLiteral("DELETE FROM [%1] WHERE SoilType <> 1; UPDATE [%1] SET SoilType = "
                              "%2;")
                   .arg(table)
                   .arg(OwnSoilNumber);
    sqlite3* database = nullptr;
    char* message = nullptr;
    QString error;
    if (sqlite3_open(own.toUtf8().constData(), &database) != SQLITE_OK ||
        sqlite3_exec(database, (sql + QStringLiteral("VACUUM;")).toUtf8().constData(), nullptr,
                     nullptr, &message) != SQLITE_OK)
        error = QString::fromUtf8(message ? message : "cannot write the own soils database");
    sqlite3_free(message);
    sqlite3_close(database);
    return error;
}

// ShowGraph of a window set to the soil, with an own-soils database in the program folder, in
// turn with ShowGraph of the first bundled soil in a program folder without one: the program
// folder and the window's soil change between them.
void roundTrip(benchmark::State& state, int soil) {
    const BenchFolder withoutOwnSoils(true, BenchFolder::bundledDatabase());
    const ProgramWindows program(true, BenchFolder::bundledDatabase(), 2);
    QWidget* window = program.windows().value(0);
    if (!guarded(state, [&] {
            if (!withoutOwnSoils.error().isEmpty())
                return withoutOwnSoils.error();
            return !program.error().isEmpty() ? program.error()
                                              : writeOwnCopy(program.folderPath());
        }))
        return;
    using namespace SimulationControls;
    WindowControls::find(window, TimeList)->setCurrentIndex(TimeIndex);
    QLabel* soilLabel = WindowControls::find(window, SoilLabel);
    const auto enter = [soilLabel](int number, const QString& folder) {
        return [soilLabel, number, folder] {
            setProgramFolder(folder);
            WindowControls::setTag(soilLabel, QString::number(number));
        };
    };
    clsBusinessLayer* layer = WindowControls::find(window, QueryLayer);
    const auto step = [&] { return layer->ShowGraph(window); };
    measurePair(state, timedSide(step, enter(soil, program.folderPath())),
                timedSide(step, enter(1, withoutOwnSoils.path())));
}

// A soil near the bundled loam, as a user's laboratory sheet might give it.
SoilRecord loamLike() {
    SoilRecord soil;
    soil.name = QStringLiteral("Loam-like");
    soil.clayPercent = 20;
    soil.parameters = {0.08, 0.44, 0.03, 1.5, 20.0 / 24};
    return soil;
}

struct Computation {
    double seconds = 0;
    double longestGap = 0; // between two moves of the progress
    QString error;
};

// Every case of the loam-like soil on all cores, into an own-soils database of its own; the
// progress looked at every 10 ms.
Computation computeLoamLike() {
    Computation result;
    const QTemporaryDir folder;
    try {
        const BundledDatabase bundled = BundledDatabase::open(BenchFolder::bundledDatabase());
        OwnSoilAddition addition(OwnSoilsStore(folder.filePath("own-soils.db"), bundled),
                                 loamLike(), OwnSoilAddition::layoutFor(bundled),
                                 OwnSoilAddition::allCores());
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        Clock::time_point moved = start;
        double fraction = 0;
        addition.start();
        while (addition.outcome() == OwnSoilAddition::Outcome::Running) {
            QThread::msleep(10);
            const Clock::time_point now = Clock::now();
            if (addition.progress().fraction != fraction) {
                fraction = addition.progress().fraction;
                result.longestGap =
                    std::max(result.longestGap, std::chrono::duration<double>(now - moved).count());
                moved = now;
            }
        }
        result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (addition.outcome() != OwnSoilAddition::Outcome::Stored)
            result.error = QStringLiteral("not stored: ") + addition.failure();
    } catch (const std::exception& error) {
        result.error = QString::fromLocal8Bit(error.what());
    }
    return result;
}

// One computation serves both figures.
const Computation& loamLikeComputation() {
    static const Computation computation = computeLoamLike();
    return computation;
}

void computation(benchmark::State& state, bool longestGap) {
    for (auto _ : state) {
        const Computation& result = loamLikeComputation();
        if (!guarded(state, [&] { return result.error; }))
            break;
        state.SetIterationTime(longestGap ? result.longestGap : result.seconds);
    }
}

void once(benchmark::internal::Benchmark* figure) {
    figure->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kSecond);
}

} // namespace

void registerOwnSoilBenchmarks() {
    benchmark::RegisterBenchmark(Figure::PairOwnSoil, roundTrip, OwnSoilNumber)
        ->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::PairBesideOwnSoils, roundTrip, 1)->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::OwnSoilAllCases, computation, false)->Apply(once);
    benchmark::RegisterBenchmark(Figure::OwnSoilProgressGap, computation, true)->Apply(once);
}
