#pragma once

#include <QString>
#include <optional>

// The units a reader sees lengths and flows in. The program's data stay in SI units (metres,
// litres per hour); only what is shown, printed or exported is converted: the wetting
// pattern's lengths in metres or inches, longer distances (spacings) in metres or feet,
// flows in litres or US gallons per hour, volumes in litres or US gallons.
enum class UnitSystem { Metric, UsCustomary };

class DisplayUnits {
public:
    explicit DisplayUnits(UnitSystem system = UnitSystem::Metric) : m_system(system) {}

    UnitSystem system() const { return m_system; }
    bool isMetric() const { return m_system == UnitSystem::Metric; }

    // A length of the wetting pattern given in metres, in metres or inches.
    double length(double metres) const;
    // The length in metres of a value shown in the length unit.
    double metresFromLength(double shown) const;
    QString lengthUnit() const; // "m" or "in"
    // The decimal places of such a length for `metric` places in metres: as many in metres,
    // one fewer in inches (never below none), still finer than the metres' last place.
    int lengthDecimals(int metric) const;

    // A distance such as a spacing given in metres, in metres or feet.
    double distance(double metres) const;
    QString distanceUnit() const; // "m" or "ft"

    // A flow given in litres per hour, in litres or US gallons per hour.
    double flow(double litresPerHour) const;
    QString flowUnit() const; // "L/h" or "gal/h"
    // A flow written as litres per hour (a list entry, "2"), as shown: the text itself in
    // metric units, else the converted value with two decimals ("0.53"); a text that is no
    // number stays as it is.
    QString flowText(const QString& litresPerHour) const;

    // A volume given in litres, in litres or US gallons.
    double volume(double litres) const;
    QString volumeUnit() const; // "L" or "gal"

    // A value with its unit and a fixed number of decimal places, locale-independent:
    // "0.25 m", "9.8 in".
    static QString withUnit(double value, int decimals, const QString& unit);

    // The system's name in the settings file ("Metric", "US") and back; nothing for a text
    // that names no system (letter case aside).
    static QString settingsText(UnitSystem system);
    static std::optional<UnitSystem> fromSettingsText(const QString& text);
    // The system's name for the user: "Metric" or "US customary".
    static QString displayName(UnitSystem system);

private:
    UnitSystem m_system;
};
