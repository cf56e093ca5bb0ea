#pragma once

#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"

#include <QString>

#include <vector>

// What the user asks of a scenario, as entered: the soil (by name, with its parameters) and
// the layers below it, the emitter (with the dripper of a buried one), the watering, the time
// followed and the initial state (a water content is the surface soil's).
struct ScenarioInputs {
    enum class Initial { Head, WaterContent };
    // One emitter alone, a row of emitters `spacing` apart, or a line source (drip tape),
    // whose flow rate is per metre of line.
    enum class Emitters { Single, Row, Line };

    QString soilName;
    VanGenuchtenParameters soil;   // Ks in cm/h
    std::vector<SoilLayer> layers; // below the soil, from the top down; none: uniform
    double flowRate = 2;           // L/h
    Emitters emitters = Emitters::Single;
    double spacing = 0.3; // m, of a row's emitters
    bool buried = false;
    double emitterDepth = 0.25; // m, of a buried emitter
    // A buried emitter's dripper (physics/EmitterDischarge): its inlet head (m) and discharge
    // exponent; the defaults are the solver's.
    double inletHead = defaultInletHead();
    double emitterExponent = defaultEmitterExponent();
    std::vector<double> watering{4}; // on and off durations (h), on first
    int hours = 24;                  // the whole time followed
    Initial initial = Initial::Head;
    double initialValue = -1000; // head (cm) or water content

    // "" when the inputs make a scenario, else the first that does not, with its range.
    QString problem() const;
    // The scenario the solver runs; the inputs must have no problem.
    ScenarioPlan plan() const;
    // The solver's settings with the dripper of these inputs.
    WetgenSettings settings(WetgenSettings base) const;
    // Whether the dripper is the solver's default one, as every scenario's was before it
    // could be chosen.
    bool hasDefaultDripper() const;

    static double defaultInletHead();
    static double defaultEmitterExponent();
};
