#include "GardnerExponential.h"

#include <cmath>

GardnerExponential::GardnerExponential(double thetaR, double thetaS, double alpha, double Ks)
    : thetaR(thetaR), thetaS(thetaS), alpha(alpha), Ks(Ks) {}

HydraulicState GardnerExponential::evaluate(double h) const {
    // Conductivity keeps growing above h = 0 so that the quasi-linear solution holds near a
    // source; the water content stops at saturation.
    const double e = std::exp(alpha * h);
    if (h >= 0)
        return {thetaS, Ks * e, 0.0, alpha * Ks * e};
    return {thetaR + (thetaS - thetaR) * e, Ks * e, (thetaS - thetaR) * alpha * e, alpha * Ks * e};
}

double GardnerExponential::head(double theta) const {
    return std::log((theta - thetaR) / (thetaS - thetaR)) / alpha;
}
