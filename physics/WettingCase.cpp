#include "physics/WettingCase.h"

#include "physics/HydraulicTable.h"
#include "physics/RichardsSolver.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingFront.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double cmPerM = 100.0, cm3PerL = 1000.0;

void growWhereReached(RichardsSolver& solver, const EdgeReach& reach, double origin,
                      const WetgenSettings& settings) {
    const AxisGrid& r = solver.mesh().r();
    const AxisGrid& z = solver.mesh().z();
    const AxisGrid rNew =
        reach.radial ? r.extendedTo(settings.spacing, 0, r.end() * settings.extension) : r;
    const double zEnd = origin + (z.end() - origin) * settings.extension;
    const AxisGrid zNew = reach.bottom ? z.extendedTo(settings.spacing, origin, zEnd) : z;
    solver.regrid(rNew, zNew);
}

HourResult hourResult(const RichardsSolver& solver, int hour, double threshold, double depth) {
    const WettingFront front = WettingFront::measure(solver, threshold);
    HourResult h;
    h.hour = hour;
    if (!front.empty) {
        h.r = front.radius / cmPerM;
        h.zplus = std::max(0.0, front.deepest - depth) / cmPerM;
        h.zminus = std::clamp(depth - front.highest, 0.0, depth) / cmPerM;
    }
    h.applied = solver.appliedWater() / cm3PerL;
    h.stored = solver.storedWater() / cm3PerL;
    h.drained = solver.drainedWater() / cm3PerL;
    h.massBalanceError = (h.stored + h.drained - h.applied) / h.applied;
    return h;
}

} // namespace

CaseResult WettingCase::run(const CaseSpec& request, const WetgenSettings& settings,
                            CaseObserver* observer) {
    CaseObserver quiet;
    CaseObserver& follower = observer ? *observer : quiet;
    const auto start = std::chrono::steady_clock::now();
    const VanGenuchtenMualem closedForm(request.soil);
    const HydraulicTable soil(closedForm);
    EmitterGeometry emitter;
    emitter.placement = request.placement;
    emitter.flow = request.flowRate * cm3PerL;
    emitter.cavityRadius = settings.cavityRadius;
    const bool buried = request.placement == EmitterGeometry::Placement::Buried;
    emitter.depth = buried ? settings.emitterDepth : 0.0;

    const AxisGrid r = AxisGrid::outward(settings.spacing, 0, settings.initialRadius);
    const AxisGrid z =
        buried ? AxisGrid::around(settings.spacing, emitter.depth, settings.initialDepth)
               : AxisGrid::outward(settings.spacing, 0, settings.initialDepth);
    RichardsSolver solver(soil, r, z, emitter, request.initialHead, settings.controls);

    CaseResult result;
    result.threshold = request.threshold > 0
                           ? request.threshold
                           : settings.threshold(request.soil.thetaS, solver.initialTheta());
    const double edgeLevel = settings.edgeLevel * result.threshold;
    for (int hour = 1; hour <= request.hours; ++hour) {
        while (solver.time() < hour) {
            if (follower.stopRequested())
                throw CaseStopped();
            const double before = solver.time();
            solver.stepToward(hour);
            follower.advanced(solver.time() - before);
            const EdgeReach reach = EdgeReach::find(solver, edgeLevel, settings.edgeFraction);
            if (reach.radial || reach.bottom) {
                growWhereReached(solver, reach, emitter.depth, settings);
                ++result.extensions;
            }
        }
        result.hours.push_back(hourResult(solver, hour, result.threshold, emitter.depth));
        result.worstMassBalance =
            std::max(result.worstMassBalance, std::abs(result.hours.back().massBalanceError));
    }
    result.domainRadius = solver.mesh().r().end() / cmPerM;
    result.domainDepth = solver.mesh().z().end() / cmPerM;
    result.cells = solver.mesh().unknownCount();
    result.steps = solver.steps();
    result.iterations = solver.iterations();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
