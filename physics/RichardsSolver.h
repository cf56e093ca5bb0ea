#pragma once

#include "physics/AxisymmetricMesh.h"
#include "physics/EmitterDischarge.h"
#include "physics/JacobianSolver.h"
#include "physics/KirchhoffPotential.h"
#include "physics/SoilProfile.h"

#include <Eigen/SparseCore>

#include <array>
#include <memory>
#include <vector>

// Iteration and time-step controls of the solver (times in hours, heads in cm).
struct SolverControls {
    // Newton's iteration of one time step settles when its largest changes are at most these.
    double thetaTolerance = 1e-5; // water content
    double headTolerance = 0.1;   // pressure head, plus the relative part
    double headRelativeTolerance = 1e-3;
    double ringTolerance = 1e-4;   // wetted part of the outer ring of a ponded disk
    int maxIterations = 15;        // per attempt, counted anew after each change of the disk
    int iterationRounds = 3;       // at most this many times maxIterations in all
    double linearTolerance = 1e-4; // residual of each Newton system, relative to its start
    // An iteration whose changes of head and of water content both stay above `swingRatio`
    // of the previous one's swings back and forth: its steps are multiplied by `damping`,
    // down to `leastRelaxation`.
    double swingRatio = 0.8;
    double damping = 0.5;
    double leastRelaxation = 0.125;
    // A head step smaller than this part of |h| is taken in head even in a dry cell.
    double smallHeadStep = 1e-3;
    // A drying cell loses at most this part of its water above the residual per iteration.
    double dryingShare = 0.5;
    // The least effective saturation a case starts at: a drier start is moved to it.
    double leastSaturation = 1e-10;
    // Time steps grow by `stepGrowth` after at most `fastIterations` and shrink to
    // `stepShrink` of the step after `slowIterations` or more; none exceeds `relativeStep`
    // of the time since the start nor `maximumStep`.
    int fastIterations = 4;
    int slowIterations = 8;
    double stepGrowth = 1.25, stepShrink = 0.7;
    double relativeStep = 0.025;
    double initialStep = 1e-5, minimumStep = 1e-9, maximumStep = 0.25;
    // Faces within one soil take Kirchhoff's mean of K between the two cells' heads
    // (KirchhoffPotential); false: the arithmetic mean of the two cells' K, as between soils.
    bool kirchhoffMean = false;
    // Time steps of one case, at most: twelve times what the longest case of the bundled
    // database takes (16 585); a case that needs more has steps that collapsed.
    long maximumSteps = 200000;
};

// The axisymmetric Richards equation in mixed form, implicit in time (lumped storage) on a
// finite-volume mesh, solved by Newton's method with the exact Jacobian. The emitter adds one
// unknown: all of its flow passes through the links to the cells it wets. A buried emitter
// delivers what its dripper discharges against the head in its cavity (EmitterDischarge). A surface
// emitter first wets the cell on the axis under suction (the unknown is the emitter head); once
// that would need a positive head the water ponds: the disk is held at a head of 0 and the unknown
// is the wetted part of its outer ring, which takes what the full rings leave of the flow;
// the disk spreads ring by ring until the soil takes the whole flow and never shrinks.
// Each cell has the soil of the profile's layer that holds its centre; the depth axis should
// have a face on every interface.
class RichardsSolver {
public:
    RichardsSolver(const SoilProfile& soils, const AxisGrid& r, const AxisGrid& z,
                   const EmitterGeometry& emitter, double initialHead,
                   const SolverControls& controls);
    // A uniform soil.
    RichardsSolver(const HydraulicModel& model, const AxisGrid& r, const AxisGrid& z,
                   const EmitterGeometry& emitter, double initialHead,
                   const SolverControls& controls);
    virtual ~RichardsSolver();

    // Takes one accepted time step toward time t (hours), never beyond it; retries with
    // shorter steps when the iteration does not converge.
    void stepToward(double t);
    // Steps up to time t, landing on it exactly.
    void advanceTo(double t);
    // Starts or stops the emitter from the present time. A stopped emitter feeds no cell; a
    // surface emitter starts again from its centre. The next step starts short.
    void setEmitterRunning(bool running);
    bool emitterRunning() const { return running; }
    // Replaces the mesh by a larger one that keeps every existing face; new cells start at
    // the initial head.
    void regrid(const AxisGrid& r, const AxisGrid& z);

    // The mesh of a solver made with its axes (a derived solver's mesh has another shape:
    // std::logic_error); regrid() replaces it.
    const AxisymmetricMesh& mesh() const;
    // The cells of the mesh, whatever its shape.
    const FiniteVolumeMesh& cells() const { return *grid; }
    double time() const { return now; }
    // The initial water content of the surface soil, and of cell k.
    double initialTheta() const;
    double initialTheta(int k) const { return cellSoils[k].theta0; }
    const std::vector<double>& theta() const { return thetaCell; }
    const std::vector<double>& head() const { return headCell; }
    // Cells fed by the emitter now (surface: the wetted disk); while it is stopped, the cells
    // it fed last.
    std::vector<int> emitterCells() const;
    double appliedWater() const { return applied; }     // cm3 at the rated flow
    double deliveredWater() const { return delivered; } // cm3 the emitter gave the soil
    // The head of the emitter's water (cm): a buried emitter's cavity, or the surface under
    // the emitter (0 once the water ponds).
    double emitterHead() const { return feed.head; }
    // True when the water ponded around a surface emitter reached the edge of the mesh in the
    // last time step (it then covered the whole top before the mesh could grow).
    bool pondedToEdge() const;
    double storedWater() const;                     // cm3 gained over the initial state
    double drainedWater() const { return drained; } // cm3 through the bottom
    long steps() const { return stepCount; }
    long iterations() const { return iterationCount; }

    // Memory per cell of the mesh, measured (the Jacobian, its LU factor and the work space
    // of GMRES take most of it).
    static constexpr double bytesPerCell = 2000;
    // Unsaturated cells drier than this head (cm) take Newton's step in water content.
    static constexpr double thetaVariableBelow = -1.0;

protected:
    // A solver of a mesh of another shape, with the kind of factor that preconditions its
    // Newton systems; the derived solver then gives it its mesh through start().
    RichardsSolver(const SoilProfile& soils, const EmitterGeometry& emitter, double initialHead,
                   const SolverControls& controls, JacobianSolver::Factor factor);
    void start(std::unique_ptr<FiniteVolumeMesh> cells);
    // Replaces the mesh by a larger one; `cellOf` maps each present cell to its cell there,
    // and new cells start at the initial head.
    void replaceMesh(std::unique_ptr<FiniteVolumeMesh> larger, const std::vector<int>& cellOf);

private:
    // How the emitter feeds the soil; its unknown is the head, or when ponded the wetted part
    // of the outer ring.
    struct Feed {
        double head = 0;
        int fullRings = 1;      // surface: rings wetted in full, from the axis
        double partialRing = 0; // surface: wetted part of the next ring
        bool ponded = false;    // surface: the disk is held at a head of 0
    };
    struct Changes {
        double head = 0, theta = 0, ring = 0;
    };
    void buildSystem();
    void evaluateCells();
    void assemble(double step);
    // The four terms of the system, in the order assemble adds them.
    void addStorage(double step);
    void addFaceFluxes();
    void addFreeDrainage();
    void addEmitter();
    KirchhoffPotential::Mean faceConductivity(const AxisymmetricMesh::Face& face) const;
    bool solveStep(double dt);
    void chooseNextStep(double step, bool clipped);
    [[noreturn]] void fail(const char* what) const;
    Changes applyUpdate(const Eigen::VectorXd& delta);
    double bottomOutflow() const;
    double headTakingTheFlow() const;
    double deliveredFlow() const;
    double updatedHead(int k, double dh) const;
    double linkWeight(const AxisymmetricMesh::Link& link) const;
    bool spreadDisk();
    void fitDisk(double rest);
    void resetFeed();
    double ringIntake(int ring) const;
    // The links a surface emitter feeds, in the order its ponded zone wets them.
    int feedCount() const { return int(grid->links().size()); }
    void addFlux(const std::array<int, 4>& entry, int a, int b, double flux, double dA, double dB);

    // The soil of a cell with its water contents at the initial head, at the residual content
    // and where Newton's step changes to water content.
    struct CellSoil {
        const HydraulicModel* model;
        const KirchhoffPotential* potential;
        double theta0, thetaResidual, thetaSwitch;
    };
    void assignSoils();
    const HydraulicModel& soil(int k) const { return *cellSoils[k].model; }

    struct EntrySlots;
    SoilProfile profile;
    EmitterGeometry emitter;
    EmitterDischarge discharge;
    SolverControls controls;
    double h0;
    std::vector<std::shared_ptr<KirchhoffPotential>> potentials; // per layer
    std::vector<CellSoil> cellSoils;
    std::unique_ptr<FiniteVolumeMesh> grid;
    std::unique_ptr<EntrySlots> slotTable;
    std::vector<double> headCell, thetaCell, kCell, capacityCell, dkCell, thetaOld;
    std::vector<KirchhoffPotential::Value> potentialCell;
    Feed feed;
    double now = 0, dt, drained = 0, stepDrainage = 0, applied = 0, delivered = 0;
    bool running = true;
    bool diskAtEdge = false; // in the time step under way, see pondedToEdge
    long stepCount = 0, iterationCount = 0;
    int lastIterations = 0;
    Eigen::SparseMatrix<double> matrix;
    Eigen::VectorXd rhs;
    JacobianSolver linear;
};
