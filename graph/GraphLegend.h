#pragma once

#include <QString>

class DrawingSurface;
struct GraphState;

// The legend in the sky area: the soil type, flow rate and water content along the top and
// one swatch with its label per record, in columns of three.
class GraphLegend {
public:
    GraphLegend(const GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawLegend(DrawingSurface& target) const;

private:
    const GraphState& m_state;
    const DrawingSurface& m_picture;
};
