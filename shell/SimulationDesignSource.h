#pragma once

#include "shell/DesignSource.h"

class QWidget;
class clsBusinessLayer;

// The design case of a simulation window: every hourly row of the case its lists, options
// and soil choose, read through a query layer of its own, with the emitter depth of the graph
// settings. Changed by each of those inputs.
class SimulationDesignSource : public DesignSource {
    Q_OBJECT
public:
    // The design panel takes the source as its child.
    explicit SimulationDesignSource(QWidget* simulationWindow);

    QString caseText() const override;
    DesignShown answer(const DesignInputs& inputs, const DisplayUnits& units) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    clsBusinessLayer* m_queries;
};
