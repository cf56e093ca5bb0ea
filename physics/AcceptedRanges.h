#pragma once

#include "physics/VanGenuchtenMualem.h"

#include <QString>
#include <optional>
#include <vector>

// The range a number must lie in, and why its bounds are where they are.
struct ParameterLimit {
    QString field; // how messages name it: "n (van Genuchten n)"
    double low = 0;
    bool lowIncluded = true;
    double high = 0;
    bool highIncluded = true;
    std::optional<double> usualHigh; // above it a value is valid but rare: the user is asked
    QString reason;                  // where the bounds come from

    bool admits(double value) const;
    // "n must be a number from 1.05 to 8."
    QString message() const;
    // "from 1.05 to 8", "above 0 to 1"
    QString range() const;
};

// What the solver accepts, shared by every way a soil or a case comes in (the soil catalogue,
// the own-soil rules and dialog, the command line): the hydraulic parameters of a soil from the
// literature of fitted soils and from what the solver has been shown to compute, and the
// options of a case from what they mean and what a case can afford.
namespace AcceptedRanges {

// θr, θs, α (1/cm), n and Ks (cm/day), in this order.
const std::vector<ParameterLimit>& soilParameters();
// The parameters in the order of soilParameters(), Ks in cm/day.
std::vector<double> soilValues(const VanGenuchtenParameters& parameters);
// Water between θr and θs, at least.
constexpr double minimumPoreWater = 0.1;
// The first limit the soil breaks, as its message; "" when the soil is accepted.
[[nodiscard]] QString soilProblem(const VanGenuchtenParameters& parameters);

const ParameterLimit& flowRate();        // L/h
const ParameterLimit& initialHead();     // cm
const ParameterLimit& hours();           // h
const ParameterLimit& refinement();      // factor dividing every cell size
const ParameterLimit& maximumStep();     // h
const ParameterLimit& threshold();       // rise of water content (0 chooses the rule)
const ParameterLimit& airEntryHead();    // cm
const ParameterLimit& inletHead();       // m
const ParameterLimit& emitterExponent(); // -

} // namespace AcceptedRanges
