#pragma once

#include "frontdb/SoilCatalogue.h"
#include "physics/AcceptedRanges.h"

#include <QString>
#include <vector>

// What an own soil must be before it is computed: a name of at most 50 characters that no
// other soil has and that is not a whole number (a number chooses a soil by its number),
// short descriptive texts without control or invisible characters, a clay content in
// percent, hydraulic parameters inside the ranges the solver accepts (AcceptedRanges) and
// an air-entry head there when one was chosen;
// a layered soil's layers lie where a profile may have them (SoilLayer::problem), each with
// parameters the solver accepts.
// Characters are counted as a reader sees them (a letter with its accents is one), and two
// names are the same when they read the same: compared after compatibility normalisation
// and case folding, so that "LOAM" and a full-width "Ｌｏａｍ" are both "Loam".
namespace OwnSoilRules {

constexpr int MaxNameLength = 50;
constexpr int MaxTextureLength = 50;
constexpr int MaxClassificationLength = 100;

// θr, θs, α (1/cm), n and Ks (cm/day), in this order.
const std::vector<ParameterLimit>& parameterLimits();
const ParameterLimit& clayLimit();
// The parameters in the order of parameterLimits(), Ks in cm/day, and back.
std::vector<double> parameterValues(const VanGenuchtenParameters& parameters);
VanGenuchtenParameters parameters(const std::vector<double>& values);

// The first rule the soil breaks, naming the field; "" when it keeps them all. Whether its
// name is free is the store's to say.
[[nodiscard]] QString problem(const SoilRecord& soil);
// The first range the hydraulic parameters leave, naming it; "" when they keep them all.
[[nodiscard]] QString parametersProblem(const VanGenuchtenParameters& parameters);
// The rules of the texts, one at a time, as the soil keeps them (the new-soil dialog checks
// its fields with them): the name, which a soil must have, its texture and its
// classification, which may be empty. "" when the text keeps them.
[[nodiscard]] QString nameProblem(const QString& name);
[[nodiscard]] QString textureProblem(const QString& texture);
[[nodiscard]] QString classificationProblem(const QString& classification);

// The form in which names are compared: two names are the same when their keys are.
QString nameKey(const QString& name);
// The characters of the text as a reader counts them (grapheme clusters).
int characterCount(const QString& text);

} // namespace OwnSoilRules
