#include "physics/GardnerExponential.h"

#include <algorithm>
#include <cmath>

GardnerExponential::GardnerExponential(double residual, double saturated, double sorptive,
                                       double conductivity)
    : thetaR(residual), thetaS(saturated), alpha(sorptive), Ks(conductivity) {}

HydraulicState GardnerExponential::evaluate(double h) const {
    // Conductivity keeps growing above h = 0 so that the quasi-linear solution holds near a
    // source; the water content stops at saturation.
    const double e = std::exp(alpha * h);
    if (h >= 0)
        return {thetaS, Ks * e, 0.0, alpha * Ks * e};
    return {thetaR + (thetaS - thetaR) * e, Ks * e, (thetaS - thetaR) * alpha * e, alpha * Ks * e};
}

double GardnerExponential::head(double theta) const {
    const double relative = (theta - thetaR) / (thetaS - thetaR);
    return relative > 0 ? std::max(std::log(relative) / alpha, driestHead) : driestHead;
}
