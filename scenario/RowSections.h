#pragma once

#include "physics/Scenario.h"

#include <QString>

struct RowField;
struct RowHour;

// The views of an emitter row's water.
enum class RowSection {
    AtEmitter,  // the cross-section across the row through an emitter
    AtMidpoint, // the cross-section across the row halfway between two emitters
    Along,      // the section along the row through the emitters
    Plan,       // the plan at a chosen depth
};

// The views of an emitter row as the graph draws a cross-section: a field of cells (r, z) and
// the outline of the wetted zone in it. Across the row r runs across it from the emitters'
// plane and z down; along the row r runs along it from an emitter past its neighbours (the
// graph mirrors it to both sides) and z down; in plan r runs along the row and z across it.
// The outline is the zone of the emitter at r = 0, up to the midpoints.
class RowSections {
public:
    static constexpr double mostPlanDepth = 3; // m: the deepest plan offered

    struct Outline {
        double r = 0, below = 0, above = 0; // m: as the graph's record
    };

    static QString name(RowSection section);
    // The view's cells of a field; `depth` (cm) chooses the plan's layer of cells, `half`
    // (cm) is half the spacing. The soil beyond the mesh along the row is at `initialTheta`.
    static WaterField slice(const RowField& field, RowSection section, double depth, double half,
                            double initialTheta);
    // The wetted zone in a view: the hour's extents at the emitter, at the midpoint (its top
    // measured in the view's cells) and along the row; in plan, its extents along and across
    // the row at the plan's depth, measured in the view's cells. `emitterDepth` and `half` in
    // cm.
    static Outline outline(const RowHour& hour, RowSection section, const WaterField& view,
                           double threshold, double initialTheta, double emitterDepth, double half);
};
