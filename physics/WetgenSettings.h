#pragma once

#include "physics/AxisGrid.h"
#include "physics/RichardsSolver.h"

#include <QString>

// The committed settings of the solver for every case of the database build: mesh, hydraulic
// functions, emitter, front threshold and mass balance. Lengths in cm. Which cases the database
// holds is its layout (frontdb/DatabaseLayout.h).
struct WetgenSettings {
    GradedSpacing spacing{0.5, 0.05, 10.0};
    SolverControls controls;
    // The hydraulic functions are the standard ones (no air-entry head) for every soil whose
    // n is at least `standardFromN`. Below it the slope of K at saturation, unbounded as
    // |h|^(n-2), makes the steps collapse under a wide ponded disk, and those soils keep an
    // air-entry head of `airEntryHead` cm.
    double standardFromN = 1.4;
    double airEntryHead = -2.0;
    double emitterDepth = 25.0;
    double cavityRadius = 1.0;
    // A buried emitter's dripper (EmitterDischarge): a non-compensating dripper (x = 0.5, fully
    // turbulent flow) run at an inlet head of 10 m, the middle of the 5 to 20 m at which drip
    // laterals run.
    double inletHead = 1000.0;
    double emitterExponent = 0.5;
    // The mesh starts small and grows by `extension` whenever water (a rise of `edgeLevel`
    // times the threshold) reaches beyond `edgeFraction` of its radius or depth.
    double initialRadius = 20.0, initialDepth = 30.0;
    // A line source starts smaller: its mesh grows by the same rule onto the same faces, and
    // its first hour, which takes most of the time steps, costs about half as much (its fronts
    // agree with those of the larger start to 10^-5). The database's cases keep the start their
    // committed rows were computed from.
    double lineStartRadius = 6.0, lineStartDepth = 9.0;
    double edgeFraction = 0.85, edgeLevel = 0.1, extension = 1.4;
    // Cells of one case's mesh, at most: a build runs a case on every core, and each cell
    // holds about RichardsSolver::bytesPerCell.
    int maximumCells = 1'000'000;
    // Front threshold: this rise of water content, or `roomFraction` of the room left between
    // the initial state and saturation when that is smaller.
    double thresholdRise = 0.01, roomFraction = 0.25;
    double massBalanceLimit = 0.005;
    // The tops of a soil profile's layers lie above this depth (the deepest front of the
    // database lies 3.4 m down).
    double profileDepth = 500.0;

    double threshold(double thetaS, double thetaInitial) const;
    // The dripper of a database computed before the dripper's discharge was modelled, whose
    // buried emitters delivered their rated flow at any head: a compensating dripper (x = 0)
    // of an all but unbounded inlet head.
    void deliverRatedFlowAtAnyHead();
    // The discretisation of the committed settings: the arithmetic mean of K at every face,
    // and cells of 0.05 x the distance from the emitter (0.5 to 10 cm).
    void discretiseAsBefore();
    // Kirchhoff's mean of K at faces within a soil (KirchhoffPotential) with the cells it was
    // studied on: 0.5 cm at the emitter, 0.1 x the distance from 5 cm up to 1.1 cm (at
    // 11 cm), 1.1 cm out to 40 cm, then growing by 5 % from one cell to the next, at most
    // 10 cm. Not yet the committed settings (tools/wetgen/README.md).
    void discretiseWithKirchhoffMean();
    // The face conductivity as Provenance records it ("Kirchhoff" or "arithmetic"), and the
    // discretisation of a database that records this name: one that records none ("") or
    // "arithmetic" was discretised as before.
    QString faceConductivityName() const;
    void discretiseAs(const QString& recordedFaceConductivity);
    double airEntryFor(double n) const;
    // The same settings with every cell size divided by `factor`.
    WetgenSettings refined(double factor) const;
};
