/*
 * Builds a small simulation window out of named widgets, so that the query layer can be driven
 * without the program's own window. The constructor creates the controls under one parent widget,
 * load() hands that widget to the query layer to fill the label and lists, and setCase() then
 * picks a case. Controls are looked up by object name, so the names set here must match those used
 * for the lookup. Call load() before setCase(), since the time list has no entries to select until
 * then.
 */
#include "SimulationStandIn.h"

#include "GraphEllipse.h"
#include "Twips.h"
#include "clsBusinessLayer.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace {

// The parent owns the new control; the returned pointer is only borrowed, to set further
// properties.
template <typename Control> Control* add(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// One group of exclusive option buttons, the first one selected.
void addOptions(QWidget* window, std::initializer_list<const char*> names) {
    // Radio buttons exclude each other among siblings of one parent, so each group gets a parent
    // of its own. Directly under the window, checking "chkDry" would clear "chkSurface".
    auto* group = new QWidget(window);
    for (const char* name : names)
        add<QRadioButton>(group, name);
    // The buttons come back in the order they were created, so this is the first name given; the
    // list of names must not be empty.
    group->findChildren<QRadioButton*>().first()->setChecked(true);
}

} // namespace

SimulationStandIn::SimulationStandIn()
    : m_window(std::make_unique<QWidget>()), m_queryLayer(new clsBusinessLayer(m_window.get())) {
    m_queryLayer->setObjectName(QStringLiteral("mclsBL"));
    addOptions(m_window.get(), {"chkSurface", "chkBuried"});
    addOptions(m_window.get(), {"chkDry", "chkMoist", "chkWet"});
    auto* soil = add<QLabel>(m_window.get(), "lblSoilDes");
    soil->setProperty("DataField", QStringLiteral("Soil.Name"));
    soil->setProperty("Tag", QStringLiteral("1"));
    add<QComboBox>(m_window.get(), "cmbFlow")
        ->setProperty("DataField", QStringLiteral("Flow.FlowRate"));
    add<QComboBox>(m_window.get(), "cmbTime")
        ->setProperty("DataField", QStringLiteral("Time.Time"));
    auto* graph = add<GraphEllipse>(m_window.get(), "GraphEllipse1");
    // Positions are in twips, 1440 to the inch. The graph ends at 3120 + 2895 = 6015 across and
    // 360 + 4500 = 4860 down, inside the window's 6345 by 5745.
    graph->setGeometry(twipsToPixels(3120), twipsToPixels(360), twipsToPixels(2895),
                       twipsToPixels(4500));
    m_window->resize(twipsToPixels(6345), twipsToPixels(5745));
    m_window->show();
}

SimulationStandIn::~SimulationStandIn() = default;

void SimulationStandIn::load() {
    m_queryLayer->ShowComboSoil(m_window.get());
    m_queryLayer->ShowComboFlow(m_window.get());
    m_queryLayer->ShowComboTime(m_window.get());
}

void SimulationStandIn::setCase(bool buried, int timeIndex) {
    // The search descends into the option groups, and checking one button clears its sibling.
    m_window
        ->findChild<QRadioButton*>(buried ? QStringLiteral("chkBuried")
                                          : QStringLiteral("chkSurface"))
        ->setChecked(true);
    m_window->findChild<QComboBox*>(QStringLiteral("cmbTime"))->setCurrentIndex(timeIndex);
}
