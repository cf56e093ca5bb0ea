#pragma once

#include "physics/HydraulicModel.h"

// Exponential soil: K = Ks exp(alpha h) and theta - thetaR proportional to K. Its Richards
// equation is linear in K, which gives exact solutions to check the solver against.
class GardnerExponential : public HydraulicModel {
public:
    GardnerExponential(double thetaR, double thetaS, double alpha, double Ks);
    HydraulicState evaluate(double h) const override;
    double head(double theta) const override;
    double saturatedConductivity() const override { return Ks; }
    double saturationHead() const override { return 0; }

private:
    double thetaR, thetaS, alpha, Ks;
};
