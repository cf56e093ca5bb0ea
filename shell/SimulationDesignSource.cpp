/*
 * Turns the current choices of a simulation window into a design answer and a line of text
 * describing the case. The constructor ties the window's inputs to the changed signal, which tells
 * listeners that an earlier answer may be out of date. Nothing is cached: caseText() and answer()
 * read the window's controls anew at each call, and answer() passes the case it reads through
 * BulbDesign to a report.
 */
#include "shell/SimulationDesignSource.h"

#include "data/DesignCaseReader.h"
#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "platform/core/NumberedError.h"
#include "platform/core/StatusText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

namespace {
QString waterText(const QWidget* window) {
    using namespace SimulationControls;
    // Dry is what remains when neither moist nor wet is selected, so it also stands for no
    // selection at all.
    if (WindowControls::isSelected(window, MoistOption))
        return QCoreApplication::translate("SimulationDesignSource", "moist soil");
    if (WindowControls::isSelected(window, WetOption))
        return QCoreApplication::translate("SimulationDesignSource", "wet soil");
    return QCoreApplication::translate("SimulationDesignSource", "dry soil");
}
} // namespace

// Every input of the window that changes its case: the lists, the options and the soil (its
// label's tag holds the soil's number).
SimulationDesignSource::SimulationDesignSource(QWidget* simulationWindow)
    : m_window(simulationWindow), m_queries(new clsBusinessLayer(this)) {
    using namespace SimulationControls;
    for (auto list : {FlowList, TimeList})
        connect(WindowControls::require(m_window, list), &QComboBox::currentIndexChanged, this,
                &DesignSource::changed);
    // A radio button emits toggled when it goes off as well as on, so one choice by the user can
    // emit changed twice.
    for (auto option : {SurfaceOption, BuriedOption, DryOption, MoistOption, WetOption})
        connect(WindowControls::require(m_window, option), &QRadioButton::toggled, this,
                &DesignSource::changed);
    // The soil's number is a dynamic property of the label, which has no signal for a change; the
    // event filter sees it instead.
    WindowControls::require(m_window, SoilLabel)->installEventFilter(this);
}

bool SimulationDesignSource::eventFilter(QObject* watched, QEvent* event) {
    // A change to any dynamic property of the label counts, not just the soil's number.
    if (event->type() == QEvent::DynamicPropertyChange)
        emit changed();
    return DesignSource::eventFilter(watched, event);
}

QString SimulationDesignSource::caseText() const {
    using namespace SimulationControls;
    const bool buried = WindowControls::isSelected(m_window, BuriedOption);
    // The three texts go into a single arg() call, which fills the places in one pass; a soil name
    // containing "%2" is therefore not taken for a place.
    return (buried ? QCoreApplication::translate("SimulationDesignSource",
                                                 "%1, %2 l/hr, buried emitter, %3")
                   : QCoreApplication::translate("SimulationDesignSource",
                                                 "%1, %2 l/hr, surface emitter, %3"))
        .arg(WindowControls::require(m_window, SoilLabel)->text(),
             WindowControls::require(m_window, FlowList)->currentText(), waterText(m_window));
}

DesignShown SimulationDesignSource::answer(const DesignInputs& inputs, const DisplayUnits& units) {
    DesignCase designCase;
    try {
        // A NumberedError from the reading becomes the text shown in place of an answer; other
        // exceptions go on to the caller.
        ignoreStatus(readDesignCase(*m_queries, m_window, designCase)); // no rows: no hours
    } catch (const NumberedError& failure) {
        return {{QCoreApplication::translate("SimulationDesignSource",
                                             "The simulation data could not be read: %1")
                     .arg(failure.description())},
                {},
                false};
    }
    const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
    return DesignShown::of(DesignReport(designCase, inputs, answers, units));
}
