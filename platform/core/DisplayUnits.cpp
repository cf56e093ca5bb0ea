/*
 * Converts SI values to the units shown, each conversion branching on the unit system the object
 * holds. Metric values pass through unchanged; US ones are divided by a fixed factor, and
 * metresFromLength multiplies back. Unit names follow the same test, so a number must be paired
 * with the unit function of its own kind: length in inches, distance in feet.
 */
#include "platform/core/DisplayUnits.h"

#include "platform/core/NumberText.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Exact by definition: the international inch and foot (1959) and the US gallon of 231
// cubic inches.
constexpr double MetresPerInch = 0.0254;
constexpr double MetresPerFoot = 0.3048;
// 231 cubic inches in litres: 231 × 0.0254³ × 1000.
constexpr double LitresPerGallon = 3.785411784;

} // namespace

double DisplayUnits::length(double metres) const {
    return isMetric() ? metres : metres / MetresPerInch;
}

double DisplayUnits::metresFromLength(double shown) const {
    return isMetric() ? shown : shown * MetresPerInch;
}

// 3 places in metres resolve 1 mm; the 2 places used for inches resolve 0.254 mm.
int DisplayUnits::lengthDecimals(int metric) const {
    return isMetric() ? metric : std::max(0, metric - 1);
}

QString DisplayUnits::lengthUnit() const {
    return isMetric() ? QStringLiteral("m") : QStringLiteral("in");
}

double DisplayUnits::distance(double metres) const {
    return isMetric() ? metres : metres / MetresPerFoot;
}

QString DisplayUnits::distanceUnit() const {
    return isMetric() ? QStringLiteral("m") : QStringLiteral("ft");
}

double DisplayUnits::flow(double litresPerHour) const {
    return isMetric() ? litresPerHour : litresPerHour / LitresPerGallon;
}

QString DisplayUnits::flowUnit() const {
    return isMetric() ? QStringLiteral("L/h") : QStringLiteral("gal/h");
}

double DisplayUnits::volume(double litres) const {
    return isMetric() ? litres : litres / LitresPerGallon;
}

QString DisplayUnits::flowText(const QString& litresPerHour) const {
    const std::optional<double> litres = parseNumber(litresPerHour);
    // Metric returns the caller's own text, so its digits and spacing survive unformatted.
    if (isMetric() || !litres)
        return litresPerHour;
    return QString::number(flow(*litres), 'f', 2);
}

QString DisplayUnits::volumeUnit() const {
    return isMetric() ? QStringLiteral("L") : QStringLiteral("gal");
}

QString DisplayUnits::withUnit(double value, int decimals, const QString& unit) {
    return QString::number(value, 'f', decimals) + QLatin1Char(' ') + unit;
}

QString DisplayUnits::settingsText(UnitSystem system) {
    return system == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("US");
}

// Compares with what settingsText writes, so reading and writing stay in step; " us " matches, the
// displayed "US customary" does not.
std::optional<UnitSystem> DisplayUnits::fromSettingsText(const QString& text) {
    for (const UnitSystem system : {UnitSystem::Metric, UnitSystem::UsCustomary})
        if (text.trimmed().compare(settingsText(system), Qt::CaseInsensitive) == 0)
            return system;
    return std::nullopt;
}

// Translated at each call, so the result may vary with the language and does not suit the settings
// file.
QString DisplayUnits::displayName(UnitSystem system) {
    return system == UnitSystem::Metric
               ? QCoreApplication::translate("DisplayUnits", "Metric")
               : QCoreApplication::translate("DisplayUnits", "US customary");
}
