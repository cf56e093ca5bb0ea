/*
 * Builds the graph options dialog, two pages behind a tab strip, and edits a working set of graph
 * settings in m_settings. The constructor makes the controls, connects them and then loads the
 * settings into them. Chosen colours go into m_settings at once, while the other controls are read
 * back only when the user accepts. Accepting first checks the fields, then reads, saves and
 * closes; cancelling closes without saving. Number fields have validators found by object name,
 * and the three lengths also pass through LengthField, so that they can be shown in other units
 * while the settings stay in metres.
 */
#include "options/frmGraphOptions.h"

#include "graph/PictureBox.h"
#include "graph/RgbValue.h"
#include "options/LengthField.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberText.h"
#include "resources/ResourceTable.h"
#include "validation/CTextBox.h"
#include "validation/ControlsCollection.h"
#include "validation/basValueText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The dialog offers, and chooses colours for, time steps 1 to 6 of the eight a graph can show.
constexpr int OfferedTimeSteps = 6;
constexpr int NumberFieldWidth = 64;

// A named child widget of the given kind with its tooltip.
template <typename W> W* control(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* widget = new W(parent);
    // For a number field this name is also the key under which m_validators holds its validator,
    // so it has to be unique in the dialog.
    widget->setObjectName(name);
    widget->setToolTip(toolTip);
    return widget;
}

QLineEdit* numberField(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* field = control<QLineEdit>(parent, name, toolTip);
    field->setFixedWidth(NumberFieldWidth);
    return field;
}

// Puts a caption and its field on one row of a grid, and the field's unit after it if it has
// one.
void addRow(QGridLayout* grid, const QString& caption, QWidget* field, QLabel* unit = nullptr) {
    // The caption takes the field's parent rather than the grid's, so rows can be added before the
    // grid is installed on a widget.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    // An empty QGridLayout already reports one row, so the first pair lands on row 1 and row 0
    // stays empty; later calls append below.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
    if (unit)
        grid->addWidget(unit, row, 2, Qt::AlignLeft);
}

// The unit of a length field, shown beside it when it is not metres.
QLabel* unitLabel(QWidget* parent, const QString& name) {
    auto* unit = new QLabel(parent);
    unit->setObjectName(name);
    // LengthField::showUnits() decides from here on whether the label is visible.
    unit->hide();
    return unit;
}

// Flags are stored as 1 or 0, while showSettings() takes any value other than 0 as on.
qint16 checkValue(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// Reads a number field into a setting; a field left empty (its stored value could not be
// shown) keeps the setting as it was.
template <typename T> void readNumber(const QLineEdit* field, T& setting) {
    // The cast drops a fraction when the setting is of an integer type.
    if (const auto number = parseNumber(field->text()))
        setting = static_cast<T>(*number);
}

// The length counterpart of readNumber(): the field has already converted its number to metres,
// and a field without a number leaves the setting alone.
void readLength(const LengthField& field, float& setting) {
    if (const auto metres = field.metres())
        setting = static_cast<float>(*metres);
}

} // namespace

// Events are connected after the controls are filled with tabs and units because adding the first
// tab makes it current: connected earlier, tabOptions_Click() would run before load() has made
// m_controls. The settings are loaded with the events connected, so a slot such as
// cmbUnits_Change() can run during load().
frmGraphOptions::frmGraphOptions(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("frmGraphOptions", "Graph Options"));
    createControls();
    connectEvents();
    load();
}

void frmGraphOptions::createControls() {
    createTabStrip();
    auto* pages = new QFrame(this);
    pages->setFrameShape(QFrame::StyledPanel);
    auto* pageLayout = new QGridLayout(pages);
    // Both pages go into the same grid cell, so they lie on top of each other until placePages()
    // hides them and shows the first.
    pageLayout->addWidget(createGeneralPage(), 0, 0);
    pageLayout->addWidget(createAxisPage(), 0, 0);
    cmdOK = control<QPushButton>(this, "cmdOK", QString());
    cmdOK->setText(QCoreApplication::translate("frmGraphOptions", "Accept"));
    // Enter presses this button from a field that does not use the key itself.
    cmdOK->setDefault(true);
    cmdCancel = control<QPushButton>(this, "cmdCancel", QString());
    cmdCancel->setText(QCoreApplication::translate("frmGraphOptions", "Cancel"));
    StatusBar1 = control<QStatusBar>(this, "StatusBar1", QString());
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setAccessibleName(QCoreApplication::translate("frmGraphOptions", "Status"));
    CommonDialog1 = new QColorDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1->setOption(QColorDialog::DontUseNativeDialog);
    // This comes last because the layout and the tab order refer to the controls made above,
    // including the fields of both pages.
    arrangeControls(pages);
}

void frmGraphOptions::createTabStrip() {
    tabOptions = control<QTabBar>(this, "tabOptions", QString());
    tabOptions->setDrawBase(false);
    tabOptions->addTab(QCoreApplication::translate("frmGraphOptions", "General  Options"));
    tabOptions->setTabData(0, QStringLiteral("general"));
    tabOptions->setTabToolTip(
        0, QCoreApplication::translate("frmGraphOptions", "Graphing General Options"));
    tabOptions->addTab(QCoreApplication::translate("frmGraphOptions", "Axis Options"));
    tabOptions->setTabData(1, QStringLiteral("xaxis"));
    tabOptions->setTabToolTip(1, QCoreApplication::translate("frmGraphOptions", "Axis Options"));
}

void frmGraphOptions::arrangeControls(QWidget* pages) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* statusLine = new QFrame(this);
    statusLine->setFrameShape(QFrame::HLine);
    statusLine->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    // The window follows its size hint and cannot be resized by the user, so its size adapts when
    // a unit label appears or goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(0);
    layout->addWidget(tabOptions);
    layout->addWidget(pages);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addWidget(statusLine);
    layout->addWidget(StatusBar1);
    // The order in which the Tab key visits the controls, across both pages. A new control needs
    // an entry here to get its proper place.
    QWidget* const tabStops[] = {tabOptions,     txtWidth,      txtEDepth,     cmdBack,
                                 picColorSelect, cmdForward,    radLog,        chkBackGround,
                                 cmbMaxSim,      ChkAutoScaleY, txtMaxY,       txtYDecPlaces,
                                 chkAutoScaleX,  txtMaxX,       txtXDecPlaces, chkEqualScale,
                                 chkAxisTitles,  cmbUnits,      cmdOK,         cmdCancel};
    // Each call links a control to the one before it, so the loop starts at the second entry: 20
    // controls make 19 links.
    for (size_t i = 1; i < std::size(tabStops); ++i)
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
}

void frmGraphOptions::connectEvents() {
    connect(tabOptions, &QTabBar::currentChanged, this, &frmGraphOptions::tabOptions_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmGraphOptions::cmdBack_Click);
    connect(cmdForward, &QPushButton::clicked, this, &frmGraphOptions::cmdForward_Click);
    connect(picColorSelect, &PictureBox::DblClick, this, &frmGraphOptions::picColorSelect_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmGraphOptions::cmdOK_Click);
    // reject() ends in done() without passing through readControls() or SaveGraphSettings(), so
    // the stored settings stay as they were.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbUnits, &QComboBox::currentIndexChanged, this, &frmGraphOptions::cmbUnits_Change);
}

// Opening, in order: pictures and pages, the settings, focus tracking, the validators, and
// last the settings shown through the validators' keystroke filter.
void frmGraphOptions::load() {
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    placePages();
    cmdForward->setIcon(resourceIcon(ResourceNumbers::Forward));
    cmdBack->setIcon(resourceIcon(ResourceNumbers::Back));
    // The result is kept in strLastError and opening goes on whatever it is.
    strLastError = LoadGraphSettings(m_settings);
    m_controls = new ControlsCollection(this);
    connect(m_controls, &ControlsCollection::GotFocus, this, &frmGraphOptions::Controls_GotFocus);
    connect(m_controls, &ControlsCollection::LostFocus, this, &frmGraphOptions::Controls_LostFocus);
    connect(m_controls, &ControlsCollection::Validate, this, &frmGraphOptions::Controls_Validate);
    m_controls->Init(this, true);
    // The LengthField objects are made here, and showSettings() calls them both directly and
    // through cmbUnits_Change(), so this has to run first.
    createValidators();
    showSettings();
}

// Defaulted here rather than in the header because LengthField is a complete type in this file,
// which the owning pointers need in order to delete their objects.
frmGraphOptions::~frmGraphOptions() = default;

void frmGraphOptions::done(int result) {
    // accept() and reject() both arrive here, so the focus tracking is ended whichever way the
    // dialog closes, and before QDialog::done() hides the window.
    m_controls->Destroy();
    QDialog::done(result);
}

QWidget* frmGraphOptions::createGeneralPage() {
    // Assigned first because createLineGroup() and createTimeOptions() use this frame as the
    // parent of their widgets.
    fraTab[0] = new QFrame(this);
    fraTab[0]->setObjectName(QStringLiteral("fraTab0"));
    auto* page = new QHBoxLayout(fraTab[0]);
    page->addWidget(createLineGroup());
    page->addLayout(createTimeOptions());
    return fraTab[0];
}

QWidget* frmGraphOptions::createLineGroup() {
    auto* group = new QGroupBox(fraTab[0]);
    group->setAccessibleName(QCoreApplication::translate("frmGraphOptions", "Lines"));
    txtWidth = numberField(group, "txtWidth",
                           QCoreApplication::translate(
                               "frmGraphOptions", "Select Line Width in Points between 1 and 5"));
    // This text becomes the tooltip for metres in createValidators(), and its limits repeat the
    // rule given there, so the two have to be changed together.
    txtEDepth = numberField(
        group, "txtEDepth",
        QCoreApplication::translate("frmGraphOptions", "Select Emitter Depth between 0.1 - 1.5 m"));
    lblEDepthUnit = unitLabel(group, "lblEDepthUnit");
    auto* fields = new QGridLayout;
    addRow(fields, QCoreApplication::translate("frmGraphOptions", "Line Width"), txtWidth);
    addRow(fields, QCoreApplication::translate("frmGraphOptions", "Emitter Depth"), txtEDepth,
           lblEDepthUnit);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(fields);
    layout->addWidget(createColorChooser(group));
    return group;
}

QLayout* frmGraphOptions::createTimeOptions() {
    radLog =
        control<QRadioButton>(fraTab[0], "radLog",
                              QCoreApplication::translate(
                                  "frmGraphOptions", "Check for Logarithmic Timescale simulation"));
    radLog->setText(QCoreApplication::translate("frmGraphOptions", "Logarithimic Time Scale"));
    radLog->setAutoExclusive(false); // an on/off option that switches either way
    chkBackGround = control<QCheckBox>(
        fraTab[0], "chkBackGround",
        QCoreApplication::translate("frmGraphOptions",
                                    "Check if you want the Graph Background to be colored"));
    chkBackGround->setText(QCoreApplication::translate("frmGraphOptions", "Color Background"));
    auto* steps = new QGroupBox(fraTab[0]);
    steps->setAccessibleName(QCoreApplication::translate("frmGraphOptions", "Time steps"));
    cmbMaxSim = control<QComboBox>(
        steps, "cmbMaxSim",
        QCoreApplication::translate("frmGraphOptions", "Insert No. of Time Steps 1 - 6"));
    cmbMaxSim->setEditable(true);
    cmbMaxSim->lineEdit()->setAccessibleName(
        QCoreApplication::translate("frmGraphOptions", "No. Time Steps"));
    // Typed text never becomes an entry. That keeps the list at the numbers added in
    // showSettings(), so that an entry's index plus one is its number of steps, as readControls()
    // assumes.
    cmbMaxSim->setInsertPolicy(QComboBox::NoInsert);
    cmbMaxSim->setFixedWidth(NumberFieldWidth);
    // The grid is constructed on the group box, which installs it as the group's layout and takes
    // ownership of it.
    addRow(new QGridLayout(steps), QCoreApplication::translate("frmGraphOptions", "No. Time Steps"),
           cmbMaxSim);
    auto* options = new QVBoxLayout;
    options->addWidget(radLog);
    options->addWidget(chkBackGround);
    options->addWidget(steps);
    options->addStretch();
    return options;
}

QWidget* frmGraphOptions::createColorChooser(QWidget* group) {
    auto* chooser = new QWidget(group);
    auto* caption = new QLabel(
        QCoreApplication::translate("frmGraphOptions", "Select Time Step Color"), chooser);
    cmdBack = control<QPushButton>(
        chooser, "cmdBack",
        QCoreApplication::translate("frmGraphOptions", "Click to Go to Previouse Time Step"));
    picColorSelect = control<PictureBox>(
        chooser, "picColorSelect",
        QCoreApplication::translate("frmGraphOptions", "Double Click to Select Color"));
    picColorSelect->setFixedSize(96, 24);
    cmdForward = control<QPushButton>(
        chooser, "cmdForward",
        QCoreApplication::translate("frmGraphOptions", "Click to Go to Next Time Step color"));
    picColorSelect->setAccessibleName(
        QCoreApplication::translate("frmGraphOptions", "Time step colour"));
    for (QPushButton* button : {cmdBack, cmdForward}) {
        button->setAccessibleName(button->toolTip()); // the buttons show only an arrow
        // An auto-default button takes over the Enter key while it has the focus; with this off,
        // Enter still goes to the Accept button.
        button->setAutoDefault(false);
        button->setFixedSize(28, 26);
    }
    lblGraph = control<QLabel>(chooser, "lblGraph", QString());
    lblGraph->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdBack);
    row->addWidget(picColorSelect);
    row->addWidget(cmdForward);
    auto* layout = new QVBoxLayout(chooser);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(caption);
    layout->addLayout(row);
    layout->addWidget(lblGraph);
    return chooser;
}

QWidget* frmGraphOptions::createAxisPage() {
    // Assigned first because the axis and display groups are created as children of this frame.
    fraTab[1] = new QFrame(this);
    fraTab[1]->setObjectName(QStringLiteral("fraTab1"));
    auto* axes = new QHBoxLayout;
    axes->addWidget(createAxisGroup(QCoreApplication::translate("frmGraphOptions", "Y Axis"),
                                    ChkAutoScaleY, txtMaxY, lblMaxYUnit, txtYDecPlaces,
                                    QLatin1Char('Y')));
    axes->addWidget(createAxisGroup(QCoreApplication::translate("frmGraphOptions", "X Axis"),
                                    chkAutoScaleX, txtMaxX, lblMaxXUnit, txtXDecPlaces,
                                    QLatin1Char('X')));
    auto* page = new QVBoxLayout(fraTab[1]);
    page->addLayout(axes);
    page->addWidget(createDisplayGroup());
    return fraTab[1];
}

// How the graph is read: its scales, axis titles and units (the settings stay in metres).
QWidget* frmGraphOptions::createDisplayGroup() {
    auto* group =
        new QGroupBox(QCoreApplication::translate("frmGraphOptions", "Display"), fraTab[1]);
    chkEqualScale = control<QCheckBox>(
        group, "chkEqualScale",
        QCoreApplication::translate("frmGraphOptions", "Check to draw a metre across as long as a "
                                                       "metre down"));
    chkEqualScale->setText(QCoreApplication::translate("frmGraphOptions", "Equal scale"));
    chkAxisTitles = control<QCheckBox>(
        group, "chkAxisTitles",
        QCoreApplication::translate("frmGraphOptions", "Check to title each axis with its unit"));
    chkAxisTitles->setText(
        QCoreApplication::translate("frmGraphOptions", "Axis titles with units"));
    cmbUnits = control<QComboBox>(
        group, "cmbUnits",
        QCoreApplication::translate(
            "frmGraphOptions", "Units of the axes, readout, legend, export and design answers"));
    // The enum value is stored as the entry's data. chosenUnits() and showSettings() go by that
    // data and not by position, so the entries can be reordered freely.
    for (const UnitSystem system : {UnitSystem::Metric, UnitSystem::UsCustomary})
        cmbUnits->addItem(DisplayUnits::displayName(system), static_cast<int>(system));
    auto* fields = new QGridLayout;
    addRow(fields, QCoreApplication::translate("frmGraphOptions", "Units"), cmbUnits);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(chkEqualScale);
    layout->addWidget(chkAxisTitles);
    layout->addLayout(fields);
    return group;
}

// Builds the group of either axis and hands the new widgets back through the pointer references,
// which createAxisPage() binds to the dialog's members. The axis letter goes into names and texts:
// X gives txtMaxX, txtXDecPlaces and lblMaxXUnit.
QWidget* frmGraphOptions::createAxisGroup(const QString& title, QCheckBox*& autoScale,
                                          QLineEdit*& maximum, QLabel*& unit, QLineEdit*& decimals,
                                          QChar axis) {
    auto* group = new QGroupBox(title, fraTab[1]);
    const QString name(axis);
    // The two names differ in the case of their first letter, as the members do, so they are
    // spelled out instead of being built from the axis letter.
    const QString checkName = axis == QLatin1Char('X') ? QStringLiteral("chkAutoScaleX")
                                                       : QStringLiteral("ChkAutoScaleY");
    autoScale = control<QCheckBox>(
        group, checkName,
        QCoreApplication::translate("frmGraphOptions", "Check to Autoscale the  %1 Axis")
            .arg(name));
    autoScale->setText(
        QCoreApplication::translate("frmGraphOptions", "Auto Scale %1 Axis").arg(name));
    maximum = numberField(
        group, QStringLiteral("txtMax") + name,
        QCoreApplication::translate("frmGraphOptions", "Enter the Maximum %1 value between .2 - 2")
            .arg(name));
    decimals =
        numberField(group, QStringLiteral("txt%1DecPlaces").arg(name),
                    QCoreApplication::translate("frmGraphOptions",
                                                "Enter the %1 axis no of Decimal Places betwee 0-2")
                        .arg(name));
    unit = unitLabel(group, QStringLiteral("lblMax%1Unit").arg(name));
    auto* fields = new QGridLayout;
    addRow(fields, QCoreApplication::translate("frmGraphOptions", "Max. %1 Axis").arg(name),
           maximum, unit);
    addRow(fields, QCoreApplication::translate("frmGraphOptions", "No. Dec Places"), decimals);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(autoScale);
    layout->addLayout(fields);
    layout->addStretch();
    return group;
}

void frmGraphOptions::placePages() {
    // Both page frames share the tab strip's client area, which keeps the size of the larger
    // one; only the current one shows.
    for (QFrame* page : fraTab) {
        QSizePolicy policy = page->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        page->setSizePolicy(policy);
        page->hide();
    }
    // Pages are counted from 1 here, while fraTab and the tab strip count from 0; page 1 is
    // therefore fraTab[0].
    m_currentPage = 1;
    fraTab[0]->show();
}

// Gives each number field a validator with its type and bounds, then wraps the three length fields
// in LengthField objects that share those validators. The tooltips must already be set, since the
// one for metres is copied from the field.
void frmGraphOptions::createValidators() {
    struct Rule {
        QLineEdit* field;
        qint32 type;
        QVariant min, max;
    };
    // The bounds of the length fields are in metres; LengthField later replaces them in the
    // validator with the bounds in the units shown.
    const Rule rules[] = {
        {txtWidth, ValueTypes::Integer, 1, 5}, {txtEDepth, ValueTypes::Single, 0.1, 1.5},
        {txtMaxX, ValueTypes::Single, 0.2, 2}, {txtXDecPlaces, ValueTypes::Integer, 0, 2},
        {txtMaxY, ValueTypes::Single, 0.2, 2}, {txtYDecPlaces, ValueTypes::Integer, 0, 2},
    };
    for (const Rule& rule : rules) {
        auto* validator = new CTextBox(this);
        validator->Init(rule.field, rule.type, rule.min, rule.max, false);
        m_validators.insert(rule.field->objectName(), validator);
    }
    // Takes the bounds back from the validator while they are still in metres. Once showUnits()
    // has run they may be in inches, so this cannot be repeated later for the same field.
    const auto length = [this](QLineEdit* field, QLabel* unit, LengthField::Texts texts) {
        CTextBox* validator = m_validators.value(field->objectName());
        return std::make_unique<LengthField>(field, validator, unit, validator->MinValue.toDouble(),
                                             validator->MaxValue.toDouble(), std::move(texts));
    };
    m_emitterDepth =
        length(txtEDepth, lblEDepthUnit,
               {txtEDepth->toolTip(),
                QCoreApplication::translate("frmGraphOptions", "Select Emitter Depth between "
                                                               "%1 - %2 %3")});
    m_maxX = length(
        txtMaxX, lblMaxXUnit,
        {txtMaxX->toolTip(),
         QCoreApplication::translate("frmGraphOptions", "Enter the Maximum X value between %1 - "
                                                        "%2 %3")});
    m_maxY = length(
        txtMaxY, lblMaxYUnit,
        {txtMaxY->toolTip(),
         QCoreApplication::translate("frmGraphOptions", "Enter the Maximum Y value between %1 - "
                                                        "%2 %3")});
}

// Collects the fields that follow the choice of units. A further length field has to be added
// here, or cmbUnits_Change() would leave it in the old units.
std::array<LengthField*, 3> frmGraphOptions::lengthFields() const {
    return {m_emitterDepth.get(), m_maxX.get(), m_maxY.get()};
}

DisplayUnits frmGraphOptions::chosenUnits() const {
    // With no entry selected the data is an invalid QVariant, and toInt() then gives 0.
    return DisplayUnits(static_cast<UnitSystem>(cmbUnits->currentData().toInt()));
}

// Each field still remembers the units it was showing, so it can convert its own content; one that
// already shows the chosen units returns at once.
void frmGraphOptions::cmbUnits_Change() {
    for (LengthField* field : lengthFields())
        field->switchTo(chosenUnits());
}

void frmGraphOptions::showSettings() {
    chkBackGround->setChecked(m_settings.BackOn != 0);
    radLog->setChecked(m_settings.TimeScale == QLatin1String("LOG"));
    for (int steps = 1; steps <= OfferedTimeSteps; ++steps)
        cmbMaxSim->addItem(QString::number(steps));
    // A stored number of steps the list does not hold selects no entry.
    const bool listed = m_settings.MaxSim >= 1 && m_settings.MaxSim <= OfferedTimeSteps;
    // Index 0 is one step, so 4 steps select index 3. A stored 8 selects nothing and leaves the
    // box empty, and readControls() then keeps the 8. The call follows the loop because adding the
    // first entry makes it current.
    cmbMaxSim->setCurrentIndex(listed ? m_settings.MaxSim - 1 : -1);
    // The units are selected before any length is shown, since show() is given chosenUnits(). If
    // the index changes here, cmbUnits_Change() runs at once on fields that are still empty, which
    // then only take on the new bounds, tooltip and unit label.
    cmbUnits->setCurrentIndex(cmbUnits->findData(static_cast<int>(m_settings.Units)));
    m_emitterDepth->show(m_settings.EmitterDepth, chosenUnits());
    txtWidth->setText(floatText(m_settings.Width));
    lblGraph->setText(QCoreApplication::translate("frmGraphOptions", "Time Step 1"));
    picColorSelect->setForeColor(m_settings.Color[1]);
    // drawSwatchLine() sets the colour but not the width, so the width is set here, before the
    // first line is drawn.
    picColorSelect->setDrawWidth(m_settings.Width);
    drawSwatchLine();
    txtXDecPlaces->setText(QString::number(m_settings.XDecPlaces));
    txtYDecPlaces->setText(QString::number(m_settings.YDecPlaces));
    m_maxX->show(m_settings.MaxX, chosenUnits());
    m_maxY->show(m_settings.MaxY, chosenUnits());
    chkAutoScaleX->setChecked(m_settings.AutoScaleX != 0);
    ChkAutoScaleY->setChecked(m_settings.AutoScaleY != 0);
    chkEqualScale->setChecked(m_settings.EqualScale != 0);
    chkAxisTitles->setChecked(m_settings.AxisTitles != 0);
}

// Copies the controls into m_settings once cmdOK_Click() has passed its checks. The colours are
// absent because picColorSelect_DblClick() has already stored them, and a number field that cannot
// be read leaves its setting as it was loaded.
void frmGraphOptions::readControls() {
    readLength(*m_emitterDepth, m_settings.EmitterDepth);
    readNumber(txtWidth, m_settings.Width);
    m_settings.BackOn = checkValue(chkBackGround);
    m_settings.TimeScale = radLog->isChecked() ? QStringLiteral("LOG") : QStringLiteral("LIN");
    // The entry the box shows; text naming no entry keeps the stored number of steps.
    const int entry = cmbMaxSim->findText(cmbMaxSim->currentText(), Qt::MatchExactly);
    // Typing 4 finds the entry at index 3, which is stored as 4 steps.
    if (entry >= 0)
        m_settings.MaxSim = static_cast<qint16>(entry + 1);
    m_settings.AutoScaleX = checkValue(chkAutoScaleX);
    m_settings.AutoScaleY = checkValue(ChkAutoScaleY);
    readLength(*m_maxX, m_settings.MaxX);
    readLength(*m_maxY, m_settings.MaxY);
    readNumber(txtXDecPlaces, m_settings.XDecPlaces);
    readNumber(txtYDecPlaces, m_settings.YDecPlaces);
    m_settings.EqualScale = checkValue(chkEqualScale);
    m_settings.AxisTitles = checkValue(chkAxisTitles);
    m_settings.Units = chosenUnits().system();
}

void frmGraphOptions::drawSwatchLine() {
    picColorSelect->Cls();
    // Line() draws in the foreground colour, so it has to be set first. Steps count from 0 in
    // m_currentTimeStep but from 1 in Color: step 0 uses Color[1].
    picColorSelect->setForeColor(m_settings.Color[m_currentTimeStep + 1]);
    const float middle = picColorSelect->ScaleHeight() / 2;
    picColorSelect->Line(0, middle, picColorSelect->ScaleWidth(), middle);
}

void frmGraphOptions::showTimeStep(int step) {
    // The step is stored before the redraw because drawSwatchLine() picks its colour by it; only
    // the label shows the number counted from 1.
    m_currentTimeStep = static_cast<qint16>(step);
    drawSwatchLine();
    lblGraph->setText(QCoreApplication::translate("frmGraphOptions", "Time Step %1").arg(step + 1));
}

// Runs after the strip has moved to the clicked tab, with the page still unchanged. Index 1 means
// page 2, for example, and the pages are swapped only if the validation agrees.
void frmGraphOptions::tabOptions_Click(int index) {
    const int selected = index + 1;
    if (selected == m_currentPage)
        return;
    // Leaving a page is leaving its field: an invalid field keeps its page on show.
    if (!m_controls->ValidateControls()) {
        // The strip is put back on the tab of the page still showing, with its signals blocked so
        // that this correction does not enter the slot again.
        const QSignalBlocker blocker(tabOptions);
        tabOptions->setCurrentIndex(m_currentPage - 1);
        return;
    }
    showPage(selected);
}

void frmGraphOptions::showPage(int page) {
    // Without this return the current page would be shown and then hidden by the two calls below,
    // leaving no page visible.
    if (page == m_currentPage)
        return;
    fraTab[page - 1]->show();
    fraTab[m_currentPage - 1]->hide();
    m_currentPage = static_cast<qint16>(page);
    // When fieldEntered() changes the page, the strip still marks the old tab. It is moved
    // silently, since the change is already made and needs no further validation.
    const QSignalBlocker blocker(tabOptions);
    tabOptions->setCurrentIndex(page - 1);
}

// A number field's full check with its message. When the check fails, the field's page is
// shown first, so that the message and then the focus go to a field the user can see.
bool frmGraphOptions::fieldEntered(QLineEdit* field, const QString& message) {
    // The field must have a rule in createValidators(), because the validator found is used
    // directly.
    CTextBox* validator = m_validators.value(field->objectName());
    // The first check only decides whether to change the page; ValidateMsg() then checks again,
    // and its result is the one returned.
    if (!validator->Validate(false))
        showPage(fraTab[0]->isAncestorOf(field) ? 1 : 2);
    return validator->ValidateMsg(message);
}

// The two arrow slots keep m_currentTimeStep between 0 and 5, shown as time steps 1 to 6 and
// coloured by Color[1] to Color[6]. At either end a click does nothing.
void frmGraphOptions::cmdBack_Click() {
    if (m_currentTimeStep > 0)
        showTimeStep(m_currentTimeStep - 1);
}

void frmGraphOptions::cmdForward_Click() {
    if (m_currentTimeStep < OfferedTimeSteps - 1) // the steps count from 0 here
        showTimeStep(m_currentTimeStep + 1);
}

void frmGraphOptions::picColorSelect_DblClick() {
    // The chooser opens with the colour last accepted in it, which may differ from the colour of
    // the step on show.
    CommonDialog1->setCurrentColor(m_dialogColor);
    if (CommonDialog1->exec() != QDialog::Accepted)
        return; // cancelled: nothing changes
    m_dialogColor = CommonDialog1->selectedColor();
    // The colour is packed with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 256
    // x 128 = 33023. It reaches the stored settings only when the dialog is accepted.
    m_settings.Color[m_currentTimeStep + 1] = rgbValueFromColor(m_dialogColor);
    drawSwatchLine();
}

void frmGraphOptions::cmdOK_Click() {
    // Each check returns early and keeps the dialog open, so m_settings takes in the controls only
    // after all of them have passed.
    if (!m_controls->ValidateControls())
        return;
    // Emitter depth and line width are both on the first page, so if one fails while the axis page
    // is showing, fieldEntered() brings the first page back.
    if (!fieldEntered(txtEDepth, QCoreApplication::translate("frmGraphOptions",
                                                             "First Field must be Entered")))
        return;
    if (!fieldEntered(txtWidth, QCoreApplication::translate("frmGraphOptions",
                                                            "Second Field must be Entered")))
        return;
    readControls();
    // strLastError takes the result of saving, and the dialog closes as accepted whatever it is.
    strLastError = SaveGraphSettings(m_settings);
    accept();
}

void frmGraphOptions::Controls_GotFocus(QWidget* control) {
    // The tooltip doubles as the help line. It is read when the control gets the focus, so a
    // length field shows its limits in the units in force at that moment.
    StatusBar1->showMessage(control->toolTip());
}

void frmGraphOptions::Controls_LostFocus(QWidget*) {
    StatusBar1->clearMessage();
}

void frmGraphOptions::Controls_Validate(QWidget* control, bool& cancel) {
    // Controls without a rule, such as the check boxes, have no entry in the map, so the lookup
    // gives null and they pass. cancel is only ever raised here, so a value already set by the
    // caller stays.
    if (CTextBox* validator = m_validators.value(control->objectName()))
        if (!validator->Validate(false))
            cancel = true;
}
