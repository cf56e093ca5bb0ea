#pragma once

#include <map>
#include <optional>
#include <vector>

// The time left of a pool of workers that compute a known list of cases, each worker one case
// at a time and the next case of the list when it has finished its own, taken from the cases
// measured so far: none until a case has finished. Each case has an expected cost relative to
// the others' (its length is unknown, but a case of twice the cost takes about twice as long),
// and a case's length over its cost is its pace. A running case is expected to reach the mean
// pace of the measured cases whose pace is slower than it has kept so far (or, when none is,
// to run as long again); each case not started yet the mean pace of the finished and running
// cases so expected; the cases left are laid out on the workers in their order. Times are
// seconds on any clock that does not go back.
class TimeLeftEstimate {
public:
    // The costs of the cases in the order the workers take them; costs above zero.
    TimeLeftEstimate(std::vector<double> costs, int workers);

    void caseStarted(int index, double now);
    void caseDone(int index, double now);
    std::optional<double> secondsLeft(double now) const;

private:
    double expectedPace(double pace) const;

    std::vector<double> m_costs;
    int m_workers;
    std::vector<bool> m_started;
    std::map<int, double> m_running; // the start of each running case, by its index
    std::vector<double> m_paces;     // of the finished cases
};
