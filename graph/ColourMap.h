#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// A quantity of the soil shown in colour behind the outlines: rectangles of the cross-section
// (metres, r from the axis, z below the surface) mirrored about the axis, the colour of the
// soil beyond them, and the colour bar's colours from `low` to `high` with its title (the
// quantity and its unit). An empty map draws nothing.
struct ColourMap {
    struct Patch {
        float r0 = 0, r1 = 0, z0 = 0, z1 = 0;
        qint32 colour = 0;
    };
    std::vector<Patch> patches;
    qint32 background = 0;
    std::vector<qint32> scale;
    float low = 0, high = 0;
    QString title;

    bool empty() const { return patches.empty(); }
};
