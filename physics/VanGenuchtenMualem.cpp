#include "physics/VanGenuchtenMualem.h"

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
    if (h >= p.airEntry)
        return {p.thetaS, p.Ks, 0.0};
    const double ah = p.alpha * -h;
    const double x = std::pow(ah, p.n); // (alpha |h|)^n
    const double logOnePlusX = std::log1p(x);
    const double Se = std::exp(-m * logOnePlusX) / saturationAtEntry;
    const double bracket = mualemBracket(x, m) / bracketAtEntry;
    HydraulicState s;
    s.theta = p.thetaR + (p.thetaS - p.thetaR) * Se;
    s.K = p.Ks * std::pow(Se, poreConnectivity) * bracket * bracket;
    s.capacity = (p.thetaS - p.thetaR) / saturationAtEntry * m * p.n * p.alpha * (x / ah) *
                 std::exp((-m - 1.0) * logOnePlusX);
    return s;
}
