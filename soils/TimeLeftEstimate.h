#pragma once

#include <optional>
#include <vector>

// The time left of a pool of workers that compute a known number of cases, each worker one
// case at a time, taken from the cases measured so far: none until a case has finished. A
// running case is expected to take as long as the measured cases that took longer than it
// has run (or, when none did, as long again as it has run); each case not started yet as long
// as the cases' mean so measured; the cases left are laid out on the workers in turn. Times
// are seconds on any clock that does not go back.
class TimeLeftEstimate {
public:
    TimeLeftEstimate(int cases, int workers);

    // Every worker takes a case.
    void start(double now);
    // The worker has finished its case and takes the next one, if one is left.
    void caseDone(int worker, double now);
    std::optional<double> secondsLeft(double now) const;

private:
    double expectedRest(double age) const;

    int m_cases;
    int m_started = 0;
    std::vector<std::optional<double>> m_caseStart; // of each worker's running case
    std::vector<double> m_durations;                // of the finished cases
};
