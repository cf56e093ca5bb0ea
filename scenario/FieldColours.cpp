/*
 * Paints the water field of one hour as coloured rectangles over a background. A Scale is first
 * built over the surface soil and the layers, then each row of cells finds its soil by depth, and
 * each cell gets a step on that scale, which picks its colour. Runs of cells in one step become
 * one patch, and cells without water or in the background's step give none.
 */
#include "scenario/FieldColours.h"

#include "graph/RgbValue.h"
#include "physics/Scenario.h"
#include "physics/SoilLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double mPerCm = 0.01;

// ColorBrewer's YlGnBu, five classes (Brewer, Hatchard and Harrower 2003).
constexpr std::array<std::array<int, 3>, 5> stops{
    {{255, 255, 204}, {161, 218, 180}, {65, 182, 196}, {44, 127, 184}, {37, 52, 148}}};

// Spreads the steps evenly over the stops and mixes the two nearest. Step 8 lies at 8 / 31 * 4 =
// 1.03, just past the second stop, and gives (158, 217, 181). Step 31 lies at 4, so k is held at 3
// to keep k + 1 inside the array.
qint32 scaleColour(int step) {
    const double x = double(step) / (FieldColours::steps - 1) * (stops.size() - 1);
    const size_t k = std::min(size_t(x), stops.size() - 2);
    const double f = x - double(k);
    const auto mix = [&](int c) {
        return int(std::lround(stops[k][c] + f * (stops[k + 1][c] - stops[k][c])));
    };
    return rgbValue(mix(0), mix(1), mix(2));
}

// The soil at a depth (cm): the surface soil above the first layer's top.
const VanGenuchtenParameters& soilAt(double depth, const VanGenuchtenParameters& surface,
                                     const std::vector<SoilLayer>& layers) {
    // The last layer that starts at or above the depth wins, which relies on the layers being
    // ordered from the top down.
    const VanGenuchtenParameters* soil = &surface;
    for (const SoilLayer& layer : layers)
        if (layer.top <= depth)
            soil = &layer.soil;
    return *soil;
}

// The span of the map over every soil of the profile, in the quantity's unit.
struct Scale {
    Scale(FieldQuantity quantity, const VanGenuchtenParameters& surface,
          const std::vector<SoilLayer>& layers)
        : saturation(quantity == FieldQuantity::Saturation) {
        low = valueOf(surface.thetaR, surface);
        high = valueOf(surface.thetaS, surface);
        for (const SoilLayer& layer : layers) {
            low = std::min(low, valueOf(layer.soil.thetaR, layer.soil));
            high = std::max(high, valueOf(layer.soil.thetaS, layer.soil));
        }
    }
    double valueOf(double theta, const VanGenuchtenParameters& soil) const {
        return saturation ? 100 * theta / soil.thetaS : theta;
    }
    // From 0.05 to 0.45, a content of 0.26 lies at 0.525 of the span and gets step 16. The top of
    // the span would give 32, so it is clamped to 31. NaN must be kept out by the caller.
    int stepOf(double theta, const VanGenuchtenParameters& soil) const {
        const double x = (valueOf(theta, soil) - low) / (high - low);
        return std::clamp(int(x * FieldColours::steps), 0, FieldColours::steps - 1);
    }

    bool saturation;
    double low = 0, high = 1;
};

} // namespace

ColourMap FieldColours::map(const WaterField& field, FieldQuantity quantity,
                            const VanGenuchtenParameters& soil,
                            const std::vector<SoilLayer>& layers, double initialTheta) {
    const Scale scale(quantity, soil, layers);
    ColourMap map;
    map.low = float(scale.low);
    map.high = float(scale.high);
    map.title = quantity == FieldQuantity::Saturation ? QString("Saturation (%)")
                                                      : QString("\u03b8 (m\u00b3/m\u00b3)");
    for (int k = 0; k < steps; ++k)
        map.scale.push_back(scaleColour(k));
    const int background = scale.stepOf(initialTheta, soil);
    map.background = map.scale[size_t(background)];
    for (int j = 0; j < field.rows(); ++j) {
        // The middle of the row decides, so a row that straddles a layer's top takes one soil
        // throughout.
        const VanGenuchtenParameters& rowSoil =
            soilAt(0.5 * (field.zFaces[j] + field.zFaces[j + 1]), soil, layers);
        const auto stepAt = [&](int i) {
            const float theta = field.theta[size_t(j * field.columns() + i)];
            return std::isnan(theta) ? -1 : scale.stepOf(theta, rowSoil);
        };
        const float z0 = float(field.zFaces[j] * mPerCm), z1 = float(field.zFaces[j + 1] * mPerCm);
        // The loop advances only through end: steps 5, 5, 7 give a patch over two columns and
        // another over one.
        for (int i = 0; i < field.columns();) {
            const int step = stepAt(i);
            int end = i + 1;
            while (end < field.columns() && stepAt(end) == step)
                ++end;
            if (step >= 0 && step != background)
                map.patches.push_back({float(field.rFaces[i] * mPerCm),
                                       float(field.rFaces[end] * mPerCm), z0, z1,
                                       map.scale[size_t(step)]});
            i = end;
        }
    }
    return map;
}
