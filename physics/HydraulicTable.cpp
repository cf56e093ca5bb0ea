#include "physics/HydraulicTable.h"

#include "physics/CubicHermite.h"

#include <cmath>

HydraulicTable::HydraulicTable(const HydraulicModel& closedForm)
    : model(closedForm), du(std::log(10.0) / nodesPerDecade) {
    const double hs = model.saturationHead();
    firstH = hs < 0 ? hs : -firstHead;
    u0 = std::log(-firstH);
    thetaS = model.theta(0);
    const int count = int(std::ceil((std::log(lastHead) - u0) / du)) + 1;
    for (int i = 0; i < count; ++i) {
        const double h = -std::exp(u0 + i * du);
        const HydraulicState s = model.evaluate(h);
        // d/d log|h| = h d/dh
        nodes.push_back({s.theta, s.capacity * h, std::log(s.K), s.dK * h / s.K});
    }
}

HydraulicState HydraulicTable::evaluate(double h) const {
    const double ks = model.saturatedConductivity();
    if (h > firstH) {
        if (h > 0 || model.saturationHead() < 0)
            return {thetaS, ks, 0.0, 0.0};
        // Between the first node and saturation linear in h; at h = 0 itself with the slopes
        // on the unsaturated side (as at an air-entry head, see VanGenuchtenMualem).
        const Node& n = nodes.front();
        const double k1 = std::exp(n.logK);
        const double w = h / firstH;
        return {thetaS + (n.theta - thetaS) * w, ks + (k1 - ks) * w, (thetaS - n.theta) / -firstH,
                (ks - k1) / -firstH};
    }
    const double u = std::log(-h);
    const double x = (u - u0) / du;
    // Drier than the last node, or not a number: the closed form answers.
    if (!(x < double(nodes.size() - 1)))
        return model.evaluate(h);
    const int i = int(x);
    const double t = x - i;
    const Node& a = nodes[i];
    const Node& b = nodes[i + 1];
    const CubicHermite cubic(t);
    const double theta = cubic.value(a.theta, a.thetaSlope, b.theta, b.thetaSlope, du);
    const double thetaSlope = cubic.slope(a.theta, a.thetaSlope, b.theta, b.thetaSlope, du);
    const double logK = cubic.value(a.logK, a.logKSlope, b.logK, b.logKSlope, du);
    const double logKSlope = cubic.slope(a.logK, a.logKSlope, b.logK, b.logKSlope, du);
    const double K = std::exp(logK);
    return {theta, K, thetaSlope / h, K * logKSlope / h};
}
