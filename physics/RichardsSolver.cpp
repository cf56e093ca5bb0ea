#include "physics/RichardsSolver.h"

#include "physics/HydraulicModel.h"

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

RichardsSolver::RichardsSolver(const HydraulicModel& hydraulics, const AxisGrid& r,
                               const AxisGrid& z, const EmitterGeometry& geometry,
                               double initialHead, const SolverControls& solverControls)
    : model(hydraulics), emitter(geometry), controls(solverControls), h0(initialHead),
      theta0(hydraulics.theta(initialHead)), dt(solverControls.initialStep) {
    grid = std::make_unique<AxisymmetricMesh>(r, z, emitter);
    headCell.assign(grid->cellCount(), h0);
    if (emitter.placement == EmitterGeometry::Placement::Surface && emitter.wholeSurface)
        fullRings = grid->columns();
    buildSystem();
    evaluateCells();
}

RichardsSolver::~RichardsSolver() = default;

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
    factor.analyzePattern(matrix);
    rhs.resize(n + 1);

    const int cells = grid->cellCount();
    thetaCell.assign(cells, theta0);
    kCell.assign(cells, 0);
    capacityCell.assign(cells, 0);
}

void RichardsSolver::evaluateCells() {
    for (int u = 0; u < grid->unknownCount(); ++u) {
        const int k = grid->cellOfUnknown(u);
        const HydraulicState s = model.evaluate(headCell[k]);
        thetaCell[k] = s.theta;
        kCell[k] = s.K;
        capacityCell[k] = s.capacity;
    }
}

double RichardsSolver::linkWeight(const AxisymmetricMesh::Link& link) const {
    if (emitter.placement == EmitterGeometry::Placement::Buried || link.order < fullRings)
        return 1.0;
    return link.order == fullRings ? partialRing : 0.0;
}

bool RichardsSolver::spreadDisk(bool settled) {
    if (fullRings >= grid->columns()) {
        ponded = false;
        return false;
    }
    if (!ponded) {
        // The rings cannot take the flow under suction: water ponds on them from now.
        ponded = settled && emitterH > 0;
        return ponded;
    }
    // The part of the outer ring that takes what the full rings leave, all at a head of 0.
    const auto& links = grid->links();
    const double ks = model.saturatedConductivity();
    auto intake = [&](const AxisymmetricMesh::Link& l) {
        return ks * (l.gravityArea - l.conductanceArea * headCell[l.cell]);
    };
    double rest = emitter.flow;
    for (int i = 0; i < fullRings; ++i)
        rest -= intake(links[i]);
    const double outer = intake(links[fullRings]);
    const double wanted = outer > 0 ? rest / outer : 2.0;
    if (settled && (wanted > 1 || wanted < 0)) {
        // The outer ring is full: the next one starts; or the full rings take more than the
        // flow: the water on them goes back under suction.
        fullRings += wanted > 1 ? 1 : 0;
        ponded = wanted > 1;
        partialRing = 0;
        return true;
    }
    const double fraction = std::clamp(wanted, 0.0, 1.0);
    const bool changed = std::abs(fraction - partialRing) > controls.ringTolerance;
    partialRing = fraction;
    return changed;
}

void RichardsSolver::addCoupling(int slotAA, int slotBB, int slotAB, int slotBA, double value) {
    double* v = matrix.valuePtr();
    v[slotAA] += value;
    v[slotBB] += value;
    v[slotAB] -= value;
    v[slotBA] -= value;
}

void RichardsSolver::assemble(double step) {
    const int n = grid->unknownCount();
    std::fill(matrix.valuePtr(), matrix.valuePtr() + matrix.nonZeros(), 0.0);
    rhs.setZero();
    double* v = matrix.valuePtr();
    const auto& diagonal = slotTable->diagonal;
    for (int u = 0; u < n; ++u) {
        const int k = grid->cellOfUnknown(u);
        const double volume = grid->volume(k);
        const double storage = volume * capacityCell[k] / step;
        v[diagonal[u]] += storage;
        rhs[u] = storage * headCell[k] - volume * (thetaCell[k] - thetaOld[k]) / step;
    }
    const auto& faces = grid->faces();
    for (size_t f = 0; f < faces.size(); ++f) {
        const auto& face = faces[f];
        const int a = grid->unknown(face.a), b = grid->unknown(face.b);
        const double kFace = 0.5 * (kCell[face.a] + kCell[face.b]);
        addCoupling(diagonal[a], diagonal[b], slotTable->faces[f][0], slotTable->faces[f][1],
                    kFace * face.geometry);
        const double gravity = kFace * face.gravityArea;
        rhs[a] -= gravity;
        rhs[b] += gravity;
    }
    stepDrainage = 0;
    for (const auto& [k, area] : grid->bottom()) {
        if (!grid->active(k))
            continue;
        const double q = kCell[k] * area;
        rhs[grid->unknown(k)] -= q;
        stepDrainage += q;
    }
    const double ks = model.saturatedConductivity();
    const auto& links = grid->links();
    for (size_t l = 0; l < links.size(); ++l) {
        const double weight = linkWeight(links[l]);
        if (weight == 0)
            continue;
        const int u = grid->unknown(links[l].cell);
        const double conductance = weight * ks * links[l].conductanceArea;
        const double gravity = weight * ks * links[l].gravityArea;
        rhs[u] += gravity;
        if (ponded) { // the wetted disk is held at a head of 0
            v[diagonal[u]] += conductance;
            continue;
        }
        addCoupling(diagonal[u], diagonal[n], slotTable->links[l][0], slotTable->links[l][1],
                    conductance);
        rhs[n] -= gravity;
    }
    if (ponded)
        v[diagonal[n]] += 1.0;
    else
        rhs[n] += emitter.flow;
}

bool RichardsSolver::solveStep(double step, bool exact) {
    const std::vector<double> headStart = headCell;
    const double emitterStart = emitterH;
    const int ringsStart = fullRings;
    const double partialStart = partialRing;
    const bool pondedStart = ponded;
    const bool spreading =
        emitter.placement == EmitterGeometry::Placement::Surface && !emitter.wholeSurface;
    thetaOld = thetaCell;
    const int n = grid->unknownCount();
    double lastChange = 0, changeBefore = 0;
    for (int iteration = 1; iteration <= controls.maxIterations; ++iteration) {
        assemble(step);
        // A stale factor serves while the iteration contracts well.
        const bool contracting = iteration > 2 && lastChange < 0.5 * changeBefore;
        const bool refactor =
            exact || (iteration - 1) % controls.refactorEvery == 0 || !contracting;
        if (refactor)
            factor.factorize(matrix);
        if (factor.info() != Eigen::Success)
            break;
        Eigen::VectorXd x(n + 1);
        for (int u = 0; u < n; ++u)
            x[u] = headCell[grid->cellOfUnknown(u)];
        x[n] = emitterH;
        // Between factorisations the last factor corrects the residual of the current system.
        x = refactor ? Eigen::VectorXd(factor.solve(rhs))
                     : Eigen::VectorXd(x + factor.solve(rhs - matrix * x));
        ++iterationCount;
        double headChange = 0, thetaChange = 0;
        bool finite = std::isfinite(x[n]);
        for (int u = 0; u < n; ++u) {
            const int k = grid->cellOfUnknown(u);
            finite = finite && std::isfinite(x[u]);
            const double allowed =
                controls.headTolerance + controls.headRelativeTolerance * std::abs(x[u]);
            headChange = std::max(headChange, std::abs(x[u] - headCell[k]) / allowed);
            headCell[k] = x[u];
        }
        if (!finite)
            break;
        changeBefore = lastChange;
        lastChange = headChange;
        emitterH = x[n];
        const std::vector<double> thetaPrevious = thetaCell;
        evaluateCells();
        for (int u = 0; u < n; ++u) {
            const int k = grid->cellOfUnknown(u);
            thetaChange = std::max(thetaChange, std::abs(thetaCell[k] - thetaPrevious[k]));
        }
        const bool settled = thetaChange <= controls.thetaTolerance && headChange <= 1.0;
        const bool spread = spreading && spreadDisk(settled);
        if (!settled || spread)
            continue;
        drained += stepDrainage * step;
        lastIterations = iteration;
        return true;
    }
    headCell = headStart;
    emitterH = emitterStart;
    fullRings = ringsStart;
    partialRing = partialStart;
    ponded = pondedStart;
    evaluateCells();
    return false;
}

void RichardsSolver::stepToward(double t) {
    for (;;) {
        const bool clipped = dt >= t - now;
        const double step = clipped ? t - now : dt;
        // An attempt with a stale factor that fails is repeated with a fresh one each time.
        if (solveStep(step, false) || solveStep(step, true)) {
            now = clipped ? t : now + step;
            ++stepCount;
            if (lastIterations <= controls.fastIterations && !clipped)
                dt = std::min(dt * controls.stepGrowth, controls.maximumStep);
            else if (lastIterations >= controls.slowIterations)
                dt = std::max(step * controls.stepShrink, controls.minimumStep);
            return;
        }
        dt = 0.5 * step;
        if (dt < controls.minimumStep)
            throw std::runtime_error("time step fell below its minimum");
    }
}

void RichardsSolver::advanceTo(double t) {
    while (now < t)
        stepToward(t);
}

void RichardsSolver::regrid(const AxisGrid& r, const AxisGrid& z) {
    auto larger = std::make_unique<AxisymmetricMesh>(r, z, emitter);
    std::vector<double> head(larger->cellCount(), h0);
    for (int j = 0; j < grid->rows(); ++j)
        for (int i = 0; i < grid->columns(); ++i)
            head[larger->cell(i, j)] = headCell[grid->cell(i, j)];
    grid = std::move(larger);
    headCell = std::move(head);
    buildSystem();
    evaluateCells();
}

std::vector<int> RichardsSolver::emitterCells() const {
    std::vector<int> cells;
    for (const auto& l : grid->links())
        if (linkWeight(l) > 0)
            cells.push_back(l.cell);
    return cells;
}

double RichardsSolver::appliedWater() const {
    return emitter.flow * now;
}

double RichardsSolver::storedWater() const {
    double stored = 0;
    for (int u = 0; u < grid->unknownCount(); ++u) {
        const int k = grid->cellOfUnknown(u);
        stored += grid->volume(k) * (thetaCell[k] - theta0);
    }
    return stored;
}
