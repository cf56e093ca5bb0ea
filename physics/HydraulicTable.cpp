#include "physics/HydraulicTable.h"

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
    // Cubic Hermite basis on [0, 1] and its derivative.
    const double t2 = t * t, t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2,
                 h11 = t3 - t2;
    const double d00 = 6 * t2 - 6 * t, d10 = 3 * t2 - 4 * t + 1, d01 = -d00, d11 = 3 * t2 - 2 * t;
    const double theta =
        h00 * a.theta + h10 * du * a.thetaSlope + h01 * b.theta + h11 * du * b.thetaSlope;
    const double thetaSlope =
        (d00 * a.theta + d01 * b.theta) / du + d10 * a.thetaSlope + d11 * b.thetaSlope;
    const double logK =
        h00 * a.logK + h10 * du * a.logKSlope + h01 * b.logK + h11 * du * b.logKSlope;
    const double logKSlope =
        (d00 * a.logK + d01 * b.logK) / du + d10 * a.logKSlope + d11 * b.logKSlope;
    const double K = std::exp(logK);
    return {theta, K, thetaSlope / h, K * logKSlope / h};
}
