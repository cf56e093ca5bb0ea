// The simulation request: ShowGraph of a window from the query to the finished retained
// picture, its parts, and the same on a database a hundred times as long in turn with it.
#include "bench/BareQuery.h"
#include "bench/BenchFolder.h"
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/Guarded.h"
#include "bench/PairedRuns.h"
#include "bench/ProgramWindows.h"
#include "bench/ScaledDatabase.h"
#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataConLayer.h"
#include "data/clsDataLayer.h"
#include "graph/GraphEllipse.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"

#include <QComboBox>
#include <QRadioButton>
#include <QWidget>

namespace {

// The case every figure draws: the first soil and flow rate, dry soil, 24 hours: six steps.
constexpr int TimeIndex = 23;

struct Case {
    bool buried;
    bool coloured;
};

// The first simulation window of the program on its own folder, set to the case.
struct CaseWindow {
    CaseWindow(const Case& c, const QString& database) : program(c.coloured, database, 2) {
        const QList<QWidget*> windows = program.windows();
        window = windows.isEmpty() ? nullptr : windows.first();
        if (!window)
            return;
        using namespace SimulationControls;
        WindowControls::find(window, c.buried ? BuriedOption : SurfaceOption)->setChecked(true);
        WindowControls::find(window, TimeList)->setCurrentIndex(TimeIndex);
        queryLayer = WindowControls::find(window, QueryLayer);
    }
    QString sql() const { return clsBusinessLayer::SimulationSql(window); }

    ProgramWindows program;
    QWidget* window = nullptr;
    clsBusinessLayer* queryLayer = nullptr;
};

// The case's window, or nullptr when it could not be made (the figure is stopped).
std::unique_ptr<CaseWindow> openCase(benchmark::State& state, const Case& c) {
    std::unique_ptr<CaseWindow> window;
    if (!guarded(state, [&] {
            window = std::make_unique<CaseWindow>(c, BenchFolder::bundledDatabase());
            const QString error = window->program.error();
            return error.isEmpty() && !window->queryLayer
                       ? QStringLiteral("the window has no query layer")
                       : error;
        }))
        window.reset();
    return window;
}

void roundTrip(benchmark::State& state, Case c) {
    const std::unique_ptr<CaseWindow> window = openCase(state, c);
    if (!window)
        return;
    QWidget* w = window->window;
    clsBusinessLayer& layer = *window->queryLayer;
    measureSteps(state, [&] { return layer.ShowGraph(w); });
}

// The figure alone, or in turn with the bare query of the bundled database (paired).
void measureAgainstBareQuery(benchmark::State& state, const std::function<QString()>& step,
                             bool paired) {
    if (!paired) {
        measureSteps(state, step);
        return;
    }
    const QString bundled = BenchFolder::bundledDatabase();
    measurePair(state, timedSide(step), timedSide([&bundled] { return bareQuery(bundled); }));
}

void connectionAndQuery(benchmark::State& state, bool paired) {
    const std::unique_ptr<CaseWindow> window = openCase(state, Case{false, true});
    if (!window)
        return;
    const QString sql = window->sql();
    clsDataConLayer connectionLayer;
    measureAgainstBareQuery(
        state,
        [&] {
            std::unique_ptr<AdoRecordset> query;
            ignoreStatus(connectionLayer.sfDatasetLoad(sql, query)); // failures are raised
            const std::shared_ptr<AdoConnection> connection = query->ActiveConnection();
            query->Close();
            connection->Close();
            return QString();
        },
        paired);
}

// Connection, query and the copy into the dataset "Simulation", as ShowGraph loads it.
void databasePart(benchmark::State& state, bool paired) {
    const std::unique_ptr<CaseWindow> window = openCase(state, Case{false, true});
    if (!window)
        return;
    const QString sql = window->sql();
    const QString name = QStringLiteral("Simulation");
    clsDataLayer store;
    measureAgainstBareQuery(
        state,
        [&] {
            store.sfDatasetDelete(name);
            return store.sfDatasetLoad(name, sql);
        },
        paired);
}

// DrawGraph alone on the window's graph, as the round trip left it.
void drawGraph(benchmark::State& state, bool coloured) {
    const std::unique_ptr<CaseWindow> window = openCase(state, Case{false, coloured});
    QWidget* w = window ? window->window : nullptr;
    if (!w || !guarded(state, [&] { return window->queryLayer->ShowGraph(w); }))
        return;
    GraphEllipse* graph = w->findChild<GraphEllipse*>();
    measureSteps(state, [&] { return graph->DrawGraph(); });
}

// The round trip of the same window on the lengthened copy of the database and on the bundled
// one in turn: the program folder changes between them.
void scaledRoundTrip(benchmark::State& state) {
    const ScaledDatabase& database = ScaledDatabase::ofBundled();
    if (!guarded(state, [&] { return database.error(); }))
        return;
    const BenchFolder scaled(true, database.path());
    if (!guarded(state, [&] { return scaled.error(); }))
        return;
    const std::unique_ptr<CaseWindow> window = openCase(state, Case{false, true});
    if (!window)
        return;
    const QString scaledFolder = scaled.path();
    const QString bundledFolder = window->program.folderPath();
    const auto step = [&] { return window->queryLayer->ShowGraph(window->window); };
    measurePair(state, timedSide(step, [&] { setProgramFolder(scaledFolder); }),
                timedSide(step, [&] { setProgramFolder(bundledFolder); }));
}

} // namespace

void registerRoundTripBenchmarks() {
    benchmark::RegisterBenchmark(Figure::RoundTripSurfacePlain, roundTrip, Case{false, false})
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::RoundTripSurfaceColoured, roundTrip, Case{false, true})
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::RoundTripBuriedPlain, roundTrip, Case{true, false})
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::RoundTripBuriedColoured, roundTrip, Case{true, true})
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::ConnectionAndQuery, connectionAndQuery, false)
        ->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::PairConnectionAndQuery, connectionAndQuery, true)
        ->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::DatabasePart, databasePart, false)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::PairDatabasePart, databasePart, true)->Apply(pairedFigure);
    benchmark::RegisterBenchmark(Figure::DrawPlain, drawGraph, false)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::DrawColoured, drawGraph, true)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::PairScaledRoundTrip, scaledRoundTrip)->Apply(pairedFigure);
}
