#pragma once

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseLayout.h"
#include "soils/OwnSoilsStore.h"
#include "soils/TimeLeftEstimate.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

// Adds one soil to the own-soils database: computes every case of it that the bundled
// database lists (both placements, the three initial moistures, each flow rate, hours 1 to the
// last time) on a pool of threads with the bundled database's solver settings, and stores it
// when every case has passed its mass-balance check: as a new soil, or in place of an own soil
// it recomputes, whose number it keeps and whose old rows stay until the new ones are stored.
// A stop, a failed case or a refused store leaves the database as it was. The program runs it on a
// thread of its own and follows its progress; the command line does the same.
class OwnSoilAddition {
public:
    enum class Outcome { Running, Stored, Stopped, Failed };
    struct Progress {
        int cases = 0, casesDone = 0;
        double fraction = 0;               // of the simulated hours of all cases
        double elapsed = 0;                // seconds
        std::optional<double> secondsLeft; // once a case has been measured (TimeLeftEstimate)
    };

    // `replacing`: the number of the own soil the computed one takes the place of.
    OwnSoilAddition(OwnSoilsStore store, SoilRecord soil, DatabaseLayout layout, int threads,
                    std::optional<qint64> replacing = std::nullopt);
    // Stops a computation still running and waits for its thread.
    ~OwnSoilAddition();
    OwnSoilAddition(const OwnSoilAddition&) = delete;
    OwnSoilAddition& operator=(const OwnSoilAddition&) = delete;

    // The committed layout with the bundled database's flow rates and last time. Throws
    // std::runtime_error when its lists cannot make cases: no flow rate, or times that are
    // not the whole hours 1, 2, 3...
    static DatabaseLayout layoutFor(const BundledDatabase& bundled);
    // The committed settings with the dripper of the bundled database's buried emitters, so
    // that an own soil's cases are computed as the bundled soils' were.
    static WetgenSettings settingsFor(const BundledDatabase& bundled);
    static int allCores();
    // A time left as a person reads it: "25 s", "3 min".
    static QString durationText(double seconds);

    // Computes and stores on a thread of its own; follow it with outcome() and progress().
    void start();
    // Asks the computation to stop; it does within a time step of the solver.
    void requestStop();
    // Waits for the thread to end.
    void wait();

    Outcome outcome() const { return m_outcome; }
    Progress progress() const;
    QString failure() const;                   // what went wrong, once the outcome is Failed
    qint64 number() const { return m_number; } // the stored soil's, once Stored
    std::optional<qint64> replacing() const { return m_replacing; }
    const SoilRecord& soil() const { return m_soil; }

private:
    static BuildPlan planFor(const SoilRecord& soil, const DatabaseLayout& layout);
    void run();
    void caseStarted(int index);
    void caseDone(int index);
    double secondsSinceStart() const;

    OwnSoilsStore m_store;
    SoilRecord m_soil;
    BuildPlan m_plan;
    int m_threads;
    std::optional<qint64> m_replacing;
    int m_cases;
    std::chrono::steady_clock::time_point m_started;
    std::atomic<Outcome> m_outcome = Outcome::Running;
    std::atomic<bool> m_stop = false;
    std::atomic<double> m_hoursDone = 0; // simulated, over all cases: added one at a time
    std::atomic<int> m_casesDone = 0;
    std::atomic<qint64> m_number = 0;
    mutable std::mutex m_mutex; // guards m_failure and m_estimate
    QString m_failure;
    TimeLeftEstimate m_estimate;
    std::thread m_thread;
};
