#include "physics/EmitterDischarge.h"

#include <algorithm>
#include <cmath>

namespace {
// The precision of the balancing head (cm), well inside the solver's head tolerance.
constexpr double headPrecision = 1e-7;
} // namespace

EmitterDischarge::EmitterDischarge(const EmitterGeometry& emitter)
    : rated(emitter.flow), inletHead(emitter.inletHead), exponent(emitter.dischargeExponent) {}

double EmitterDischarge::at(double head) const {
    if (head <= 0)
        return rated;
    if (head >= inletHead)
        return 0;
    return rated * std::pow((inletHead - head) / inletHead, exponent);
}

bool EmitterDischarge::heldAtInlet(double head) const {
    return head >= inletHead - headPrecision;
}

double EmitterDischarge::slope(double head) const {
    if (head <= 0)
        return 0;
    const double steepest = -rated / (1e-6 * inletHead);
    if (heldAtInlet(head))
        return steepest;
    const double rest = (inletHead - head) / inletHead;
    return std::max(steepest, -exponent * rated / inletHead * std::pow(rest, exponent - 1));
}

// The soil's intake minus the discharge rises with the head: bisection between 0, where the
// soil takes less, and the lower of the inlet head and the head at which it takes the rated
// flow.
double EmitterDischarge::balancingHead(double conductance, double intakeAtZero) const {
    const auto excess = [&](double head) { return conductance * head + intakeAtZero - at(head); };
    double low = 0, high = std::min(inletHead, (rated - intakeAtZero) / conductance);
    if (excess(high) < 0)
        return high; // x = 0 at the inlet head: the emitter gives what the soil takes there
    while (high - low > headPrecision)
        (excess(0.5 * (low + high)) < 0 ? low : high) = 0.5 * (low + high);
    return 0.5 * (low + high);
}
