/*
 * Checks the layers below a surface soil and words them for messages. The checks run from the top
 * down and stop at the first fault, so one message is returned at a time.
 */
#include "physics/SoilLayer.h"

#include "physics/SoilProfile.h"

#include <QStringList>

namespace {

QString metres(double cm) {
    return QString::number(cm / 100.0, 'g', 6) + " m";
}

} // namespace

QString SoilLayer::describe(const std::vector<SoilLayer>& layers) {
    QStringList parts;
    for (const SoilLayer& layer : layers)
        parts << layer.name + " from " + metres(layer.top);
    return parts.join(", ");
}

QString SoilLayer::problem(const std::vector<SoilLayer>& layers, double deepest) {
    // The surface soil is not in the list, hence the + 1. With a maximum of 4, a list of four is
    // refused and its last, layers[3], is named as layer 5.
    if (int(layers.size()) + 1 > SoilProfile::maximumLayers)
        return QString("layer %1 (%2): a soil profile has at most %3 layers")
            .arg(SoilProfile::maximumLayers + 1)
            .arg(layers[SoilProfile::maximumLayers - 1].name)
            .arg(SoilProfile::maximumLayers);
    double above = 0;
    for (size_t index = 0; index < layers.size(); ++index) {
        const SoilLayer& layer = layers[index];
        // The surface soil counts as layer 1, so index 0 is layer 2.
        const QString which = QString("layer %1 (%2)").arg(index + 2).arg(layer.name);
        // Written as a negated comparison, as are the two below, so that a NaN depth is refused
        // too.
        if (!(layer.top > 0))
            return which + ": its top at " + metres(layer.top) + " is not below the surface";
        if (!(layer.top > above))
            return which + ": its top at " + metres(layer.top) +
                   " is not below the top of the layer above it, " + metres(above);
        if (!(layer.top < deepest))
            return which + ": its top at " + metres(layer.top) + " lies below the domain, " +
                   metres(deepest) + " deep";
        above = layer.top;
    }
    return {};
}
