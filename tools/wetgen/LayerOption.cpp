/*
 * Turns the repeated --layer values into soil layers in the order given. Each value is split into
 * a soil name and a depth, the name is looked up among the given soils, and the finished list is
 * then checked as a whole against the profile depth. A refused value throws, so a caller gets
 * either a complete list or none.
 */
#include "tools/wetgen/LayerOption.h"

#include "frontdb/SoilCatalogue.h"
#include "physics/WetgenSettings.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double cmPerM = 100.0;

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

const SoilRecord* named(const std::vector<SoilRecord>& soils, const QString& name) {
    for (const SoilRecord& soil : soils)
        if (soil.name.compare(name, Qt::CaseInsensitive) == 0)
            return &soil;
    return nullptr;
}

} // namespace

QCommandLineOption LayerOption::option() {
    return {"layer",
            "A layer below the surface soil: SOIL (of the catalogue or the own soils) from "
            "DEPTH_M metres down to the next layer; up to three, from the top down.",
            "SOIL@DEPTH_M"};
}

std::vector<SoilLayer> LayerOption::layers(const QCommandLineParser& parser,
                                           const std::vector<SoilRecord>& soils,
                                           const WetgenSettings& settings) {
    std::vector<SoilLayer> layers;
    const QStringList values = parser.values("layer");
    for (int index = 0; index < values.size(); ++index) {
        const QString& text = values[index];
        // Numbering starts at 2 because the surface soil is layer 1.
        const QString which = QString("--layer %1 (layer %2)").arg(text).arg(index + 2);
        const int at = text.lastIndexOf('@');
        if (at <= 0)
            fail(which + ": give SOIL@DEPTH_M, the soil and its top depth in metres");
        bool ok = false;
        const double depth = text.mid(at + 1).toDouble(&ok);
        if (!ok || !std::isfinite(depth))
            fail(which + ": the depth \"" + text.mid(at + 1) + "\" is not a number of metres");
        const QString name = text.left(at).trimmed();
        const SoilRecord* soil = named(soils, name);
        if (!soil)
            fail(which + ": no soil named \"" + name + "\" in the catalogue or the own soils");
        if (!soil->layers.empty())
            fail(which + ": \"" + soil->name + "\" is a layered soil; a layer is of one soil");
        SoilLayer layer{soil->name, soil->parameters, depth * cmPerM};
        // The air-entry value comes from the settings for this layer's n and replaces the one
        // copied with the soil's parameters.
        layer.soil.airEntry = settings.airEntryFor(layer.soil.n);
        layers.push_back(layer);
    }
    const QString problem = SoilLayer::problem(layers, settings.profileDepth);
    if (!problem.isEmpty())
        fail(problem);
    return layers;
}
