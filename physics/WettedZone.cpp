/*
 * Finds the wetted zone by spreading out from the emitter's cells through the mesh's faces. The
 * faces are first turned into a compact neighbour list. Each active cell that has risen to the
 * threshold is then marked and its neighbours are tried in turn, so a wet patch with no wet path
 * to the emitter stays outside.
 */
#include "physics/WettedZone.h"

#include "physics/RichardsSolver.h"

namespace {

// The cells next to each cell through a face, as offsets into one list (cells of soil only).
struct Neighbours {
    // The neighbours of cell k are cells[start[k]] up to but not including cells[start[k + 1]].
    std::vector<int> start, cells;

    explicit Neighbours(const FiniteVolumeMesh& mesh) : start(mesh.cellCount() + 1, 0) {
        for (const FiniteVolumeMesh::Face& face : mesh.faces()) {
            // Counting one place ahead lets the running sum give the starts: 0, 2, 1, 1 becomes 0,
            // 2, 3, 4.
            ++start[face.a + 1];
            ++start[face.b + 1];
        }
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        cells.resize(start.back());
        std::vector<int> next(start.begin(), start.end() - 1);
        for (const FiniteVolumeMesh::Face& face : mesh.faces()) {
            cells[next[face.a]++] = face.b;
            cells[next[face.b]++] = face.a;
        }
    }
};

} // namespace

WettedZone WettedZone::of(const RichardsSolver& solver, double threshold) {
    const FiniteVolumeMesh& mesh = solver.cells();
    WettedZone zone;
    zone.rise.resize(mesh.cellCount());
    for (int k = 0; k < mesh.cellCount(); ++k)
        zone.rise[k] = solver.theta()[k] - solver.initialTheta(k);
    zone.inside.assign(mesh.cellCount(), 0);
    const Neighbours neighbours(mesh);
    std::vector<int> pending;
    auto visit = [&](int k) {
        // Marking a cell as it is queued keeps it from being queued twice, so the loop below ends.
        if (mesh.active(k) && !zone.inside[k] && zone.rise[k] >= threshold) {
            zone.inside[k] = 1;
            pending.push_back(k);
        }
    };
    for (int k : solver.emitterCells())
        visit(k);
    while (!pending.empty()) {
        const int k = pending.back();
        pending.pop_back();
        for (int n = neighbours.start[k]; n < neighbours.start[k + 1]; ++n)
            visit(neighbours.cells[n]);
    }
    return zone;
}
