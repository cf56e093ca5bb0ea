#pragma once

#include "soils/OwnSoilsStore.h"

#include <QString>

class QTreeWidget;

// The tooltips that name the hydraulic model of a soil (SoilModel) with its references: on
// the simulation window's soil label and on the soil picker's rows.
namespace SoilModelTips {

// The model of the program's soil of that number (bundled soils are numbered from 1 in their
// order, own soils from 1001); "" when no soil has it or the soils cannot be read.
QString ofSoil(qint64 number);
// The base tooltip, a line break and the model of the soil of that number, or the base alone.
QString withModel(const QString& base, qint64 number);
// Gives the soil's row in the list (its first column names it) a tooltip naming its model, in
// every column.
void show(QTreeWidget* list, const SoilRecord& soil);

} // namespace SoilModelTips
