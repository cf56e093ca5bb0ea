#pragma once

#include "soils/OwnSoilsStore.h"

#include <QStringList>
#include <vector>

class QTreeWidget;

// The layers of the layered own soils in the soil picker's list: under the row of each such
// soil a line for every layer (its depths and its soil, and below them that soil's
// parameters), across all the columns and always open. The lines describe; they cannot be
// chosen, and the soils' rows keep their places. A soil of one layer keeps its one row.
namespace SoilLayerRows {

// Adds the lines under the rows of the list's layered soils, found by their names.
void show(QTreeWidget* list, const std::vector<OwnSoil>& soils);
// The text of each layer, from the top: "Layer 1, 0 to 0.3 m: Loam", a line break and
// "θr 0.078, θs 0.43, α 0.036 1/cm, n 1.56, Ks 24.96 cm/day"; none for a soil of one layer.
QStringList describe(const SoilRecord& soil);

} // namespace SoilLayerRows
