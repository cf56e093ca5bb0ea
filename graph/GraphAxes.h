#pragma once

#include <QString>

class DrawingSurface;
struct GraphState;

// The two metre axes: depth on the left (0 at the ground line, growing downward) and
// distance along the bottom (0 under the emitter). The depth axis measures its labels and
// stores the widest in yLabelWidth, which places it and the left end of the distance axis.
class GraphAxes {
public:
    GraphAxes(GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawYAxis(DrawingSurface& target);
    [[nodiscard]] QString DrawXAxis(DrawingSurface& target) const;

private:
    GraphState& m_state;
    const DrawingSurface& m_picture;
};
