#include "physics/TabulatedProfile.h"

TabulatedProfile::TabulatedProfile(const VanGenuchtenParameters& surface,
                                   const std::vector<SoilLayer>& layers)
    : soils(tabulated(surface)) {
    for (const SoilLayer& layer : layers)
        soils.addLayer(tabulated(layer.soil), layer.top);
}

// Layers of the same parameters share one table: the solver then takes them for one soil.
const HydraulicModel& TabulatedProfile::tabulated(const VanGenuchtenParameters& parameters) {
    for (const auto& soil : tables)
        if (soil->parameters == parameters)
            return soil->table;
    tables.push_back(std::make_unique<Soil>(parameters));
    return tables.back()->table;
}
