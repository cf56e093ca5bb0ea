#pragma once

#include <QString>

class DrawingSurface;
struct GraphState;

// Marks the state's soil interfaces: a thin grey line across the plot at each interface's
// depth, with the name of the layer below it just above the line at the plot's left end
// (after the colour map, before the outlines). Interfaces below the plot are left out; a
// uniform soil has none, and nothing is drawn.
class GraphInterfaces {
public:
    GraphInterfaces(const GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawInterfaces(DrawingSurface& target) const;

private:
    const GraphState& m_state;
    const DrawingSurface& m_picture;
};
