#pragma once

#include <QString>

class DrawingSurface;
struct GraphState;

// Draws the state's colour map: the field over the ground (after the ground, before the
// outlines) and its colour bar upright in the strip right of the plot, with its title above
// the ground line (after the legend).
class GraphColourMap {
public:
    GraphColourMap(const GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawField(DrawingSurface& target) const;
    [[nodiscard]] QString DrawBar(DrawingSurface& target) const;

private:
    const GraphState& m_state;
    const DrawingSurface& m_picture;
};
