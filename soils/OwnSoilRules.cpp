#include "soils/OwnSoilRules.h"

#include <QTextBoundaryFinder>

namespace {
QString number(double value) {
    return QString::number(value, 'g', 12);
}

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

// The first rule a descriptive text breaks; "" when it keeps them.
QString textProblem(const QString& text, const QString& field, int maxLength) {
    if (hasInvisible(text))
        return QStringLiteral("The %1 may not hold control characters, tabs, line breaks or "
                              "invisible characters.")
            .arg(field);
    if (OwnSoilRules::characterCount(text) > maxLength)
        return QStringLiteral("The %1 may have at most %2 characters.").arg(field).arg(maxLength);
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
    for (const QString& text :
         {textProblem(name, QStringLiteral("name"), MaxNameLength),
          textProblem(soil.texture, QStringLiteral("texture"), MaxTextureLength),
          textProblem(soil.classification, QStringLiteral("classification"),
                      MaxClassificationLength)})
        if (!text.isEmpty())
            return text;
    bool whole = false;
    static_cast<void>(nameKey(name).toLongLong(&whole));
    if (whole)
        return QStringLiteral("The name may not be a whole number: a number chooses the soil "
                              "of that number.");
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
