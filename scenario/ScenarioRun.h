#pragma once

#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

// One scenario (of one emitter, a line source or an emitter row) computed on a thread of its own,
// followed from another: its progress, a time left once an hour has been simulated, a stop on
// request within a time step of the solver, and the document of its inputs and results once done.
// What the solver refuses, and a water balance that misses the settings' limit, end it as failed
// with the reason.
class ScenarioRun {
public:
    enum class Outcome { Running, Done, Stopped, Failed };
    struct Progress {
        double fraction = 0;               // of the hours followed
        std::optional<double> secondsLeft; // once an hour has been simulated
    };

    // The inputs must have no problem (ScenarioInputs::problem); the settings' dripper is the
    // inputs'.
    ScenarioRun(ScenarioInputs inputs, WetgenSettings settings);
    // Stops a computation still running and waits for its thread.
    ~ScenarioRun();
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    void start();
    void requestStop();
    void wait();

    Outcome outcome() const { return m_outcome; }
    Progress progress() const;
    QString failure() const; // once Failed
    // The computed document, once Done; taken once.
    ScenarioDocument takeDocument();

private:
    class Follower;
    void run();

    ScenarioInputs m_inputs;
    WetgenSettings m_settings;
    std::chrono::steady_clock::time_point m_started;
    std::atomic<Outcome> m_outcome = Outcome::Running;
    std::atomic<bool> m_stop = false;
    std::atomic<double> m_hoursDone = 0; // simulated
    mutable std::mutex m_mutex;          // guards m_failure and m_document
    QString m_failure;
    ScenarioDocument m_document;
    std::thread m_thread;
};
