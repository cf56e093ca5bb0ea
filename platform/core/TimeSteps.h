#pragma once

// The most time steps a graph shows, each in a colour of its own: the graph draws at most
// this many wetting fronts, and the settings file keeps this many colours.
constexpr int MostTimeSteps = 8;
