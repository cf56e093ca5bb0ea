/*
 * Keeps the soils in a list sorted by top depth, on which the lookup by depth relies.
 */
#include "physics/SoilProfile.h"

#include <stdexcept>

SoilProfile::SoilProfile(const HydraulicModel& surfaceSoil) : layerList{{&surfaceSoil, 0.0}} {}

void SoilProfile::addLayer(const HydraulicModel& soil, double top) {
    if (layerCount() >= maximumLayers)
        throw std::invalid_argument("a soil profile has at most four layers");
    // Equal tops are refused as well, so no layer has zero thickness.
    if (!(top > layerList.back().top))
        throw std::invalid_argument("a layer's top lies below the layer above it");
    layerList.push_back({&soil, top});
}

// With tops at 0, 30 and 80, depth 30 gives 1 and depth 90 gives 2; a negative depth gives 0.
int SoilProfile::layerAt(double depth) const {
    int index = 0;
    while (index + 1 < layerCount() && depth >= layerList[index + 1].top)
        ++index;
    return index;
}

std::vector<double> SoilProfile::interfaces() const {
    std::vector<double> depths;
    for (int index = 1; index < layerCount(); ++index)
        depths.push_back(layerList[index].top);
    return depths;
}
