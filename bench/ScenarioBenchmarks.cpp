// Scenarios: computing a 24-hour loam scenario (2 L/h for 4 hours, then 20 hours of
// redistribution) on one core, stepping its picture and its window (uniform, and layered) to
// another hour, and the sizes of a 96-hour scenario's document and of the document of a row
// of such emitters 0.3 m apart over 24 hours.
#include "bench/BenchFolder.h"
#include "bench/Figures.h"
#include "frontdb/SoilCatalogue.h"
#include "graph/GraphEllipse.h"
#include "physics/RowScenario.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioPicture.h"
#include "shell/frmScenario.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <exception>
#include <sched.h>

namespace {

ScenarioInputs loam(int hours) {
    ScenarioInputs in;
    const SoilCatalogue catalogue = SoilCatalogue::load(SoilCatalogue::defaultPath());
    const SoilRecord* soil = catalogue.find("Loam");
    in.soilName = soil->name;
    in.soil = soil->parameters;
    in.soil.airEntry = WetgenSettings().airEntryFor(in.soil.n);
    in.flowRate = 2;
    in.watering = {4};
    in.hours = hours;
    return in;
}

// The loam over sand from 0.3 m.
ScenarioInputs layered(int hours) {
    ScenarioInputs in = loam(hours);
    const SoilCatalogue catalogue = SoilCatalogue::load(SoilCatalogue::defaultPath());
    SoilLayer sand{"Sand", catalogue.find("Sand")->parameters, 30};
    sand.soil.airEntry = WetgenSettings().airEntryFor(sand.soil.n);
    in.layers = {sand};
    return in;
}

ScenarioDocument computed(const ScenarioInputs& in) {
    ScenarioDocument d;
    d.inputs = in;
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings());
    return d;
}

// The process held to one of its cores while it lives.
class OneCore {
public:
    OneCore() {
        if (sched_getaffinity(0, sizeof m_all, &m_all) != 0)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &m_all)) {
                CPU_SET(cpu, &one);
                break;
            }
        m_held = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCore() {
        if (m_held)
            sched_setaffinity(0, sizeof m_all, &m_all);
    }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;
    bool held() const { return m_held; }

private:
    cpu_set_t m_all;
    bool m_held = false;
};

void compute24(benchmark::State& state) {
    const ScenarioInputs in = loam(24);
    const OneCore core;
    if (!core.held()) {
        state.SkipWithError("the process could not be held to one core");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Scenario::run(in.plan(), WetgenSettings()));
}

void stepHour(benchmark::State& state) {
    const ScenarioDocument d = computed(loam(24));
    ScenarioPicture picture(QSize(450, 700));
    int hour = 0;
    for (auto _ : state) {
        const QString status = picture.draw(d, hour % 24 + 1);
        if (!status.isEmpty()) {
            state.SkipWithError(qPrintable(status));
            break;
        }
        ++hour;
    }
}

// The scenario window showing the 24-hour scenario stepped to another hour, as the slider
// does: the graph settings read, the outlines of the chosen hours up to that hour over its
// colour map drawn, and the graph painted.
void stepWindow(benchmark::State& state, bool layers) {
    const BenchFolder folder(true);
    if (!folder.error().isEmpty()) {
        state.SkipWithError(qPrintable(folder.error()));
        return;
    }
    frmScenario window(1);
    window.resize(1040, 760);
    window.show();
    window.showOpened(QString(), computed(layers ? layered(24) : loam(24)));
    int hour = 0;
    for (auto _ : state) {
        window.showHour(hour % 24 + 1); // never the hour shown: from the last, hour 1 first
        window.graph()->repaint();
        ++hour;
    }
}

// The size of a document saved as the window saves it.
void documentSize(benchmark::State& state, const ScenarioDocument& d) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("scenario.ombrix");
    for (auto _ : state)
        d.save(path);
    state.counters[Counter::DocumentKiB] = double(QFileInfo(path).size()) / 1024;
}

void document96(benchmark::State& state) {
    try {
        documentSize(state, computed(loam(96)));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void rowDocument24(benchmark::State& state) {
    try {
        ScenarioInputs in = loam(24);
        in.emitters = ScenarioInputs::Emitters::Row;
        in.spacing = 0.3;
        const RowResult row = RowScenario::run(in.plan(), in.spacing * 100, WetgenSettings());
        documentSize(state, ScenarioDocument::ofRow(in, row));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

void registerScenarioBenchmarks() {
    benchmark::RegisterBenchmark(Figure::ScenarioLoam24h, compute24)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark(Figure::ScenarioStepHour, stepHour)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    for (const auto& [name, layers] : {std::pair{Figure::ScenarioWindowStep, false},
                                       std::pair{Figure::ScenarioLayeredWindowStep, true}})
        benchmark::RegisterBenchmark(name, stepWindow, layers)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    using Size = void (*)(benchmark::State&);
    for (const auto& [figure, size] :
         {std::pair<const char*, Size>{Figure::ScenarioDocument96h, document96},
          std::pair<const char*, Size>{Figure::ScenarioRowDocument24h, rowDocument24}})
        benchmark::RegisterBenchmark(figure, size)
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kSecond);
}
