/*
 * Builds Φ once from the dry end toward saturation, then answers each head from one of two
 * branches that meet at `firstH`: the table at or below it, direct quadrature of K above it. Both
 * return Φ together with its slope K, the pair that `mean` needs from each of two cells to form a
 * face conductivity.
 */
#include "physics/KirchhoffPotential.h"

#include "physics/CubicHermite.h"
#include "physics/HydraulicTable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Gauss–Legendre nodes and weights of order 8 on [0, 1].
constexpr std::array<double, 8> gaussX{
    0.019855071751231856, 0.10166676129318664, 0.2372337950418355, 0.4082826787521751,
    0.5917173212478249,   0.7627662049581645,  0.8983332387068134, 0.9801449282487681};
constexpr std::array<double, 8> gaussW{
    0.05061426814518813, 0.11119051722668724, 0.15685332293894363, 0.18134189168918100,
    0.18134189168918100, 0.15685332293894363, 0.11119051722668724, 0.05061426814518813};

// Smaller than this K counts as none: the table ends where the soil's K underflows.
constexpr double leastConductivity = 1e-280;

} // namespace

// The soil is kept by reference and evaluated again on wet heads, so it must outlive this object.
KirchhoffPotential::KirchhoffPotential(const HydraulicModel& soil)
    : model(soil), du(std::log(10.0) / HydraulicTable::nodesPerDecade) {
    const double hs = model.saturationHead();
    // The table is spaced in log |h|, so it cannot start at 0: a soil that saturates there gets a
    // small suction as its first node.
    firstH = hs < 0 ? hs : -HydraulicTable::firstHead;
    u0 = std::log(-firstH);
    constantWhenSaturated = model.evaluate(1.0).dK == 0;
    const int count = int(std::ceil((std::log(HydraulicTable::lastHead) - u0) / du)) + 1;
    std::vector<HydraulicState> states;
    for (int i = 0; i < count; ++i) {
        const HydraulicState s = model.evaluate(-std::exp(u0 + i * du));
        // The negated comparison also stops the table at a NaN.
        if (!(s.K > leastConductivity) || !std::isfinite(s.K))
            break;
        states.push_back(s);
    }
    // The dry tail beyond the last node: K falls as |h|^-beta there (beta > 2 for van
    // Genuchten–Mualem), whose integral is K |h| / (beta - 1).
    const int last = int(states.size()) - 1;
    const double hLast = -std::exp(u0 + last * du);
    const double beta = -states[last].dK * hLast / states[last].K;
    std::vector<double> phi(states.size());
    // The divisor is held at 1 or more, so a slowly falling K cannot give a huge or negative tail:
    // beta = 3 gives K |h| / 2, beta = 1.5 gives K |h|.
    phi[last] = states[last].K * -hLast / std::max(beta - 1, 1.0);
    // Runs from dry to wet because each node's Φ is the next drier node's plus the interval
    // between them.
    for (int i = last - 1; i >= 0; --i) {
        // dh = −e^u du: the integral over the interval in u from node i to node i + 1.
        double sum = 0;
        for (size_t g = 0; g < gaussX.size(); ++g) {
            const double u = u0 + (i + gaussX[g]) * du;
            sum += gaussW[g] * model.evaluate(-std::exp(u)).K * std::exp(u);
        }
        phi[i] = phi[i + 1] + sum * du;
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const double h = -std::exp(u0 + double(i) * du);
        // By the chain rule d(log Φ)/d(log |h|) = K h / Φ, negative since h < 0; `fromTable`
        // inverts it to recover K.
        nodes.push_back({std::log(phi[i]), states[i].K * h / phi[i]});
    }
    phiFirst = phi.front();
}

double KirchhoffPotential::integral(double from, double to) const {
    double sum = 0;
    for (size_t g = 0; g < gaussX.size(); ++g)
        sum += gaussW[g] * model.evaluate(from + gaussX[g] * (to - from)).K;
    return sum * (to - from);
}

KirchhoffPotential::Value KirchhoffPotential::evaluate(double h) const {
    if (h <= firstH)
        return fromTable(h);
    // Splitting at 0 keeps the quadrature off the constant stretch of K.
    if (h > 0 && constantWhenSaturated) {
        const double k0 = model.evaluate(0).K;
        return {phiFirst + integral(firstH, 0) + k0 * h, k0};
    }
    return {phiFirst + integral(firstH, h), model.evaluate(h).K};
}

KirchhoffPotential::Value KirchhoffPotential::fromTable(double h) const {
    const double x = (std::log(-h) - u0) / du;
    const int lastNode = int(nodes.size()) - 1;
    // Drier than the table, a power law in |h| with the last node's slope.
    if (!(x < lastNode)) {
        const Node& n = nodes.back();
        const double logPhi = n.logPhi + n.logPhiSlope * (x - lastNode) * du;
        const double phi = std::exp(logPhi);
        return {phi, phi * n.logPhiSlope / h};
    }
    const int i = std::max(0, int(x));
    const double t = x - i;
    const Node& a = nodes[i];
    const Node& b = nodes[i + 1];
    const CubicHermite cubic(t);
    const double logPhi = cubic.value(a.logPhi, a.logPhiSlope, b.logPhi, b.logPhiSlope, du);
    const double slope = cubic.slope(a.logPhi, a.logPhiSlope, b.logPhi, b.logPhiSlope, du);
    const double phi = std::exp(logPhi);
    return {phi, phi * slope / h};
}

KirchhoffPotential::Mean KirchhoffPotential::mean(double ha, const Value& a, double dkA, double hb,
                                                  const Value& b, double dkB) {
    const double dh = ha - hb;
    if (std::abs(dh) <= 1e-7 * (1 + std::abs(ha) + std::abs(hb)))
        return {0.5 * (a.K + b.K), 0.5 * dkA, 0.5 * dkB};
    const double k = (a.phi - b.phi) / dh;
    // The quotient rule with dΦ/dh = K: potentials 10 and 4 at heads -10 and -12 give k = 3, and
    // with K of 4 and 2 both slopes are 0.5.
    return {k, (a.K - k) / dh, (k - b.K) / dh};
}
