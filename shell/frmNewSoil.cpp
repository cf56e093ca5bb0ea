/*
 * Builds a dialog in which a soil is described, checks it and hands it to the shared
 * SoilComputation. The constructor creates the widgets and then registers their checks in
 * m_numbers and m_checks, on which the curves, the model rule and Compute rely; Load then brings
 * in the bundled soils. Compute turns the fields into a SoilRecord through checkedSoil, starts the
 * computation and locks the inputs. Progress and ending come back as signals, which count here
 * only while m_showing is set. An ending either accepts the dialog or unlocks it for another try.
 */
#include "shell/frmNewSoil.h"

#include "frontdb/SoilModel.h"
#include "platform/core/ProgramFolder.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "shell/NumberField.h"
#include "shell/SoilComputation.h"
#include "shell/SoilCurvesView.h"
#include "shell/SoilProfileEditor.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsFile.h"
#include "soils/OwnSoilsStore.h"
#include "soils/TextureTriangle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The range a parameter must keep, and where it comes from.
QString parameterToolTip(const ParameterLimit& limit) {
    return limit.message() + QStringLiteral(" (") + limit.reason + QStringLiteral(")");
}

// The bar runs in thousandths of the whole, so followComputation scales the fraction by this
// number: 0.4567 is shown as 457.
constexpr int ProgressSteps = 1000;
QString valueTitle() {
    return QCoreApplication::translate("frmNewSoil", "Invalid Value");
}

// Both lists are paired by index with OwnSoilRules::parameterLimits() in createParameters, so the
// three must keep one order. n has to stay at index 3, where followRule looks for it.
const QStringList ParameterLabels{"θr", "θs", "α (1/cm)", "n", "Ks (cm/day)"};
const QStringList ParameterNames{"txtThetaR", "txtThetaS", "txtAlpha", "txtN", "txtKs"};

// A check across fields failed: the user is told as the field checks tell, and the field
// takes the focus.
bool refuse(QWidget* owner, QWidget* field, const QString& message) {
    // The message comes first and the focus after it, so the user returns to the field at fault.
    // The result is false in every case, which lets a check end with "return refuse(...)".
    showMessage({owner, valueTitle(), message, QMessageBox::Warning});
    field->setFocus();
    return false;
}

// The classification of a layered soil that was given none: its layers, if they fit.
QString layersClassification(const SoilProfileEditor::Checked& profile) {
    // The surface soil is put in front with its top at 0, because the profile keeps it apart from
    // the layers below. The count in the fallback text therefore includes it: a surface soil with
    // two layers below gives "layered: 3 layers".
    std::vector<SoilLayer> layers{{profile.surface.name, profile.surface.parameters, 0.0}};
    layers.insert(layers.end(), profile.below.begin(), profile.below.end());
    const QString named = QStringLiteral("layers: ") + SoilLayer::describe(layers);
    return OwnSoilRules::characterCount(named) <= OwnSoilRules::MaxClassificationLength
               ? named
               : QCoreApplication::translate("frmNewSoil", "layered: %1 layers").arg(layers.size());
}
} // namespace

// The order matters: the group boxes create the fields, createChecks then registers them, and
// showCurves comes last because it reads the registered checks as well as fraLayers and picCurves.
frmNewSoil::frmNewSoil(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNewSoil"));
    setWindowTitle(QCoreApplication::translate("frmNewSoil", "New Soil"));
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout, 1);
    picCurves = new SoilCurvesView(this);
    columns->addWidget(picCurves);
    layout->addWidget(createDescription());
    layout->addWidget(createParameters());
    layout->addWidget(createLayers());
    lblCheck = new QLabel(this);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setWordWrap(true);
    lblCheck->setForegroundRole(QPalette::Link);
    layout->addWidget(lblCheck);
    prgCompute = new QProgressBar(this);
    prgCompute->setObjectName(QStringLiteral("prgCompute"));
    prgCompute->setRange(0, ProgressSteps);
    prgCompute->setAccessibleName(QCoreApplication::translate("frmNewSoil", "Cases computed"));
    layout->addWidget(prgCompute);
    lblProgress = new QLabel(
        QCoreApplication::translate(
            "frmNewSoil", "Compute runs every case of the soil; it is stored once all have passed "
                          "their water-balance check."),
        this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setWordWrap(true);
    layout->addWidget(lblProgress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCompute = new QPushButton(QCoreApplication::translate("frmNewSoil", "Compute"), this);
    cmdCompute->setObjectName(QStringLiteral("cmdCompute"));
    cmdCompute->setDefault(true);
    cmdCancel = new QPushButton(QCoreApplication::translate("frmNewSoil", "Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Nothing can be cancelled until a computation is shown; followComputation turns the button on
    // and showIdle turns it off again.
    cmdCancel->setEnabled(false);
    cmdClose = new QPushButton(QCoreApplication::translate("frmNewSoil", "Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {cmdCompute, cmdCancel, cmdClose}) {
        // Without this, Cancel or Close would become the dialog's default button when focused, and
        // Enter would press it instead of Compute.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    SoilComputation& computation = SoilComputation::instance();
    // The computation is shared and may have been started elsewhere, so both slots test m_showing
    // before they touch the dialog. With this dialog as the receiver, Qt drops the connections
    // when it is destroyed.
    connect(&computation, &SoilComputation::progressed, this, &frmNewSoil::followComputation);
    connect(&computation, &SoilComputation::ended, this, &frmNewSoil::computationEnded);
    connect(cmdCompute, &QPushButton::clicked, this, &frmNewSoil::cmdCompute_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNewSoil::cmdCancel_Click);
    // QDialog::reject ends in done, so Close also gives up showing the computation.
    connect(cmdClose, &QPushButton::clicked, this, &frmNewSoil::reject);
    createChecks();
    showCurves();
}

// A dialog destroyed without passing through done would leave the shared computation marked as
// shown, and no later dialog would pick it up in Load.
frmNewSoil::~frmNewSoil() {
    stopShowing();
}

QLineEdit* frmNewSoil::addField(const QString& name, const QString& toolTip) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setToolTip(toolTip);
    return field;
}

QWidget* frmNewSoil::createDescription() {
    auto* frame = fraSoil = new QGroupBox(QCoreApplication::translate("frmNewSoil", "Soil"), this);
    frame->setObjectName(QStringLiteral("fraSoil"));
    auto* form = new QFormLayout(frame);
    txtName = addField(QStringLiteral("txtName"),
                       QCoreApplication::translate(
                           "frmNewSoil", "The soil's name in the soil list, unlike every other's"));
    txtTexture = addField(QStringLiteral("txtTexture"),
                          QCoreApplication::translate("frmNewSoil", "A short description"));
    txtClassification = addField(
        QStringLiteral("txtClassification"),
        QCoreApplication::translate("frmNewSoil", "The soil's classification, as you name it"));
    form->addRow(QCoreApplication::translate("frmNewSoil", "&Name"), txtName);
    form->addRow(QCoreApplication::translate("frmNewSoil", "&Texture"), txtTexture);
    form->addRow(QCoreApplication::translate("frmNewSoil", "C&lassification"), txtClassification);
    auto* composition = new QHBoxLayout;
    txtSand = addField(QStringLiteral("txtSand"),
                       QCoreApplication::translate("frmNewSoil", "Sand content, percent"));
    txtSilt = addField(QStringLiteral("txtSilt"),
                       QCoreApplication::translate("frmNewSoil", "Silt content, percent"));
    txtClay = addField(
        QStringLiteral("txtClay"),
        QCoreApplication::translate("frmNewSoil", "Clay content, percent: shown in the soil list"));
    // The captions are only marked for translation in the list and translated inside the loop.
    // Each label becomes its field's buddy, so that its Alt key leads to the field.
    for (auto [caption, field] :
         {std::pair{QT_TRANSLATE_NOOP("frmNewSoil", "&Sand (%)"), txtSand},
          std::pair{QT_TRANSLATE_NOOP("frmNewSoil", "S&ilt (%)"), txtSilt},
          std::pair{QT_TRANSLATE_NOOP("frmNewSoil", "&Clay (%)"), txtClay}}) {
        auto* label = new QLabel(QCoreApplication::translate("frmNewSoil", caption), frame);
        label->setBuddy(field);
        composition->addWidget(label);
        composition->addWidget(field);
    }
    form->addRow(composition);
    auto* texture = new QHBoxLayout;
    lblTextureClass = new QLabel(frame);
    lblTextureClass->setObjectName(QStringLiteral("lblTextureClass"));
    cmdUseClass =
        new QPushButton(QCoreApplication::translate("frmNewSoil", "Use Class &Values"), frame);
    cmdUseClass->setObjectName(QStringLiteral("cmdUseClass"));
    cmdUseClass->setToolTip(QCoreApplication::translate(
        "frmNewSoil", "Start from the parameters of the bundled soil of this texture class"));
    texture->addWidget(lblTextureClass, 1);
    texture->addWidget(cmdUseClass);
    form->addRow(texture);
    for (QLineEdit* field : {txtSand, txtSilt, txtClay})
        connect(field, &QLineEdit::textChanged, this, &frmNewSoil::showTextureClass);
    connect(cmdUseClass, &QPushButton::clicked, this, &frmNewSoil::cmdUseClass_Click);
    // The contents are still empty here, so this sets the "none yet" text and disables the button.
    // It must follow the creation of all three fields, the label and the button, which it uses.
    showTextureClass();
    return frame;
}

QWidget* frmNewSoil::createParameters() {
    auto* frame = fraParameters = new QGroupBox(
        QCoreApplication::translate("frmNewSoil", "Hydraulic Parameters (van Genuchten-Mualem)"),
        this);
    frame->setObjectName(QStringLiteral("fraParameters"));
    auto* column = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    auto* start = new QHBoxLayout;
    auto* startLabel = new QLabel(QCoreApplication::translate("frmNewSoil", "Start &from"), frame);
    cmbBundled = new QComboBox(frame);
    cmbBundled->setObjectName(QStringLiteral("cmbBundled"));
    cmbBundled->setToolTip(
        QCoreApplication::translate("frmNewSoil", "A bundled soil whose parameters to start from"));
    startLabel->setBuddy(cmbBundled);
    cmdUseSoil = new QPushButton(QCoreApplication::translate("frmNewSoil", "&Use Values"), frame);
    cmdUseSoil->setObjectName(QStringLiteral("cmdUseSoil"));
    start->addWidget(startLabel);
    start->addWidget(cmbBundled, 1);
    start->addWidget(cmdUseSoil);
    // The row with the bundled soils spans all five parameter columns; the labels follow in row 1
    // and their fields in row 2.
    grid->addLayout(start, 0, 0, 1, int(ParameterLabels.size()));
    for (int i = 0; i < ParameterLabels.size(); ++i) {
        QLineEdit* field = addField(ParameterNames[i],
                                    parameterToolTip(OwnSoilRules::parameterLimits()[size_t(i)]));
        auto* label = new QLabel(ParameterLabels[i], frame);
        label->setBuddy(field);
        grid->addWidget(label, 1, i);
        grid->addWidget(field, 2, i);
        txtParameters.append(field);
    }
    for (QLineEdit* field : std::as_const(txtParameters))
        connect(field, &QLineEdit::textChanged, this, &frmNewSoil::showCurves);
    // n has a second listener because the default model depends on it alone among the parameters.
    connect(txtParameters[3], &QLineEdit::textChanged, this, &frmNewSoil::followRule);
    connect(cmdUseSoil, &QPushButton::clicked, this, &frmNewSoil::cmdUseSoil_Click);
    createModelChoice(frame, column);
    return frame;
}

// The model of the soil's hydraulic functions, with the rule that picks it by default.
void frmNewSoil::createModelChoice(QWidget* frame, QVBoxLayout* column) {
    // Two models are offered at first: head 0, which stands for the standard functions, and the
    // settings' own air-entry head. Edit may add a third for a stored soil with another head.
    const WetgenSettings settings;
    cmbModel = new QComboBox(frame);
    cmbModel->setObjectName(QStringLiteral("cmbModel"));
    addModel(0.0);
    addModel(settings.airEntryHead);
    auto* label = new QLabel(QCoreApplication::translate("frmNewSoil", "&Model"), frame);
    label->setBuddy(cmbModel);
    auto* rule = new QLabel(SoilModel::rule(settings), frame);
    rule->setObjectName(QStringLiteral("lblModelRule"));
    rule->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cmbModel, 1);
    column->addLayout(row);
    column->addWidget(rule); // wrapped, so below the grid, which would clip it
    // QComboBox emits activated only when the user picks an item, not on setCurrentIndex. So
    // followRule can move the selection without marking the model as chosen.
    connect(cmbModel, &QComboBox::activated, this, [this] { m_modelChosen = true; });
}

// A model to choose: its air-entry head as its data, its name and references as its tooltip.
void frmNewSoil::addModel(double airEntryHead) {
    // The head is kept as item data because followRule and Edit find an item by that value and
    // chosenAirEntry reads it back; the visible text is only for the user.
    cmbModel->addItem(airEntryHead == 0
                          ? QCoreApplication::translate("frmNewSoil", "Standard functions")
                          : QCoreApplication::translate("frmNewSoil", "Air-entry head of %1 cm")
                                .arg(airEntryHead),
                      airEntryHead);
    cmbModel->setItemData(cmbModel->count() - 1, SoilModel::name(airEntryHead), Qt::ToolTipRole);
}

// Until the user chooses a model, the one the database's rule gives the typed n.
void frmNewSoil::followRule() {
    // While n is wrong or half typed the model stays as it was. n is a required field, so the
    // dereference below counts on an empty problem() meaning that a number is there.
    const NumberField* n = m_numbers.value(txtParameters[3]);
    if (m_modelChosen || !n || !n->problem().isEmpty())
        return;
    const int index = cmbModel->findData(WetgenSettings().airEntryFor(*n->value()));
    // A head that is not among the items gives index -1; the selection is then left alone, since
    // setCurrentIndex(-1) would clear it.
    if (index >= 0)
        cmbModel->setCurrentIndex(index);
}

double frmNewSoil::chosenAirEntry() const {
    return cmbModel->currentData().toDouble();
}

// A layered soil instead of the parameters: its layers, each a soil already listed.
QWidget* frmNewSoil::createLayers() {
    fraLayers = new QGroupBox(QCoreApplication::translate("frmNewSoil", "La&yers"), this);
    fraLayers->setObjectName(QStringLiteral("fraLayers"));
    // A checkable QGroupBox starts out ticked, so it is unticked at once. The toggled signal is
    // connected further down, after ctlProfile exists, because showLayered reads the profile.
    fraLayers->setCheckable(true);
    fraLayers->setChecked(false);
    fraLayers->setToolTip(QCoreApplication::translate(
        "frmNewSoil",
        "Tick to make a layered soil: its layers' soils give its hydraulic parameters"));
    auto* layout = new QVBoxLayout(fraLayers);
    auto* hint = new QLabel(QCoreApplication::translate(
                                "frmNewSoil", "Up to four layers from the surface down, each of a "
                                              "listed soil from its top to the next layer's top. "
                                              "The first layer's soil gives the texture and the "
                                              "clay where none are typed."),
                            fraLayers);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    ctlProfile = new SoilProfileEditor(fraLayers);
    ctlProfile->setObjectName(QStringLiteral("ctlProfile"));
    layout->addWidget(ctlProfile);
    connect(fraLayers, &QGroupBox::toggled, this, &frmNewSoil::showLayered);
    connect(ctlProfile, &SoilProfileEditor::changed, this, &frmNewSoil::surfaceChanged);
    return fraLayers;
}

// Registers a number field twice: in m_numbers, where other methods find it by its line edit, and
// in m_checks, which checkedSoil goes through. The order of the calls is thus the order in which
// Compute reports problems.
NumberField* frmNewSoil::numberField(QLineEdit* edit, const ParameterLimit& limit, bool optional) {
    auto* field = new NumberField(edit, limit, optional);
    m_numbers.insert(edit, field);
    connect(field, &NumberField::left, this,
            [this, edit](const QString& problem) { showCheck(edit, problem); });
    m_checks.append({edit, [field] { return field->problem(); }});
    return field;
}

void frmNewSoil::createChecks() {
    using namespace OwnSoilRules;
    // The texts as they will be stored, checked by the rules the store keeps.
    const auto text = [this](QLineEdit* edit, QString (*rule)(const QString&)) {
        // The edit and the rule are captured by value, since the check lives on in the connection
        // and in m_checks after createChecks has returned. Trimming matches checkedSoil, which
        // trims the same texts before it stores them.
        const auto problem = [edit, rule] { return rule(edit->text().trimmed()); };
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit, problem] { showCheck(edit, problem()); });
        m_checks.append({edit, problem});
    };
    text(txtName, nameProblem);
    text(txtTexture, textureProblem);
    text(txtClassification, classificationProblem);
    // Sand and silt are optional one by one; that they come as a pair and sum up with the clay is
    // left to checkComposition.
    numberField(txtSand,
                {QCoreApplication::translate("frmNewSoil", "Sand (%)"),
                 0,
                 true,
                 100.0,
                 true,
                 std::nullopt,
                 {}},
                true);
    numberField(txtSilt,
                {QCoreApplication::translate("frmNewSoil", "Silt (%)"),
                 0,
                 true,
                 100.0,
                 true,
                 std::nullopt,
                 {}},
                true);
    // Clay is required even without sand and silt: checkedSoil and checkComposition dereference
    // its number without another test.
    numberField(txtClay, clayLimit(), false);
    for (int i = 0; i < txtParameters.size(); ++i)
        numberField(txtParameters[i], parameterLimits()[size_t(i)], false);
}

// The check of the field just left, in the dialog's check line until that field is right.
void frmNewSoil::showCheck(QLineEdit* field, const QString& problem) {
    // The label remembers in its "field" property whose message it shows. If the name is wrong and
    // the user then leaves a correct clay field, the message about the name stays; it goes once
    // the name itself passes.
    if (!problem.isEmpty()) {
        lblCheck->setText(problem);
        lblCheck->setProperty("field", field->objectName());
    } else if (lblCheck->property("field").toString() == field->objectName()) {
        lblCheck->clear();
    }
}

// Fills in what the constructor could not know. The database is opened before any control is
// filled, so an exception from it leaves the lists empty.
void frmNewSoil::Load() {
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    m_bundled = BundledDatabase::open(programPath(QStringLiteral("\\trickle.mdb")));
    for (const SoilRecord& soil : m_bundled.soils)
        cmbBundled->addItem(soil.name);
    // Layers depend on the database too, because a layered soil takes its parameters from a listed
    // soil. enableInputs repeats the condition for fraLayers, or a finished computation would
    // enable the box regardless.
    for (QWidget* control : QList<QWidget*>{cmbBundled, cmdUseSoil, cmdUseClass, fraLayers})
        control->setEnabled(m_bundled.hasParameters);
    if (!m_bundled.hasParameters)
        cmbBundled->setToolTip(QCoreApplication::translate(
            "frmNewSoil", "The bundled database holds no parameters to start from"));
    else
        ctlProfile->setSoils(layerSoils());
    showTextureClass();
    // A computation left running by a closed dialog is taken over here. One that another dialog
    // still shows is left to that dialog.
    if (SoilComputation::instance().isRunning() && !SoilComputation::instance().isShown())
        showComputation();
}

std::optional<double> frmNewSoil::number(const QLineEdit* field) const {
    // Reads the text alone, without the field's range; where the limits matter, callers go through
    // the NumberField in m_numbers or run after its check.
    return NumberField::read(field->text());
}

// The texture class of the contents as typed, as soon as they make a composition.
QString frmNewSoil::typedTextureClass() const {
    const auto sand = number(txtSand), silt = number(txtSilt), clay = number(txtClay);
    // One missing or unreadable content gives an empty class, which showTextureClass reports as
    // "none yet". So 40 and 40 with no clay give none, while 40, 40 and 20 are passed on to the
    // triangle.
    return sand && silt && clay ? TextureTriangle::textureClass(*sand, *silt, *clay) : QString();
}

void frmNewSoil::showTextureClass() {
    const QString texture = typedTextureClass();
    lblTextureClass->setText(
        texture.isEmpty()
            ? QCoreApplication::translate(
                  "frmNewSoil", "USDA texture class: none yet (sand, silt and clay summing to "
                                "100 give it)")
            : QCoreApplication::translate("frmNewSoil", "USDA texture class: %1")
                  .arg(TextureTriangle::displayName(texture)));
    // The button needs a bundled soil named like the class. The lookup uses the class itself and
    // not its display name, just as cmdUseClass_Click does.
    cmdUseClass->setEnabled(!texture.isEmpty() && m_bundled.soil(texture));
}

// The curves of the parameters as typed, when all five are valid whole values and make a
// soil; of a layered soil, those of its surface soil. None otherwise.
void frmNewSoil::showCurves() {
    // The parameter fields play no part in a layered soil. An empty surface name means that the
    // profile has no usable surface soil yet, and the curves are then cleared.
    if (isLayered()) {
        const SoilRecord surface = ctlProfile->checked().surface;
        picCurves->showSoil(surface.name.isEmpty() ? std::nullopt
                                                   : std::optional(surface.parameters));
        return;
    }
    std::vector<double> values;
    for (const QLineEdit* field : std::as_const(txtParameters)) {
        const NumberField* number = m_numbers.value(field);
        // The first field without a valid number ends the method with the curves cleared, so no
        // curve is left over from earlier values.
        if (!number || !number->problem().isEmpty())
            return picCurves->showSoil(std::nullopt);
        values.push_back(*number->value());
    }
    // Five values that are each within range may still not fit together, so the set is checked as
    // a whole before it is drawn.
    const VanGenuchtenParameters parameters = OwnSoilRules::parameters(values);
    picCurves->showSoil(OwnSoilRules::parametersProblem(parameters).isEmpty()
                            ? std::optional(parameters)
                            : std::nullopt);
}

void frmNewSoil::Edit(const OwnSoil& soil) {
    setObjectName(QStringLiteral("frmEditSoil"));
    setWindowTitle(QCoreApplication::translate("frmNewSoil", "Edit Soil"));
    // cmdCompute_Click hands this number to the computation, which makes it replace the soil;
    // while it is unset, the soil is a new one.
    m_edited = soil.number;
    const SoilRecord& record = soil.record;
    txtName->setText(record.name);
    txtTexture->setText(record.texture);
    txtClassification->setText(record.classification);
    txtClay->setText(NumberField::text(record.clayPercent));
    fillFrom(record);
    // Filling in n has just let followRule pick a model. The stored head overrides that pick, and
    // m_modelChosen keeps later changes of n from undoing it. A soil without a stored head goes on
    // following n.
    if (const std::optional<double> head = record.airEntryHead) {
        if (cmbModel->findData(*head) < 0) // another head, from the command line: kept
            addModel(*head);
        cmbModel->setCurrentIndex(cmbModel->findData(*head));
        m_modelChosen = true;
    }
    if (!record.layers.empty()) {
        // The surface soil is stored apart from the layers below, so it is put first with top 0.
        // The other tops are divided by 100 for the editor: a top of 30 becomes 0.3.
        QList<SoilProfileEditor::Layer> layers{{record.surfaceSoil, 0}};
        for (const SoilLayer& layer : record.layers)
            layers.append({layer.name, layer.top / 100.0});
        ctlProfile->setLayers(layers);
        // Ticked only after the layers are set, because the tick runs surfaceChanged, which reads
        // the profile. Nothing counts as filled in yet, so the soil's own texture and clay stay
        // unless they are empty.
        fraLayers->setChecked(true);
    }
    lblProgress->setText(QCoreApplication::translate(
        "frmNewSoil", "Compute runs every case of the soil again; its rows are replaced once "
                      "all have passed their water-balance check, and windows that show it "
                      "draw it anew."));
}

// The parameters are overwritten, while texture, classification and clay are filled only where
// empty, so typed descriptions survive a change of starting soil. Each setText that changes a
// field redraws the curves, so they settle with the last parameter.
void frmNewSoil::fillFrom(const SoilRecord& soil) {
    const std::vector<double> values = OwnSoilRules::parameterValues(soil.parameters);
    for (int i = 0; i < txtParameters.size(); ++i)
        txtParameters[i]->setText(NumberField::text(values[size_t(i)]));
    if (txtTexture->text().trimmed().isEmpty())
        txtTexture->setText(soil.texture);
    if (txtClassification->text().trimmed().isEmpty())
        txtClassification->setText(soil.classification);
    if (txtClay->text().trimmed().isEmpty())
        txtClay->setText(NumberField::text(soil.clayPercent));
}

// The soils a layer may be: the bundled ones, and the own soils of one layer (none when the
// own soils cannot be read: the user has been told why when the soil list was read).
std::vector<SoilRecord> frmNewSoil::layerSoils() const {
    std::vector<SoilRecord> soils = m_bundled.soils;
    try {
        for (const OwnSoil& own : OwnSoilsStore(OwnSoilsFile::path(), m_bundled).list())
            if (own.record.layers.empty())
                soils.push_back(own.record);
    } catch (const std::exception&) {
        // Returns the bundled soils afresh instead of the list built so far, which may already
        // hold some of the own soils.
        return m_bundled.soils;
    }
    return soils;
}

bool frmNewSoil::isLayered() const {
    return fraLayers->isChecked();
}

// A layered soil's parameters are its layers': the parameters' fields are not read.
void frmNewSoil::showLayered() {
    fraParameters->setEnabled(!isLayered());
    // Needed on unticking as well: surfaceChanged then redraws the curves from the parameter
    // fields and returns before it fills anything in.
    surfaceChanged();
}

// The texture and the clay of the surface soil go where none are typed, and replace those of
// the surface soil chosen before.
void frmNewSoil::surfaceChanged() {
    showCurves();
    if (!isLayered())
        return;
    const SoilRecord surface = ctlProfile->checked().surface;
    if (surface.name.isEmpty())
        return;
    // A text is replaced only if it is empty or still what was filled in last. Say "loam" was
    // filled in and the next surface soil has "sand": the field changes to "sand". Had the user
    // typed "my loam", it would stay. The last fill is remembered either way.
    const auto fill = [](QLineEdit* field, QString& filled, const QString& text) {
        const QString typed = field->text().trimmed();
        if (typed.isEmpty() || typed == filled)
            field->setText(text);
        filled = text;
    };
    fill(txtTexture, m_filledTexture, surface.texture);
    // The clay is compared as text, so it is formatted before it is filled in and remembered; a
    // number typed in another form counts as the user's own.
    fill(txtClay, m_filledClay, NumberField::text(surface.clayPercent));
}

void frmNewSoil::cmdUseSoil_Click() {
    // An unknown name gives a null pointer, and the click then changes nothing.
    if (const SoilRecord* soil = m_bundled.soil(cmbBundled->currentText()))
        fillFrom(*soil);
}

void frmNewSoil::cmdUseClass_Click() {
    if (const SoilRecord* soil = m_bundled.soil(typedTextureClass()))
        fillFrom(*soil);
}

// Relies on checkedSoil having run the field checks first: the contents given are then valid
// numbers and clay is present, so they can be dereferenced. With both sand and silt empty there is
// no composition to check, and clay stands alone.
bool frmNewSoil::checkComposition() {
    const bool sand = !m_numbers[txtSand]->isEmpty(), silt = !m_numbers[txtSilt]->isEmpty();
    if (!sand && !silt)
        return true;
    if (!sand || !silt)
        return refuse(
            this, sand ? txtSilt : txtSand,
            QCoreApplication::translate("frmNewSoil", "Give both sand and silt (%), or neither."));
    if (!TextureTriangle::isComposition(*number(txtSand), *number(txtSilt), *number(txtClay)))
        return refuse(
            this, txtSand,
            QCoreApplication::translate("frmNewSoil", "Sand, silt and clay (%) must sum to 100."));
    return true;
}

// Checks from the narrow to the wide: each field, the composition, unusual values, and last the
// finished record. The first failure has been told to the user when this returns nothing, so the
// caller just stops.
std::optional<SoilRecord> frmNewSoil::checkedSoil() {
    const bool layered = isLayered();
    for (const FieldCheck& check : m_checks) {
        // The parameter fields are disabled for a layered soil and may be empty or wrong, so their
        // checks must not block it.
        if (layered && txtParameters.contains(check.field))
            continue;
        if (const QString problem = check.problem(); !problem.isEmpty()) {
            refuse(this, check.field, problem);
            return std::nullopt;
        }
    }
    // The question about unusual values comes only after the checks before it have passed, so the
    // user is not asked to confirm a value while another field is wrong.
    if (!checkComposition() || (!layered && !acceptUnusual()))
        return std::nullopt;
    SoilRecord soil;
    soil.name = txtName->text().trimmed();
    soil.texture = txtTexture->text().trimmed();
    soil.classification = txtClassification->text().trimmed();
    soil.clayPercent = *number(txtClay);
    if (layered) {
        if (!takeProfile(soil))
            return std::nullopt;
    } else {
        std::vector<double> values;
        // The values must go in the order of txtParameters, the same one in which fillFrom writes
        // the result of parameterValues back to the fields.
        for (const QLineEdit* field : txtParameters)
            values.push_back(*number(field));
        soil.parameters = OwnSoilRules::parameters(values);
        soil.airEntryHead = chosenAirEntry();
    }
    // The rules for the whole record return a message without a field, so the focus goes to the
    // layers or to the first parameter.
    const QString problem = OwnSoilRules::problem(soil);
    if (!problem.isEmpty()) {
        refuse(this, layered ? static_cast<QWidget*>(ctlProfile) : txtParameters[0], problem);
        return std::nullopt;
    }
    return soil;
}

// The layers of a layered soil, checked: its parameters are those of its surface soil, and
// an empty classification names the layers.
bool frmNewSoil::takeProfile(SoilRecord& soil) {
    // The record is changed only after both refusals are past, so a refused profile leaves it as
    // it was.
    const SoilProfileEditor::Checked profile = ctlProfile->checked();
    if (!profile.problem.isEmpty())
        return refuse(this, profile.field, profile.problem);
    if (profile.below.empty())
        return refuse(this, ctlProfile,
                      QCoreApplication::translate(
                          "frmNewSoil", "A layered soil needs a second layer: add one, or untick "
                                        "Layers for a soil of one layer."));
    soil.parameters = profile.surface.parameters;
    soil.surfaceSoil = profile.surface.name;
    soil.layers = profile.below;
    if (soil.classification.isEmpty())
        soil.classification = layersClassification(profile);
    return true;
}

// Values the rules accept but soils seldom have: the user confirms them or goes back to the
// first of them.
bool frmNewSoil::acceptUnusual() {
    // All unusual values are gathered into one question, so the user answers once however many
    // there are.
    QStringList lines;
    QLineEdit* first = nullptr;
    for (QLineEdit* parameter : txtParameters) {
        const NumberField* field = m_numbers[parameter];
        if (!field->isUnusual())
            continue;
        lines << QCoreApplication::translate("frmNewSoil",
                                             "%1 of %2 is above %3, the most a soil usually has.")
                     .arg(field->limit().field, parameter->text().trimmed(),
                          NumberField::text(*field->limit().usualHigh));
        // Keeps the first unusual field, to which the focus returns if the user does not go on.
        first = first ? first : parameter;
    }
    if (!first)
        return true;
    const UserMessage question{this,
                               QCoreApplication::translate("frmNewSoil", "Unusual Value"),
                               QCoreApplication::translate("frmNewSoil", "%1\n\nContinue anyway?")
                                   .arg(lines.join(QLatin1Char('\n'))),
                               QMessageBox::Question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No};
    // Any answer but Yes goes back to the fields, and No is the preset button, so a hasty Enter
    // does not accept the values.
    if (showMessage(question) == QMessageBox::Yes)
        return true;
    first->setFocus();
    return false;
}

void frmNewSoil::cmdCompute_Click() {
    const std::optional<SoilRecord> soil = checkedSoil();
    if (!soil)
        return;
    try {
        // An exception from the store or from the start is shown as a refusal, and the inputs stay
        // enabled because showComputation has not run yet. m_edited decides whether a soil is
        // replaced or added.
        SoilComputation::instance().start(OwnSoilsStore(OwnSoilsFile::path(), m_bundled), *soil,
                                          m_edited);
    } catch (const std::exception& error) {
        refuse(this, txtName, QString::fromUtf8(error.what()));
        return;
    }
    showComputation();
}

// The computation running, shown here until it ends or the dialog is closed.
void frmNewSoil::showComputation() {
    // The shared flag tells other parts of the program that a dialog shows the computation, and
    // m_showing tells this dialog that it is the one. Both must be set before followComputation,
    // which does nothing without m_showing; calling it here shows the state at once instead of at
    // the next signal.
    SoilComputation::instance().setShown(true);
    m_showing = true;
    enableInputs(false);
    followComputation();
}

void frmNewSoil::followComputation() {
    const SoilComputation& computation = SoilComputation::instance();
    if (!m_showing || !computation.isRunning())
        return;
    prgCompute->setValue(qRound(computation.fraction() * ProgressSteps));
    lblProgress->setText(
        QCoreApplication::translate("frmNewSoil", "%1 (closing this window lets it go on)")
            .arg(computation.progressText()));
    // Once stopping has begun, the button is disabled, as a second click would have nothing to
    // add.
    cmdCancel->setEnabled(!computation.isStopping());
}

void frmNewSoil::computationEnded(OwnSoilAddition::Outcome outcome, const QString& soil,
                                  const QString& failure) {
    if (!m_showing)
        return; // it went on unshown: the status bar tells how it ended
    // Done before the outcome is handled, since both accept and the failure message can let other
    // events run. The later call from done then finds m_showing cleared and does nothing.
    stopShowing();
    switch (outcome) {
    case OwnSoilAddition::Outcome::Running:
        return;
    case OwnSoilAddition::Outcome::Stored:
        // Set before accept, so that storedSoil already gives the name to whoever reacts to the
        // dialog being accepted.
        m_stored = soil;
        accept();
        return;
    case OwnSoilAddition::Outcome::Stopped:
        showIdle(QCoreApplication::translate("frmNewSoil", "Cancelled: nothing was stored."));
        return;
    case OwnSoilAddition::Outcome::Failed:
        // The dialog is unlocked before the message opens, so the typed values are ready for
        // another try as soon as it is closed.
        showIdle(QCoreApplication::translate("frmNewSoil", "Nothing was stored."));
        showFailureMessage(
            this,
            QCoreApplication::translate("frmNewSoil", "The soil was not stored: %1").arg(failure));
        return;
    }
}

// Brings the dialog back to its state before Compute, apart from the text, which tells how the
// last run ended. The fields keep what was typed.
void frmNewSoil::showIdle(const QString& text) {
    enableInputs(true);
    cmdCancel->setEnabled(false);
    prgCompute->setValue(0);
    lblProgress->setText(text);
}

// The fields while nothing computes: the parameters' only for a soil of one layer.
void frmNewSoil::enableInputs(bool enabled) {
    // Disabling a group box disables what is in it. Enabling it again gives its children back
    // except those disabled on their own, such as cmdUseClass without a matching class.
    fraSoil->setEnabled(enabled);
    fraParameters->setEnabled(enabled && !isLayered());
    fraLayers->setEnabled(enabled && m_bundled.hasParameters);
    cmdCompute->setEnabled(enabled);
}

void frmNewSoil::cmdCancel_Click() {
    // Changes nothing in the dialog itself: the fields come back in computationEnded, when the
    // computation reports that it has stopped.
    SoilComputation::instance().cancel();
}

// Closing leaves a computation running: it goes on, shown in the main window's status bar.
void frmNewSoil::done(int result) {
    // Accepting, rejecting and closing the window all come through here. The shared flag is
    // cleared before QDialog::done, so code that runs when the dialog finishes already sees the
    // computation as unshown.
    stopShowing();
    QDialog::done(result);
}

void frmNewSoil::stopShowing() {
    // Only the dialog that shows the computation may clear the shared flag; another one closing
    // must leave it set. This also makes a repeated call harmless, as when done is followed by the
    // destructor.
    if (m_showing)
        SoilComputation::instance().setShown(false);
    m_showing = false;
}
