#pragma once

#include "physics/VanGenuchtenMualem.h"

#include <vector>

// The retention curve θ(h) and the conductivity curve K(h) of a soil's van Genuchten-Mualem
// parameters (van Genuchten 1980, Mualem 1976: the functions the solver uses, see
// physics/VanGenuchtenMualem), sampled at suctions |h| evenly spaced on a
// logarithmic scale from 0.1 cm (near saturation) to 100 000 cm (far drier than the permanent
// wilting point, about 15 000 cm).
namespace HydraulicCurves {

constexpr double LowestSuction = 0.1;    // cm
constexpr double HighestSuction = 1.0e5; // cm

struct Point {
    double suction = 0;      // |h|, cm
    double theta = 0;        // volumetric water content (-)
    double conductivity = 0; // cm/day
};

// Ks in cm/day, the unit of the conductivity curve.
double saturatedConductivity(const VanGenuchtenParameters& parameters);

// `count` points (at least 2), from the lowest suction to the highest.
std::vector<Point> sample(const VanGenuchtenParameters& parameters, int count);

} // namespace HydraulicCurves
