#pragma once

#include "graph/ColourMap.h"
#include "graph/EllipseSet.h"
#include "graph/GraphProperties.h"
#include "graph/SoilInterface.h"

#include <QString>

#include <vector>

// What the axes measure when not a cross-section's distance and depth (a plan's along and
// across a row), as their titles name it; empty: "Distance" and "Depth".
struct AxisNames {
    QString across, down;
};

// Where the graph draws emitters: under the centre and, `every` metres apart, along the
// distance axis to both sides (0: the one alone); none when no emitter lies in the view.
struct EmitterMarks {
    bool shown = true;
    float every = 0.0f;
};

// What the drawing steps share: the properties, the records, the colour map, the interfaces of
// a layered soil and the scales of
// the last drawing (surface units per metre), the metres each axis spans, and the width of the
// widest depth label.
struct GraphState {
    GraphProperties properties;
    EllipseSet ellipses;
    ColourMap colourMap;                   // behind the outlines; empty in a simulation window
    std::vector<SoilInterface> interfaces; // from the top down; none in a uniform soil
    AxisNames axisNames;
    EmitterMarks emitters;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float xRange = 0.0f; // metres from the emitter axis to the end of the distance axis
    float yRange = 0.0f; // metres from the ground line to the end of the depth axis
    float yLabelWidth = 0.0f;
};
