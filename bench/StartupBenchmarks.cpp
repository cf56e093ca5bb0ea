// Start-up of the program against the minimal Qt Widgets program, and its peak memory.
#include "bench/BenchFolder.h"
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/PairedRuns.h"
#include "bench/ProbeRun.h"

namespace {

// Each iteration runs the probe program once and takes its time from the "step7" point, so the
// probe's later work up to "four" does not count in the time but only in the memory counters.
void startUp(benchmark::State& state) {
    const QString folder = BenchFolder::programFolderCopy();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot copy the program folder");
        return;
    }
    for (auto _ : state) {
        const QList<ProbePoint> points = runProbe(QStringLiteral("ombrix-bench-startup"), {folder});
        // A point that was not reported gives null, so all three are checked before any is read.
        const ProbePoint* step7 = findPoint(points, QStringLiteral("step7"));
        const ProbePoint* started = findPoint(points, QStringLiteral("started"));
        const ProbePoint* four = findPoint(points, QStringLiteral("four"));
        if (!step7 || !started || !four) {
            state.SkipWithError("the start-up did not report its three points");
            // After SkipWithError the loop must be left explicitly; going on would also
            // dereference a null point below.
            break;
        }
        state.SetIterationTime(step7->seconds);
        // The counters are assigned, not summed, so they hold the peaks of the last iteration,
        // while the times are collected from each one.
        state.counters[Counter::PeakStartedKiB] = static_cast<double>(started->peakKiB);
        state.counters[Counter::PeakFourKiB] = static_cast<double>(four->peakKiB);
    }
}

// One start of a probe program, timed to the point it reports.
PairSide probeSide(const QString& program, const QStringList& arguments, const QString& point) {
    // The lambda runs after this function has returned, so it captures the program, arguments and
    // point by value.
    return {{}, [=] {
                const QList<ProbePoint> points = runProbe(program, arguments);
                const ProbePoint* reported = findPoint(points, point);
                // A missing point becomes a run of 0 seconds with an error text; a good run
                // carries its seconds and an empty text.
                if (!reported)
                    return PairSide::Run{0, program + QStringLiteral(" did not report ") + point};
                return PairSide::Run{reported->seconds, {}};
            }};
}

// The start-up to the end of step 7 in turn with the minimal program's start to its paint.
void pairedStartUp(benchmark::State& state, const QStringList& minimalArguments) {
    // Only the start-up side needs the folder copy, but without it there is no pair to measure, so
    // neither side runs.
    const QString folder = BenchFolder::programFolderCopy();
    if (folder.isEmpty()) {
        state.SkipWithError("cannot copy the program folder");
        return;
    }
    measurePair(
        state, probeSide(QStringLiteral("ombrix-bench-startup"), {folder}, QStringLiteral("step7")),
        probeSide(QStringLiteral("ombrix-bench-minimal"), minimalArguments,
                  QStringLiteral("ready")));
}

} // namespace

void registerStartupBenchmarks() {
    // The library passes the arguments after the function on to it at each run. The two paired
    // figures therefore share pairedStartUp and differ only in whether the minimal program gets
    // "--text".
    benchmark::RegisterBenchmark(Figure::StartUp, startUp)->Apply(processFigure);
    benchmark::RegisterBenchmark(Figure::PairStartUpText, pairedStartUp,
                                 QStringList{QStringLiteral("--text")})
        ->Apply(pairedProcessFigure);
    benchmark::RegisterBenchmark(Figure::PairStartUp, pairedStartUp, QStringList())
        ->Apply(pairedProcessFigure);
}
