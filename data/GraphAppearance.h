#pragma once

#include <QVector>
#include <QtGlobal>

class GraphEllipse;
struct GraphSettings;

// What every window's graph takes from the graph settings, and the time steps it outlines.
namespace GraphAppearance {

// The settings' scales, decimal places, background, line width, equal scale, axis titles
// and units, with the number of time steps the graph keeps.
void apply(GraphEllipse& graph, const GraphSettings& settings, qint16 maxSim);

// The time steps of a graph up to the maximum time: candidate k is 10 ^ (k * step), rounded
// halves to even; a step is never earlier than its position in hours.
QVector<double> timeSteps(double maximumTime, qint16 maxSim);

} // namespace GraphAppearance
