#pragma once

#include "graph/EllipseSet.h"
#include "graph/GraphProperties.h"

// What the drawing steps share: the properties, the records and the scales of the last
// drawing (surface units per metre) with the width of the widest depth label.
struct GraphState {
    GraphProperties properties;
    EllipseSet ellipses;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float yLabelWidth = 0.0f;
};
