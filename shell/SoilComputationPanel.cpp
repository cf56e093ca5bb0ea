/*
 * Mirrors the one soil computation in a row made of a label, a progress bar and a Cancel button.
 * The constructor ties the row to the shared SoilComputation: progress and a change of who shows
 * the computation both lead to refresh(), which reads the whole state again, and the end leads to
 * ended(). The panel keeps no copy of that state; its own visibility is what ended() goes by when
 * it decides whether the user is to be told here.
 */
#include "shell/SoilComputationPanel.h"

#include "platform/widgets/UserMessage.h"
#include "shell/SoilComputation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
constexpr int ProgressSteps = 1000;
} // namespace

SoilComputationPanel::SoilComputationPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sbrSoilComputation"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lblComputation = new QLabel(this);
    lblComputation->setObjectName(QStringLiteral("lblComputation"));
    prgComputation = new QProgressBar(this);
    prgComputation->setObjectName(QStringLiteral("prgComputation"));
    prgComputation->setRange(0, ProgressSteps);
    prgComputation->setMaximumWidth(160);
    prgComputation->setAccessibleName(
        QCoreApplication::translate("SoilComputationPanel", "Cases computed"));
    cmdCancelComputation =
        new QPushButton(QCoreApplication::translate("SoilComputationPanel", "Cancel"), this);
    cmdCancelComputation->setObjectName(QStringLiteral("cmdCancelComputation"));
    cmdCancelComputation->setToolTip(QCoreApplication::translate(
        "SoilComputationPanel", "Stop computing the soil; nothing is stored"));
    layout->addWidget(lblComputation);
    layout->addWidget(prgComputation);
    layout->addWidget(cmdCancelComputation);
    SoilComputation& computation = SoilComputation::instance();
    connect(cmdCancelComputation, &QPushButton::clicked, &computation, &SoilComputation::cancel);
    connect(&computation, &SoilComputation::progressed, this, &SoilComputationPanel::refresh);
    connect(&computation, &SoilComputation::shownChanged, this, &SoilComputationPanel::refresh);
    connect(&computation, &SoilComputation::ended, this, &SoilComputationPanel::ended);
    // A computation may be running already when the panel is made, so the state is read once
    // without waiting for a signal; with none running this hides the row.
    refresh();
}

void SoilComputationPanel::refresh() {
    const SoilComputation& computation = SoilComputation::instance();
    const bool visible = computation.isRunning() && !computation.isShown();
    setVisible(visible);
    // The texts of a hidden row may be out of date: the refresh that shows it again fills them
    // first.
    if (!visible)
        return;
    lblComputation->setText(
        QStringLiteral("%1: %2").arg(computation.soilName(), computation.progressText()));
    prgComputation->setValue(qRound(computation.fraction() * ProgressSteps));
    cmdCancelComputation->setEnabled(!computation.isStopping());
}

void SoilComputationPanel::ended(OwnSoilAddition::Outcome outcome, const QString& soil,
                                 const QString& failure) {
    // Must be read before hide(). isHidden() tells of the panel's own state, where isVisible()
    // would also be false because a window around it is hidden.
    const bool wasShown = !isHidden();
    hide();
    if (!wasShown)
        return; // a dialog showed it, and tells the user itself
    // An outcome other than these two ends without a message.
    if (outcome == OwnSoilAddition::Outcome::Stored)
        showUserMessage(window(),
                        QCoreApplication::translate("SoilComputationPanel",
                                                    "The soil '%1' is computed and stored: every "
                                                    "window's soil list has it.")
                            .arg(soil));
    else if (outcome == OwnSoilAddition::Outcome::Failed)
        showFailureMessage(window(), QCoreApplication::translate("SoilComputationPanel",
                                                                 "The soil '%1' was not stored: %2")
                                         .arg(soil, failure));
}
