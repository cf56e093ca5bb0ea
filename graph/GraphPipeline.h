#pragma once

#include <QString>

class DrawingSurface;
class clsData;
struct GraphState;

// A pointer position in metres: X from the emitter axis (negative to the left), Z below the
// ground surface (negative above it).
struct GraphPoint {
    float x = 0.0f;
    float z = 0.0f;
};

// Draws the whole graph on the picture: fits the metre scales to it, then paints ground, the
// colour map, ellipses, the bottom strip, sky, emitter, axes, side strips, legend and the
// colour bar in that order.
class GraphPipeline {
public:
    GraphPipeline(GraphState& state, DrawingSurface& picture);

    [[nodiscard]] QString DrawGraph();
    [[nodiscard]] QString DrawEllipse(DrawingSurface& target);

    // Converts a position on the picture (surface units) with the scales of the last drawing.
    static GraphPoint pointerPosition(const GraphState& state, const DrawingSurface& picture,
                                      float px, float py);

private:
    [[nodiscard]] QString fitScales();
    [[nodiscard]] QString runSteps();
    void drawRecord(DrawingSurface& target, clsData& record, float centreY) const;

    GraphState& m_state;
    DrawingSurface& m_picture;
};
