#pragma once

#include "graph/SoilInterface.h"

#include <QtGlobal>
#include <vector>

class clsBusinessLayer;

// The interfaces of a layered own soil as the graph marks them, from the top down: each layer
// below the surface one with its top depth, read through the window's query layer from the
// own-soils database's record of the layers (SoilLayers). None for a bundled soil, a uniform
// own soil and an own-soils database without the record. Database failures raise a
// NumberedError.
std::vector<SoilInterface> layerInterfaces(clsBusinessLayer& queries, qint64 soil);
