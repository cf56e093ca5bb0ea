/*
 * Builds the form that describes a scenario and carries ScenarioInputs in both directions. read()
 * collects the groups into a fresh ScenarioInputs through readSoil(), readEmitters(),
 * readWatering() and readInitial(), and gives back a message or the filled inputs; show() writes a
 * scenario into the same fields. m_soils runs parallel to the soil list's entries, so a row's
 * index finds its parameters, and loadSoils() has to fill both before a soil can be read from the
 * list. enableFields() follows the chosen options, and the readers skip the fields it has turned
 * off. Changes by the user are announced through changed().
 */
#include "shell/ScenarioInputsPanel.h"

#include "frontdb/DatabaseLayout.h"
#include "frontdb/SoilModel.h"
#include "physics/RowScenario.h"
#include "physics/WetgenSettings.h"
#include "shell/NumberField.h"
#include "shell/SoilProfileEditor.h"
#include "soils/OwnSoilsStore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MinutesPerHour = 60;
constexpr double CmPerMetre = 100;
constexpr int DurationWidth = 50; // pixels of the hours' and the minutes' fields

ParameterLimit limit(const QString& field, double low, double high, bool lowIncluded = true,
                     bool highIncluded = true) {
    ParameterLimit l;
    l.field = field;
    l.low = low;
    l.lowIncluded = lowIncluded;
    l.high = high;
    l.highIncluded = highIncluded;
    return l;
}

const ParameterLimit& depthLimit() {
    // Built once, at the first call: the caption keeps the language in use then, so the
    // translations have to be installed before the first panel is made.
    static const ParameterLimit l =
        limit(QCoreApplication::translate("ScenarioInputsPanel", "The emitter depth (m)"),
              ScenarioLimits::minDepth, ScenarioLimits::maxDepth);
    return l;
}

const ParameterLimit& spacingLimit() {
    static const ParameterLimit l =
        limit(QCoreApplication::translate("ScenarioInputsPanel", "The emitter spacing (m)"),
              RowScenario::minSpacing / CmPerMetre, RowScenario::maxSpacing / CmPerMetre, false);
    return l;
}

QString flowCaption(bool line) {
    return line ? QCoreApplication::translate("ScenarioInputsPanel", "Flow (L/h per m)")
                : QCoreApplication::translate("ScenarioInputsPanel", "Flow (L/h)");
}

const ParameterLimit& wateringHoursLimit() {
    static const ParameterLimit l =
        limit(QCoreApplication::translate("ScenarioInputsPanel", "The watering's hours"), 0,
              ScenarioLimits::maxHours);
    return l;
}

const ParameterLimit& wateringMinutesLimit() {
    static const ParameterLimit l =
        limit(QCoreApplication::translate("ScenarioInputsPanel", "The watering's minutes"), 0,
              MinutesPerHour - 1);
    return l;
}

// The pulses' durations as typed: separated by ";" (or by "," where the locale writes its
// decimals with a point).
QStringList pulseTexts(const QString& text) {
    // Where the decimal sign is a comma, "1,5; 2" has to give 1,5 and 2, so a comma cannot
    // separate there; with a point, "1, 2, 1" gives three parts.
    const QString separators = QLocale().decimalPoint() == QStringLiteral(",")
                                   ? QStringLiteral(";")
                                   : QStringLiteral(";,");
    // Empty parts are kept because a number's place tells on from off: if the gap in "1;;2" were
    // dropped, the 2 would become the off time. NumberField::read() refuses the empty part later.
    QStringList parts =
        text.split(QRegularExpression(QStringLiteral("[%1]").arg(separators)), Qt::KeepEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

// The parameters a layer computes with: the air-entry head the build's rule gives its n.
std::vector<SoilLayer> computedLayers(std::vector<SoilLayer> layers) {
    for (SoilLayer& layer : layers)
        layer.soil.airEntry = WetgenSettings().airEntryFor(layer.soil.n);
    return layers;
}

// The soil's own parameters with the air-entry head of its model.
VanGenuchtenParameters computedParameters(const SoilRecord& soil) {
    VanGenuchtenParameters parameters = soil.parameters;
    parameters.airEntry = SoilModel::airEntryOf(soil, WetgenSettings());
    return parameters;
}

} // namespace

// createInitialState() has to come last: it makes txtTheta, by which enableFields() knows that the
// form is complete. The groups before it check their default options while later fields do not
// exist, and those toggles call enableFields(); were txtTheta made sooner, that call would use
// pointers not yet set. The order of the calls is also the order on the screen.
ScenarioInputsPanel::ScenarioInputsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlScenarioInputs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createSoilAndEmitter());
    layout->addWidget(createEmitters());
    layout->addWidget(createProfile());
    layout->addWidget(createWatering());
    layout->addWidget(createInitialState());
    layout->addStretch(1);
    enableFields();
}

QLineEdit* ScenarioInputsPanel::addField(const QString& name, const QString& toolTip) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    edit->setAccessibleName(toolTip);
    // textEdited comes from typing and not from setText(), so the defaults and show() can fill the
    // fields without announcing a change for each.
    connect(edit, &QLineEdit::textEdited, this, &ScenarioInputsPanel::changed);
    return edit;
}

QRadioButton* ScenarioInputsPanel::addOption(QButtonGroup* group, const QString& name,
                                             const QString& caption) {
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(name);
    group->addButton(option);
    // Choosing another option toggles two buttons of the group, the old one off and the new one
    // on. Both bring the fields up to date, but only the one turned on announces the change, so
    // one choice gives one changed(). A toggle from setChecked() is announced too, unlike a text
    // set by code.
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
        enableFields();
        if (on)
            emit changed();
    });
    return option;
}

NumberField* ScenarioInputsPanel::numberField(QLineEdit* edit, const ParameterLimit& limit,
                                              bool whole) {
    // None of the fields made here is optional, so an empty one is a problem. The edit becomes the
    // NumberField's parent and deletes it along with itself.
    auto* field = new NumberField(edit, limit, false);
    field->setWhole(whole);
    return field;
}

QWidget* ScenarioInputsPanel::createSoilAndEmitter() {
    auto* frame =
        new QGroupBox(QCoreApplication::translate("ScenarioInputsPanel", "Soil and Emitter"), this);
    auto* form = new QFormLayout(frame);
    cmbSoil = new QComboBox(frame);
    cmbSoil->setObjectName(QStringLiteral("cmbScenarioSoil"));
    cmbSoil->setAccessibleName(QCoreApplication::translate("ScenarioInputsPanel", "Soil"));
    cmbSoil->setToolTip(QCoreApplication::translate(
        "ScenarioInputsPanel", "A bundled soil, or an own soil (with its layers)"));
    // activated is sent for a choice by the user, not for setCurrentIndex() or a refill, so
    // loadSoils() can rebuild the list without announcing a change.
    connect(cmbSoil, &QComboBox::activated, this, &ScenarioInputsPanel::changed);
    form->addRow(QCoreApplication::translate("ScenarioInputsPanel", "Soil"), cmbSoil);
    auto* placement = new QButtonGroup(frame);
    optSurface = addOption(placement, QStringLiteral("optSurface"),
                           QCoreApplication::translate("ScenarioInputsPanel", "Surface"));
    optBuried = addOption(placement, QStringLiteral("optBuried"),
                          QCoreApplication::translate("ScenarioInputsPanel", "Buried, depth (m)"));
    txtDepth = addField(QStringLiteral("txtDepth"), depthLimit().field);
    m_depth = numberField(txtDepth, depthLimit(), false);
    form->addRow(optSurface);
    form->addRow(optBuried, txtDepth);
    createDripper(form);
    txtFlow = addField(QStringLiteral("txtFlow"), AcceptedRanges::flowRate().field);
    m_flow = numberField(txtFlow, AcceptedRanges::flowRate(), false);
    lblFlow = new QLabel(flowCaption(false), frame);
    lblFlow->setObjectName(QStringLiteral("lblFlow"));
    form->addRow(lblFlow, txtFlow);
    optSurface->setChecked(true);
    // The setting is in centimetres and the field in metres: 30 would be shown as 0.3.
    txtDepth->setText(NumberField::text(WetgenSettings().emitterDepth / 100));
    txtFlow->setText(NumberField::text(2));
    return frame;
}

// A buried emitter's dripper: its inlet head and discharge exponent, the solver's by default.
void ScenarioInputsPanel::createDripper(QFormLayout* form) {
    const ParameterLimit& head = AcceptedRanges::inletHead();
    const ParameterLimit& exponent = AcceptedRanges::emitterExponent();
    txtInletHead =
        addField(QStringLiteral("txtInletHead"),
                 QCoreApplication::translate("ScenarioInputsPanel", "%1 of the buried dripper, %2")
                     .arg(head.field, head.range()));
    txtExponent =
        addField(QStringLiteral("txtExponent"),
                 QCoreApplication::translate("ScenarioInputsPanel",
                                             "%1 of the buried dripper, %2: 0 compensating, 0.5 "
                                             "turbulent, 1 laminar")
                     .arg(exponent.field, exponent.range()));
    m_inletHead = numberField(txtInletHead, head, false);
    m_exponent = numberField(txtExponent, exponent, false);
    form->addRow(QCoreApplication::translate("ScenarioInputsPanel", "Inlet head (m)"),
                 txtInletHead);
    form->addRow(QCoreApplication::translate("ScenarioInputsPanel", "Emitter exponent"),
                 txtExponent);
    txtInletHead->setText(NumberField::text(ScenarioInputs::defaultInletHead()));
    txtExponent->setText(NumberField::text(ScenarioInputs::defaultEmitterExponent()));
}

// One emitter alone (the default), a row of them at a spacing, or a line source.
QWidget* ScenarioInputsPanel::createEmitters() {
    auto* frame =
        new QGroupBox(QCoreApplication::translate("ScenarioInputsPanel", "Emitters"), this);
    auto* form = new QFormLayout(frame);
    auto* kinds = new QButtonGroup(frame);
    optSingle = addOption(kinds, QStringLiteral("optSingle"),
                          QCoreApplication::translate("ScenarioInputsPanel", "Single emitter"));
    optRow = addOption(kinds, QStringLiteral("optRow"),
                       QCoreApplication::translate("ScenarioInputsPanel", "Row, spacing (m)"));
    optLine = addOption(
        kinds, QStringLiteral("optLine"),
        QCoreApplication::translate("ScenarioInputsPanel", "Continuous line (drip tape)"));
    optRow->setToolTip(QCoreApplication::translate(
        "ScenarioInputsPanel", "Emitters this far apart along a lateral, computed in "
                               "three dimensions"));
    optLine->setToolTip(QCoreApplication::translate(
        "ScenarioInputsPanel", "A line source: the flow is per metre of line"));
    txtSpacing = addField(QStringLiteral("txtSpacing"), spacingLimit().field);
    m_spacing = numberField(txtSpacing, spacingLimit(), false);
    form->addRow(optSingle);
    form->addRow(optRow, txtSpacing);
    form->addRow(optLine);
    optSingle->setChecked(true);
    txtSpacing->setText(NumberField::text(ScenarioInputs().spacing));
    return frame;
}

// Off: the soil above, uniform or with its own layers. On: the layers given here, the first
// of them from the surface, in place of the soil above.
QWidget* ScenarioInputsPanel::createProfile() {
    fraProfile =
        new QGroupBox(QCoreApplication::translate("ScenarioInputsPanel", "Soil profile"), this);
    fraProfile->setObjectName(QStringLiteral("fraProfile"));
    fraProfile->setCheckable(true);
    fraProfile->setChecked(false);
    fraProfile->setToolTip(QCoreApplication::translate(
        "ScenarioInputsPanel", "Layers of soils from the surface down, up to four"));
    auto* layout = new QVBoxLayout(fraProfile);
    ctlProfile = new SoilProfileEditor(fraProfile);
    ctlProfile->setObjectName(QStringLiteral("ctlProfile"));
    ctlProfile->setVisible(false);
    layout->addWidget(ctlProfile);
    // clicked, not toggled: showProfile() checks the box from code and then sets the scenario's
    // layers itself. With toggled, profileToggled() would run there as well, put the soil list's
    // choice into the editor and announce a change while the form is half filled.
    connect(fraProfile, &QGroupBox::clicked, this, &ScenarioInputsPanel::profileToggled);
    connect(ctlProfile, &SoilProfileEditor::changed, this, &ScenarioInputsPanel::changed);
    return fraProfile;
}

// Turned on, the profile starts from the soil above, with a layer below it to choose.
void ScenarioInputsPanel::profileToggled(bool on) {
    // The surface layer takes over the soil list's choice at depth 0. Turned off, the choice goes
    // the other way, from the editor's surface soil back to the list; a soil the list does not
    // have leaves its choice as it is.
    if (on) {
        ctlProfile->setLayers({{cmbSoil->currentText(), 0}});
        ctlProfile->addLayer();
    } else if (const int index = cmbSoil->findText(ctlProfile->surfaceSoil()); index >= 0) {
        cmbSoil->setCurrentIndex(index);
    }
    enableFields();
    emit changed();
}

void ScenarioInputsPanel::offerProfileSoils() {
    // The offered soils and those kept from the shown scenario are joined anew each time; whoever
    // changes m_layerSoils or m_keptSoils has to call this, or the editor goes on offering the old
    // ones.
    std::vector<SoilRecord> soils = m_layerSoils;
    soils.insert(soils.end(), m_keptSoils.begin(), m_keptSoils.end());
    ctlProfile->setSoils(soils);
}

QWidget* ScenarioInputsPanel::createWatering() {
    auto* frame =
        new QGroupBox(QCoreApplication::translate("ScenarioInputsPanel", "Watering"), this);
    auto* form = new QFormLayout(frame);
    auto* schedule = new QButtonGroup(frame);
    optOneWatering = addOption(schedule, QStringLiteral("optOneWatering"),
                               QCoreApplication::translate("ScenarioInputsPanel", "One watering"));
    txtWateringHours = addField(QStringLiteral("txtWateringHours"), wateringHoursLimit().field);
    txtWateringMinutes =
        addField(QStringLiteral("txtWateringMinutes"), wateringMinutesLimit().field);
    m_hours = numberField(txtWateringHours, wateringHoursLimit(), true);
    m_minutes = numberField(txtWateringMinutes, wateringMinutesLimit(), true);
    for (QLineEdit* edit : {txtWateringHours, txtWateringMinutes})
        edit->setMaximumWidth(DurationWidth);
    auto* duration = new QHBoxLayout;
    duration->addWidget(txtWateringHours);
    duration->addWidget(new QLabel(QStringLiteral("h"), frame));
    duration->addWidget(txtWateringMinutes);
    duration->addWidget(new QLabel(QStringLiteral("min"), frame));
    form->addRow(optOneWatering, duration);
    optPulses = addOption(schedule, QStringLiteral("optPulses"),
                          QCoreApplication::translate("ScenarioInputsPanel", "Pulses (h)"));
    txtPulses =
        addField(QStringLiteral("txtPulses"),
                 QCoreApplication::translate(
                     "ScenarioInputsPanel", "The pulses: on and off durations in hours, on first"));
    txtPulses->setPlaceholderText(
        QCoreApplication::translate("ScenarioInputsPanel", "on; off; on; ..."));
    form->addRow(optPulses, txtPulses);
    txtTotal = addField(QStringLiteral("txtTotal"), AcceptedRanges::hours().field);
    m_total = numberField(txtTotal, AcceptedRanges::hours(), true);
    form->addRow(QCoreApplication::translate("ScenarioInputsPanel", "Total time (h)"), txtTotal);
    optOneWatering->setChecked(true);
    txtWateringHours->setText(QStringLiteral("4"));
    txtWateringMinutes->setText(QStringLiteral("0"));
    // Written with the separator that pulseTexts() splits at in this locale: on for 1 h, off for
    // 2, on for 1. "1, 2, 1" under a decimal comma would stay a single part and be refused.
    txtPulses->setText(QLocale().decimalPoint() == QStringLiteral(",") ? QStringLiteral("1; 2; 1")
                                                                       : QStringLiteral("1, 2, 1"));
    txtTotal->setText(QStringLiteral("24"));
    return frame;
}

QWidget* ScenarioInputsPanel::createInitialState() {
    auto* frame = new QGroupBox(
        QCoreApplication::translate("ScenarioInputsPanel", "Initial Water Conditions"), this);
    auto* form = new QFormLayout(frame);
    auto* states = new QButtonGroup(frame);
    const QString captions[] = {
        QCoreApplication::translate("ScenarioInputsPanel", "Dry (10m Suction)"),
        QCoreApplication::translate("ScenarioInputsPanel", "Moist (6m Suction)"),
        QCoreApplication::translate("ScenarioInputsPanel", "Wet (3m Suction)")};
    const DatabaseLayout layout;
    // Button k stands for layout.states[k]; readInitial() and show() count on that order to find
    // the state's head. The captions belong to the first three states by place, and a further
    // state is shown under its own name.
    for (size_t k = 0; k < layout.states.size(); ++k) {
        QRadioButton* option =
            addOption(states, QStringLiteral("optState") + layout.states[k].name,
                      k < std::size(captions) ? captions[k] : layout.states[k].name);
        optStates.push_back(option);
        form->addRow(option);
    }
    optHead = addOption(states, QStringLiteral("optHead"),
                        QCoreApplication::translate("ScenarioInputsPanel", "Head (cm)"));
    txtHead = addField(QStringLiteral("txtHead"), AcceptedRanges::initialHead().field);
    m_head = numberField(txtHead, AcceptedRanges::initialHead(), false);
    form->addRow(optHead, txtHead);
    optTheta = addOption(states, QStringLiteral("optTheta"),
                         QCoreApplication::translate("ScenarioInputsPanel", "Water content"));
    // No NumberField is tied to this edit, as its range depends on the soil chosen; readInitial()
    // makes one when it reads. From this assignment on enableFields() does its work, so nothing it
    // uses may be created later.
    txtTheta = addField(QStringLiteral("txtTheta"),
                        QCoreApplication::translate("ScenarioInputsPanel",
                                                    "The initial water content (m\u00b3/m\u00b3)"));
    form->addRow(optTheta, txtTheta);
    optStates.front()->setChecked(true);
    txtHead->setText(NumberField::text(-1000));
    txtTheta->setText(NumberField::text(0.2));
    return frame;
}

// Works out the dependent fields from the options as they stand, whichever of them changed. A
// field turned off keeps its text, which is there again when its option is chosen.
void ScenarioInputsPanel::enableFields() {
    if (!txtTheta)
        return; // still being built
    cmbSoil->setEnabled(!fraProfile->isChecked());
    ctlProfile->setVisible(fraProfile->isChecked());
    for (QLineEdit* edit : {txtDepth, txtInletHead, txtExponent})
        edit->setEnabled(optBuried->isChecked());
    txtSpacing->setEnabled(optRow->isChecked());
    lblFlow->setText(flowCaption(optLine->isChecked()));
    txtWateringHours->setEnabled(optOneWatering->isChecked());
    txtWateringMinutes->setEnabled(optOneWatering->isChecked());
    txtPulses->setEnabled(optPulses->isChecked());
    txtHead->setEnabled(optHead->isChecked());
    txtTheta->setEnabled(optTheta->isChecked());
}

// Rebuilds the soil list from the store, the bundled soils first and the user's own after them.
// The choice is kept by name, since indexes move when soils come or go; if the name is gone, the
// list shows its first entry. Entries that show() added are dropped with the rest, while
// m_keptSoils stays for the profile editor.
void ScenarioInputsPanel::loadSoils() {
    const QString chosen = cmbSoil->currentText();
    const OwnSoilsStore store = OwnSoilsStore::ofProgram();
    std::vector<Soil> soils;
    m_layerSoils.clear();
    if (store.bundled().hasParameters)
        for (const SoilRecord& soil : store.bundled().soils) {
            soils.push_back({soil.name, computedParameters(soil), {}});
            m_layerSoils.push_back(soil);
        }
    for (const OwnSoil& own : store.list()) {
        soils.push_back({own.record.name, computedParameters(own.record), own.record.layers});
        m_layerSoils.push_back(own.record);
    }
    offerProfileSoils();
    m_soils.clear();
    cmbSoil->clear();
    for (const Soil& soil : soils)
        addSoil(soil);
    if (const int index = cmbSoil->findText(chosen); index >= 0)
        cmbSoil->setCurrentIndex(index);
}

void ScenarioInputsPanel::addSoil(const Soil& soil) {
    m_soils.push_back(soil);
    cmbSoil->addItem(soil.name);
}

// Checks a field and, when it will not do, selects its text for retyping and leaves value alone.
// It is made for fields that are not optional: an optional one left empty would have no problem
// and no number either, and there would be nothing to take from value() below.
QString ScenarioInputsPanel::problemOf(const NumberField* field, double& value) {
    const QString problem = field->problem();
    if (!problem.isEmpty()) {
        field->edit()->setFocus();
        field->edit()->selectAll();
        return problem;
    }
    value = *field->value();
    return {};
}

QString ScenarioInputsPanel::read(ScenarioInputs& inputs) {
    // Filled apart from the caller's inputs, which stay untouched unless all the checks pass.
    ScenarioInputs in;
    // The braces run the four readers from left to right, and readSoil() has to stay ahead of
    // readInitial(), which takes the range of the water content from the soil just read.
    for (const QString& problem :
         {readSoil(in), readEmitters(in), readWatering(in), readInitial(in)})
        if (!problem.isEmpty())
            return problem;
    const QString problem = in.problem();
    if (!problem.isEmpty())
        return problem;
    inputs = in;
    return {};
}

QString ScenarioInputsPanel::readSoil(ScenarioInputs& in) {
    if (fraProfile->isChecked()) {
        if (const QString problem = readProfile(in); !problem.isEmpty())
            return problem;
    } else {
        const int index = cmbSoil->currentIndex();
        if (index < 0)
            return QCoreApplication::translate(
                "ScenarioInputsPanel",
                "Choose a soil: the databases offer none with its parameters.");
        const Soil& soil = m_soils[size_t(index)];
        in.soilName = soil.name;
        in.soil = soil.parameters;
        in.layers = computedLayers(soil.layers);
    }
    in.buried = optBuried->isChecked();
    // A surface emitter keeps the defaults of ScenarioInputs for these three, and a bad text in
    // one of them does not stop it. Each pair ties a field to the member it fills, and the first
    // problem ends the loop.
    if (in.buried)
        for (const auto& [field, value] :
             {std::pair{m_depth, &in.emitterDepth}, std::pair{m_inletHead, &in.inletHead},
              std::pair{m_exponent, &in.emitterExponent}})
            if (const QString problem = problemOf(field, *value); !problem.isEmpty())
                return problem;
    return problemOf(m_flow, in.flowRate);
}

QString ScenarioInputsPanel::readEmitters(ScenarioInputs& in) {
    in.emitters = optRow->isChecked()    ? ScenarioInputs::Emitters::Row
                  : optLine->isChecked() ? ScenarioInputs::Emitters::Line
                                         : ScenarioInputs::Emitters::Single;
    if (in.emitters != ScenarioInputs::Emitters::Row)
        return {};
    return problemOf(m_spacing, in.spacing);
}

QString ScenarioInputsPanel::readProfile(ScenarioInputs& in) {
    const SoilProfileEditor::Checked profile = ctlProfile->checked();
    if (!profile.problem.isEmpty()) {
        if (profile.field)
            profile.field->setFocus();
        return QCoreApplication::translate("ScenarioInputsPanel", "Soil profile: %1")
            .arg(profile.problem);
    }
    in.soilName = profile.surface.name;
    in.soil = computedParameters(profile.surface);
    in.layers = computedLayers(profile.below);
    return {};
}

QString ScenarioInputsPanel::readWatering(ScenarioInputs& in) {
    double total = 0;
    if (const QString problem = problemOf(m_total, total); !problem.isEmpty())
        return problem;
    in.hours = int(total);
    if (optOneWatering->isChecked()) {
        double hours = 0, minutes = 0;
        for (const QString& problem : {problemOf(m_hours, hours), problemOf(m_minutes, minutes)})
            if (!problem.isEmpty())
                return problem;
        // Zero is in range for both the hours and the minutes, so 0 h 0 min has to be caught here.
        if (hours == 0 && minutes == 0) {
            txtWateringHours->setFocus();
            return QCoreApplication::translate("ScenarioInputsPanel",
                                               "The watering must last at least a minute.");
        }
        // One entry is one stretch of watering from the start: 1 h 30 min gives 1 + 30 / 60 = 1.5.
        in.watering = {hours + minutes / MinutesPerHour};
        return {};
    }
    in.watering.clear();
    for (const QString& part : pulseTexts(txtPulses->text())) {
        // Entries alternate between on and off: "1, 2, 1.5" waters from 0 to 1 h and from 3 to 4.5
        // h. Here a part only has to read as a number.
        const std::optional<double> hours = NumberField::read(part);
        if (!hours) {
            txtPulses->setFocus();
            return QCoreApplication::translate(
                       "ScenarioInputsPanel",
                       "The pulses need on and off durations in hours, such as %1, "
                       "not \"%2\".")
                .arg(QLocale().decimalPoint() == QStringLiteral(",") ? QStringLiteral("1; 2; 1,5")
                                                                     : QStringLiteral("1, 2, 1.5"),
                     part);
        }
        in.watering.push_back(*hours);
    }
    return {};
}

// A layered scenario's profile in the editor; its soils that are no longer offered are
// offered as the scenario keeps them.
void ScenarioInputsPanel::showProfile(const ScenarioInputs& in) {
    // Soils kept for the scenario shown before are given up first. A scenario read from an own
    // soil with layers comes back through here as well, with the box checked: ScenarioInputs holds
    // the layers, not where they came from.
    m_keptSoils.clear();
    const bool on = !in.layers.empty();
    fraProfile->setChecked(on);
    if (on) {
        SoilRecord surface;
        surface.name = in.soilName;
        surface.parameters = in.soil;
        std::vector<SoilRecord> used{surface};
        QList<SoilProfileEditor::Layer> layers{{in.soilName, 0}};
        for (const SoilLayer& layer : in.layers) {
            SoilRecord record;
            record.name = layer.name;
            record.parameters = layer.soil;
            used.push_back(record);
            // Layer tops go from centimetres to the editor's metres: 30 becomes 0.3.
            layers.append({layer.name, layer.top / CmPerMetre});
        }
        // Names decide: a soil still offered is not added again, and the second test keeps a soil
        // used in two layers, as in A, B, A, from being kept twice.
        for (const SoilRecord& soil : used) {
            const auto known = [&soil](const SoilRecord& r) { return r.name == soil.name; };
            if (std::none_of(m_layerSoils.begin(), m_layerSoils.end(), known) &&
                std::none_of(m_keptSoils.begin(), m_keptSoils.end(), known))
                m_keptSoils.push_back(soil);
        }
        // The kept soils have to be on offer before the editor is given layers that name them.
        offerProfileSoils();
        ctlProfile->setLayers(layers);
    }
    enableFields();
}

QString ScenarioInputsPanel::readInitial(ScenarioInputs& in) {
    const DatabaseLayout layout;
    for (size_t k = 0; k < optStates.size(); ++k)
        if (optStates[k]->isChecked()) {
            // A named state is stored as its head, not by name; show() finds the button again by
            // comparing heads.
            in.initial = ScenarioInputs::Initial::Head;
            in.initialValue = layout.states[k].head;
            return {};
        }
    if (optHead->isChecked()) {
        in.initial = ScenarioInputs::Initial::Head;
        return problemOf(m_head, in.initialValue);
    }
    in.initial = ScenarioInputs::Initial::WaterContent;
    // Both ends are left out: the water content has to lie strictly between the soil's residual
    // and saturated ones. With 0.05 and 0.4, 0.2 passes and 0.4 is refused.
    const ParameterLimit theta =
        limit(QCoreApplication::translate("ScenarioInputsPanel",
                                          "The initial water content (m\u00b3/m\u00b3) "
                                          "of %1")
                  .arg(in.soilName),
              in.soil.thetaR, in.soil.thetaS, false, false);
    // Lives for this check alone. It is a child of txtTheta until it is destroyed at the return,
    // so no field with an old soil's range remains.
    NumberField field(txtTheta, theta, false);
    return problemOf(&field, in.initialValue);
}

void ScenarioInputsPanel::show(const ScenarioInputs& in) {
    int index = cmbSoil->findText(in.soilName);
    // A name alone does not make it the same soil: an own soil may have been changed since under
    // the same name. If n or thetaS differs, the scenario's values go in as an entry of their own,
    // without layers, because showProfile() puts those into the editor.
    if (index < 0 || m_soils[size_t(index)].parameters.n != in.soil.n ||
        m_soils[size_t(index)].parameters.thetaS != in.soil.thetaS) {
        m_soils.push_back({in.soilName, in.soil, {}}); // as the scenario keeps it
        cmbSoil->addItem(in.soilName);
        index = cmbSoil->count() - 1;
    }
    cmbSoil->setCurrentIndex(index);
    showProfile(in);
    (in.buried ? optBuried : optSurface)->setChecked(true);
    txtDepth->setText(NumberField::text(in.emitterDepth));
    txtInletHead->setText(NumberField::text(in.inletHead));
    txtExponent->setText(NumberField::text(in.emitterExponent));
    txtFlow->setText(NumberField::text(in.flowRate));
    (in.emitters == ScenarioInputs::Emitters::Row    ? optRow
     : in.emitters == ScenarioInputs::Emitters::Line ? optLine
                                                     : optSingle)
        ->setChecked(true);
    txtSpacing->setText(NumberField::text(in.spacing));
    txtTotal->setText(QString::number(in.hours));
    // Needs at least one duration, as front() of an empty list is undefined. 1.5 h make 90
    // minutes, shown as 1 h and 30 min; 0.01 h are 0.6 minutes, which the whole-number fields
    // could not hold, so they are shown as a single pulse.
    const double minutes = in.watering.front() * MinutesPerHour;
    if (in.watering.size() == 1 && minutes == std::round(minutes)) {
        optOneWatering->setChecked(true);
        const long whole = std::lround(minutes);
        txtWateringHours->setText(QString::number(whole / MinutesPerHour));
        txtWateringMinutes->setText(QString::number(whole % MinutesPerHour));
    } else { // pulses, or one watering not of whole minutes: as its durations
        optPulses->setChecked(true);
        QStringList parts;
        for (double d : in.watering)
            parts << NumberField::text(d);
        // Joined with the separator that pulseTexts() splits at, so the text can be read back: "1;
        // 2; 1,5" under a decimal comma, "1, 2, 1.5" otherwise.
        txtPulses->setText(parts.join(QLocale().decimalPoint() == QStringLiteral(",")
                                          ? QStringLiteral("; ")
                                          : QStringLiteral(", ")));
    }
    const DatabaseLayout layout;
    bool named = false;
    // An exact comparison does, since readInitial() copies the state's head unchanged. A head of
    // no state goes to the head field, and a water content to its own.
    for (size_t k = 0; k < optStates.size(); ++k)
        if (in.initial == ScenarioInputs::Initial::Head &&
            layout.states[k].head == in.initialValue) {
            optStates[k]->setChecked(true);
            named = true;
        }
    if (!named && in.initial == ScenarioInputs::Initial::Head) {
        optHead->setChecked(true);
        txtHead->setText(NumberField::text(in.initialValue));
    } else if (!named) {
        optTheta->setChecked(true);
        txtTheta->setText(NumberField::text(in.initialValue));
    }
    // The options may have announced changes while the form was half filled, and setText()
    // announces none; this one comes when all fields are in place.
    emit changed();
}
