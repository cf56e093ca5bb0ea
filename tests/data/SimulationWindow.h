#pragma once

#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "graph/GraphEllipse.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// A window with the controls of a simulation window, for the data layers.
class SimulationWindow : public QWidget {
public:
    SimulationWindow() : controls(SimulationControls::buildBare(this)) {
        controls.graph->resize(193, 300);
    }

    // Selects a case: placement, water content, soil number and list positions from 0.
    void select(bool buried, QRadioButton* water, const QString& soil, int flow, int time) {
        (buried ? controls.buried : controls.surface)->setChecked(true);
        water->setChecked(true);
        WindowControls::setTag(controls.soil, soil);
        for (int i = controls.flow->count(); i <= flow; ++i)
            controls.flow->addItem(QString::number(i + 1));
        for (int i = controls.time->count(); i <= time; ++i)
            controls.time->addItem(QString::number(i + 1));
        controls.flow->setCurrentIndex(flow);
        controls.time->setCurrentIndex(time);
    }

    const SimulationControls::Set controls;
};
