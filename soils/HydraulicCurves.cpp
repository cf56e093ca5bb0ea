/*
 * Turns a soil's parameters into points of its two curves, evaluating the solver's model at each
 * suction and converting conductivity from cm/hour to cm/day.
 */
#include "soils/HydraulicCurves.h"

#include "physics/Conductivity.h"

#include <algorithm>
#include <cmath>

double HydraulicCurves::saturatedConductivity(const VanGenuchtenParameters& parameters) {
    return Conductivity::cmPerDayFromCmPerHour(parameters.Ks);
}

std::vector<HydraulicCurves::Point>
HydraulicCurves::sample(const VanGenuchtenParameters& parameters, int count) {
    const VanGenuchtenMualem model(parameters);
    // Two points at least, since the step below divides by points - 1.
    const int points = std::max(2, count);
    const double low = std::log10(LowestSuction), high = std::log10(HighestSuction);
    std::vector<Point> curve;
    curve.reserve(size_t(points));
    for (int i = 0; i < points; ++i) {
        // The exponent runs evenly from -1 to 5, so 7 points give 0.1, 1, 10 and so on.
        const double suction = std::pow(10.0, low + (high - low) * i / (points - 1));
        const HydraulicState state = model.evaluate(-suction);
        curve.push_back({suction, state.theta, Conductivity::cmPerDayFromCmPerHour(state.K)});
    }
    return curve;
}
