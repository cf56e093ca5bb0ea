#pragma once

#include "physics/RichardsSolver.h"
#include "physics/RowMesh.h"

// The Richards equation of an emitter row in three dimensions (RowMesh: the box from one
// emitter to half the spacing along the row and across it to the domain's edge), solved as
// RichardsSolver solves the plane, with the same emitter: a surface emitter ponds a zone that
// spreads cell by cell outward from it, a buried one is a cavity whose head rises as the soil
// needs. Its Newton systems are solved by GMRES behind an incomplete LU factor.
class RowSolver : public RichardsSolver {
public:
    RowSolver(const SoilProfile& soils, const AxisGrid& x, const AxisGrid& y, const AxisGrid& z,
              const EmitterGeometry& source, double initialHead,
              const SolverControls& solverControls);

    const RowMesh& mesh() const { return static_cast<const RowMesh&>(cells()); }
    // Replaces the mesh by a larger one whose axes keep every existing face; new cells start
    // at the initial head.
    void regrid(const AxisGrid& x, const AxisGrid& y, const AxisGrid& z);

private:
    EmitterGeometry geometry;
};
