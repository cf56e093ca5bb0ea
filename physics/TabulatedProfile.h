#pragma once

#include "physics/HydraulicTable.h"
#include "physics/SoilLayer.h"
#include "physics/SoilProfile.h"
#include "physics/VanGenuchtenMualem.h"

#include <memory>
#include <vector>

// The hydraulic functions of a surface soil and the layers below it, each tabulated
// (HydraulicTable), and the profile they make; it keeps them for the profile's life.
class TabulatedProfile {
public:
    TabulatedProfile(const VanGenuchtenParameters& surface, const std::vector<SoilLayer>& layers);
    TabulatedProfile(const TabulatedProfile&) = delete;
    TabulatedProfile& operator=(const TabulatedProfile&) = delete;

    const SoilProfile& profile() const { return soils; }

private:
    struct Soil {
        explicit Soil(const VanGenuchtenParameters& soilParameters)
            : parameters(soilParameters), closedForm(soilParameters), table(closedForm) {}
        VanGenuchtenParameters parameters;
        VanGenuchtenMualem closedForm;
        HydraulicTable table;
    };
    const HydraulicModel& tabulated(const VanGenuchtenParameters& parameters);

    std::vector<std::unique_ptr<Soil>> tables;
    SoilProfile soils;
};
