#pragma once

class RichardsSolver;

// The wetted zone: the cells connected to the emitter whose water content has risen by at
// least the threshold above the initial state. Sizes in cm, depths below the surface.
struct WettingFront {
    double radius = 0;  // largest radius
    double deepest = 0; // deepest point
    double highest = 0; // highest point (smallest depth)
    bool empty = true;

    static WettingFront measure(const RichardsSolver& solver, double threshold);
};

// Whether water has reached the outer part of the mesh: any cell whose water content rose by
// at least `level` and whose centre lies beyond `fraction` of the mesh radius or depth.
struct EdgeReach {
    bool radial = false;
    bool bottom = false;

    static EdgeReach find(const RichardsSolver& solver, double level, double fraction);
};
