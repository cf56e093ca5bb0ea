#pragma once

// Where and how an emitter delivers its flow (lengths in cm, flow in cm3/h).
struct EmitterGeometry {
    enum class Placement { Surface, Buried };
    Placement placement = Placement::Surface;
    double depth = 0;          // centre of the cavity below the surface (buried)
    double cavityRadius = 1;   // radius of the cavity (buried)
    double flow = 0;           // delivered flow
    bool wholeSurface = false; // surface: spread the flow over the whole top from the start
};
