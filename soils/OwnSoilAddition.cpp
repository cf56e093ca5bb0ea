/*
 * Runs the computation of one soil on a worker thread and stores the result only once it is
 * complete. The constructor builds the plan, start() launches run(), and run() checks the soil,
 * computes its cases and stores them, ending in one of three outcomes. Callbacks from the
 * computation feed atomics and, under the mutex, the time estimate; progress() reads both from
 * another thread. The object must outlive its thread, so the destructor stops and joins it.
 */
#include "soils/OwnSoilAddition.h"

#include "physics/WettingCase.h"

#include <stdexcept>

// Members are initialised in the order the header declares them: the plan is built from m_soil, as
// the argument has been moved from, and the case count and the estimate come from the plan.
OwnSoilAddition::OwnSoilAddition(OwnSoilsStore store, SoilRecord soil, DatabaseLayout layout,
                                 int threads, std::optional<qint64> replacing)
    : m_store(std::move(store)), m_soil(std::move(soil)), m_plan(planFor(m_soil, layout)),
      m_threads(std::max(1, threads)), m_replacing(replacing), m_cases(int(m_plan.cases().size())),
      m_estimate(m_plan.expectedCosts(), m_threads) {
    m_plan.settings = settingsFor(m_store.bundled());
}

BuildPlan OwnSoilAddition::planFor(const SoilRecord& soil, const DatabaseLayout& layout) {
    BuildPlan plan;
    plan.layout = layout;
    plan.soils = {soil};
    plan.soilSource =
        QStringLiteral("The user's own soil: its hydraulic parameters as the user gave them.");
    return plan;
}

OwnSoilAddition::~OwnSoilAddition() {
    // Asked first, so that the wait does not last for the whole computation; a std::thread
    // destroyed while joinable would end the program.
    requestStop();
    wait();
}

void OwnSoilAddition::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

DatabaseLayout OwnSoilAddition::layoutFor(const BundledDatabase& bundled) {
    if (bundled.flowRates.empty())
        throw std::runtime_error("The bundled database lists no flow rates.");
    // Entry i must be i + 1: 1, 2, 3 passes and 1, 2, 4 fails at the third. The last entry is then
    // also the number of hours.
    for (size_t i = 0; i < bundled.times.size(); ++i)
        if (bundled.times[i] != int(i + 1))
            throw std::runtime_error(
                "The bundled database's times are not the whole hours 1, 2, 3...");
    if (bundled.times.empty())
        throw std::runtime_error("The bundled database lists no times.");
    DatabaseLayout layout;
    layout.flowRates = bundled.flowRates;
    layout.hours = bundled.times.back();
    return layout;
}

WetgenSettings OwnSoilAddition::settingsFor(const BundledDatabase& bundled) {
    WetgenSettings settings;
    if (bundled.inletHeadM && bundled.emitterExponent) {
        settings.inletHead = 100 * *bundled.inletHeadM;
        settings.emitterExponent = *bundled.emitterExponent;
    } else {
        settings.deliverRatedFlowAtAnyHead();
    }
    settings.discretiseAs(bundled.faceConductivity);
    return settings;
}

QString OwnSoilAddition::durationText(double seconds) {
    // 89 gives "89 s"; 90 gives "2 min", as 1.5 rounds up.
    return seconds < 90 ? QStringLiteral("%1 s").arg(qRound(seconds))
                        : QStringLiteral("%1 min").arg(qRound(seconds / 60));
}

int OwnSoilAddition::allCores() {
    // hardware_concurrency() may return 0 when the number is unknown.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void OwnSoilAddition::start() {
    // Set before the thread exists, because its callbacks measure from it.
    m_started = std::chrono::steady_clock::now();
    m_thread = std::thread([this] { run(); });
}

void OwnSoilAddition::run() {
    BuildObserver observer;
    observer.caseStarted = [this](int index) { caseStarted(index); };
    observer.caseDone = [this](int index, int done, int) {
        m_casesDone = done;
        caseDone(index);
    };
    observer.advanced = [this](double hours) { m_hoursDone = m_hoursDone + hours; };
    observer.cancelled = [this] { return m_stop.load(); };
    try {
        m_store.requireAcceptable(m_soil, m_replacing);
        const BuildResult computed = DatabaseBuild::run(m_plan, m_threads, observer);
        // A stop that comes after the last case still prevents the store.
        if (m_stop)
            throw BuildCancelled();
        if (m_replacing)
            m_store.replace(*m_replacing, computed);
        m_number = m_replacing ? *m_replacing : m_store.add(computed);
        // Set after the number, so that whoever sees Stored can read it.
        m_outcome = Outcome::Stored;
    } catch (const BuildCancelled&) {
        m_outcome = Outcome::Stopped;
    } catch (const std::exception& error) {
        {
            const std::lock_guard lock(m_mutex);
            m_failure = QString::fromUtf8(error.what());
        }
        m_outcome = Outcome::Failed;
    }
}

// Told on the worker thread that takes the case, or whose case has ended.
void OwnSoilAddition::caseStarted(int index) {
    const std::lock_guard lock(m_mutex);
    m_estimate.caseStarted(index, secondsSinceStart());
}

void OwnSoilAddition::caseDone(int index) {
    const std::lock_guard lock(m_mutex);
    m_estimate.caseDone(index, secondsSinceStart());
}

double OwnSoilAddition::secondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
}

void OwnSoilAddition::requestStop() {
    m_stop = true;
}

OwnSoilAddition::Progress OwnSoilAddition::progress() const {
    Progress p;
    p.cases = m_cases;
    p.casesDone = m_casesDone;
    // With 10 cases of 24 hours, 60 simulated hours done make 60 / 240 = 0.25.
    const int hours = m_cases * m_plan.layout.hours;
    p.fraction = hours > 0 ? std::min(1.0, m_hoursDone / hours) : 0.0;
    p.elapsed = secondsSinceStart();
    const std::lock_guard lock(m_mutex);
    p.secondsLeft = m_estimate.secondsLeft(p.elapsed);
    return p;
}

QString OwnSoilAddition::failure() const {
    const std::lock_guard lock(m_mutex);
    return m_failure;
}
