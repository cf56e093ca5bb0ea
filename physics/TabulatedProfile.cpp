#include "physics/TabulatedProfile.h"

TabulatedProfile::TabulatedProfile(const VanGenuchtenParameters& surface,
                                   const std::vector<SoilLayer>& layers)
    : soils(tabulated(surface)) {
    for (const SoilLayer& layer : layers)
        soils.addLayer(tabulated(layer.soil), layer.top);
}

const HydraulicModel& TabulatedProfile::tabulated(const VanGenuchtenParameters& parameters) {
    tables.push_back(std::make_unique<Soil>(parameters));
    return tables.back()->table;
}
