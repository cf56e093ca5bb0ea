#include "soils/OwnSoilRules.h"

namespace {
QString number(double value) {
    return QString::number(value, 'g', 12);
}
} // namespace

bool ParameterLimit::admits(double value) const {
    if (!(lowIncluded ? value >= low : value > low))
        return false;
    return !high || (highIncluded ? value <= *high : value < *high);
}

QString ParameterLimit::message() const {
    const QString from = lowIncluded ? QStringLiteral("from %1").arg(number(low))
                                     : QStringLiteral("above %1").arg(number(low));
    QString to;
    if (high)
        to = highIncluded ? QStringLiteral(" to %1").arg(number(*high))
                          : QStringLiteral(" to below %1").arg(number(*high));
    return QStringLiteral("%1 must be a number %2%3.").arg(field, from, to);
}

// The usual highs: beyond the spread of the fitted classes of Carsel and Parrish (1988, Water
// Resour. Res. 24: 755-769) and of uniform sands, so rare that a typing slip is likelier.
const std::vector<ParameterLimit>& OwnSoilRules::parameterLimits() {
    static const std::vector<ParameterLimit> limits{
        {QStringLiteral("θr (residual water content)"), 0, true, 1.0, false, std::nullopt},
        {QStringLiteral("θs (saturated water content)"), 0, false, 1.0, true, std::nullopt},
        {QStringLiteral("α (1/cm)"), 0, false, std::nullopt, true, 0.5},
        {QStringLiteral("n"), 1, false, std::nullopt, true, 4.0},
        {QStringLiteral("Ks (cm/day)"), 0, false, std::nullopt, true, 5000.0},
    };
    return limits;
}

const ParameterLimit& OwnSoilRules::clayLimit() {
    static const ParameterLimit clay{
        QStringLiteral("Clay (%)"), 0, true, 100.0, true, std::nullopt};
    return clay;
}

std::vector<double> OwnSoilRules::parameterValues(const VanGenuchtenParameters& p) {
    return {p.thetaR, p.thetaS, p.alpha, p.n, p.Ks * 24.0};
}

QString OwnSoilRules::problem(const SoilRecord& soil) {
    const QString name = soil.name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("The soil needs a name.");
    if (name.size() > MaxNameLength)
        return QStringLiteral("The name may have at most %1 characters.").arg(MaxNameLength);
    if (soil.texture.size() > MaxTextureLength)
        return QStringLiteral("The texture may have at most %1 characters.").arg(MaxTextureLength);
    if (soil.classification.size() > MaxClassificationLength)
        return QStringLiteral("The classification may have at most %1 characters.")
            .arg(MaxClassificationLength);
    if (!clayLimit().admits(soil.clayPercent))
        return clayLimit().message();
    const std::vector<double> values = parameterValues(soil.parameters);
    for (size_t i = 0; i < values.size(); ++i)
        if (!parameterLimits()[i].admits(values[i]))
            return parameterLimits()[i].message();
    if (soil.parameters.thetaR >= soil.parameters.thetaS)
        return QStringLiteral("θr (residual water content) must be below θs (saturated water "
                              "content).");
    return {};
}
