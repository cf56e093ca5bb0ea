/*
 * Runs two sides in turn and keeps the seconds of each pair, so that a ratio compares runs made
 * close together. The switch to a side happens outside its timed step, and the first failing run
 * ends the loop before its pair is stored.
 */
#include "bench/PairedRuns.h"

#include "bench/Figures.h"
#include "bench/Guarded.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // An even count gives the upper of the two middle values: of 4 values, index 2.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One run of the side, or nothing when it stopped the figure.
std::optional<double> runOnce(benchmark::State& state, const PairSide& side) {
    if (side.enter)
        side.enter();
    PairSide::Run run;
    if (!guarded(state, [&] {
            run = side.run();
            return run.error;
        }))
        return std::nullopt;
    return run.seconds;
}

} // namespace

PairSide timedSide(std::function<QString()> step, std::function<void()> enter) {
    return {std::move(enter), [step = std::move(step)] {
                using Clock = std::chrono::steady_clock;
                const Clock::time_point start = Clock::now();
                PairSide::Run run;
                run.error = step();
                run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return run;
            }};
}

void measurePair(benchmark::State& state, const PairSide& figure, const PairSide& floor) {
    std::vector<double> figures, floors, ratios;
    for (auto _ : state) {
        const std::optional<double> a = runOnce(state, figure);
        const std::optional<double> b = a ? runOnce(state, floor) : std::nullopt;
        if (!b)
            break;
        state.SetIterationTime(*a);
        figures.push_back(*a);
        floors.push_back(*b);
        // A floor of 0 seconds gives no ratio, so there can be fewer ratios than pairs.
        if (*b > 0)
            ratios.push_back(*a / *b);
    }
    state.counters[Counter::PairFigure] = median(figures);
    state.counters[Counter::PairFloor] = median(floors);
    // The median of the ratios, not the ratio of the medians: figures 2, 9, 4 over floors 1, 3, 4
    // give 2, not 4/3.
    state.counters[Counter::PairRatio] = median(ratios);
}
