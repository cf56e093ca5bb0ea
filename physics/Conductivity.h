#pragma once

// Saturated conductivity as soil catalogues give it (cm/day) and as the solver uses it
// (cm/h): the solver's time unit is the hour.
namespace Conductivity {

constexpr double hoursPerDay = 24.0;

constexpr double cmPerHourFromCmPerDay(double cmPerDay) {
    return cmPerDay / hoursPerDay;
}

constexpr double cmPerDayFromCmPerHour(double cmPerHour) {
    return cmPerHour * hoursPerDay;
}

} // namespace Conductivity
