#pragma once

#include "data/WindowControls.h"

class DesignSheet;
class GraphEllipse;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
class clsBusinessLayer;

// The contract between a simulation window and the layers that read it: the controls the
// query, binding, export and print layers find in it, the data fields the binding layer
// fills, and what the tags hold. Every window that stands for a simulation window (the
// program's, ombrix-render's, the tests') builds these controls from the declarations here.
namespace SimulationControls {

using WindowControls::Named;

// The soil's name, filled from the dataset "Soil"; its tag holds the soil's number
// (SoilTypeNo), which selects the case.
inline constexpr Named<QLabel> SoilLabel{"lblSoilDes", "Soil.Name"};
// The flow rates and the maximum times; their positions from 1 select the case.
inline constexpr Named<QComboBox> FlowList{"cmbFlow", "Flow.FlowRate"};
inline constexpr Named<QComboBox> TimeList{"cmbTime", "Time.Time"};
// The emitter placement and the initial water content: one option of each group selected.
inline constexpr Named<QRadioButton> SurfaceOption{"chkSurface"};
inline constexpr Named<QRadioButton> BuriedOption{"chkBuried"};
inline constexpr Named<QRadioButton> DryOption{"chkDry"};
inline constexpr Named<QRadioButton> MoistOption{"chkMoist"};
inline constexpr Named<QRadioButton> WetOption{"chkWet"};
// The graph the case is drawn into, and the window's query layer, through which export
// reads the case's rows.
inline constexpr Named<GraphEllipse> Graph{"GraphEllipse1"};
inline constexpr Named<clsBusinessLayer> QueryLayer{"mclsBL"};
// The design answers of the window's open design panel, which printing puts under the graph.
inline constexpr Named<DesignSheet> DesignPrintout{"dsnAnswers"};

// The controls of one window, as built.
struct Set {
    QLabel* soil = nullptr;
    QComboBox* flow = nullptr;
    QComboBox* time = nullptr;
    QRadioButton* surface = nullptr;
    QRadioButton* buried = nullptr;
    QRadioButton* dry = nullptr;
    QRadioButton* moist = nullptr;
    QRadioButton* wet = nullptr;
    GraphEllipse* graph = nullptr;
};

// Builds the controls, each into the frame the window gives and in the order the window
// asks for them; the program's window lays them out and styles them afterwards. Surface and
// dry start selected, as in a new window.
class Builder {
public:
    QLabel* soil(QWidget* frame);
    QComboBox* flow(QWidget* frame);
    QComboBox* time(QWidget* frame);
    QRadioButton* surface(QWidget* frame);
    QRadioButton* buried(QWidget* frame);
    QRadioButton* dry(QWidget* frame);
    QRadioButton* moist(QWidget* frame);
    QRadioButton* wet(QWidget* frame);
    GraphEllipse* graph(QWidget* frame);

    const Set& built() const { return m_set; }

private:
    Set m_set;
};

// The controls alone, for a window that only the layers read: the soil label, the lists
// and the graph in the window itself, each option group in a frame of its own.
Set buildBare(QWidget* window);

} // namespace SimulationControls
