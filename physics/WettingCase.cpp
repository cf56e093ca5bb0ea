/*
 * Runs a case as a scenario with one unbroken watering, and words the note for ponding that
 * reached the domain's edge.
 */
#include "physics/WettingCase.h"

#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"

QString pondedToEdgeNote(const CaseResult& result) {
    if (result.pondedToEdgeHour == 0)
        return {};
    return QStringLiteral("the water ponded around the emitter reached the edge of the domain in "
                          "hour %1, before the domain grew: the radius of that hour may be short")
        .arg(result.pondedToEdgeHour);
}

CaseResult WettingCase::run(const CaseSpec& request, const WetgenSettings& settings,
                            CaseObserver* observer) {
    // The emitter depth comes from the settings, not the request. Hours of 0 or less make
    // WateringSchedule::single throw before the scenario starts.
    ScenarioPlan plan;
    plan.emitterCase = request;
    plan.watering = WateringSchedule::single(request.hours);
    plan.emitterDepth = settings.emitterDepth;
    return Scenario::run(plan, settings, observer).summary;
}
