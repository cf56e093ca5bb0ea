#pragma once

#include "graph/ColourMap.h"

#include <vector>

struct SoilLayer;
struct VanGenuchtenParameters;
struct WaterField;

// What the colour map of a scenario shows.
enum class FieldQuantity { WaterContent, Saturation };

// The colour map of one hour's field, in 32 steps of a sequential scale from pale (dry) to dark
// blue (wet): the water content from the soil's residual to its saturated content, or the
// degree of saturation (water content over the saturated content, in %) over the same span.
// In a layered profile every cell is measured against the soil of its own layer, on one scale
// for all layers: the water content from the lowest residual to the highest saturated content
// of the layers, so that a colour is the same water content in every layer; the degree of
// saturation of each cell against its layer's saturated content, from the lowest residual
// saturation of the layers to 100 %, so that a layer near saturation (water perched above a
// denser layer) shows dark whatever its porosity. Neighbouring cells of a row in the same step
// make one patch; the soil in the surface soil's initial step is left to the background.
class FieldColours {
public:
    static constexpr int steps = 32;
    // `layers`: those below the surface soil, from the top down (none: a uniform soil).
    static ColourMap map(const WaterField& field, FieldQuantity quantity,
                         const VanGenuchtenParameters& soil, const std::vector<SoilLayer>& layers,
                         double initialTheta);
};
