#pragma once

#include "settings/basIndProfile.h"

// The graph settings a fresh settings file holds.
inline GraphSettings defaultGraphSettings() {
    GraphSettings s;
    s.MaxX = s.MaxY = s.Width = 1.5f;
    s.XDecPlaces = s.YDecPlaces = 1;
    s.EmitterDepth = 0.25f;
    s.MaxSim = 6;
    s.Color = {0, 0, 1, 2, 3, 4, 5, 6, 7};
    s.TimeScale = "LOG";
    return s;
}
