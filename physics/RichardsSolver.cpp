#include "physics/RichardsSolver.h"

#include "physics/HydraulicModel.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

// Positions of the matrix entries in the compressed value array, found once per mesh.
struct RichardsSolver::EntrySlots {
    std::vector<int> diagonal; // per unknown; the emitter head last
    std::vector<std::array<int, 2>> faces;
    std::vector<std::array<int, 2>> links;
};

namespace {

int findSlot(const Eigen::SparseMatrix<double>& m, int row, int col) {
    const int* inner = m.innerIndexPtr();
    const int* begin = inner + m.outerIndexPtr()[col];
    const int* end = inner + m.outerIndexPtr()[col + 1];
    return int(std::lower_bound(begin, end, row) - inner);
}

} // namespace

RichardsSolver::RichardsSolver(const SoilProfile& soils, const AxisGrid& r, const AxisGrid& z,
                               const EmitterGeometry& geometry, double initialHead,
                               const SolverControls& solverControls)
    : RichardsSolver(soils, geometry, initialHead, solverControls,
                     JacobianSolver::Factor::Complete) {
    start(std::make_unique<AxisymmetricMesh>(r, z, emitter));
}

RichardsSolver::RichardsSolver(const SoilProfile& soils, const EmitterGeometry& geometry,
                               double initialHead, const SolverControls& solverControls,
                               JacobianSolver::Factor factor)
    : profile(soils), emitter(geometry), discharge(geometry), controls(solverControls),
      h0(initialHead), dt(solverControls.initialStep),
      linear(solverControls.linearTolerance, factor) {
    // A soil that starts all but at its residual water content starts at the least
    // saturation instead: its water content then differs from the residual by more than the
    // rounding of a double, and its cells can store what the emitter brings.
    for (int index = 0; index < profile.layerCount(); ++index) {
        const HydraulicModel& m = *profile.layer(index).soil;
        const double residual = m.theta(HydraulicModel::driestHead);
        const double least =
            residual + controls.leastSaturation * (m.theta(m.saturationHead()) - residual);
        if (m.theta(h0) < least)
            h0 = m.head(least);
    }
    if (!controls.kirchhoffMean)
        return;
    // One potential per soil: layers of the same soil share it, and their faces its mean.
    for (int index = 0; index < profile.layerCount(); ++index) {
        const HydraulicModel* m = profile.layer(index).soil;
        int same = 0;
        while (profile.layer(same).soil != m)
            ++same;
        potentials.push_back(same < index ? potentials[same]
                                          : std::make_shared<KirchhoffPotential>(*m));
    }
}

void RichardsSolver::start(std::unique_ptr<FiniteVolumeMesh> cells) {
    grid = std::move(cells);
    headCell.assign(grid->cellCount(), h0);
    resetFeed();
    buildSystem();
    evaluateCells();
}

RichardsSolver::RichardsSolver(const HydraulicModel& model, const AxisGrid& r, const AxisGrid& z,
                               const EmitterGeometry& geometry, double initialHead,
                               const SolverControls& solverControls)
    : RichardsSolver(SoilProfile(model), r, z, geometry, initialHead, solverControls) {}

RichardsSolver::~RichardsSolver() = default;

void RichardsSolver::resetFeed() {
    feed = Feed();
    if (emitter.placement == EmitterGeometry::Placement::Surface && emitter.wholeSurface)
        feed.fullRings = feedCount();
}

void RichardsSolver::setEmitterRunning(bool run) {
    if (run == running)
        return;
    running = run;
    if (running)
        resetFeed();
    dt = controls.initialStep;
}

void RichardsSolver::buildSystem() {
    const int n = grid->unknownCount();
    std::vector<Eigen::Triplet<double>> entries;
    for (int u = 0; u <= n; ++u)
        entries.emplace_back(u, u, 1.0);
    auto couple = [&](int a, int b) {
        entries.emplace_back(a, b, 1.0);
        entries.emplace_back(b, a, 1.0);
    };
    for (const auto& f : grid->faces())
        couple(grid->unknown(f.a), grid->unknown(f.b));
    for (const auto& l : grid->links())
        couple(grid->unknown(l.cell), n);
    matrix.resize(n + 1, n + 1);
    matrix.setFromTriplets(entries.begin(), entries.end());
    matrix.makeCompressed();

    slotTable = std::make_unique<EntrySlots>();
    for (int u = 0; u <= n; ++u)
        slotTable->diagonal.push_back(findSlot(matrix, u, u));
    auto offDiagonal = [&](int a, int b) {
        return std::array<int, 2>{findSlot(matrix, a, b), findSlot(matrix, b, a)};
    };
    for (const auto& f : grid->faces())
        slotTable->faces.push_back(offDiagonal(grid->unknown(f.a), grid->unknown(f.b)));
    for (const auto& l : grid->links())
        slotTable->links.push_back(offDiagonal(grid->unknown(l.cell), n));
    linear.analyzePattern(matrix);
    rhs.resize(n + 1);

    const int cells = grid->cellCount();
    assignSoils();
    thetaCell.resize(cells);
    for (int k = 0; k < cells; ++k)
        thetaCell[k] = cellSoils[k].theta0;
    kCell.assign(cells, 0);
    capacityCell.assign(cells, 0);
    dkCell.assign(cells, 0);
    potentialCell.assign(cells, {});
}

// Each cell takes the soil of the layer that holds its centre; the soils' water contents at
// the heads the solver needs are found once per layer.
void RichardsSolver::assignSoils() {
    std::vector<CellSoil> layers;
    for (int index = 0; index < profile.layerCount(); ++index) {
        const HydraulicModel& m = *profile.layer(index).soil;
        layers.push_back({&m, controls.kirchhoffMean ? potentials[index].get() : nullptr,
                          m.theta(h0), m.theta(HydraulicModel::driestHead),
                          m.theta(thetaVariableBelow)});
    }
    cellSoils.resize(grid->cellCount());
    for (int k = 0; k < grid->cellCount(); ++k)
        cellSoils[k] = layers[profile.layerAt(grid->depth(k))];
}

void RichardsSolver::evaluateCells() {
    for (int u = 0; u < grid->unknownCount(); ++u) {
        const int k = grid->cellOfUnknown(u);
        const HydraulicState s = soil(k).evaluate(headCell[k]);
        thetaCell[k] = s.theta;
        kCell[k] = s.K;
        capacityCell[k] = s.capacity;
        dkCell[k] = s.dK;
        if (cellSoils[k].potential)
            potentialCell[k] = cellSoils[k].potential->evaluate(headCell[k]);
    }
}

double RichardsSolver::linkWeight(const AxisymmetricMesh::Link& link) const {
    if (emitter.placement == EmitterGeometry::Placement::Buried || link.order < feed.fullRings)
        return 1.0;
    return link.order == feed.fullRings ? feed.partialRing : 0.0;
}

bool RichardsSolver::spreadDisk() {
    if (feed.fullRings >= feedCount()) {
        const bool changed = feed.ponded;
        feed.ponded = false;
        diskAtEdge = true;
        return changed;
    }
    if (!feed.ponded) {
        if (feed.head <= 0)
            return false;
        // The rings cannot take the flow under suction: water ponds on them from now.
        double rest = emitter.flow;
        for (int ring = 0; ring < feed.fullRings; ++ring)
            rest -= ringIntake(ring);
        feed.head = 0;
        fitDisk(std::max(rest, 0.0));
        return true;
    }
    if (feed.partialRing >= 0 && feed.partialRing <= 1)
        return false;
    if (feed.partialRing < 0) {
        // The full rings take more than the flow: the water on them goes back under suction.
        feed.ponded = false;
        feed.partialRing = 0;
        feed.head = 0;
        return true;
    }
    // The outer ring is full: the water it cannot take goes to the next rings.
    const double rest = (feed.partialRing - 1) * ringIntake(feed.fullRings);
    ++feed.fullRings;
    fitDisk(rest);
    return true;
}

// Ponds the disk beyond its full rings as far as `rest` (cm3/h) reaches at the present heads.
void RichardsSolver::fitDisk(double rest) {
    while (feed.fullRings < feedCount() && rest > ringIntake(feed.fullRings))
        rest -= ringIntake(feed.fullRings++);
    feed.ponded = feed.fullRings < feedCount();
    feed.partialRing = feed.ponded ? rest / ringIntake(feed.fullRings) : 0.0;
    diskAtEdge = diskAtEdge || !feed.ponded;
}

// What the ring of the disk takes at a head of 0 over its cell's present head (cm3/h).
double RichardsSolver::ringIntake(int ring) const {
    const AxisymmetricMesh::Link& l = grid->links()[ring];
    return soil(l.cell).saturatedConductivity() *
           (l.gravityArea - l.conductanceArea * headCell[l.cell]);
}

// A flux from unknown a to unknown b with its slopes dA, dB by their heads.
void RichardsSolver::addFlux(const std::array<int, 4>& entry, int a, int b, double flux, double dA,
                             double dB) {
    double* v = matrix.valuePtr();
    v[entry[0]] += dA;
    v[entry[1]] -= dB;
    v[entry[2]] += dB;
    v[entry[3]] -= dA;
    rhs[a] -= flux;
    rhs[b] += flux;
}

// The Newton system of one step: the Jacobian in `matrix` and minus the residual (the
// imbalance of water per cell, cm3/h) in `rhs`, term by term.
void RichardsSolver::assemble(double step) {
    std::fill(matrix.valuePtr(), matrix.valuePtr() + matrix.nonZeros(), 0.0);
    rhs.setZero();
    addStorage(step);
    addFaceFluxes();
    addFreeDrainage();
    addEmitter();
}

// Storage: the water a cell gains over the step, V (θ − θ_old) / Δt, with the lumped slope
// V C / Δt on the diagonal.
void RichardsSolver::addStorage(double step) {
    double* v = matrix.valuePtr();
    const auto& diagonal = slotTable->diagonal;
    for (int u = 0; u < grid->unknownCount(); ++u) {
        const int k = grid->cellOfUnknown(u);
        const double volume = grid->volume(k);
        v[diagonal[u]] += volume * capacityCell[k] / step;
        rhs[u] -= volume * (thetaCell[k] - thetaOld[k]) / step;
    }
}

// The conductivity of a face and its slopes by the two heads: within one soil Kirchhoff's
// mean of K between the two heads; between two soils (or without the mean) the arithmetic
// mean of the two cells' K, each of its own soil (see tools/wetgen/README.md).
KirchhoffPotential::Mean
RichardsSolver::faceConductivity(const AxisymmetricMesh::Face& face) const {
    const int a = face.a, b = face.b;
    if (cellSoils[a].potential && cellSoils[a].potential == cellSoils[b].potential)
        return KirchhoffPotential::mean(headCell[a], potentialCell[a], dkCell[a], headCell[b],
                                        potentialCell[b], dkCell[b]);
    return {0.5 * (kCell[a] + kCell[b]), 0.5 * dkCell[a], 0.5 * dkCell[b]};
}

// Darcy's flux through every face between two cells, K_face (G Δh + gravity), with its slopes
// by both heads (the slopes of K_face by each head enter with the drive).
void RichardsSolver::addFaceFluxes() {
    const auto& diagonal = slotTable->diagonal;
    const auto& faces = grid->faces();
    for (size_t f = 0; f < faces.size(); ++f) {
        const auto& face = faces[f];
        const int a = grid->unknown(face.a), b = grid->unknown(face.b);
        const KirchhoffPotential::Mean kFace = faceConductivity(face);
        const double drive =
            face.geometry * (headCell[face.a] - headCell[face.b]) + face.gravityArea;
        const std::array<int, 4> entry{diagonal[a], diagonal[b], slotTable->faces[f][0],
                                       slotTable->faces[f][1]};
        addFlux(entry, a, b, kFace.K * drive, kFace.K * face.geometry + kFace.dA * drive,
                -kFace.K * face.geometry + kFace.dB * drive);
    }
}

// Free drainage at the bottom: a unit gradient, so each bottom cell loses K times its area.
void RichardsSolver::addFreeDrainage() {
    double* v = matrix.valuePtr();
    const auto& diagonal = slotTable->diagonal;
    for (const auto& [k, area] : grid->bottom()) {
        if (!grid->active(k))
            continue;
        const int u = grid->unknown(k);
        rhs[u] -= kCell[k] * area;
        v[diagonal[u]] += dkCell[k] * area;
    }
}

// The emitter: its flow enters the soil through the links to the cells it wets, and its row
// (the last unknown) balances that intake against the flow.
void RichardsSolver::addEmitter() {
    const int n = grid->unknownCount();
    double* v = matrix.valuePtr();
    const auto& diagonal = slotTable->diagonal;
    if (!running) {
        v[diagonal[n]] = 1.0; // the emitter's unknown stays as it is
        return;
    }
    const auto& links = grid->links();
    for (size_t l = 0; l < links.size(); ++l) {
        const double weight = linkWeight(links[l]);
        const bool outerRing = feed.ponded && links[l].order == feed.fullRings;
        if (weight == 0 && !outerRing)
            continue;
        const int k = links[l].cell, u = grid->unknown(k);
        const double ks = soil(k).saturatedConductivity();
        const double conductance = ks * links[l].conductanceArea;
        const double gravity = ks * links[l].gravityArea;
        const auto [toEmitter, fromEmitter] = slotTable->links[l];
        if (!feed.ponded) {
            const std::array<int, 4> entry{diagonal[n], diagonal[u], fromEmitter, toEmitter};
            addFlux(entry, n, u, weight * (conductance * (feed.head - headCell[k]) + gravity),
                    weight * conductance, -weight * conductance);
            continue;
        }
        // The wetted disk is held at a head of 0; the unknown is the wetted part of its outer
        // ring, which takes what the full rings leave of the flow.
        const double intake = gravity - conductance * headCell[k];
        rhs[u] += weight * intake;
        rhs[n] -= weight * intake;
        v[diagonal[u]] += weight * conductance;
        v[fromEmitter] -= weight * conductance;
        if (outerRing) {
            v[toEmitter] -= intake;
            v[diagonal[n]] += intake;
        }
    }
    if (feed.ponded || emitter.placement == EmitterGeometry::Placement::Surface) {
        rhs[n] += emitter.flow;
        return;
    }
    // A buried emitter discharges less as the head in its cavity rises. A cavity held at the
    // inlet head is a boundary of fixed head: the dripper gives what the links take.
    rhs[n] += discharge.heldAtInlet(feed.head) ? deliveredFlow() : discharge.at(feed.head);
    v[diagonal[n]] -= discharge.slope(feed.head);
}

// Newton's update of a cell's head. In unsaturated cells the water content is the better
// variable (it varies far less than the head in a dry soil): the same linear step taken in
// water content, C dh, is mapped back to a head.
double RichardsSolver::updatedHead(int k, double dh) const {
    const double h = headCell[k];
    const double theta = thetaCell[k] + capacityCell[k] * dh;
    // A dry cell whose step stays drier than the switch steps in water content (small steps
    // are the same in either variable), before the check at saturation: where C is all but 0
    // its head step is huge, yet the water it takes is sound. Drying takes at most a share of
    // the water above the residual content in one iteration.
    const CellSoil& c = cellSoils[k];
    if (h < thetaVariableBelow && theta < c.thetaSwitch &&
        std::abs(dh) >= controls.smallHeadStep * -h) {
        const double driest =
            thetaCell[k] - controls.dryingShare * (thetaCell[k] - c.thetaResidual);
        return c.model->head(std::max(theta, driest));
    }
    // A cell that would cross the kink at saturation stops on it first: Newton's step from
    // one side knows nothing of the slopes on the other, and would swing back and forth.
    const double hs = soil(k).saturationHead();
    if (h != hs && (h < hs) != (h + dh < hs))
        return hs;
    return h + dh;
}

// The emitter head at which the links take the whole flow from the cells' present heads.
// The links' intake is linear in it: this is Newton's update of the head, but from the heads
// the cells took, which differ from their linear steps where a dry cell stepped in water
// content; in a soil near its residual water content the linear steps are far off. A buried
// emitter whose soil needs a head above 0 to take its rated flow discharges less: its head is
// where the intake meets the discharge, never above the inlet head.
double RichardsSolver::headTakingTheFlow() const {
    double conductance = 0, rest = emitter.flow;
    for (const auto& l : grid->links()) {
        const double weight = linkWeight(l);
        const double ks = soil(l.cell).saturatedConductivity();
        conductance += weight * ks * l.conductanceArea;
        rest -= weight * ks * (l.gravityArea - l.conductanceArea * headCell[l.cell]);
    }
    const double head = rest / conductance;
    if (emitter.placement == EmitterGeometry::Placement::Surface || head <= 0)
        return head;
    return discharge.balancingHead(conductance, emitter.flow - rest);
}

// What the emitter gives the soil now (cm3/h): its rated flow, but for a buried emitter under
// a head, which delivers what its links take at that head.
double RichardsSolver::deliveredFlow() const {
    if (emitter.placement == EmitterGeometry::Placement::Surface || feed.head <= 0)
        return emitter.flow;
    double intake = 0;
    for (const auto& l : grid->links()) {
        const double ks = soil(l.cell).saturatedConductivity();
        intake += ks * (l.conductanceArea * (feed.head - headCell[l.cell]) + l.gravityArea);
    }
    return intake;
}

bool RichardsSolver::pondedToEdge() const {
    return running && diskAtEdge;
}

double RichardsSolver::bottomOutflow() const {
    double q = 0;
    for (const auto& [k, area] : grid->bottom())
        if (grid->active(k))
            q += kCell[k] * area;
    return q;
}

// Applies one Newton update: to the cell heads (see updatedHead) and to the emitter's unknown.
// Returns the largest changes: of head (relative to its tolerance), of water content and of
// the wetted part of the outer ring; NaN when the update is not finite.
RichardsSolver::Changes RichardsSolver::applyUpdate(const Eigen::VectorXd& delta) {
    const int n = grid->unknownCount();
    Changes c;
    if (!delta.allFinite())
        return {NAN, NAN, NAN};
    for (int u = 0; u < n; ++u) {
        const int k = grid->cellOfUnknown(u);
        const double before = headCell[k];
        headCell[k] = updatedHead(k, delta[u]);
        const double allowed =
            controls.headTolerance + controls.headRelativeTolerance * std::abs(headCell[k]);
        c.head = std::max(c.head, std::abs(headCell[k] - before) / allowed);
    }
    c.ring = feed.ponded ? std::abs(delta[n]) : 0.0;
    if (feed.ponded)
        feed.partialRing += delta[n];
    else if (running)
        feed.head = headTakingTheFlow();
    const std::vector<double> thetaBefore = thetaCell;
    evaluateCells();
    for (int u = 0; u < n; ++u) {
        const int k = grid->cellOfUnknown(u);
        c.theta = std::max(c.theta, std::abs(thetaCell[k] - thetaBefore[k]));
    }
    return c;
}

// Newton's iteration for one time step; on failure the state before the step is restored.
bool RichardsSolver::solveStep(double step) {
    const std::vector<double> headStart = headCell;
    const Feed feedStart = feed;
    const bool spreading = running && emitter.placement == EmitterGeometry::Placement::Surface &&
                           !emitter.wholeSurface;
    thetaOld = thetaCell;
    diskAtEdge = false;
    // Each change of the disk starts the count of iterations anew, within a bound in all.
    int sinceChange = 0;
    double relaxation = 1;
    Changes previous;
    for (int iteration = 1; iteration <= controls.iterationRounds * controls.maxIterations;
         ++iteration) {
        if (++sinceChange > controls.maxIterations)
            break;
        assemble(step);
        Eigen::VectorXd delta;
        if (!linear.solve(matrix, rhs, delta))
            break;
        ++iterationCount;
        const Changes c = applyUpdate(relaxation * delta);
        if (std::isnan(c.head))
            break;
        // An iteration that swings back and forth without settling (a cell at the bend of K
        // at saturation) is damped: half steps break the cycle.
        if (iteration > 2 && c.head > controls.swingRatio * previous.head &&
            c.theta > controls.swingRatio * previous.theta)
            relaxation = std::max(controls.leastRelaxation, controls.damping * relaxation);
        previous = c;
        const bool settled =
            c.theta <= controls.thetaTolerance && c.head <= 1.0 && c.ring <= controls.ringTolerance;
        // Water ponds as soon as the emitter needs a positive head; the ponded disk changes
        // its rings only once the iteration has settled.
        // A ponded disk whose outer ring would take more than twice its own intake (a steep
        // dry soil under a large flow) spreads at once: waiting for the iteration to settle
        // there only halves the steps without end.
        const bool spread =
            spreading && (settled || !feed.ponded || feed.partialRing > 2) && spreadDisk();
        if (spread)
            sinceChange = 0;
        if (!settled || spread)
            continue;
        drained += bottomOutflow() * step;
        applied += running ? emitter.flow * step : 0.0;
        delivered += running ? deliveredFlow() * step : 0.0;
        lastIterations = sinceChange;
        return true;
    }
    headCell = headStart;
    feed = feedStart;
    evaluateCells();
    linear.invalidate();
    return false;
}

// Stops the case, saying where.
void RichardsSolver::fail(const char* what) const {
    throw std::runtime_error(QStringLiteral("%1 at hour %2")
                                 .arg(QLatin1String(what), QString::number(now, 'g', 3))
                                 .toStdString());
}

void RichardsSolver::stepToward(double t) {
    if (stepCount >= controls.maximumSteps)
        fail(qPrintable(QStringLiteral("more than %1 time steps").arg(controls.maximumSteps)));
    for (;;) {
        const bool clipped = dt >= t - now;
        const double step = clipped ? t - now : dt;
        if (solveStep(step)) {
            now = clipped ? t : now + step;
            ++stepCount;
            chooseNextStep(step, clipped);
            return;
        }
        dt = 0.5 * step;
        if (dt < controls.minimumStep)
            fail(diskAtEdge ? "time step fell below its minimum, the water ponded around the "
                              "emitter having reached the edge of the domain,"
                            : "time step fell below its minimum");
    }
}

// Steps grow while Newton's method converges quickly and shrink when it needs many
// iterations. None exceeds a fixed fraction of the time since the start: the front moves
// fastest early on and slows about as 1/sqrt(t), so the time error of a step stays even.
void RichardsSolver::chooseNextStep(double step, bool clipped) {
    if (lastIterations <= controls.fastIterations && !clipped)
        dt *= controls.stepGrowth;
    else if (lastIterations >= controls.slowIterations)
        dt = step * controls.stepShrink;
    const double largest =
        std::min(controls.maximumStep, std::max(controls.relativeStep * now, controls.initialStep));
    dt = std::clamp(dt, controls.minimumStep, largest);
}

void RichardsSolver::advanceTo(double t) {
    while (now < t)
        stepToward(t);
}

void RichardsSolver::regrid(const AxisGrid& r, const AxisGrid& z) {
    auto larger = std::make_unique<AxisymmetricMesh>(r, z, emitter);
    const AxisymmetricMesh& old = mesh();
    std::vector<int> cellOf(old.cellCount());
    for (int k = 0; k < old.cellCount(); ++k)
        cellOf[k] = larger->cell(old.column(k), old.row(k));
    replaceMesh(std::move(larger), cellOf);
}

void RichardsSolver::replaceMesh(std::unique_ptr<FiniteVolumeMesh> larger,
                                 const std::vector<int>& cellOf) {
    std::vector<double> head(larger->cellCount(), h0);
    for (size_t k = 0; k < cellOf.size(); ++k)
        head[cellOf[k]] = headCell[k];
    grid = std::move(larger);
    headCell = std::move(head);
    buildSystem();
    evaluateCells();
}

const AxisymmetricMesh& RichardsSolver::mesh() const {
    const auto* plane = dynamic_cast<const AxisymmetricMesh*>(grid.get());
    if (!plane)
        throw std::logic_error("the solver's mesh is not of a plane");
    return *plane;
}

std::vector<int> RichardsSolver::emitterCells() const {
    std::vector<int> cells;
    for (const auto& l : grid->links())
        if (linkWeight(l) > 0)
            cells.push_back(l.cell);
    return cells;
}

double RichardsSolver::initialTheta() const {
    return profile.layer(0).soil->theta(h0);
}

double RichardsSolver::storedWater() const {
    double stored = 0;
    for (int u = 0; u < grid->unknownCount(); ++u) {
        const int k = grid->cellOfUnknown(u);
        stored += grid->volume(k) * (thetaCell[k] - cellSoils[k].theta0);
    }
    return stored;
}
