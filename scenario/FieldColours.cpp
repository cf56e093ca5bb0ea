#include "scenario/FieldColours.h"

#include "graph/RgbValue.h"
#include "physics/Scenario.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double mPerCm = 0.01;

// ColorBrewer's YlGnBu, five classes (Brewer, Hatchard and Harrower 2003).
constexpr std::array<std::array<int, 3>, 5> stops{
    {{255, 255, 204}, {161, 218, 180}, {65, 182, 196}, {44, 127, 184}, {37, 52, 148}}};

qint32 scaleColour(int step) {
    const double x = double(step) / (FieldColours::steps - 1) * (stops.size() - 1);
    const size_t k = std::min(size_t(x), stops.size() - 2);
    const double f = x - double(k);
    const auto mix = [&](int c) {
        return int(std::lround(stops[k][c] + f * (stops[k + 1][c] - stops[k][c])));
    };
    return rgbValue(mix(0), mix(1), mix(2));
}

} // namespace

ColourMap FieldColours::map(const WaterField& field, FieldQuantity quantity,
                            const VanGenuchtenParameters& soil, double initialTheta) {
    ColourMap map;
    const bool saturation = quantity == FieldQuantity::Saturation;
    const double unit = saturation ? 100 / soil.thetaS : 1.0;
    map.low = float(soil.thetaR * unit);
    map.high = float(soil.thetaS * unit);
    map.title = saturation ? QString("Saturation (%)") : QString("\u03b8 (m\u00b3/m\u00b3)");
    for (int k = 0; k < steps; ++k)
        map.scale.push_back(scaleColour(k));
    const auto stepOf = [&](double theta) {
        const double x = (theta - soil.thetaR) / (soil.thetaS - soil.thetaR);
        return std::clamp(int(x * steps), 0, steps - 1);
    };
    const int background = stepOf(initialTheta);
    map.background = map.scale[size_t(background)];
    for (int j = 0; j < field.rows(); ++j) {
        const float z0 = float(field.zFaces[j] * mPerCm), z1 = float(field.zFaces[j + 1] * mPerCm);
        for (int i = 0; i < field.columns();) {
            const float theta = field.theta[size_t(j * field.columns() + i)];
            if (std::isnan(theta)) {
                ++i;
                continue;
            }
            const int step = stepOf(theta);
            int end = i + 1;
            while (end < field.columns()) {
                const float next = field.theta[size_t(j * field.columns() + end)];
                if (std::isnan(next) || stepOf(next) != step)
                    break;
                ++end;
            }
            if (step != background)
                map.patches.push_back({float(field.rFaces[i] * mPerCm),
                                       float(field.rFaces[end] * mPerCm), z0, z1,
                                       map.scale[size_t(step)]});
            i = end;
        }
    }
    return map;
}
