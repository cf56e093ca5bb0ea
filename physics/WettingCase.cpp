#include "physics/WettingCase.h"

#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"

CaseResult WettingCase::run(const CaseSpec& request, const WetgenSettings& settings,
                            CaseObserver* observer) {
    ScenarioSpec spec;
    spec.emitterCase = request;
    spec.watering = WateringSchedule::single(request.hours);
    spec.emitterDepth = settings.emitterDepth;
    return Scenario::run(spec, settings, observer).summary;
}
