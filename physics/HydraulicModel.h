#pragma once

// Water content, conductivity and capacity of a soil at one pressure head.
struct HydraulicState {
    double theta = 0;    // volumetric water content (-)
    double K = 0;        // hydraulic conductivity (cm/h)
    double capacity = 0; // d theta / d h (1/cm)
};

// The hydraulic functions of a soil; pressure heads in cm (negative when unsaturated).
class HydraulicModel {
public:
    virtual ~HydraulicModel() = default;
    virtual HydraulicState evaluate(double h) const = 0;
    virtual double saturatedConductivity() const = 0;
    double theta(double h) const { return evaluate(h).theta; }
};
