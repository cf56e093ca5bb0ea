#pragma once

#include "physics/VanGenuchtenMualem.h"

#include <QString>

#include <vector>

// A layer of a soil profile below the surface soil: a soil from its top depth (cm) down to the
// next layer's top. `name` names it in messages and pictures.
struct SoilLayer {
    QString name;
    VanGenuchtenParameters soil;
    double top = 0;

    // What is wrong with the layers below a surface soil in a profile described down to
    // `deepest` cm, naming the layer ("" when nothing): at most three of them (four layers in
    // all), each below the surface and the one above it, and above `deepest`.
    static QString problem(const std::vector<SoilLayer>& layers, double deepest);
    // "Sand from 0.3 m, Clay from 0.8 m"
    static QString describe(const std::vector<SoilLayer>& layers);
};
