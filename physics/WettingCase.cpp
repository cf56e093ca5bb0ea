#include "physics/WettingCase.h"

#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"

CaseResult WettingCase::run(const CaseSpec& request, const WetgenSettings& settings,
                            CaseObserver* observer) {
    ScenarioPlan plan;
    plan.emitterCase = request;
    plan.watering = WateringSchedule::single(request.hours);
    plan.emitterDepth = settings.emitterDepth;
    return Scenario::run(plan, settings, observer).summary;
}
