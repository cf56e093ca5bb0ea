/*
 * Computes a scenario on a worker thread while another thread follows it. The solver reports to a
 * Follower, which adds up the simulated hours and passes on the stop flag, both atomic. The
 * document and the failure text are shared under m_mutex, and the outcome is set after them, so
 * whoever sees Done or Failed finds them in place.
 */
#include "scenario/ScenarioRun.h"

#include "physics/RowScenario.h"

#include <algorithm>
#include <exception>

namespace {
constexpr double cmPerM = 100;
} // namespace

// Tells the run of the solver's progress and asks it whether to stop.
class ScenarioRun::Follower : public CaseObserver {
public:
    explicit Follower(ScenarioRun& run) : m_run(run) {}
    void advanced(double hours) override {
        m_run.m_hoursDone.store(m_run.m_hoursDone.load() + hours); // one thread adds
    }
    bool stopRequested() const override { return m_run.m_stop; }

private:
    ScenarioRun& m_run;
};

// m_settings reads m_inputs, so m_inputs must stay declared before it.
ScenarioRun::ScenarioRun(ScenarioInputs inputs, WetgenSettings settings)
    : m_inputs(std::move(inputs)), m_settings(m_inputs.settings(std::move(settings))) {}

// The thread uses this object's members, so it has to end before they are destroyed.
ScenarioRun::~ScenarioRun() {
    requestStop();
    wait();
}

// For one call only: assigning over a joinable std::thread ends the program.
void ScenarioRun::start() {
    m_started = std::chrono::steady_clock::now();
    m_thread = std::thread([this] { run(); });
}

void ScenarioRun::requestStop() {
    m_stop = true;
}

void ScenarioRun::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

void ScenarioRun::run() {
    Follower follower(*this);
    try {
        ScenarioDocument document;
        if (m_inputs.emitters == ScenarioInputs::Emitters::Row) {
            document = ScenarioDocument::ofRow(m_inputs, RowScenario::run(m_inputs.plan(),
                                                                          m_inputs.spacing * cmPerM,
                                                                          m_settings, &follower));
        } else {
            document.inputs = m_inputs;
            document.result = Scenario::run(m_inputs.plan(), m_settings, &follower);
        }
        // Both values are fractions, shown as percentages: 0.01 reads 1 %. The throw is caught
        // below and ends the run as Failed.
        const double worst = document.result.summary.worstMassBalance;
        if (worst > m_settings.massBalanceLimit)
            throw std::runtime_error(QString("the water balance missed its limit of %1 %: an "
                                             "error of %2 %; the scenario is not sound")
                                         .arg(m_settings.massBalanceLimit * 100)
                                         .arg(worst * 100, 0, 'g', 3)
                                         .toStdString());
        const std::lock_guard lock(m_mutex);
        m_document = std::move(document);
        m_outcome = Outcome::Done;
    } catch (const CaseStopped&) {
        m_outcome = Outcome::Stopped;
    } catch (const std::exception& e) {
        const std::lock_guard lock(m_mutex);
        m_failure = QString::fromUtf8(e.what());
        m_outcome = Outcome::Failed;
    }
}

ScenarioRun::Progress ScenarioRun::progress() const {
    Progress p;
    const double done = m_hoursDone;
    p.fraction = std::min(1.0, done / m_inputs.hours);
    // Waiting for a full hour keeps the divisor away from 0. If 6 of 24 hours took 10 s, the rest
    // is put at 10 * 18 / 6 = 30 s.
    if (done >= 1) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
        p.secondsLeft = elapsed * (m_inputs.hours - done) / done;
    }
    return p;
}

QString ScenarioRun::failure() const {
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

ScenarioDocument ScenarioRun::takeDocument() {
    const std::lock_guard lock(m_mutex);
    return std::move(m_document);
}
