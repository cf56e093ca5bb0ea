/*
 * Creates the controls of a simulation window from their shared declarations and records each
 * pointer in the builder's set as it is made. A window can call the builder step by step with its
 * own frames, or take the plain arrangement in one call.
 */
#include "data/SimulationControls.h"

#include "graph/GraphEllipse.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace SimulationControls;

QLabel* Builder::soil(QWidget* frame) {
    return m_set.soil = WindowControls::create(SoilLabel, frame);
}

QComboBox* Builder::flow(QWidget* frame) {
    return m_set.flow = WindowControls::create(FlowList, frame);
}

QComboBox* Builder::time(QWidget* frame) {
    return m_set.time = WindowControls::create(TimeList, frame);
}

QRadioButton* Builder::surface(QWidget* frame) {
    m_set.surface = WindowControls::create(SurfaceOption, frame);
    // Checked here so that the emitter group has a selection before the user touches it.
    m_set.surface->setChecked(true);
    return m_set.surface;
}

QRadioButton* Builder::buried(QWidget* frame) {
    return m_set.buried = WindowControls::create(BuriedOption, frame);
}

QRadioButton* Builder::dry(QWidget* frame) {
    m_set.dry = WindowControls::create(DryOption, frame);
    m_set.dry->setChecked(true);
    return m_set.dry;
}

QRadioButton* Builder::moist(QWidget* frame) {
    return m_set.moist = WindowControls::create(MoistOption, frame);
}

QRadioButton* Builder::wet(QWidget* frame) {
    return m_set.wet = WindowControls::create(WetOption, frame);
}

GraphEllipse* Builder::graph(QWidget* frame) {
    return m_set.graph = WindowControls::create(Graph, frame);
}

Set SimulationControls::buildBare(QWidget* window) {
    Builder build;
    build.soil(window);
    build.flow(window);
    build.time(window);
    // Qt makes radio buttons with the same parent exclusive, so each group needs its own box; in
    // one box, checking dry would uncheck surface.
    auto* emitter = new QGroupBox(window);
    build.surface(emitter);
    build.buried(emitter);
    auto* water = new QGroupBox(window);
    build.dry(water);
    build.moist(water);
    build.wet(water);
    build.graph(window);
    // The set is returned by value, so it outlives the builder; the controls belong to their Qt
    // parents.
    return build.built();
}
