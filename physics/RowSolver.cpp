/*
 * Puts the three-dimensional mesh of an emitter row under the base solver and swaps in a larger
 * one as the domain grows.
 */
#include "physics/RowSolver.h"

RowSolver::RowSolver(const SoilProfile& soils, const AxisGrid& x, const AxisGrid& y,
                     const AxisGrid& z, const EmitterGeometry& source, double initialHead,
                     const SolverControls& solverControls)
    : RichardsSolver(soils, source, initialHead, solverControls,
                     JacobianSolver::Factor::Incomplete),
      geometry(source) {
    // The mesh is built here rather than passed to the base constructor, because it needs the
    // member geometry, which is set after the base.
    start(std::make_unique<RowMesh>(x, y, z, geometry));
}

void RowSolver::regrid(const AxisGrid& x, const AxisGrid& y, const AxisGrid& z) {
    const RowMesh& old = mesh();
    auto larger = std::make_unique<RowMesh>(x, y, z, geometry);
    // cellOf[k] is the new number of old cell k. A cell keeps its three indexes, so new faces may
    // be added at the far ends of the axes but not before or between old ones.
    std::vector<int> cellOf(old.cellCount());
    for (int k = 0; k < old.cellCount(); ++k)
        cellOf[k] = larger->cell(old.alongIndex(k), old.acrossIndex(k), old.row(k));
    replaceMesh(std::move(larger), cellOf);
}
