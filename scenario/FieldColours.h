#pragma once

#include "graph/ColourMap.h"

struct VanGenuchtenParameters;
struct WaterField;

// What the colour map of a scenario shows.
enum class FieldQuantity { WaterContent, Saturation };

// The colour map of one hour's field: the water content from the soil's residual to its
// saturated content, or the degree of saturation (water content over the saturated content,
// in %) over the same span, in 32 steps of a sequential scale from pale (dry) to dark blue
// (wet). Neighbouring cells of a row in the same step make one patch; the soil in the
// initial state's step is left to the background.
class FieldColours {
public:
    static constexpr int steps = 32;
    static ColourMap map(const WaterField& field, FieldQuantity quantity,
                         const VanGenuchtenParameters& soil, double initialTheta);
};
