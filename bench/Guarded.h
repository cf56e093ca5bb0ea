#pragma once

#include <benchmark/benchmark.h>
#include <functional>

class QString;

// Runs one measured step; a status text other than "" or a raised error stops the figure with
// that message. False when it stopped.
bool guarded(benchmark::State& state, const std::function<QString()>& step);

// Measures the step as the figure's iterations until one stops it.
void measureSteps(benchmark::State& state, const std::function<QString()>& step);
