/*
 * Advances the solver to the end of an hour, setting the emitter's state from the schedule before
 * each step.
 */
#include "physics/HourSteps.h"

#include "physics/RichardsSolver.h"
#include "physics/WateringSchedule.h"
#include "physics/WettingCase.h"

#include <algorithm>

int followHour(RichardsSolver& solver, const WateringSchedule& watering, CaseObserver& follower,
               int hour, const std::function<bool()>& grow) {
    int extensions = 0;
    while (solver.time() < hour) {
        if (follower.stopRequested())
            throw CaseStopped();
        const double before = solver.time();
        solver.setEmitterRunning(watering.runningAt(before));
        const double change = watering.nextChange(before);
        // The nearer of hour and switch: at 3.2 h, with a change at 3.5, the target is 3.5, not 4.
        solver.stepToward(change > before ? std::min<double>(hour, change) : hour);
        follower.advanced(solver.time() - before);
        if (grow())
            ++extensions;
    }
    return extensions;
}
