#pragma once

#include <vector>

class HydraulicModel;

// The soils of a profile from the surface down (depths in cm): the first layer from the
// surface, each further one from its top down to the next layer's top or without end. The
// profile refers to the soils' hydraulic functions, which its owner keeps.
class SoilProfile {
public:
    struct Layer {
        const HydraulicModel* soil = nullptr;
        double top = 0;
    };

    // A uniform profile of one soil.
    explicit SoilProfile(const HydraulicModel& surfaceSoil);
    // Adds a layer below the last one; `top` lies deeper than the last layer's top.
    void addLayer(const HydraulicModel& soil, double top);

    int layerCount() const { return int(layerList.size()); }
    const Layer& layer(int index) const { return layerList[index]; }
    // The layer that holds the depth; a depth on an interface belongs to the layer below it.
    int layerAt(double depth) const;
    const HydraulicModel& soilAt(double depth) const { return *layerList[layerAt(depth)].soil; }
    // The depths of the interfaces between two layers, from the top down.
    std::vector<double> interfaces() const;

    static constexpr int maximumLayers = 4;

private:
    std::vector<Layer> layerList;
};
