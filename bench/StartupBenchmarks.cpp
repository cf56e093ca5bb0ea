// Start-up of the program against the minimal Qt Widgets program, and its peak memory.
#include "bench/BenchFolder.h"
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/ProbeRun.h"

namespace {

void startUp(benchmark::State& state) {
    const QString folder = BenchFolder::programFolderCopy();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot copy the program folder");
        return;
    }
    for (auto _ : state) {
        const QList<ProbePoint> points = runProbe(QStringLiteral("ombrix-bench-startup"), {folder});
        const ProbePoint* step7 = findPoint(points, QStringLiteral("step7"));
        const ProbePoint* started = findPoint(points, QStringLiteral("started"));
        const ProbePoint* four = findPoint(points, QStringLiteral("four"));
        if (!step7 || !started || !four) {
            state.SkipWithError("the start-up did not report its three points");
            break;
        }
        state.SetIterationTime(step7->seconds);
        state.counters[Counter::PeakStartedKiB] = static_cast<double>(started->peakKiB);
        state.counters[Counter::PeakFourKiB] = static_cast<double>(four->peakKiB);
    }
}

} // namespace

void registerStartupBenchmarks() {
    benchmark::RegisterBenchmark(Figure::StartUp, startUp)->Apply(processFigure);
}
