/*
 * Follows one emitter through its watering hour by hour on a mesh that can grow. The plan and
 * settings become soils, an emitter, two axes and an initial head, from which the solver is built.
 * For each hour the solver is stepped to the hour's end, its mesh enlarged on the way where water
 * nears an edge; its state is then condensed into an HourResult and copied into a WaterField.
 * Lengths and volumes are in cm and cm3 while solving and in m and L in the summary. A faulty
 * layer or an oversized mesh ends the run with an exception, so no partial result is returned.
 */
#include "physics/Scenario.h"

#include "physics/HourSteps.h"
#include "physics/ProfileAxis.h"
#include "physics/RichardsSolver.h"
#include "physics/TabulatedProfile.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingFront.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double cmPerM = 100.0, cm3PerL = 1000.0;

// Refuses a mesh larger than a case may hold, before any of it is allocated.
void checkMeshSize(const AxisGrid& r, const AxisGrid& z, const WetgenSettings& settings,
                   double hour) {
    // Multiplied as doubles, so that a very large mesh cannot overflow an int before it is
    // compared with the limit.
    const double cells = double(r.cells()) * double(z.cells());
    if (cells <= settings.maximumCells)
        return;
    const auto gigabytes = [](double n) {
        return QString::number(n * RichardsSolver::bytesPerCell / 1e9, 'f', 1);
    };
    throw std::runtime_error(QStringLiteral("the mesh would need %1 cells (about %2 GB of memory) "
                                            "at hour %3; a case may use at most %4 (%5 GB)")
                                 .arg(cells, 0, 'f', 0)
                                 .arg(gigabytes(cells))
                                 .arg(QString::number(hour, 'g', 3))
                                 .arg(settings.maximumCells)
                                 .arg(gigabytes(settings.maximumCells))
                                 .toStdString());
}

// Lengthens the axes whose edge the water has reached and moves the solver to the new mesh. An
// axis that was not reached is passed on unchanged. The size is checked before regrid, so a mesh
// over the limit is refused while the solver still has its old one.
void growWhereReached(RichardsSolver& solver, const EdgeReach& reach, double origin,
                      const ProfileAxis& depthAxis, const WetgenSettings& settings) {
    const AxisGrid& r = solver.mesh().r();
    const AxisGrid& z = solver.mesh().z();
    const AxisGrid rNew =
        reach.radial ? r.extendedTo(settings.spacing, 0, r.end() * settings.extension) : r;
    // The depth is stretched from the emitter, not from the surface: with the emitter at 25 cm,
    // the bottom at 75 cm and an extension of 1.5, the new bottom is 25 + 50 * 1.5 = 100 cm.
    const double zEnd = origin + (z.end() - origin) * settings.extension;
    const AxisGrid zNew = reach.bottom ? depthAxis.extendedTo(z, zEnd) : z;
    checkMeshSize(rNew, zNew, settings, solver.time());
    solver.regrid(rNew, zNew);
}

// Reads the fronts and the water balance from the solver as it stands, so it belongs after the
// hour has been stepped and before the next one begins. With an empty front the three extents stay
// 0.
HourResult hourResult(const RichardsSolver& solver, int hour, double threshold, double depth) {
    const WettingFront front = WettingFront::measure(solver, threshold);
    HourResult h;
    h.hour = hour;
    if (!front.empty) {
        h.r = front.radius / cmPerM;
        h.zplus = std::max(0.0, front.deepest - depth) / cmPerM;
        // Limited to the range from 0 to the emitter's depth, so a surface emitter, at depth 0,
        // gets 0 here.
        h.zminus = std::clamp(depth - front.highest, 0.0, depth) / cmPerM;
    }
    h.applied = solver.appliedWater() / cm3PerL;
    h.stored = solver.storedWater() / cm3PerL;
    h.drained = solver.drainedWater() / cm3PerL;
    h.delivered = solver.deliveredWater() / cm3PerL;
    h.emitterHead = solver.emitterHead() / cmPerM;
    // Relative to the water delivered, and positive when more is found than came in: 9.9 L stored
    // and 0 drained of 10 L delivered gives -0.01.
    h.massBalanceError = (h.stored + h.drained - h.delivered) / h.delivered;
    return h;
}

// Copies the faces along with the values, because the mesh may grow in a later hour and each field
// must keep the one it was computed on.
WaterField fieldOf(const RichardsSolver& solver, int hour, EmitterGeometry::Shape shape) {
    const AxisymmetricMesh& mesh = solver.mesh();
    WaterField f;
    f.hour = hour;
    f.shape = shape;
    f.rFaces = mesh.r().faces();
    f.zFaces = mesh.z().faces();
    // Starting from NaN leaves inactive cells marked, as the loop below fills in just the active
    // ones.
    f.theta.assign(mesh.cellCount(), NAN);
    f.head.assign(mesh.cellCount(), NAN);
    for (int k = 0; k < mesh.cellCount(); ++k)
        if (mesh.active(k)) {
            f.theta[k] = float(solver.theta()[k]);
            f.head[k] = float(solver.head()[k]);
        }
    return f;
}

// One running scenario: its solver and what it follows.
struct Run {
    // These references are borrowed from Scenario::run, whose locals and arguments must outlive
    // this object.
    RichardsSolver& solver;
    const WateringSchedule& watering;
    const WetgenSettings& settings;
    const ProfileAxis& depthAxis;
    CaseObserver& follower;
    double depth;     // of the emitter (cm)
    double edgeLevel; // rise of water content that grows the mesh

    // Steps to the end of `hour`, stopping on every start and stop of the emitter on the way.
    void followHour(int hour, CaseResult& result) {
        // The leading :: reaches the free function, since the plain name would find this member.
        // The callback tells it whether the mesh was replaced, and the number it returns is added
        // to the extensions.
        result.extensions += ::followHour(solver, watering, follower, hour, [this, hour, &result] {
            // Keeps the first such hour: once it is set, later hours no longer change it. 0 means
            // that it has not happened.
            if (solver.pondedToEdge() && result.pondedToEdgeHour == 0)
                result.pondedToEdgeHour = hour;
            const EdgeReach reach = EdgeReach::find(solver, edgeLevel, settings.edgeFraction);
            if (reach.radial || reach.bottom)
                growWhereReached(solver, reach, depth, depthAxis, settings);
            return reach.radial || reach.bottom;
        });
    }
};

} // namespace

// For a point source the area is the difference of two discs: faces at 1 and 2 cm give pi * (4 -
// 1), about 9.42 cm2. For a line it is proportional to the column's width, wherever the column
// lies.
double WaterField::columnArea(int i) const {
    if (shape == EmitterGeometry::Shape::Line)
        return EmitterGeometry::lineBreadth * (rFaces[i + 1] - rFaces[i]);
    return std::numbers::pi * (rFaces[i + 1] * rFaces[i + 1] - rFaces[i] * rFaces[i]);
}

double WaterField::gainedWater(double initialTheta) const {
    double sum = 0;
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i) {
            const double t = theta[j * columns() + i];
            // A single NaN would turn the whole sum into NaN, so cells that are not soil are
            // passed over.
            if (std::isnan(t))
                continue;
            sum += columnArea(i) * (zFaces[j + 1] - zFaces[j]) * (t - initialTheta);
        }
    return sum;
}

// Combines the plan's placement, shape and flow with the dripper values of the settings, turning
// L/h into cm3/h: 2 L/h becomes 2000.
EmitterGeometry Scenario::emitterOf(const ScenarioPlan& plan, const WetgenSettings& settings) {
    const CaseSpec& request = plan.emitterCase;
    EmitterGeometry emitter;
    emitter.placement = request.placement;
    emitter.shape = plan.shape;
    emitter.flow = request.flowRate * cm3PerL;
    emitter.cavityRadius = settings.cavityRadius;
    emitter.inletHead = settings.inletHead;
    emitter.dischargeExponent = settings.emitterExponent;
    const bool buried = request.placement == EmitterGeometry::Placement::Buried;
    // The plan's depth has a default even for a surface emitter, so it is used for a buried one
    // and replaced by 0 otherwise.
    emitter.depth = buried ? plan.emitterDepth : 0.0;
    return emitter;
}

ScenarioResult Scenario::run(const ScenarioPlan& plan, const WetgenSettings& settings,
                             CaseObserver* observer) {
    // Takes the place of a null observer, so that Run can hold a plain reference.
    CaseObserver quiet;
    const auto start = std::chrono::steady_clock::now();
    const CaseSpec& request = plan.emitterCase;
    // Checked before the soils are tabulated, so that the message names the layer;
    // SoilProfile::addLayer would refuse a bad order too, but without saying which layer.
    const QString layerProblem = SoilLayer::problem(request.layers, settings.profileDepth);
    if (!layerProblem.isEmpty())
        throw std::invalid_argument(layerProblem.toStdString());
    // The profile points into the tables held here, so this object must stay alive while the
    // solver uses the profile.
    const TabulatedProfile soils(request.soil, request.layers);
    const HydraulicModel& soil = soils.profile().soilAt(0);
    const EmitterGeometry emitter = emitterOf(plan, settings);

    const bool line = emitter.shape == EmitterGeometry::Shape::Line;
    const AxisGrid r = AxisGrid::outward(settings.spacing, 0,
                                         line ? settings.lineStartRadius : settings.initialRadius);
    const ProfileAxis depthAxis(settings.spacing, emitter.depth, soils.profile().interfaces());
    const AxisGrid z = depthAxis.initial(line ? settings.lineStartDepth : settings.initialDepth);
    // A NaN content means the case's head is used. Otherwise the content is converted with the
    // surface soil's curve, and the one resulting head is given to the solver for the whole
    // profile, so a layer of another soil may start at another water content.
    const double h0 =
        std::isnan(plan.initialTheta) ? request.initialHead : soil.head(plan.initialTheta);
    checkMeshSize(r, z, settings, 0);
    RichardsSolver solver(soils.profile(), r, z, emitter, h0, settings.controls);

    ScenarioResult outcome;
    outcome.initialTheta = solver.initialTheta();
    CaseResult& result = outcome.summary;
    // A threshold of 0 or less in the case asks for the one derived from the settings, which needs
    // the initial content and therefore the solver.
    result.threshold = request.threshold > 0
                           ? request.threshold
                           : settings.threshold(request.soil.thetaS, solver.initialTheta());
    Run running{solver,
                plan.watering,
                settings,
                depthAxis,
                observer ? *observer : quiet,
                emitter.depth,
                settings.edgeLevel * result.threshold};
    // Hours count from 1, so fields[0] and hours[0] both describe the end of hour 1.
    for (int hour = 1; hour <= request.hours; ++hour) {
        running.followHour(hour, result);
        result.hours.push_back(hourResult(solver, hour, result.threshold, emitter.depth));
        result.worstMassBalance =
            std::max(result.worstMassBalance, std::abs(result.hours.back().massBalanceError));
        outcome.fields.push_back(fieldOf(solver, hour, emitter.shape));
    }
    // Taken after the last hour, so these describe the mesh after all its extensions.
    result.domainRadius = solver.mesh().r().end() / cmPerM;
    result.domainDepth = solver.mesh().z().end() / cmPerM;
    result.cells = solver.mesh().unknownCount();
    result.steps = solver.steps();
    result.iterations = solver.iterations();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
