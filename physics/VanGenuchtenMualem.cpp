#include "physics/VanGenuchtenMualem.h"

#include <algorithm>
#include <cmath>

namespace {

// 1 - (1 - Se^(1/m))^m for x = (alpha |h|)^n, where Se^(1/m) = 1 / (1 + x); written to keep
// its precision both near saturation and when dry.
double mualemBracket(double x, double m) {
    return -std::expm1(m * std::log(x / (1.0 + x)));
}

} // namespace

VanGenuchtenMualem::VanGenuchtenMualem(const VanGenuchtenParameters& parameters)
    : p(parameters), m(1.0 - 1.0 / parameters.n) {
    if (p.airEntry < 0) {
        const double x = std::pow(p.alpha * -p.airEntry, p.n);
        saturationAtEntry = std::exp(-m * std::log1p(x));
        bracketAtEntry = mualemBracket(x, m);
    }
}

HydraulicState VanGenuchtenMualem::evaluate(double h) const {
    // At the air-entry head itself the slopes are those on the unsaturated side, so that a
    // cell resting there sees the storage it would fill or empty.
    if (h > p.airEntry || h >= 0)
        return {p.thetaS, p.Ks, 0.0, 0.0};
    const double x = std::pow(p.alpha * -h, p.n); // (alpha |h|)^n
    const double logOnePlusX = std::log1p(x);
    const double power = -m * std::log1p(1.0 / x); // log (1 - Se^(1/m))^m, precise when dry
    const double bracket = -std::expm1(power);
    const double Se = std::exp(-m * logOnePlusX) / saturationAtEntry;
    const double relativeBracket = bracket / bracketAtEntry;
    // d/dh of log Se and of log bracket share m n / ((1 + x) |h|).
    const double slope = m * p.n / ((1.0 + x) * -h);
    HydraulicState s;
    s.theta = p.thetaR + (p.thetaS - p.thetaR) * Se;
    s.K = p.Ks * std::pow(Se, poreConnectivity) * relativeBracket * relativeBracket;
    s.capacity = (p.thetaS - p.thetaR) * Se * x * slope;
    s.dK = s.K * slope * (poreConnectivity * x + 2.0 * std::exp(power) / bracket);
    return s;
}

double VanGenuchtenMualem::head(double theta) const {
    const double Se = (theta - p.thetaR) / (p.thetaS - p.thetaR) * saturationAtEntry;
    if (!(Se > 0))
        return driestHead;
    if (Se >= saturationAtEntry)
        return p.airEntry;
    // x = Se^(-1/m) - 1, written to keep its precision near saturation.
    const double x = std::expm1(-std::log(Se) / m);
    // Just above the residual content x may overflow.
    return std::max(-std::pow(x, 1.0 / p.n) / p.alpha, driestHead);
}
