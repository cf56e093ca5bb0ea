#pragma once

// Where and how an emitter delivers its flow (lengths in cm, flow in cm3/h).
struct EmitterGeometry {
    enum class Placement { Surface, Buried };
    // A point source (one emitter, axisymmetric about it) or a line source (drip tape: the
    // planar cross-section across the line, for one metre of it).
    enum class Shape { Point, Line };
    Placement placement = Placement::Surface;
    Shape shape = Shape::Point;
    double depth = 0;          // centre of the cavity below the surface (buried)
    double cavityRadius = 1;   // radius of the cavity (buried)
    double flow = 0;           // rated flow (a line source: per metre of line)
    bool wholeSurface = false; // surface: spread the flow over the whole top from the start
    // Buried: the dripper's inlet head and discharge exponent (EmitterDischarge).
    double inletHead = 1000;
    double dischargeExponent = 0.5;

    // The cross-section of a line source holds one metre of line on both sides of its plane
    // of symmetry: a cell of width dx and height dz has the volume lineBreadth * dx * dz.
    static constexpr double lineBreadth = 2 * 100.0; // cm
};
