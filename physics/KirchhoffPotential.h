#pragma once

#include "physics/HydraulicModel.h"

#include <vector>

// The matric flux potential of a soil, Φ(h) = ∫ K dh' from the dry end (h' → −∞) to h
// (Gardner 1958; Philip 1968), tabulated once per soil: log Φ at the nodes of HydraulicTable
// (evenly spaced in log |h|) by Gauss–Legendre quadrature of the soil's own K, interpolated by
// cubic Hermite polynomials with the exact slopes K. Wetter than the first node Φ is
// integrated from the first node at each call (or, where K stays at Ks above h = 0, linear).
// The face conductivity of two cells of one soil is the mean of K over their heads (see
// mean()), after Haverkamp and Vauclin (1979).
class KirchhoffPotential {
public:
    explicit KirchhoffPotential(const HydraulicModel& soil);

    struct Value {
        double phi = 0; // cm2/h
        double K = 0;   // its slope dΦ/dh (cm/h)
    };
    Value evaluate(double h) const;

    // The conductivity of a face between heads ha and hb with their potentials, Kirchhoff's
    // mean (Φa − Φb) / (ha − hb), and its slopes by ha and by hb. Heads closer than the
    // rounding of the difference allow take the arithmetic mean of kA, kB (their limit) with
    // half of the cells' slopes dkA, dkB.
    struct Mean {
        double K = 0, dA = 0, dB = 0;
    };
    static Mean mean(double ha, const Value& a, double dkA, double hb, const Value& b, double dkB);

private:
    struct Node {
        double logPhi, logPhiSlope; // log Φ and its slope by log |h|
    };
    double integral(double from, double to) const;
    Value fromTable(double h) const;

    const HydraulicModel& model;
    double u0, du, firstH, phiFirst;
    bool constantWhenSaturated; // K stays at its value at h = 0 above it
    std::vector<Node> nodes;
};
