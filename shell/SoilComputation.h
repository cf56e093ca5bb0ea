#pragma once

#include "soils/OwnSoilAddition.h"

#include <QObject>
#include <QString>
#include <memory>

class QTimer;
class QWidget;

// The one own soil the program computes at a time, followed on the user-interface thread. It
// goes on whether a window shows it or not: the new-soil dialog starts it and shows it while
// it is open, the main window's status bar while no dialog does (and tells how it ended). A
// stored soil is announced to every window that lists soils.
class SoilComputation : public QObject {
    Q_OBJECT
public:
    static SoilComputation& instance();

    bool isRunning() const { return bool(m_addition); }
    QString soilName() const;
    // Why another soil cannot be computed while this one is.
    QString busyText() const;
    // Computes the soil into the store on all cores: a new soil, or in place of the own soil
    // numbered `replacing`. Throws std::runtime_error when a soil is computing already, when
    // the soil or its name is refused, or when the bundled database's lists make no cases.
    void start(const OwnSoilsStore& store, const SoilRecord& soil,
               std::optional<qint64> replacing = std::nullopt);
    // Asks the computation to stop; it ends, storing nothing, within a time step.
    void cancel();
    bool isStopping() const { return m_stopping; }
    // The cases done and the time left once a case has been measured, as the user reads them.
    QString progressText() const;
    // The same for any progress: once every case is computed, that the soil is being stored.
    static QString describe(const OwnSoilAddition::Progress& progress);
    double fraction() const;

    // Whether a window shows the computation (at most one does).
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    // Stops the computation and waits for it: nothing is stored.
    void stop();
    // At the end of the program: true when nothing computes, or when the user agrees to lose
    // the soil computing, which is then stopped; false keeps the program running.
    bool mayQuit(QWidget* owner);

signals:
    void progressed();
    void shownChanged(bool shown);
    void ended(OwnSoilAddition::Outcome outcome, const QString& soil, const QString& failure);

private:
    void follow();

    std::unique_ptr<OwnSoilAddition> m_addition;
    QTimer* m_follow = nullptr;
    bool m_stopping = false;
    bool m_shown = false;
};
