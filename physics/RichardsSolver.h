#pragma once

#include "physics/AxisymmetricMesh.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <memory>
#include <vector>

class HydraulicModel;

// Iteration and time-step controls of the solver (times in hours, heads in cm).
struct SolverControls {
    double thetaTolerance = 1e-5; // largest change of water content between two iterations
    double headTolerance = 0.1;   // largest change of pressure head, plus the relative part
    double headRelativeTolerance = 1e-3;
    int maxIterations = 30;      // per attempt of a time step
    int refactorEvery = 2;       // iterations per factorisation of the system matrix
    double ringTolerance = 1e-4; // largest change of the wetted part of the outer ring
    int fastIterations = 6;      // at most this many: the next step grows
    int slowIterations = 12;     // at least this many: the next step shrinks
    double stepGrowth = 1.25, stepShrink = 0.7;
    double initialStep = 1e-4, minimumStep = 1e-9, maximumStep = 0.1;
};

// The axisymmetric Richards equation in mixed form, solved implicitly with the modified
// Picard iteration (lumped storage) on a finite-volume mesh. The emitter is one extra unknown,
// its head: all of its flow passes through the links to the cells it wets. A surface emitter
// first wets the cell on the axis; where that cannot take the flow, the ponded disk spreads
// over the next ring, as much of it as keeps the emitter head at 0, until the soil takes the
// whole flow; the disk never shrinks.
class RichardsSolver {
public:
    RichardsSolver(const HydraulicModel& model, const AxisGrid& r, const AxisGrid& z,
                   const EmitterGeometry& emitter, double initialHead,
                   const SolverControls& controls);
    ~RichardsSolver();

    // Takes one accepted time step toward time t (hours), never beyond it; retries with
    // shorter steps when the iteration does not converge.
    void stepToward(double t);
    // Steps up to time t, landing on it exactly.
    void advanceTo(double t);
    // Replaces the mesh by a larger one that keeps every existing face; new cells start at
    // the initial head.
    void regrid(const AxisGrid& r, const AxisGrid& z);

    const AxisymmetricMesh& mesh() const { return *grid; }
    double time() const { return now; }
    double initialTheta() const { return theta0; }
    const std::vector<double>& theta() const { return thetaCell; }
    const std::vector<double>& head() const { return headCell; }
    // Cells fed by the emitter now (surface: the wetted disk).
    std::vector<int> emitterCells() const;
    double appliedWater() const;                    // cm3
    double storedWater() const;                     // cm3 gained over the initial state
    double drainedWater() const { return drained; } // cm3 through the bottom
    long steps() const { return stepCount; }
    long iterations() const { return iterationCount; }

private:
    void buildSystem();
    void evaluateCells();
    void assemble(double dt);
    bool solveStep(double dt, bool exact);
    double linkWeight(const AxisymmetricMesh::Link& link) const;
    bool spreadDisk(bool settled);
    void addCoupling(int slotAA, int slotBB, int slotAB, int slotBA, double value);

    struct EntrySlots;
    const HydraulicModel& model;
    EmitterGeometry emitter;
    SolverControls controls;
    double h0, theta0;
    std::unique_ptr<AxisymmetricMesh> grid;
    std::unique_ptr<EntrySlots> slotTable;
    std::vector<double> headCell, thetaCell, kCell, capacityCell, thetaOld;
    double emitterH = 0;
    int fullRings = 1;      // surface: rings wetted in full, from the axis
    double partialRing = 0; // surface: wetted part of the next ring
    bool ponded = false;    // surface: the disk is held at a head of 0
    double now = 0, dt, drained = 0, stepDrainage = 0;
    long stepCount = 0, iterationCount = 0;
    int lastIterations = 0;
    Eigen::SparseMatrix<double> matrix;
    Eigen::VectorXd rhs;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor;
};
