#pragma once

#include "frontdb/SoilCatalogue.h"
#include "physics/AcceptedRanges.h"
#include "scenario/ScenarioInputs.h"

#include <QWidget>
#include <vector>

class NumberField;
class SoilProfileEditor;
class QButtonGroup;
class QGroupBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

// The inputs of a scenario: the soil (a bundled soil or an own soil, with the layers of a
// layered one), or a "Soil profile" of layers of those soils built here (off by default: a
// uniform soil), the emitter on the surface or buried at a depth with its dripper's inlet head
// and exponent, its flow, whether it is alone, one of a row at a spacing or a line source
// (whose flow is per metre), one watering in hours and minutes or pulses as on and off
// durations, the total time followed, and the initial state (one of the database's three
// suctions, a head or a water content). What is typed stays as typed: each number is read
// whole, in the user's locale, when the inputs are read.
class ScenarioInputsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioInputsPanel(QWidget* parent);

    // The soils offered, read again (bundled and own); a soil chosen before stays chosen while
    // it is offered. Failures of the databases propagate.
    void loadSoils();
    // "" and the inputs, or the message of the first input that is wrong, naming it and its
    // range, with that input focused.
    [[nodiscard]] QString read(ScenarioInputs& inputs);
    // Shows a scenario's inputs; a soil that is no longer offered is offered as the scenario
    // keeps it.
    void show(const ScenarioInputs& inputs);

signals:
    // An input was changed by the user or by show().
    void changed();

private:
    struct Soil {
        QString name;
        VanGenuchtenParameters parameters;
        std::vector<SoilLayer> layers; // of a layered own soil
    };
    QWidget* createSoilAndEmitter();
    void createDripper(QFormLayout* form);
    QWidget* createEmitters();
    QWidget* createProfile();
    void profileToggled(bool on);
    void offerProfileSoils();
    void showProfile(const ScenarioInputs& inputs);
    QString readProfile(ScenarioInputs& inputs);
    QWidget* createWatering();
    QWidget* createInitialState();
    QLineEdit* addField(const QString& name, const QString& toolTip);
    QRadioButton* addOption(QButtonGroup* group, const QString& name, const QString& caption);
    NumberField* numberField(QLineEdit* edit, const ParameterLimit& limit, bool whole);
    void enableFields();
    void addSoil(const Soil& soil);
    QString readSoil(ScenarioInputs& inputs);
    QString readEmitters(ScenarioInputs& inputs);
    QString readWatering(ScenarioInputs& inputs);
    QString readInitial(ScenarioInputs& inputs);
    QString problemOf(const NumberField* field, double& value);

    std::vector<Soil> m_soils;
    std::vector<SoilRecord> m_layerSoils; // offered to the profile's layers
    std::vector<SoilRecord> m_keptSoils;  // a shown scenario's soils that are not offered
    QComboBox* cmbSoil = nullptr;
    QGroupBox* fraProfile = nullptr;
    SoilProfileEditor* ctlProfile = nullptr;
    QRadioButton* optSurface = nullptr;
    QRadioButton* optBuried = nullptr;
    QLineEdit* txtDepth = nullptr;
    QLineEdit* txtInletHead = nullptr;
    QLineEdit* txtExponent = nullptr;
    QLineEdit* txtFlow = nullptr;
    QLabel* lblFlow = nullptr;
    QRadioButton* optSingle = nullptr;
    QRadioButton* optRow = nullptr;
    QRadioButton* optLine = nullptr;
    QLineEdit* txtSpacing = nullptr;
    QRadioButton* optOneWatering = nullptr;
    QRadioButton* optPulses = nullptr;
    QLineEdit* txtWateringHours = nullptr;
    QLineEdit* txtWateringMinutes = nullptr;
    QLineEdit* txtPulses = nullptr;
    QLineEdit* txtTotal = nullptr;
    std::vector<QRadioButton*> optStates; // the database's suctions, then head, water content
    QRadioButton* optHead = nullptr;
    QRadioButton* optTheta = nullptr;
    QLineEdit* txtHead = nullptr;
    QLineEdit* txtTheta = nullptr;
    NumberField* m_depth = nullptr;
    NumberField* m_inletHead = nullptr;
    NumberField* m_exponent = nullptr;
    NumberField* m_flow = nullptr;
    NumberField* m_spacing = nullptr;
    NumberField* m_hours = nullptr;
    NumberField* m_minutes = nullptr;
    NumberField* m_total = nullptr;
    NumberField* m_head = nullptr;
};
