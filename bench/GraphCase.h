#pragma once

class GraphEllipse;
struct GraphSettings;

// Prepares a graph control as a simulation window's first case leaves it: the size of the
// window's graph, six wetting fronts of a surface emitter with the settings' colours, and the
// settings copied into the properties. Drawing is left to the caller.
void prepareFirstCase(GraphEllipse& graph, const GraphSettings& settings);
