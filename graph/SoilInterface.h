#pragma once

#include <QString>

// An interface between two layers of a soil profile as the graph marks it: its depth below the
// surface (m) and the name of the layer below it.
struct SoilInterface {
    float depth = 0;
    QString name;
};
