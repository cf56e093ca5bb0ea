#pragma once

#include "physics/HydraulicModel.h"

// Parameters of the van Genuchten retention curve with Mualem's conductivity model.
struct VanGenuchtenParameters {
    double thetaR = 0;   // residual water content (-)
    double thetaS = 0;   // saturated water content (-)
    double alpha = 0;    // inverse air-entry head (1/cm)
    double n = 0;        // pore-size index (-), m = 1 - 1/n
    double Ks = 0;       // saturated conductivity (cm/h)
    double airEntry = 0; // air-entry head hs (cm, <= 0); 0 gives the classic functions
    bool operator==(const VanGenuchtenParameters&) const = default;
};

// van Genuchten-Mualem hydraulic functions with pore-connectivity 0.5. With an air-entry
// head hs < 0 the retention curve is scaled to reach saturation at hs and the conductivity
// to reach Ks there (Vogel, van Genuchten and Cislerova 2001), which removes the unbounded
// slope of K at saturation that the classic functions have for n < 2.
class VanGenuchtenMualem : public HydraulicModel {
public:
    explicit VanGenuchtenMualem(const VanGenuchtenParameters& parameters);
    HydraulicState evaluate(double h) const override;
    double head(double theta) const override;
    double saturatedConductivity() const override { return p.Ks; }
    double saturationHead() const override { return p.airEntry; }

    static constexpr double poreConnectivity = 0.5;

private:
    VanGenuchtenParameters p;
    double m;
    double saturationAtEntry = 1; // classic effective saturation at hs
    double bracketAtEntry = 1;    // Mualem's bracket at hs
};
