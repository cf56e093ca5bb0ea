/*
 * Checks the inputs of a scenario and translates them for the solver. ScenarioInputs::problem
 * returns the first complaint it meets; plan and settings check nothing themselves. A run needs
 * both of these, since the dripper travels in the settings and the rest in the plan. A row's
 * spacing is in neither, so the caller passes it to the solver.
 */
#include "scenario/ScenarioInputs.h"

#include "physics/AcceptedRanges.h"
#include "physics/RowScenario.h"

#include <cmath>

namespace {

constexpr double CmPerM = 100;
constexpr double minSpacing = RowScenario::minSpacing / CmPerM,
                 maxSpacing = RowScenario::maxSpacing / CmPerM; // m

// Both ends count as inside; NaN and the infinities do not.
bool within(double v, double low, double high) {
    return std::isfinite(v) && v >= low && v <= high;
}

} // namespace

QString ScenarioInputs::problem() const {
    if (const QString layer = SoilLayer::problem(layers, WetgenSettings().profileDepth);
        !layer.isEmpty())
        return "The soil profile is not valid: " + layer + ".";
    if (!within(flowRate, ScenarioLimits::minFlow, ScenarioLimits::maxFlow))
        return QString("The flow rate must be from %1 to %2 L/h.")
            .arg(ScenarioLimits::minFlow)
            .arg(ScenarioLimits::maxFlow);
    // The lower end itself is refused, unlike in the ranges tested by within.
    if (emitters == Emitters::Row &&
        !(std::isfinite(spacing) && spacing > minSpacing && spacing <= maxSpacing))
        return QString("The emitter spacing must be above %1 and at most %2 m.")
            .arg(minSpacing)
            .arg(maxSpacing);
    if (buried && !within(emitterDepth, ScenarioLimits::minDepth, ScenarioLimits::maxDepth))
        return QString("The emitter depth must be from %1 to %2 m.")
            .arg(ScenarioLimits::minDepth)
            .arg(ScenarioLimits::maxDepth);
    // The dripper is checked for a surface emitter too.
    for (const auto& [value, limit] :
         {std::pair{inletHead, &AcceptedRanges::inletHead()},
          std::pair{emitterExponent, &AcceptedRanges::emitterExponent()}})
        if (!limit->admits(value))
            return limit->message();
    if (hours < 1 || hours > ScenarioLimits::maxHours)
        return QString("The total time must be from 1 to %1 h.").arg(ScenarioLimits::maxHours);
    const QString schedule = WateringSchedule::problem(watering);
    if (!schedule.isEmpty())
        return "The watering schedule is not valid: " + schedule + ".";
    // Reached only with a schedule found valid. {1, 0.5, 0.75} ends at 2.25 h, which fits 3 hours
    // but not 2.
    const double end = WateringSchedule::pulses(watering).end();
    if (end > hours)
        return QString("The watering lasts until hour %1, beyond the total time of %2 h.")
            .arg(end)
            .arg(hours);
    if (initial == Initial::Head && !(std::isfinite(initialValue) && initialValue < 0))
        return "The initial head must be below 0 cm.";
    // The ends are refused: at thetaR the van Genuchten curve has no finite head.
    if (initial == Initial::WaterContent &&
        !(std::isfinite(initialValue) && initialValue > soil.thetaR && initialValue < soil.thetaS))
        return QString("The initial water content must lie between %1 and %2.")
            .arg(soil.thetaR)
            .arg(soil.thetaS);
    return {};
}

ScenarioPlan ScenarioInputs::plan() const {
    ScenarioPlan s;
    s.emitterCase.soil = soil;
    s.emitterCase.layers = layers;
    s.emitterCase.flowRate = flowRate;
    s.emitterCase.placement =
        buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface;
    s.emitterCase.hours = hours;
    // Just one of the two is set; the other keeps the plan's default.
    if (initial == Initial::Head)
        s.emitterCase.initialHead = initialValue;
    else
        s.initialTheta = initialValue;
    s.watering = WateringSchedule::pulses(watering);
    s.emitterDepth = emitterDepth * 100;
    if (emitters == Emitters::Line)
        s.shape = EmitterGeometry::Shape::Line;
    return s;
}

// Everything in `base` but the dripper's two values passes through, so a caller's cell refinement
// is kept.
WetgenSettings ScenarioInputs::settings(WetgenSettings base) const {
    base.inletHead = inletHead * CmPerM;
    base.emitterExponent = emitterExponent;
    return base;
}

// Exact comparison works for untouched inputs because their default came from the same division by
// 100.
bool ScenarioInputs::hasDefaultDripper() const {
    return inletHead == defaultInletHead() && emitterExponent == defaultEmitterExponent();
}

double ScenarioInputs::defaultInletHead() {
    return WetgenSettings().inletHead / CmPerM;
}

double ScenarioInputs::defaultEmitterExponent() {
    return WetgenSettings().emitterExponent;
}
