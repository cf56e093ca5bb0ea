/*
 * Runs one soil computation at a time and reports on it by signals. start() creates the addition,
 * and a timer then calls follow() until the outcome is no longer Running; follow() releases the
 * addition and emits ended. cancel() only asks for a stop and leaves the end to the timer, while
 * stop() waits for it. A null m_addition means that nothing is being computed, and most methods
 * test it first.
 */
#include "shell/SoilComputation.h"

#include "platform/widgets/UserMessage.h"
#include "shell/OwnSoilsNotices.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

namespace {
constexpr int FollowInterval = 250; // milliseconds between looks at the computation
} // namespace

SoilComputation& SoilComputation::instance() {
    static SoilComputation computation;
    return computation;
}

QString SoilComputation::soilName() const {
    return m_addition ? m_addition->soil().name : QString();
}

QString SoilComputation::busyText() const {
    return QCoreApplication::translate(
               "SoilComputation",
               "The soil '%1' is being computed: wait until it is stored, or cancel it.")
        .arg(soilName());
}

void SoilComputation::start(const OwnSoilsStore& store, const SoilRecord& soil,
                            std::optional<qint64> replacing) {
    if (m_addition)
        throw std::runtime_error(busyText().toStdString());
    // Checked before anything is created: if it throws, there is still no addition and the next
    // start() is not refused as busy.
    store.requireAcceptable(soil, replacing);
    m_addition =
        std::make_unique<OwnSoilAddition>(store, soil, OwnSoilAddition::layoutFor(store.bundled()),
                                          OwnSoilAddition::allCores(), replacing);
    m_addition->start();
    // follow() leaves this flag set after a cancelled run, so it is cleared here; otherwise the
    // new run would show as stopping.
    m_stopping = false;
    if (!m_follow) {
        m_follow = new QTimer(this);
        m_follow->setInterval(FollowInterval);
        connect(m_follow, &QTimer::timeout, this, &SoilComputation::follow);
    }
    m_follow->start();
    emit progressed();
}

void SoilComputation::cancel() {
    if (!m_addition)
        return;
    m_addition->requestStop();
    m_stopping = true;
    emit progressed();
}

QString SoilComputation::progressText() const {
    if (!m_addition)
        return {};
    if (m_stopping)
        return QCoreApplication::translate("SoilComputation", "Stopping...");
    return describe(m_addition->progress());
}

QString SoilComputation::describe(const OwnSoilAddition::Progress& p) {
    // The test for cases above zero keeps 0 of 0 from reading as finished. With 12 of 12 the soil
    // is being stored; with 3 of 12 the text depends on whether a time left is known yet.
    if (p.cases > 0 && p.casesDone >= p.cases)
        return QCoreApplication::translate("SoilComputation",
                                           "All %1 cases computed; storing the soil...")
            .arg(p.cases);
    if (!p.secondsLeft)
        return QCoreApplication::translate("SoilComputation",
                                           "Computing %1 cases; estimating the time left...")
            .arg(p.cases);
    return QCoreApplication::translate("SoilComputation", "%1 of %2 cases computed, about %3 left")
        .arg(p.casesDone)
        .arg(p.cases)
        .arg(OwnSoilAddition::durationText(*p.secondsLeft));
}

double SoilComputation::fraction() const {
    return m_addition ? m_addition->progress().fraction : 0.0;
}

void SoilComputation::setShown(bool shown) {
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}

void SoilComputation::follow() {
    const OwnSoilAddition::Outcome outcome = m_addition->outcome();
    if (outcome == OwnSoilAddition::Outcome::Running) {
        emit progressed();
        return;
    }
    m_follow->stop();
    // The name, the failure and the replaced soil are copied out because reset() destroys the
    // addition that holds them.
    const QString soil = m_addition->soil().name;
    const QString failure = m_addition->failure();
    const std::optional<qint64> replaced = m_addition->replacing();
    m_addition->wait();
    // Released before the signals go out, so a slot connected to ended finds nothing running and
    // may call start() at once.
    m_addition.reset();
    if (outcome == OwnSoilAddition::Outcome::Stored)
        OwnSoilsNotices::instance().announceChange(replaced);
    emit ended(outcome, soil, failure);
}

bool SoilComputation::mayQuit(QWidget* owner) {
    if (!m_addition)
        return true;
    const UserMessage question{
        owner,
        QString::fromLatin1(ApplicationTitle),
        QCoreApplication::translate("SoilComputation",
                                    "The soil '%1' is still being computed; quitting "
                                    "stores nothing. Quit anyway?")
            .arg(soilName()),
        QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No};
    // Any answer but Yes keeps the computation running and refuses the quit.
    if (showMessage(question) != QMessageBox::Yes)
        return false;
    stop();
    return true;
}

void SoilComputation::stop() {
    // Tested again although mayQuit() did so: the timer may have ended the computation while the
    // question was open, and follow() needs an addition.
    if (!m_addition)
        return;
    m_addition->requestStop();
    m_addition->wait();
    // Called directly and not left to the next tick, so that the timer is stopped and ended is
    // emitted before the program goes on to quit.
    follow(); // stopped, or stored in the instant before
}
