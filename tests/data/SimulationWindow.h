#pragma once

#include "graph/GraphEllipse.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// A window with the controls of a simulation window, by name and kind, for the data layers.
class SimulationWindow : public QWidget {
public:
    SimulationWindow() {
        lblSoilDes = add<QLabel>("lblSoilDes", "Soil.Name");
        cmbFlow = add<QComboBox>("cmbFlow", "Flow.FlowRate");
        cmbTime = add<QComboBox>("cmbTime", "Time.Time");
        auto* emitter = new QGroupBox(this);
        chkSurface = option(emitter, "chkSurface");
        chkBuried = option(emitter, "chkBuried");
        auto* water = new QGroupBox(this);
        chkDry = option(water, "chkDry");
        chkMoist = option(water, "chkMoist");
        chkWet = option(water, "chkWet");
        chkSurface->setChecked(true);
        chkDry->setChecked(true);
        GraphEllipse1 = new GraphEllipse(this);
        GraphEllipse1->setObjectName("GraphEllipse1");
        GraphEllipse1->resize(193, 300);
    }

    // Selects a case: placement, water content, soil number and list positions from 0.
    void select(bool buried, QRadioButton* water, const QString& soil, int flow, int time) {
        (buried ? chkBuried : chkSurface)->setChecked(true);
        water->setChecked(true);
        lblSoilDes->setProperty("Tag", soil);
        for (int i = cmbFlow->count(); i <= flow; ++i)
            cmbFlow->addItem(QString::number(i + 1));
        for (int i = cmbTime->count(); i <= time; ++i)
            cmbTime->addItem(QString::number(i + 1));
        cmbFlow->setCurrentIndex(flow);
        cmbTime->setCurrentIndex(time);
    }

    template <typename Control> Control* add(const char* name, const char* dataField) {
        auto* control = new Control(this);
        control->setObjectName(name);
        control->setProperty("DataField", QString::fromLatin1(dataField));
        return control;
    }

    QLabel* lblSoilDes;
    QComboBox* cmbFlow;
    QComboBox* cmbTime;
    QRadioButton* chkSurface;
    QRadioButton* chkBuried;
    QRadioButton* chkDry;
    QRadioButton* chkMoist;
    QRadioButton* chkWet;
    GraphEllipse* GraphEllipse1;

private:
    static QRadioButton* option(QWidget* frame, const char* name) {
        auto* button = new QRadioButton(frame);
        button->setObjectName(name);
        return button;
    }
};
