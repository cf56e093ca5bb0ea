/*
 * Computes every combination of flow, soil, state and placement on a pool of threads and gathers
 * the results into one BuildResult. The list of keys fixes the order, and results and failures are
 * kept at the same positions. Workers draw the next position from a shared atomic counter and
 * report to a Progress guarded by a mutex. Problems are collected until all threads have ended and
 * then thrown together, so a caller gets either a whole build or an exception.
 */
#include "tools/wetgen/DatabaseBuild.h"

#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

std::vector<CaseKey> allCases(const WetgenSettings& settings, int soilCount) {
    // Largest flows first: the longest cases start early and the pool ends evenly.
    std::vector<CaseKey> keys;
    // Counts down because the rates are taken to be listed from small to large. Three flows, two
    // soils and four states give 3 * 2 * 4 * 2 = 48 keys, and the first 16 have flow index 2.
    for (int f = int(settings.flowRates.size()) - 1; f >= 0; --f)
        for (int s = 0; s < soilCount; ++s)
            for (int st = 0; st < int(settings.states.size()); ++st)
                for (bool buried : {false, true})
                    keys.push_back({st, buried, s, f});
    return keys;
}

QString describe(const CaseKey& key, const WetgenSettings& settings,
                 const std::vector<SoilRecord>& soils) {
    return QString("%1, %2 L/h, %3, %4")
        .arg(soils[key.soil].name)
        .arg(settings.flowRates[key.flow])
        .arg(settings.states[key.state].name, key.buried ? "buried" : "surface");
}

class Progress {
public:
    Progress(int caseCount) : total(caseCount), start(std::chrono::steady_clock::now()) {}
    void caseDone() {
        // Held until the text is written, so the count and the line of one worker are not mixed
        // with those of another.
        const std::lock_guard lock(mutex);
        ++done;
        const double elapsed = seconds();
        // Takes the mean time per finished case for the rest: 12 of 60 cases after 30 s give 30 /
        // 12 * 48 = 120 s. done is raised first, so the divisor is at least 1.
        const double left = elapsed / done * (total - done);
        QTextStream(stderr) << QString(
                                   "\rombrix-wetgen: %1/%2 cases, %3 s elapsed, about %4 s left ")
                                   .arg(done)
                                   .arg(total)
                                   .arg(elapsed, 0, 'f', 0)
                                   .arg(left, 0, 'f', 0);
        if (done == total)
            QTextStream(stderr) << "\n";
    }
    // Must not take the mutex, since caseDone() calls it while holding it. It reads only start,
    // which does not change after construction.
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::mutex mutex;
    int total, done = 0;
    std::chrono::steady_clock::time_point start;
};

} // namespace

CaseSpec DatabaseBuild::caseRequest(const CaseKey& key, const WetgenSettings& settings,
                                    const std::vector<SoilRecord>& soils) {
    CaseSpec request;
    request.soil = soils[key.soil].parameters;
    // Replaces the air entry stored with the soil by that of the settings, whatever the soil.
    request.soil.airEntry = settings.airEntryHead;
    request.initialHead = settings.states[key.state].head;
    request.flowRate = settings.flowRates[key.flow];
    request.placement =
        key.buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface;
    request.hours = settings.hours;
    return request;
}

BuildResult DatabaseBuild::run(const WetgenSettings& settings, const std::vector<SoilRecord>& soils,
                               int threads) {
    BuildResult build;
    build.settings = settings;
    build.soils = soils;
    build.keys = allCases(settings, int(soils.size()));
    // Sized before the threads start, so that each worker writes to its own element and the vector
    // does not move under the others.
    build.results.resize(build.keys.size());
    build.threads = threads;
    std::vector<std::exception_ptr> failures(build.keys.size());
    std::atomic<size_t> next = 0;
    Progress progress(int(build.keys.size()));
    auto worker = [&] {
        // The increment is atomic and gives the old value, so no two workers get the same case. A
        // worker ends when its number is past the last key.
        for (size_t i; (i = next++) < build.keys.size();) {
            try {
                build.results[i] =
                    WettingCase::run(caseRequest(build.keys[i], settings, soils), settings);
            } catch (...) {
                // An exception that left the thread's function would end the program; kept here,
                // it waits until the pool has been joined.
                failures[i] = std::current_exception();
            }
            // Failed cases count too, otherwise the progress would not reach the total.
            progress.caseDone();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    // Results and failures may be read only after this, when no worker writes to them any more.
    for (auto& t : pool)
        t.join();
    build.seconds = progress.seconds();

    QStringList problems;
    for (size_t i = 0; i < build.keys.size(); ++i) {
        const QString name = describe(build.keys[i], settings, soils);
        if (failures[i]) {
            try {
                // Rethrowing is the way to reach the message behind an exception_ptr.
                std::rethrow_exception(failures[i]);
            } catch (const std::exception& e) {
                problems << name + ": " + e.what();
            }
        } else if (build.results[i].worstMassBalance > settings.massBalanceLimit) {
            problems << QString("%1: mass balance error %2 exceeds %3")
                            .arg(name)
                            .arg(build.results[i].worstMassBalance)
                            .arg(settings.massBalanceLimit);
        }
    }
    // One message lists all the problems, a line for each, so a long build shows everything that
    // went wrong at once.
    if (!problems.isEmpty())
        throw std::runtime_error(
            ("no database written:\n  " + problems.join("\n  ")).toStdString());
    return build;
}
