#pragma once

#include <QString>

class DisplayUnits;
class DrawingSurface;
struct GraphState;

// The two metre axes: depth on the left (0 at the ground line, growing downward) and
// distance along the bottom (0 under the emitter). The depth axis measures its labels and
// stores the widest in yLabelWidth, which places it and the left end of the distance axis.
// Each axis spans the metres the pipeline fitted (yRange, xRange); its labels are in the
// graph's units (in inches with one decimal place fewer than the setting gives metres), and
// with AxisTitles each axis is titled with its quantity and unit.
class GraphAxes {
public:
    GraphAxes(GraphState& state, const DrawingSurface& picture);

    [[nodiscard]] QString DrawYAxis(DrawingSurface& target);
    [[nodiscard]] QString DrawXAxis(DrawingSurface& target) const;

    // "Depth (m)", "Distance (in)".
    static QString depthTitle(const DisplayUnits& units);
    static QString distanceTitle(const DisplayUnits& units);

private:
    void printYTitle(DrawingSurface& target) const;
    void printXTitle(DrawingSurface& target) const;

    GraphState& m_state;
    const DrawingSurface& m_picture;
};
