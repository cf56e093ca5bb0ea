#pragma once

// Water content, conductivity and their slopes of a soil at one pressure head.
struct HydraulicState {
    double theta = 0;    // volumetric water content (-)
    double K = 0;        // hydraulic conductivity (cm/h)
    double capacity = 0; // d theta / d h (1/cm)
    double dK = 0;       // d K / d h (1/h)
};

// The hydraulic functions of a soil; pressure heads in cm (negative when unsaturated).
class HydraulicModel {
public:
    virtual ~HydraulicModel() = default;
    virtual HydraulicState evaluate(double h) const = 0;
    virtual double saturatedConductivity() const = 0;
    // The head from which the soil is saturated (0, or an air-entry head below it).
    virtual double saturationHead() const = 0;
    // The head at which the water content is theta, for thetaR < theta < thetaS; at most as
    // dry as `driestHead`, which it gives for theta at or below the residual content.
    virtual double head(double theta) const = 0;
    double theta(double h) const { return evaluate(h).theta; }

    // The driest head the solver uses (cm), far drier than any soil gets (the permanent
    // wilting point is about -15 000 cm).
    static constexpr double driestHead = -1e10;
};
