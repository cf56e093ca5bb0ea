#pragma once

class RowSolver;

// The wetted zone of an emitter row: the cells connected to the emitter whose water content
// has risen by at least the threshold. Sizes in cm, depths below the surface; "at the
// emitter" is the cross-section across the row through the emitter, "at the midpoint" the
// one halfway to the neighbour, where the bulbs of the two emitters meet.
struct RowFront {
    double along = 0;            // extent along the row from the emitter
    double acrossAtEmitter = 0;  // half-width across the row
    double acrossAtMidpoint = 0; // 0 while the bulbs have not met
    double deepestAtEmitter = 0;
    double deepestAtMidpoint = 0;
    double highest = 0;  // highest point (smallest depth)
    bool merged = false; // the zone reaches the midpoint: the bulbs have met
    bool empty = true;

    // `midpoint`: half the spacing (cm), where the mesh along the row ends once water nears it.
    static RowFront measure(const RowSolver& solver, double threshold, double midpoint);
};

// Whether water has reached the outer part of the row's mesh along the row (while the mesh
// ends short of the midpoint), across it or at its bottom: any cell whose water content rose
// by at least `level` and whose centre lies beyond `fraction` of the mesh's length, width or
// depth.
struct RowReach {
    bool along = false;
    bool across = false;
    bool bottom = false;

    static RowReach find(const RowSolver& solver, double level, double fraction, double midpoint);
};
