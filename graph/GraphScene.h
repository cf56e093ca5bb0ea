#pragma once

#include <QString>

class DrawingSurface;
struct GraphState;

// The scene around the wetting pattern: soil, the strip below the axes, sky with the ground
// line, and the emitter; plain white or colour gradients as DrawBackground says.
// Positions are fractions of the picture's size, whatever the target.
class GraphScene {
public:
    GraphScene(const GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawGround(DrawingSurface& target, float x1, float x2) const;
    [[nodiscard]] QString CoverSpillOver(DrawingSurface& target) const;
    [[nodiscard]] QString DrawSky(DrawingSurface& target) const;
    [[nodiscard]] QString DrawEmitter(DrawingSurface& target) const;

private:
    const GraphState& m_state;
    const DrawingSurface& m_picture;
};
