#include "soils/TimeLeftEstimate.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>

TimeLeftEstimate::TimeLeftEstimate(int cases, int workers)
    : m_cases(std::max(0, cases)), m_caseStart(size_t(std::clamp(workers, 1, std::max(1, cases)))) {
}

void TimeLeftEstimate::start(double now) {
    for (std::optional<double>& start : m_caseStart)
        if (m_started < m_cases) {
            start = now;
            ++m_started;
        }
}

void TimeLeftEstimate::caseDone(int worker, double now) {
    if (worker < 0 || size_t(worker) >= m_caseStart.size() || !m_caseStart[size_t(worker)])
        return;
    std::optional<double>& start = m_caseStart[size_t(worker)];
    m_durations.push_back(now - *start);
    start.reset();
    if (m_started < m_cases) {
        start = now;
        ++m_started;
    }
}

double TimeLeftEstimate::expectedRest(double age) const {
    double longer = 0;
    int count = 0;
    for (double duration : m_durations)
        if (duration > age) {
            longer += duration;
            ++count;
        }
    return count > 0 ? longer / count - age : age;
}

std::optional<double> TimeLeftEstimate::secondsLeft(double now) const {
    if (m_durations.empty())
        return std::nullopt;
    // When each worker is free again, sooner first.
    std::priority_queue<double, std::vector<double>, std::greater<>> free;
    double total = std::accumulate(m_durations.begin(), m_durations.end(), 0.0);
    int measured = int(m_durations.size());
    for (const std::optional<double>& start : m_caseStart) {
        if (!start) {
            free.push(0);
            continue;
        }
        const double age = std::max(0.0, now - *start);
        const double rest = expectedRest(age);
        free.push(rest);
        total += age + rest;
        ++measured;
    }
    const double mean = total / measured;
    for (int i = m_started; i < m_cases; ++i) {
        const double next = free.top();
        free.pop();
        free.push(next + mean);
    }
    double last = 0;
    for (; !free.empty(); free.pop())
        last = free.top();
    return last;
}
