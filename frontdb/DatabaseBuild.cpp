/*
 * Computes the cases of a plan on several threads and returns them when none has failed. The
 * workers draw case numbers from one atomic counter and fill the slots of those numbers, while one
 * mutex keeps the observer's callbacks apart. Exceptions of cases are kept until all threads have
 * joined; then a cancellation is reported first, and after it the failures and mass balances
 * together.
 */
#include "frontdb/DatabaseBuild.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Lists the cases in the order of the keys, whichever ended first. The mass balance is looked at
// only where no exception was kept, since a failed case left its result unfilled.
QStringList problems(const BuildResult& build, const std::vector<std::exception_ptr>& failures) {
    QStringList list;
    const double limit = build.plan.settings.massBalanceLimit;
    for (size_t i = 0; i < build.keys.size(); ++i) {
        const QString name = build.plan.describe(build.keys[i]);
        if (failures[i]) {
            try {
                std::rethrow_exception(failures[i]);
            } catch (const std::exception& e) {
                list << name + ": " + e.what();
            }
        } else if (build.results[i].worstMassBalance > limit) {
            list << QString("%1: mass balance error %2 exceeds %3")
                        .arg(name)
                        .arg(build.results[i].worstMassBalance)
                        .arg(limit);
        }
    }
    return list;
}

// Tells the build's observer how far a running case has got and asks it whether to stop.
class CaseFollower : public CaseObserver {
public:
    CaseFollower(const BuildObserver& observer, std::mutex& observing,
                 const std::function<bool()>& cancelled)
        : m_observer(observer), m_observing(observing), m_cancelled(cancelled) {}
    void advanced(double hours) override {
        const std::lock_guard lock(m_observing);
        if (m_observer.advanced)
            m_observer.advanced(hours);
    }
    bool stopRequested() const override { return m_cancelled(); }

private:
    const BuildObserver& m_observer;
    std::mutex& m_observing;
    const std::function<bool()>& m_cancelled;
};

} // namespace

BuildResult DatabaseBuild::run(const BuildPlan& plan, int threads, const BuildObserver& observer) {
    const auto start = std::chrono::steady_clock::now();
    BuildResult build;
    build.plan = plan;
    build.keys = plan.cases();
    build.results.resize(build.keys.size());
    // No more threads than cases, but at least one: 8 threads for 3 cases become 3, and 0 threads
    // become 1.
    build.threads = std::max(1, std::min(threads, int(build.keys.size())));
    std::vector<std::exception_ptr> failures(build.keys.size());
    std::atomic<size_t> next = 0;
    std::atomic<bool> stopped = false;
    std::mutex observing;
    int done = 0;
    // Takes the mutex itself, so a caller must not hold it. Once the observer has said yes,
    // stopped stays true.
    const std::function<bool()> cancelled = [&] {
        const std::lock_guard lock(observing);
        if (observer.cancelled && observer.cancelled())
            stopped = true;
        return stopped.load();
    };
    auto worker = [&] {
        CaseFollower follower(observer, observing, cancelled);
        // Each index goes to one worker, so the slots of results and failures need no lock.
        for (size_t i; !cancelled() && (i = next++) < build.keys.size();) {
            if (observer.caseStarted) {
                const std::lock_guard lock(observing);
                observer.caseStarted(int(i));
            }
            try {
                build.results[i] =
                    WettingCase::run(plan.request(build.keys[i]), plan.settings, &follower);
            } catch (...) {
                // An exception that left the thread's function would end the program.
                failures[i] = std::current_exception();
            }
            // Held to the end of the loop body, so done rises by one from call to call, and
            // released before cancelled() locks again.
            const std::lock_guard lock(observing);
            ++done;
            if (observer.caseDone)
                observer.caseDone(int(i), done, int(build.keys.size()));
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < build.threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    if (stopped)
        throw BuildCancelled();
    build.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const QStringList list = problems(build, failures);
    if (!list.isEmpty())
        throw std::runtime_error(("no database written:\n  " + list.join("\n  ")).toStdString());
    return build;
}
