#pragma once

#include "physics/WateringSchedule.h"
#include "physics/WettingCase.h"

#include <limits>
#include <vector>

// The ranges of a scenario's inputs.
struct ScenarioLimits {
    static constexpr double minFlow = 0.1, maxFlow = 50;     // L/h
    static constexpr double minDepth = 0.05, maxDepth = 1.0; // m, of a buried emitter
    static constexpr int maxHours = 96;                      // the whole time followed
};

// An emitter case followed through any watering schedule: the case gives the soil, the
// initial head, the flow rate and the placement, and its hours are the whole time followed.
struct ScenarioPlan {
    CaseSpec emitterCase;
    WateringSchedule watering;
    double emitterDepth = 25; // cm, centre of a buried emitter's cavity
    // The initial water content, when a number, in place of the case's initial head.
    double initialTheta = std::numeric_limits<double>::quiet_NaN();
    // A single emitter, or a line source (drip tape) whose flow rate is per metre of line:
    // then the fronts' radius is the half-width across the line and the water is per metre.
    EmitterGeometry::Shape shape = EmitterGeometry::Shape::Point;
};

// The soil's water after one whole hour on the mesh of that hour: cell faces in cm (z
// downward from the surface), and per cell, row by row, the water content and the pressure
// head (cm), kept in single precision (a millionth of their value). Cells that are not soil
// (a buried emitter's cavity) hold NaN.
struct WaterField {
    int hour = 0;
    // Rings about a point source, or the cross-section of one metre of a line source (r
    // across the line).
    EmitterGeometry::Shape shape = EmitterGeometry::Shape::Point;
    std::vector<double> rFaces, zFaces;
    std::vector<float> theta, head;

    int columns() const { return int(rFaces.size()) - 1; }
    int rows() const { return int(zFaces.size()) - 1; }
    // Water gained over a uniform initial content (cm3), summed over the soil cells.
    double gainedWater(double initialTheta) const;
    // The horizontal area of column i (cm2): a ring, or both sides of a metre of line.
    double columnArea(int i) const;
};

struct ScenarioResult {
    CaseResult summary; // the fronts and the water balance of every hour
    double initialTheta = 0;
    std::vector<WaterField> fields; // hours 1 to the last
};

// Runs a scenario hour by hour, growing the mesh whenever water nears its edges and switching
// the emitter on and off on the schedule's times exactly.
class Scenario {
public:
    static ScenarioResult run(const ScenarioPlan& plan, const WetgenSettings& settings,
                              CaseObserver* observer = nullptr);
    // The emitter of a plan (cm, cm3/h), with the dripper of the settings.
    static EmitterGeometry emitterOf(const ScenarioPlan& plan, const WetgenSettings& settings);
};
