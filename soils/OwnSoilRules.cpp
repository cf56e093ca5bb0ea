#include "soils/OwnSoilRules.h"

#include "physics/Conductivity.h"
#include "physics/WetgenSettings.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {
// Characters that do not show, or that steer a terminal or break a line: control, format
// (zero-width) and separator characters other than the space, and the fillers that are
// letters only by their category.
bool invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    }
}

bool hasInvisible(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (invisible(c))
            return true;
    return false;
}

// The first rule a text breaks; "" when it keeps them. Its characters are counted without
// the spaces around it, which are not kept; anything invisible counts wherever it is.
QString textProblem(const QString& text, const QString& field, int maxLength) {
    if (hasInvisible(text))
        return QCoreApplication::translate(
                   "OwnSoilRules", "The %1 may not hold control characters, tabs, line breaks or "
                                   "invisible characters.")
            .arg(field);
    const int count = OwnSoilRules::characterCount(text.trimmed());
    if (count > maxLength)
        return QCoreApplication::translate(
                   "OwnSoilRules", "The %1 may have at most %2 characters; this one has %3.")
            .arg(field)
            .arg(maxLength)
            .arg(count);
    return {};
}
// The layers below the surface: where they lie, and each one's parameters.
QString layersProblem(const std::vector<SoilLayer>& layers) {
    if (const QString problem = SoilLayer::problem(layers, WetgenSettings().profileDepth);
        !problem.isEmpty())
        return problem;
    for (size_t index = 0; index < layers.size(); ++index)
        if (const QString problem = AcceptedRanges::soilProblem(layers[index].soil);
            !problem.isEmpty())
            return QCoreApplication::translate("OwnSoilRules", "layer %1 (%2): %3")
                .arg(index + 2)
                .arg(layers[index].name, problem);
    return {};
}
} // namespace

QString OwnSoilRules::nameKey(const QString& name) {
    const QString compatible = name.trimmed().normalized(QString::NormalizationForm_KC);
    return compatible.toCaseFolded().normalized(QString::NormalizationForm_KC);
}

int OwnSoilRules::characterCount(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

// The accepted ranges of the solver; their usual highs lie beyond the spread of the fitted
// classes of Carsel and Parrish (1988) and of uniform sands, so rare that a typing slip is
// likelier.
const std::vector<ParameterLimit>& OwnSoilRules::parameterLimits() {
    return AcceptedRanges::soilParameters();
}

const ParameterLimit& OwnSoilRules::clayLimit() {
    static const ParameterLimit clay{QCoreApplication::translate("OwnSoilRules", "Clay (%)"),
                                     0,
                                     true,
                                     100.0,
                                     true,
                                     std::nullopt,
                                     {}};
    return clay;
}

std::vector<double> OwnSoilRules::parameterValues(const VanGenuchtenParameters& p) {
    return AcceptedRanges::soilValues(p);
}

VanGenuchtenParameters OwnSoilRules::parameters(const std::vector<double>& values) {
    return {values.at(0), values.at(1), values.at(2), values.at(3),
            Conductivity::cmPerHourFromCmPerDay(values.at(4))};
}

QString OwnSoilRules::nameProblem(const QString& name) {
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("OwnSoilRules", "The soil needs a name.");
    const QString text =
        textProblem(name, QCoreApplication::translate("OwnSoilRules", "name"), MaxNameLength);
    if (!text.isEmpty())
        return text;
    bool whole = false;
    static_cast<void>(nameKey(name).toLongLong(&whole));
    if (whole)
        return QCoreApplication::translate(
            "OwnSoilRules", "The name may not be a whole number: a number chooses the soil "
                            "of that number.");
    return {};
}

QString OwnSoilRules::textureProblem(const QString& texture) {
    return textProblem(texture, QCoreApplication::translate("OwnSoilRules", "texture"),
                       MaxTextureLength);
}

QString OwnSoilRules::classificationProblem(const QString& classification) {
    return textProblem(classification,
                       QCoreApplication::translate("OwnSoilRules", "classification"),
                       MaxClassificationLength);
}

QString OwnSoilRules::problem(const SoilRecord& soil) {
    for (const QString& text : {nameProblem(soil.name), textureProblem(soil.texture),
                                classificationProblem(soil.classification)})
        if (!text.isEmpty())
            return text;
    if (!clayLimit().admits(soil.clayPercent))
        return clayLimit().message();
    if (const QString surface = parametersProblem(soil.parameters); !surface.isEmpty())
        return surface;
    if (soil.airEntryHead && !AcceptedRanges::airEntryHead().admits(*soil.airEntryHead))
        return AcceptedRanges::airEntryHead().message();
    return layersProblem(soil.layers);
}

QString OwnSoilRules::parametersProblem(const VanGenuchtenParameters& parameters) {
    return AcceptedRanges::soilProblem(parameters);
}
