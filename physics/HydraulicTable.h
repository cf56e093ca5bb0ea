#pragma once

#include "physics/HydraulicModel.h"

#include <vector>

// A soil's hydraulic functions tabulated at heads evenly spaced in log |h| and interpolated
// by cubic Hermite polynomials (water content and log K, with their exact slopes at the
// nodes), so that the interpolants and their slopes are continuous: several times cheaper to
// evaluate than the closed forms, to within 10^-7 in water content and 10^-6 relative in K.
// Drier than the table the model is evaluated itself. Without an air-entry head the table
// starts at `firstHead`, and wetter than that both functions run linearly in h to their
// saturated values at h = 0: the slope of K, unbounded there for n < 2, stays finite.
class HydraulicTable : public HydraulicModel {
public:
    explicit HydraulicTable(const HydraulicModel& closedForm);
    HydraulicState evaluate(double h) const override;
    double saturatedConductivity() const override { return model.saturatedConductivity(); }
    double saturationHead() const override { return model.saturationHead(); }
    double head(double theta) const override { return model.head(theta); }

    static constexpr int nodesPerDecade = 40;
    static constexpr double firstHead = 1e-3; // cm of suction, without an air-entry head
    static constexpr double lastHead = 1e6;

private:
    struct Node {
        double theta, thetaSlope; // water content and its slope by log |h|
        double logK, logKSlope;
    };
    const HydraulicModel& model;
    double u0, du, firstH; // log |h| of the first node, spacing, head of the first node
    double thetaS;
    std::vector<Node> nodes;
};
