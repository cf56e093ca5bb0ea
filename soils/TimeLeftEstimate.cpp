/*
 * Plays the rest of the queue through in time: running cases seed a heap of the moments at which
 * workers fall free, and the cases not started go in turn to the worker free soonest. An index
 * must be reported to caseStarted before caseDone. An index out of range, a second start or an
 * unmatched end is ignored.
 */
#include "soils/TimeLeftEstimate.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>

TimeLeftEstimate::TimeLeftEstimate(std::vector<double> costs, int workers)
    : m_costs(std::move(costs)),
      m_workers(std::clamp(workers, 1, std::max(1, int(m_costs.size())))),
      m_started(m_costs.size(), false) {}

void TimeLeftEstimate::caseStarted(int index, double now) {
    if (index < 0 || size_t(index) >= m_costs.size() || m_started[size_t(index)])
        return;
    m_started[size_t(index)] = true;
    m_running[index] = now;
}

void TimeLeftEstimate::caseDone(int index, double now) {
    const auto running = m_running.find(index);
    if (running == m_running.end())
        return;
    m_paces.push_back(std::max(0.0, now - running->second) / m_costs[size_t(index)]);
    m_running.erase(running);
}

double TimeLeftEstimate::expectedPace(double pace) const {
    double slower = 0;
    int count = 0;
    for (double measured : m_paces)
        if (measured > pace) {
            slower += measured;
            ++count;
        }
    // With measured paces 1, 3 and 5, a pace so far of 2 gives (3 + 5) / 2 = 4; at 6 none is
    // slower, which gives 12.
    return count > 0 ? slower / count : 2 * pace;
}

std::optional<double> TimeLeftEstimate::secondsLeft(double now) const {
    if (m_paces.empty())
        return std::nullopt;
    // When each worker is free again, sooner first.
    std::priority_queue<double, std::vector<double>, std::greater<>> free;
    double paces = std::accumulate(m_paces.begin(), m_paces.end(), 0.0);
    int counted = int(m_paces.size());
    for (const auto& [index, start] : m_running) {
        const double cost = m_costs[size_t(index)];
        const double age = std::max(0.0, now - start);
        const double pace = expectedPace(age / cost);
        free.push(std::max(0.0, pace * cost - age));
        paces += pace;
        ++counted;
    }
    // The clamp in the constructor leaves at least one worker, so the heap is not empty when top()
    // is called.
    for (int idle = int(m_running.size()); idle < m_workers; ++idle)
        free.push(0);
    const double meanPace = paces / counted;
    for (size_t i = 0; i < m_costs.size(); ++i) {
        if (m_started[i])
            continue;
        const double next = free.top();
        free.pop();
        free.push(next + meanPace * m_costs[i]);
    }
    double last = 0;
    // The heap yields its soonest entry first, so the one popped last is the latest finish.
    for (; !free.empty(); free.pop())
        last = free.top();
    return last;
}
