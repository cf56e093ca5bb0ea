// Scenarios: computing a 24-hour loam scenario (2 L/h for 4 hours, then 20 hours of
// redistribution) on one core, stepping its picture to another hour, and the size of a
// 96-hour scenario's document.
#include "bench/Figures.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioPicture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <exception>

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

ScenarioDocument computed(int hours) {
    ScenarioDocument d;
    d.inputs = loam(hours);
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings());
    return d;
}

void compute24(benchmark::State& state) {
    const ScenarioInputs in = loam(24);
    for (auto _ : state)
        benchmark::DoNotOptimize(Scenario::run(in.plan(), WetgenSettings()));
}

void stepHour(benchmark::State& state) {
    const ScenarioDocument d = computed(24);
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

void document96(benchmark::State& state) {
    try {
        const ScenarioDocument d = computed(96);
        const QTemporaryDir folder;
        const QString path = folder.filePath("loam-96h.ombrix");
        for (auto _ : state)
            d.save(path);
        state.counters[Counter::DocumentKiB] = double(QFileInfo(path).size()) / 1024;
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
    benchmark::RegisterBenchmark(Figure::ScenarioDocument96h, document96)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
}
