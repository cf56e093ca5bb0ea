#pragma once

#include "frontdb/SoilCatalogue.h"
#include "physics/WetgenSettings.h"

#include <QString>

// The hydraulic functions a soil is computed with: van Genuchten-Mualem, the standard ones or
// those with an air-entry head. The soil's own parameters take the head chosen for the soil
// (SoilRecord::airEntryHead), else the settings' rule by n; the layers below the surface
// always follow the rule.
namespace SoilModel {

// The air-entry head (cm; 0: the standard functions) of the soil's own parameters.
double airEntryOf(const SoilRecord& soil, const WetgenSettings& settings);
// "standard van Genuchten-Mualem functions (van Genuchten 1980; Mualem 1976)", or with an
// air-entry head, its value and the works that give and examine the modification.
QString name(double airEntryHead);
// "Model: " and the name of the soil's model; for a layered soil a line for each layer.
QString describe(const SoilRecord& soil, const WetgenSettings& settings);
// One line on the settings' rule and why it is kept.
QString rule(const WetgenSettings& settings);

} // namespace SoilModel
