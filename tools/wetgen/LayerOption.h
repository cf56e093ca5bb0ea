#pragma once

#include "physics/SoilLayer.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <vector>

struct SoilRecord;
struct WetgenSettings;

// The layers of a soil profile below its surface soil, from the repeatable option
// --layer SOIL@DEPTH_M: a soil of the catalogue or one of the own soils, from its top depth in
// metres down to the next layer.
class LayerOption {
public:
    static QCommandLineOption option();
    // The layers the options give, with the settings' air-entry heads; `soils` are the soils
    // a layer may name (compared without regard to letter case). Throws std::runtime_error
    // naming the layer when its text, its soil or its depth is refused.
    static std::vector<SoilLayer> layers(const QCommandLineParser& parser,
                                         const std::vector<SoilRecord>& soils,
                                         const WetgenSettings& settings);
};
