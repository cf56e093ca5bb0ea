/*
 * Turns alternating on and off durations into merged spells, then answers the questions about time
 * from those spells. The durations are checked first and refused with an exception, so the spells
 * are in time order and apart from each other. A schedule made by the default constructor has no
 * spells, and its end and watered hours are 0.
 */
#include "physics/WateringSchedule.h"

#include <cmath>
#include <stdexcept>

WateringSchedule WateringSchedule::single(double hours) {
    return pulses({hours});
}

QString WateringSchedule::problem(const std::vector<double>& onOff) {
    if (onOff.empty())
        return "it has no watering";
    for (size_t k = 0; k < onOff.size(); ++k) {
        const bool on = k % 2 == 0;
        // Even places are on durations and must be above 0. A pause may be 0, and one at the end
        // of the list is accepted but adds no spell.
        if (!std::isfinite(onOff[k]) || onOff[k] < 0 || (on && onOff[k] == 0))
            return QString("duration %1 (%2) must be %3")
                .arg(k + 1)
                .arg(onOff[k])
                .arg(on ? "above 0 h" : "at least 0 h");
    }
    return {};
}

WateringSchedule WateringSchedule::pulses(const std::vector<double>& onOff) {
    const QString why = problem(onOff);
    if (!why.isEmpty())
        throw std::invalid_argument("watering schedule: " + why.toStdString());
    WateringSchedule s;
    s.given = onOff;
    double t = 0;
    for (size_t k = 0; k < onOff.size(); ++k) {
        const double next = t + onOff[k];
        if (k % 2 == 1) {
            t = next;
            continue;
        }
        // A pause of 0 h leaves t at the last stop, so {2, 0, 3} gives the one spell [0, 5), while
        // {2, 1, 3} gives [0, 2) and [3, 6).
        if (!s.spells.empty() && s.spells.back().second == t)
            s.spells.back().second = next;
        else
            s.spells.emplace_back(t, next);
        t = next;
    }
    return s;
}

bool WateringSchedule::runningAt(double t) const {
    for (const auto& [start, stop] : spells)
        if (t >= start && t < stop)
            return true;
    return false;
}

// Needs the spells in time order. With [0, 2) and [3, 6), t = 2 gives 3 and t = 6 gives 6 back.
double WateringSchedule::nextChange(double t) const {
    for (const auto& [start, stop] : spells) {
        if (start > t)
            return start;
        if (stop > t)
            return stop;
    }
    return t;
}

double WateringSchedule::end() const {
    return spells.empty() ? 0.0 : spells.back().second;
}

double WateringSchedule::wateredHours() const {
    double sum = 0;
    for (const auto& [start, stop] : spells)
        sum += stop - start;
    return sum;
}
