/*
 * Simulates one case of a row of emitters and gathers its hourly sizes, water balance and moisture
 * fields. The run checks the request, builds the three axes and the solver, then follows it hour
 * by hour, handing over a callback that enlarges the mesh when water nears an edge. After each
 * hour the front and the field are read from the solver as it then stands. Lengths are in cm and
 * volumes in cm3 inside, and in m and L in the hourly results.
 */
#include "physics/RowScenario.h"

#include "physics/HourSteps.h"
#include "physics/ProfileAxis.h"
#include "physics/RowFront.h"
#include "physics/RowSolver.h"
#include "physics/TabulatedProfile.h"
#include "physics/WetgenSettings.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double cmPerM = 100.0, cm3PerL = 1000.0;

// The axis along the row: `from` (its faces kept) graded on from the emitter up to `end`, and
// once that reaches the midpoint `half`, ending exactly there.
AxisGrid alongAxis(const GradedSpacing& spacing, const AxisGrid& from, double end, double half) {
    std::vector<double> faces = from.extendedTo(spacing, 0, std::min(end, half)).faces();
    if (faces.back() < half)
        return AxisGrid(std::move(faces));
    // Faces of `from` must survive, since regridding keeps every existing face, so only those
    // added here may be dropped. `from` must end short of `half`, or the midpoint would be added
    // twice. With `half` at 50, a cell size of 4 there and faces ending 46, 49, 53, both 53 and 49
    // go and the last cell runs from 46 to 50.
    const size_t kept = from.faces().size();
    while (faces.size() > kept && faces.back() >= half)
        faces.pop_back();
    if (faces.size() > kept && half - faces.back() < 0.5 * spacing.sizeAt(half))
        faces.pop_back(); // no sliver of a cell at the midpoint
    faces.push_back(half);
    return AxisGrid(std::move(faces));
}

// Refuses a mesh larger than a case may hold, before any of it is allocated.
void checkCells(const AxisGrid& x, const AxisGrid& y, const AxisGrid& z,
                const WetgenSettings& settings, double hour) {
    // The product is taken in double because three large axes could overflow an int before the
    // comparison.
    const double cells = double(x.cells()) * double(y.cells()) * double(z.cells());
    if (cells > settings.maximumCells)
        throw std::runtime_error(QStringLiteral("the row's mesh would need %1 cells at hour %2; "
                                                "a case may use at most %3")
                                     .arg(cells, 0, 'f', 0)
                                     .arg(QString::number(hour, 'g', 3))
                                     .arg(settings.maximumCells)
                                     .toStdString());
}

RowHour hourOf(const RowSolver& solver, int hour, double threshold, double depth, double half) {
    const RowFront front = RowFront::measure(solver, threshold, half);
    RowHour h;
    h.hour = hour;
    if (!front.empty) {
        h.along = front.along / cmPerM;
        h.across = front.acrossAtEmitter / cmPerM;
        h.acrossMidpoint = front.acrossAtMidpoint / cmPerM;
        // Depths are counted from the emitter: with it at 30 cm, a zone from 12 to 55 cm deep
        // gives 0.25 m below and 0.18 m above.
        h.zplus = std::max(0.0, front.deepestAtEmitter - depth) / cmPerM;
        h.zplusMidpoint =
            front.merged ? std::max(0.0, front.deepestAtMidpoint - depth) / cmPerM : 0.0;
        h.zminus = std::clamp(depth - front.highest, 0.0, depth) / cmPerM;
    }
    h.applied = solver.appliedWater() / cm3PerL;
    h.stored = solver.storedWater() / cm3PerL;
    h.drained = solver.drainedWater() / cm3PerL;
    const double delivered = solver.deliveredWater() / cm3PerL;
    // The error is relative to what the emitter gave the soil, not to the rated flow, because a
    // buried emitter's discharge varies with the head in its cavity. Positive means more water
    // found than delivered: 9.98 L stored and 0.01 L drained of 10 L give -0.001.
    h.massBalanceError = (h.stored + h.drained - delivered) / delivered;
    return h;
}

RowField fieldOf(const RowSolver& solver, int hour) {
    const RowMesh& mesh = solver.mesh();
    RowField f;
    f.hour = hour;
    f.xFaces = mesh.x().faces();
    f.yFaces = mesh.y().faces();
    f.zFaces = mesh.z().faces();
    // Cavity cells keep NAN, so they can't be mistaken for dry soil.
    f.theta.assign(size_t(mesh.cellCount()), NAN);
    for (int k = 0; k < mesh.cellCount(); ++k)
        if (mesh.active(k))
            f.theta[size_t(k)] = float(solver.theta()[k]);
    return f;
}

} // namespace

RowResult RowScenario::run(const ScenarioPlan& plan, double spacing,
                           const WetgenSettings& planeSettings, CaseObserver* observer) {
    // Written as a negated range so that a NaN spacing, for which every comparison is false, is
    // refused too.
    if (!(spacing > minSpacing && spacing <= maxSpacing))
        throw std::invalid_argument(
            QStringLiteral("the spacing of the emitters must be above %1 and at most %2 m, not %3")
                .arg(minSpacing / cmPerM)
                .arg(maxSpacing / cmPerM)
                .arg(spacing / cmPerM)
                .toStdString());
    // Stands in when the caller passes no observer, so the code below needs no null checks.
    CaseObserver quiet;
    CaseObserver& follower = observer ? *observer : quiet;
    const auto begin = std::chrono::steady_clock::now();
    // Everything below reads this rescaled copy, not `planeSettings`. In three dimensions the cell
    // count goes with the cube of the cell size: cells twice as long on each axis are an eighth as
    // many.
    const WetgenSettings settings = planeSettings.refined(1 / rowCoarsening);
    const CaseSpec& request = plan.emitterCase;
    const QString layerProblem = SoilLayer::problem(request.layers, settings.profileDepth);
    if (!layerProblem.isEmpty())
        throw std::invalid_argument(layerProblem.toStdString());
    const TabulatedProfile soils(request.soil, request.layers);
    const HydraulicModel& soil = soils.profile().soilAt(0);
    // A row's emitters are points, whatever shape the plan names.
    EmitterGeometry emitter = Scenario::emitterOf(plan, settings);
    emitter.shape = EmitterGeometry::Shape::Point;

    const double half = spacing / 2;
    // The axis starts from the single face at the emitter and stops at the midpoint if that is
    // nearer than the initial radius.
    const AxisGrid x = alongAxis(settings.spacing, AxisGrid({0}), settings.initialRadius, half);
    const AxisGrid y = AxisGrid::outward(settings.spacing, 0, settings.initialRadius);
    // Kept for the whole run: `grow` extends the depth axis through the same object, which knows
    // the interfaces between the layers.
    const ProfileAxis depthAxis(settings.spacing, emitter.depth, soils.profile().interfaces());
    const AxisGrid z = depthAxis.initial(settings.initialDepth);
    // NaN means that the plan gives no water content, and the requested head is used. Otherwise
    // the surface soil converts the content to a head, and that one head holds for the whole
    // profile, so other layers start at other water contents.
    const double h0 =
        std::isnan(plan.initialTheta) ? request.initialHead : soil.head(plan.initialTheta);
    checkCells(x, y, z, settings, 0);
    RowSolver solver(soils.profile(), x, y, z, emitter, h0, settings.controls);

    RowResult result;
    result.initialTheta = solver.initialTheta();
    result.threshold = request.threshold > 0
                           ? request.threshold
                           : settings.threshold(request.soil.thetaS, solver.initialTheta());
    const double edgeLevel = settings.edgeLevel * result.threshold;
    // Returns false when no edge has been reached and true after replacing the mesh. Only the axes
    // that water nears are extended; the others are passed on as they are.
    const auto grow = [&] {
        const RowReach reach = RowReach::find(solver, edgeLevel, settings.edgeFraction, half);
        if (!reach.along && !reach.across && !reach.bottom)
            return false;
        // Regridding replaces the mesh behind this reference, so the new axes are made as copies
        // beforehand and it isn't used afterwards.
        const RowMesh& mesh = solver.mesh();
        const AxisGrid xNew = reach.along ? alongAxis(settings.spacing, mesh.x(),
                                                      mesh.x().end() * settings.extension, half)
                                          : mesh.x();
        const AxisGrid yNew =
            reach.across
                ? mesh.y().extendedTo(settings.spacing, 0, mesh.y().end() * settings.extension)
                : mesh.y();
        // The extension scales the distance below the emitter, not the whole depth: with the
        // emitter at 30, the end at 80 and a factor of 1.2, the new end is 90 rather than 96.
        const double zEnd = emitter.depth + (mesh.z().end() - emitter.depth) * settings.extension;
        const AxisGrid zNew = reach.bottom ? depthAxis.extendedTo(mesh.z(), zEnd) : mesh.z();
        checkCells(xNew, yNew, zNew, settings, solver.time());
        solver.regrid(xNew, yNew, zNew);
        return true;
    };
    for (int hour = 1; hour <= request.hours; ++hour) {
        result.extensions += followHour(solver, plan.watering, follower, hour, grow);
        result.hours.push_back(hourOf(solver, hour, result.threshold, emitter.depth, half));
        const RowHour& h = result.hours.back();
        result.worstMassBalance = std::max(result.worstMassBalance, std::abs(h.massBalanceError));
        // Hours count from 1, so 0 means not merged yet. The comparison needs no tolerance: a zone
        // in the last cell reaches the end of the axis, which is exactly `half` once the mesh gets
        // there.
        if (result.mergedHour == 0 && h.along >= half / cmPerM)
            result.mergedHour = hour;
        result.fields.push_back(fieldOf(solver, hour));
    }
    // Read after the last hour, so these describe the mesh after all its extensions.
    result.domainAcross = solver.mesh().y().end() / cmPerM;
    result.domainDepth = solver.mesh().z().end() / cmPerM;
    result.cells = solver.mesh().unknownCount();
    result.steps = solver.steps();
    result.iterations = solver.iterations();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return result;
}
