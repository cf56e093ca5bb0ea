#pragma once

#include <QString>
#include <memory>

class QWidget;
class clsBusinessLayer;

// A simulation window as the query and binding layers see it: the named option buttons, the
// soil label and the two lists with their data fields, and the graph at the window's size.
// Loading fills the label and lists from the database as a new window does.
class SimulationStandIn {
public:
    SimulationStandIn();
    ~SimulationStandIn();

    // Fills the soil label and the flow and time lists from the program folder's database.
    void load();
    // Selects the emitter placement and the maximum time (position in the time list from 0).
    void setCase(bool buried, int timeIndex);

    QWidget* window() const { return m_window.get(); }
    clsBusinessLayer& queryLayer() const { return *m_queryLayer; }

private:
    std::unique_ptr<QWidget> m_window;
    clsBusinessLayer* m_queryLayer; // owned by the window
};
