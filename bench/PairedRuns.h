#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

// One side of a paired figure: what makes it current before each of its runs (the program
// folder it reads, for example), and one run, which gives its seconds or the error that stops
// the figure.
struct PairSide {
    struct Run {
        double seconds = 0;
        QString error;
    };
    std::function<void()> enter;
    std::function<Run()> run;
};

// A side whose run is one step timed on the steady clock; a status text other than "" or a
// raised error stops the figure.
PairSide timedSide(std::function<QString()> step, std::function<void()> enter = {});

// Measures a figure against its floor in one loop, the figure and then the floor in each
// iteration, so that a change of the machine's load falls on both alike. The iteration's time
// is the figure's; the counters hold the medians of the figure's runs and of the floor's, and
// the median of the iterations' ratios of the two.
void measurePair(benchmark::State& state, const PairSide& figure, const PairSide& floor);
