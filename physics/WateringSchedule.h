#pragma once

#include <QString>

#include <utility>
#include <vector>

// When an emitter runs, in hours from the start: one watering, or pulses given as on and off
// durations (on first). Pauses of no length join their pulses into one watering.
class WateringSchedule {
public:
    WateringSchedule() = default;
    static WateringSchedule single(double hours);
    // On, off, on, ... durations; an empty text when they are no schedule, else why not.
    static WateringSchedule pulses(const std::vector<double>& onOff);
    static QString problem(const std::vector<double>& onOff);

    bool runningAt(double t) const;
    // The first time after t at which the emitter starts or stops; t itself when none.
    double nextChange(double t) const;
    double end() const; // when the last watering stops
    double wateredHours() const;
    // The durations as given (one watering: its length alone).
    const std::vector<double>& durations() const { return given; }

private:
    std::vector<double> given;
    std::vector<std::pair<double, double>> spells; // [start, stop) of each watering
};
