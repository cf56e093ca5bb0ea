/*
 * Runs one irrigation scenario in a window and shows its result as a graph and an hourly table.
 * Inputs are read from a panel and handed to a ScenarioRun; a timer polls that run on the window's
 * thread and, when it is done, its document moves into m_document. An opened file enters by the
 * same showDocument path. The hour, quantity, view and outline controls lead to redraw(), which
 * builds a fresh view from the controls and m_outlines. Until there is a document, redraw() and
 * the readers of it do nothing. The saved state is kept in m_path and Qt's window-modified flag.
 */
#include "shell/frmScenario.h"

#include "data/GraphAppearance.h"
#include "data/SimulationControls.h"
#include "graph/GraphEllipse.h"
#include "options/frmGraphOptions.h"
#include "platform/core/LastError.h"
#include "platform/core/TimeSteps.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "scenario/ScenarioGraph.h"
#include "scenario/ScenarioRun.h"
#include "settings/basIndProfile.h"
#include "shell/GuardedStep.h"
#include "shell/OwnSoilsNotices.h"
#include "shell/ScenarioDesignSource.h"
#include "shell/ScenarioInputsPanel.h"
#include "shell/frmDesign.h"
#include "soils/OwnSoilAddition.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int FollowInterval = 100; // milliseconds between looks at the computation
constexpr int ProgressSteps = 1000;
constexpr int InputsWidth = 380; // pixels of the inputs' column: a soil profile's rows fit
// The smallest graph, and the rows the table shows at least, so that the window fits the
// workspace of a small screen (800 x 600) with its graph whole and some rows of its table.
const QSize GraphMinimum(240, 200);
constexpr int TableRowsShown = 3;
const QString DocumentSuffix = QStringLiteral(".ombrix");
QString documentFilter() {
    return QCoreApplication::translate("frmScenario", "Ombrix scenarios (*.ombrix)");
}
const QColor ProblemColour(160, 0, 0);
constexpr double PlanDepthStep = 0.05;

bool isRow(const ScenarioDocument& d) {
    return d.inputs.emitters == ScenarioInputs::Emitters::Row;
}

// Loads the settings anew on every call and keeps no copy, so a change made in the options shows
// at the next redraw. The outcome of the load goes to the shared strLastError, replacing what it
// held.
GraphSettings drawableSettings() {
    GraphSettings stored;
    strLastError = LoadGraphSettings(stored); // a failed save shows in the frame's status bar
    return DrawableGraphSettings(stored);
}

// Holds the count of outlines within 1 to MostTimeSteps, so a stored 0 or negative MaxSim still
// gives one step.
qint16 timeStepsOf(const GraphSettings& settings) {
    return std::clamp<qint16>(settings.MaxSim, 1, qint16(MostTimeSteps));
}

// Gives the form that readOutlines() takes back: {2, 5, 24} becomes "2, 5, 24", and no hours give
// an empty text.
QString hoursText(const std::vector<int>& hours) {
    QStringList parts;
    for (int h : hours)
        parts << QString::number(h);
    return parts.join(QStringLiteral(", "));
}
} // namespace

// Builds the window without reading the soils; that waits for a call of Load(), which also runs
// again whenever the soils change. The timer is only prepared here and ticks from compute() to
// finishRun(). In the title, "[*]" is the place where Qt shows the mark of unsaved changes.
frmScenario::frmScenario(int number, QWidget* parent) : QWidget(parent), m_number(number) {
    setObjectName(QStringLiteral("frmScenario"));
    setWindowTitle(QCoreApplication::translate("frmScenario", "Ombrix Scenario %1[*]").arg(number));
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(createInputsColumn());
    layout->addWidget(createResultColumn(), 1);
    m_follow = new QTimer(this);
    m_follow->setInterval(FollowInterval);
    connect(m_follow, &QTimer::timeout, this, &frmScenario::follow);
    connect(&OwnSoilsNotices::instance(), &OwnSoilsNotices::soilsChanged, this, &frmScenario::Load);
}

// Defined here and not in the header because the header only declares ScenarioRun, and unique_ptr
// needs the complete type to delete it.
frmScenario::~frmScenario() = default; // a computation still running is stopped by its run

// Only the inputs scroll; the buttons, progress and status lie outside the scroll area, so they
// stay in view on a low window.
QWidget* frmScenario::createInputsColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_inputs = new ScenarioInputsPanel(scroll);
    scroll->setWidget(m_inputs);
    column->setFixedWidth(InputsWidth);
    layout->addWidget(scroll, 1);
    connect(m_inputs, &ScenarioInputsPanel::changed, this, &frmScenario::inputsChanged);

    auto* buttons = new QHBoxLayout;
    cmdCompute = new QPushButton(QCoreApplication::translate("frmScenario", "Compute"), column);
    cmdCompute->setObjectName(QStringLiteral("cmdCompute"));
    cmdCompute->setToolTip(
        QCoreApplication::translate("frmScenario", "Compute the scenario on a thread of its own"));
    cmdCompute->setDefault(true);
    cmdCancel = new QPushButton(QCoreApplication::translate("frmScenario", "Cancel"), column);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(
        QCoreApplication::translate("frmScenario", "Stop computing; nothing of it is kept"));
    // Cancel is enabled only while a run is going and has not been told to stop. follow() relies
    // on this state to tell a run being stopped from one still computing.
    cmdCancel->setEnabled(false);
    buttons->addWidget(cmdCompute);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdCompute, &QPushButton::clicked, this, &frmScenario::compute);
    connect(cmdCancel, &QPushButton::clicked, this, &frmScenario::cancel);

    prgCompute = new QProgressBar(column);
    prgCompute->setObjectName(QStringLiteral("prgCompute"));
    prgCompute->setRange(0, ProgressSteps);
    prgCompute->setAccessibleName(QCoreApplication::translate("frmScenario", "Hours computed"));
    prgCompute->hide();
    lblProgress = new QLabel(column);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblStatus = new QLabel(column);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    // Status texts can carry soil names, typed text and failure messages; as plain text, a "<" in
    // them is shown and not taken for markup.
    lblStatus->setTextFormat(Qt::PlainText);
    layout->addWidget(prgCompute);
    layout->addWidget(lblProgress);
    layout->addWidget(lblStatus);
    setStatus(QCoreApplication::translate("frmScenario", "Enter the scenario and press Compute."),
              false);
    return column;
}

QWidget* frmScenario::createResultColumn() {
    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* top = new QWidget(splitter);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    GraphEllipse1 = WindowControls::create(SimulationControls::Graph, top);
    GraphEllipse1->setMinimumSize(GraphMinimum);
    layout->addWidget(GraphEllipse1, 1);
    connect(GraphEllipse1, &GraphEllipse::DblClick, this, &frmScenario::GraphEllipse1_DblClick);

    auto* view = new QHBoxLayout;
    view->addWidget(new QLabel(QCoreApplication::translate("frmScenario", "Hour"), top));
    sldHour = new QSlider(Qt::Horizontal, top);
    sldHour->setObjectName(QStringLiteral("sldHour"));
    sldHour->setAccessibleName(QCoreApplication::translate("frmScenario", "Hour shown"));
    spnHour = new QSpinBox(top);
    spnHour->setObjectName(QStringLiteral("spnHour"));
    spnHour->setAccessibleName(QCoreApplication::translate("frmScenario", "Hour shown"));
    spnHour->setSpecialValueText(QStringLiteral("-")); // before a computation
    for (QWidget* control : std::initializer_list<QWidget*>{sldHour, spnHour})
        control->setEnabled(false);
    // The slider and the spin box set each other. This ends by itself, since setValue signals only
    // a real change: moving the slider to 5 sets the spin box to 5, which writes 5 back to a
    // slider already there.
    connect(sldHour, &QSlider::valueChanged, spnHour, &QSpinBox::setValue);
    connect(spnHour, &QSpinBox::valueChanged, sldHour, &QSlider::setValue);
    // Only the spin box triggers the drawing. Connecting the slider as well would draw twice for
    // each change of hour.
    connect(spnHour, &QSpinBox::valueChanged, this, [this] { redraw(); });
    view->addWidget(sldHour, 1);
    view->addWidget(spnHour);
    cmbQuantity = new QComboBox(top);
    cmbQuantity->setObjectName(QStringLiteral("cmbQuantity"));
    cmbQuantity->setAccessibleName(QCoreApplication::translate("frmScenario", "Colour map"));
    cmbQuantity->addItem(QCoreApplication::translate("frmScenario", "Water content"),
                         int(FieldQuantity::WaterContent));
    cmbQuantity->addItem(QCoreApplication::translate("frmScenario", "Degree of saturation"),
                         int(FieldQuantity::Saturation));
    connect(cmbQuantity, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
    view->addWidget(cmbQuantity);
    layout->addLayout(view);

    auto* outlines = new QHBoxLayout;
    auto* label = new QLabel(QCoreApplication::translate("frmScenario", "Outlines at hours"), top);
    txtOutlines = new QLineEdit(top);
    txtOutlines->setObjectName(QStringLiteral("txtOutlines"));
    txtOutlines->setAccessibleName(label->text());
    txtOutlines->setToolTip(QCoreApplication::translate(
        "frmScenario", "Whole hours, separated by commas; the hour shown is always outlined"));
    label->setBuddy(txtOutlines);
    // The text is read when the user presses Enter or leaves the field, not at each key, so a
    // half-typed list is not reported as wrong.
    connect(txtOutlines, &QLineEdit::editingFinished, this, &frmScenario::readOutlines);
    outlines->addWidget(label);
    outlines->addWidget(txtOutlines, 1);
    layout->addLayout(outlines);
    layout->addWidget(createRowViews(top));

    tblHours = new QTableWidget(0, 7, splitter);
    tblHours->setObjectName(QStringLiteral("tblHours"));
    tblHours->setAccessibleName(
        QCoreApplication::translate("frmScenario", "Results of every hour"));
    tblHours->setHorizontalHeaderLabels(
        {QCoreApplication::translate("frmScenario", "Hour"),
         QCoreApplication::translate("frmScenario", "r (m)"),
         QCoreApplication::translate("frmScenario", "Depth below (m)"),
         QCoreApplication::translate("frmScenario", "Extent above (m)"),
         QCoreApplication::translate("frmScenario", "Applied (L)"),
         QCoreApplication::translate("frmScenario", "Stored (L)"),
         QCoreApplication::translate("frmScenario", "Drained (L)")});
    tblHours->verticalHeader()->hide();
    tblHours->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHours->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Table rows count from 0 and hours from 1, so row 4 shows hour 5. The row is -1 when no cell
    // is current, and then the hour stays.
    connect(tblHours, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            showHour(row + 1);
    });
    // Adds up the header, the rows wanted, a horizontal scroll bar and the frame at top and
    // bottom. With a header of 24, rows of 30, a bar of 16 and a frame of 1 pixel this gives 24 +
    // 90 + 16 + 2 = 132.
    tblHours->setMinimumHeight(tblHours->horizontalHeader()->sizeHint().height() +
                               TableRowsShown * tblHours->verticalHeader()->defaultSectionSize() +
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                               2 * tblHours->frameWidth());
    splitter->addWidget(top);
    splitter->addWidget(tblHours);
    // Keeps the user from dragging the divider until the graph or the table vanishes.
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

// The views of an emitter row and the hour its bulbs meet, shown for a row alone.
QWidget* frmScenario::createRowViews(QWidget* parent) {
    fraRowViews = new QWidget(parent);
    fraRowViews->setObjectName(QStringLiteral("fraRowViews"));
    auto* layout = new QHBoxLayout(fraRowViews);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QCoreApplication::translate("frmScenario", "View"), fraRowViews);
    cmbSection = new QComboBox(fraRowViews);
    cmbSection->setObjectName(QStringLiteral("cmbSection"));
    cmbSection->setAccessibleName(QCoreApplication::translate("frmScenario", "View of the row"));
    for (RowSection section :
         {RowSection::AtEmitter, RowSection::AtMidpoint, RowSection::Along, RowSection::Plan})
        cmbSection->addItem(RowSections::name(section), int(section));
    label->setBuddy(cmbSection);
    spnPlanDepth = new QDoubleSpinBox(fraRowViews);
    spnPlanDepth->setObjectName(QStringLiteral("spnPlanDepth"));
    spnPlanDepth->setAccessibleName(
        QCoreApplication::translate("frmScenario", "Depth of the plan (m)"));
    spnPlanDepth->setToolTip(
        QCoreApplication::translate("frmScenario", "The depth below the surface the plan shows"));
    spnPlanDepth->setRange(0, RowSections::mostPlanDepth);
    spnPlanDepth->setSingleStep(PlanDepthStep);
    spnPlanDepth->setDecimals(2);
    spnPlanDepth->setSuffix(QStringLiteral(" m"));
    // Starts from the default of ScenarioGraph::View, so the field and the drawing code share one
    // starting depth. The value is set before the signal is connected.
    spnPlanDepth->setValue(ScenarioGraph::View().planDepth);
    lblMerged = new QLabel(fraRowViews);
    lblMerged->setObjectName(QStringLiteral("lblMerged"));
    lblMerged->setTextFormat(Qt::PlainText);
    connect(cmbSection, &QComboBox::currentIndexChanged, this, [this] {
        showRowViews();
        redraw();
    });
    connect(spnPlanDepth, &QDoubleSpinBox::valueChanged, this, [this] { redraw(); });
    layout->addWidget(label);
    layout->addWidget(cmbSection);
    layout->addWidget(spnPlanDepth);
    layout->addWidget(lblMerged, 1);
    // Stays hidden until showRowViews() finds a document with an emitter row.
    fraRowViews->hide();
    return fraRowViews;
}

// Brings the row controls into line with the document and the chosen view. It must run after
// either changes: showDocument() calls it once m_document is set, and the view's combo box calls
// it before redrawing. The depth can be edited only in the plan view, the one it applies to.
void frmScenario::showRowViews() {
    const bool row = m_document && isRow(*m_document);
    fraRowViews->setVisible(row);
    spnPlanDepth->setEnabled(RowSection(cmbSection->currentData().toInt()) == RowSection::Plan);
    lblMerged->setText(mergedText());
}

QString frmScenario::mergedText() const {
    if (!m_document || !isRow(*m_document))
        return {};
    // A merged hour of 0 or less means that the bulbs did not meet: 7 gives "meet by hour 7",
    // while 0 in a scenario of 24 hours gives "do not meet within 24 h".
    const int merged = m_document->row.mergedHour;
    return merged > 0
               ? QCoreApplication::translate("frmScenario", "Neighbouring bulbs meet by hour %1.")
                     .arg(merged)
               : QCoreApplication::translate("frmScenario",
                                             "Neighbouring bulbs do not meet within %1 h.")
                     .arg(m_document->inputs.hours);
}

// Looks the view up by its stored value, so the order of the list may change freely. A new index
// redraws through the combo box's signal; choosing the current view again does nothing.
void frmScenario::setSection(RowSection section) {
    cmbSection->setCurrentIndex(cmbSection->findData(int(section)));
}

// The spin box holds the depth within its range and rounds it to two decimals, so 0.237 becomes
// 0.24. Its signal then redraws.
void frmScenario::setPlanDepth(double metres) {
    spnPlanDepth->setValue(metres);
}

void frmScenario::Load() {
    if (!runGuarded(this, [this] { m_inputs->loadSoils(); }))
        setStatus(QCoreApplication::translate("frmScenario", "The soils could not be read."), true);
}

void frmScenario::setStatus(const QString& text, bool problem) {
    lblStatus->setText(text);
    QPalette palette = lblStatus->palette();
    // The normal colour comes from the window's palette, not the label's. The label's own may
    // still be the problem colour, and a later harmless message would then stay red.
    palette.setColor(QPalette::WindowText,
                     problem ? ProblemColour : this->palette().color(QPalette::WindowText));
    lblStatus->setPalette(palette);
}

QString frmScenario::statusText() const {
    return lblStatus->text();
}

// Starts a run only when there is none, as m_run holds a single one. The panel returns an empty
// text for good inputs; otherwise nothing is started and its text is shown. The inputs are locked
// until finishRun(), so they keep matching what is being computed. An earlier result stays on view
// meanwhile.
void frmScenario::compute() {
    if (m_run)
        return;
    ScenarioInputs inputs;
    const QString problem = m_inputs->read(inputs);
    if (!problem.isEmpty()) {
        setStatus(problem, true);
        showFailureMessage(this, problem);
        return;
    }
    // From here on isComputing() is true, until finishRun() clears m_run.
    m_run = std::make_unique<ScenarioRun>(inputs, WetgenSettings());
    m_run->start();
    m_inputs->setEnabled(false);
    cmdCompute->setEnabled(false);
    cmdCancel->setEnabled(true);
    prgCompute->setValue(0);
    prgCompute->show();
    lblProgress->setText(
        QCoreApplication::translate("frmScenario", "Computing %1 h; estimating the time left...")
            .arg(inputs.hours));
    m_follow->start();
}

// Only asks the run to stop and returns at once. The run is still held and Compute stays disabled
// until follow() sees that it has ended. Without a run it does nothing, so closeEvent() can call
// it freely.
void frmScenario::cancel() {
    if (!m_run)
        return;
    m_run->requestStop();
    cmdCancel->setEnabled(false);
    lblProgress->setText(QCoreApplication::translate("frmScenario", "Stopping..."));
}

void frmScenario::follow() {
    // The end is looked for first, before the test for stopping; the other way round, a cancelled
    // run would never be finished and the window would stay locked. m_run is not null here because
    // the timer ticks only while a run is held.
    if (m_run->outcome() != ScenarioRun::Outcome::Running) {
        finishRun();
        return;
    }
    // Leaves "Stopping..." in place, which the progress text would otherwise overwrite at the next
    // tick.
    if (!cmdCancel->isEnabled())
        return; // stopping
    const ScenarioRun::Progress p = m_run->progress();
    prgCompute->setValue(qRound(p.fraction * ProgressSteps));
    const QString done = QStringLiteral("%1 %").arg(qRound(p.fraction * 100));
    // secondsLeft is empty as long as the run has no estimate, so only the percentage is shown
    // then.
    lblProgress->setText(
        p.secondsLeft
            ? QCoreApplication::translate("frmScenario", "%1 computed, about %2 left")
                  .arg(done, OwnSoilAddition::durationText(*p.secondsLeft))
            : QCoreApplication::translate("frmScenario", "%1 computed; estimating the time left...")
                  .arg(done));
}

// The computation has ended: its document is shown, or why it failed; a stop keeps nothing.
void frmScenario::finishRun() {
    // Stops the timer before m_run is cleared, since follow() uses m_run unchecked and a later
    // tick would meet a null pointer.
    m_follow->stop();
    m_run->wait();
    // The outcome, the failure text and the document are all taken out here, because reset() below
    // destroys the run that holds them.
    const ScenarioRun::Outcome outcome = m_run->outcome();
    const QString failure = m_run->failure();
    std::optional<ScenarioDocument> computed;
    if (outcome == ScenarioRun::Outcome::Done)
        computed = m_run->takeDocument();
    // The run is dropped and the controls are freed before any message is shown, whatever the
    // outcome, so each of the branches below leaves the window ready for another run.
    m_run.reset();
    m_inputs->setEnabled(true);
    cmdCompute->setEnabled(true);
    cmdCancel->setEnabled(false);
    prgCompute->hide();
    lblProgress->clear();
    if (outcome == ScenarioRun::Outcome::Stopped) {
        setStatus(QCoreApplication::translate("frmScenario", "Cancelled: nothing was kept."),
                  false);
    } else if (outcome == ScenarioRun::Outcome::Failed) {
        const QString message =
            QCoreApplication::translate("frmScenario", "The scenario was not computed: %1")
                .arg(failure);
        setStatus(message, true);
        showFailureMessage(this, message);
    } else {
        // Only this branch may open the optional, which was filled for Done alone. After a stop or
        // a failure the previous document, its file and its unsaved mark remain as they were.
        showDocument(std::move(*computed)); // the document's file, if any, stays its own
        setWindowModified(true);
        updateTitle();
        emit documentChanged(m_path);
    }
}

// Takes over a computed or opened document and resets the view to its last hour. m_document is set
// first because the table, the row views and the status text read it, and redraw() comes last,
// when all they show agrees. The modified flag, path and title are left to the callers.
void frmScenario::showDocument(ScenarioDocument document) {
    m_document = std::move(document);
    m_inputsDiffer = false;
    const int hours = m_document->inputs.hours;
    // Replaces the outlines chosen for the former document, whose hours might lie beyond the end
    // of this one. The steps come as fractional hours and are turned into whole ones before they
    // are shown and kept.
    const QVector<double> steps =
        GraphAppearance::timeSteps(hours, timeStepsOf(drawableSettings()));
    m_outlines = ScenarioGraph::wholeHours({steps.begin(), steps.end()}, hours);
    txtOutlines->setText(hoursText(m_outlines));
    fillTable();
    // With signals blocked, the new ranges and values do not each set off a redraw. As the two
    // controls cannot pass values to each other meanwhile, both are set by hand.
    const QSignalBlocker blockSlider(sldHour), blockSpin(spnHour);
    sldHour->setRange(1, hours);
    spnHour->setRange(1, hours);
    sldHour->setValue(hours);
    spnHour->setValue(hours);
    sldHour->setEnabled(true);
    spnHour->setEnabled(true);
    showRowViews();
    setStatus(resultText(), false);
    redraw();
}

// The hours' extents (m, three decimals) and water (two decimals): an emitter row's along
// and across it at the emitter and at the midpoint, a line source's across it, per metre.
void frmScenario::fillTable() {
    const ScenarioDocument& d = *m_document;
    const bool row = isRow(d), line = d.inputs.emitters == ScenarioInputs::Emitters::Line;
    QStringList titles{QCoreApplication::translate("frmScenario", "Hour")};
    if (row)
        titles << QCoreApplication::translate("frmScenario", "x along (m)")
               << QCoreApplication::translate("frmScenario", "y across, emitter (m)")
               << QCoreApplication::translate("frmScenario", "y across, midpoint (m)")
               << QCoreApplication::translate("frmScenario", "Depth below, emitter (m)")
               << QCoreApplication::translate("frmScenario", "Depth below, midpoint (m)");
    else
        titles << (line ? QCoreApplication::translate("frmScenario", "y across (m)")
                        : QCoreApplication::translate("frmScenario", "r (m)"))
               << QCoreApplication::translate("frmScenario", "Depth below (m)");
    // Taken before the title below is added, so it is the index of the "Extent above" column: 3
    // for a single emitter or a line, 6 for a row. Columns 1 to this index are lengths, and the
    // three after it are water.
    const int extents = int(titles.size()); // with the extent above
    titles << QCoreApplication::translate("frmScenario", "Extent above (m)");
    if (line)
        titles << QCoreApplication::translate("frmScenario", "Applied (L/m)")
               << QCoreApplication::translate("frmScenario", "Stored (L/m)")
               << QCoreApplication::translate("frmScenario", "Drained (L/m)");
    else
        titles << QCoreApplication::translate("frmScenario", "Applied (L)")
               << QCoreApplication::translate("frmScenario", "Stored (L)")
               << QCoreApplication::translate("frmScenario", "Drained (L)");
    const std::vector<HourResult>& hours = d.result.summary.hours;
    // Changing the rows can move the current cell, whose signal would change the hour shown and
    // redraw in the middle of filling.
    const QSignalBlocker block(tblHours);
    tblHours->setColumnCount(int(titles.size()));
    tblHours->setHorizontalHeaderLabels(titles);
    tblHours->setRowCount(int(hours.size()));
    for (int r = 0; r < int(hours.size()); ++r) {
        const HourResult& h = hours[size_t(r)];
        // The values must follow the order of the titles without the hour, since column c takes
        // values[c - 1]. One emitter or a line has 2 + 4 = 6 values for 7 columns; a row has 5 + 4
        // = 9 for 10.
        std::vector<double> values{h.r, h.zplus};
        if (row) {
            // The row's hours are read by the same index as the summary's, so both lists must run
            // in step and the row's must be at least as long.
            const RowHour& x = d.row.hours[size_t(r)];
            values = {x.along, x.across, x.acrossMidpoint, x.zplus, x.zplusMidpoint};
        }
        values.insert(values.end(), {h.zminus, h.applied, h.stored, h.drained});
        tblHours->setItem(r, 0, new QTableWidgetItem(QString::number(h.hour)));
        for (int c = 1; c < int(titles.size()); ++c) {
            const int decimals = c <= extents ? 3 : 2;
            auto* item =
                new QTableWidgetItem(QLocale().toString(values[size_t(c - 1)], 'f', decimals));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            tblHours->setItem(r, c, item);
        }
    }
}

// How the result was computed; of a buried emitter, with the dripper it had.
QString frmScenario::resultText() const {
    const CaseResult& summary = m_document->result.summary;
    const ScenarioInputs& in = m_document->inputs;
    // The balance is held as a fraction and shown in percent with two significant digits: 0.00123
    // reads 0.12 %.
    QString text = QCoreApplication::translate(
                       "frmScenario", "Computed in %1 s; the water balance closes within %2 %.")
                       .arg(summary.seconds, 0, 'f', 1)
                       .arg(summary.worstMassBalance * 100, 0, 'g', 2);
    if (in.buried)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("frmScenario",
                                            "The buried dripper: inlet head %1 m, exponent %2.")
                    .arg(QLocale().toString(in.inletHead), QLocale().toString(in.emitterExponent));
    return text;
}

// The pointer looks into m_document, whose content is replaced by the next scenario computed or
// opened, so callers should ask again and not keep it.
const ScenarioDocument* frmScenario::document() const {
    return m_document ? &*m_document : nullptr;
}

int frmScenario::hour() const {
    return spnHour->value();
}

// Once a scenario is shown, the spin box limits the hour to its range: asking for 30 of 24 hours
// shows 24. The redraw follows from its signal, and only if the hour changes.
void frmScenario::showHour(int hour) {
    spnHour->setValue(hour);
}

void frmScenario::setQuantity(FieldQuantity quantity) {
    cmbQuantity->setCurrentIndex(cmbQuantity->findData(int(quantity)));
}

void frmScenario::setOutlines(const QString& hours) {
    txtOutlines->setText(hours);
    // Setting the text from code does not emit editingFinished, so the reading has to be called
    // here.
    readOutlines();
}

// The hours typed: whole hours of the scenario, at most as many as the graph outlines.
void frmScenario::readOutlines() {
    if (!m_document)
        return;
    const int last = m_document->inputs.hours;
    std::vector<int> hours;
    // Nothing between two commas is skipped, so "2,,5" gives 2 and 5, while "2.5" or a blank
    // between commas is refused. An empty field gives no hours.
    for (const QString& part : txtOutlines->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool whole = false;
        const int h = part.trimmed().toInt(&whole);
        // The first wrong part ends the reading before m_outlines is touched: the graph keeps its
        // former outlines and the text stays for the user to correct.
        if (!whole || h < 1 || h > last) {
            setStatus(QCoreApplication::translate(
                          "frmScenario",
                          "Outlines at hours: \"%1\" is not an hour of the scenario; "
                          "give whole hours from 1 to %2, separated by commas.")
                          .arg(part.trimmed())
                          .arg(last),
                      true);
            return;
        }
        hours.push_back(h);
    }
    if (int(hours.size()) > MostTimeSteps) {
        setStatus(QCoreApplication::translate(
                      "frmScenario", "Outlines at hours: the graph outlines at most %1 hours.")
                      .arg(MostTimeSteps),
                  true);
        return;
    }
    m_outlines = hours;
    // Puts the result's text back, so that a complaint about an earlier entry does not outlast its
    // correction.
    setStatus(resultText(), false);
    redraw();
}

void frmScenario::redraw() {
    if (!m_document)
        return;
    const GraphSettings settings = drawableSettings();
    // The settings are applied to the graph before the scenario is drawn on it, both from the one
    // copy loaded above.
    GraphAppearance::apply(*GraphEllipse1, settings, timeStepsOf(settings));
    ScenarioGraph::View view;
    view.hour = hour();
    view.outlines = ScenarioGraph::outlinesAt(m_outlines, view.hour, MostTimeSteps);
    // Outlines and colours are matched by position, and the settings' colours are read from index
    // 1: three outlines take Color.at(1) to Color.at(3).
    for (size_t k = 1; k <= view.outlines.size(); ++k)
        view.colours.push_back(settings.Color.at(k));
    view.quantity = FieldQuantity(cmbQuantity->currentData().toInt());
    view.section = RowSection(cmbSection->currentData().toInt());
    view.planDepth = spnPlanDepth->value();
    // A drawing that fails shows as far as it got, as in the simulation windows.
    strLastError = ScenarioGraph::draw(*GraphEllipse1, *m_document, view);
    emit shownChanged();
}

// The old result stays drawn and only the status says that it no longer matches the inputs. Before
// the first document there is nothing to be out of date.
void frmScenario::inputsChanged() {
    if (!m_document)
        return;
    setStatus(QCoreApplication::translate("frmScenario",
                                          "The inputs have changed: press Compute to see them."),
              false);
    // Set before the signal, so that whoever receives it already finds inputsDiffer() true.
    m_inputsDiffer = true;
    emit shownChanged();
}

frmDesign* frmScenario::designPanel() const {
    return m_design;
}

void frmScenario::showDesign() {
    // The QPointer turns null when the panel is destroyed, so a panel is then made anew; otherwise
    // the same one is shown again.
    if (!m_design)
        m_design = new frmDesign(this, new ScenarioDesignSource(this));
    m_design->showBeside();
}

void frmScenario::showOpened(const QString& path, ScenarioDocument document) {
    // Must come before showDocument(): the next line moves the document away, and showDocument()
    // also clears m_inputsDiffer, which a change signal from filling the panel would set when an
    // earlier scenario is on view.
    m_inputs->show(document.inputs);
    showDocument(std::move(document));
    m_path = path;
    setWindowModified(false);
    updateTitle();
    emit documentChanged(m_path);
}

void frmScenario::updateTitle() {
    setWindowTitle(
        m_path.isEmpty()
            ? QCoreApplication::translate("frmScenario", "Ombrix Scenario %1[*]").arg(m_number)
            : QFileInfo(m_path).fileName() + QStringLiteral("[*]"));
}

// The path, the title and the modified flag change only after the document has been written. If
// writing throws, the window still belongs to its former file and still counts as unsaved.
bool frmScenario::saveTo(const QString& path) {
    if (!m_document)
        return false;
    try {
        m_document->save(path);
    } catch (const std::exception& failure) {
        showFailureMessage(
            this, QCoreApplication::translate("frmScenario", "The scenario was not saved: %1")
                      .arg(QString::fromUtf8(failure.what())));
        return false;
    }
    m_path = path;
    setWindowModified(false);
    updateTitle();
    emit documentChanged(m_path);
    return true;
}

bool frmScenario::save() {
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

// The document's file, else one in the documents folder (or the home folder) named after
// the case.
QString frmScenario::suggestedPath() const {
    // The document is read only when there is no path yet; saveAs() has checked by then that one
    // exists.
    if (!m_path.isEmpty())
        return m_path;
    const ScenarioInputs& in = m_document->inputs;
    // Soil "Loam" at 2 with 24 hours gives "Loam 2 Lph 24 h". All three texts go into one arg()
    // call, so a "%2" within a soil name is not taken for a place to fill.
    QString name = QStringLiteral("%1 %2 Lph %3 h")
                       .arg(in.soilName, QString::number(in.flowRate), QString::number(in.hours));
    // Replaces control characters and those that Windows forbids in file names. A soil called
    // "Sand/Loam" becomes "Sand-Loam", where the slash would otherwise be read as a folder.
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])")),
                 QStringLiteral("-"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
        .filePath(name + DocumentSuffix);
}

bool frmScenario::saveAs() {
    if (!m_document)
        return false;
    QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("frmScenario", "Save Scenario As"), suggestedPath(),
        documentFilter());
    // An empty path means that the user left the dialog without choosing; false then also keeps a
    // closing window open, through save() and mayClose().
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += DocumentSuffix;
    return saveTo(path);
}

// Asks only about a result not yet saved; a computation still running does not count. The
// placeholder "[*]" is taken out of the title, as windowTitle() returns it unresolved.
bool frmScenario::mayClose() {
    if (!isWindowModified() || !m_document)
        return true;
    const UserMessage question{
        this,
        QString::fromLatin1(ApplicationTitle),
        QCoreApplication::translate("frmScenario", "The scenario of '%1' is not saved. Save it?")
            .arg(QString(windowTitle()).remove(QStringLiteral("[*]"))),
        QMessageBox::Question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        QMessageBox::Save};
    const QMessageBox::StandardButton answer = showMessage(question);
    // Passes on whether the save succeeded, so a failed save or a dismissed file dialog keeps the
    // window open with its result.
    if (answer == QMessageBox::Save)
        return save();
    return answer != QMessageBox::Cancel;
}

void frmScenario::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // Comes after the question, so a user who decides to keep the window also keeps the
    // computation running.
    cancel();
    QWidget::closeEvent(event);
}

void frmScenario::GraphEllipse1_DblClick() {
    frmGraphOptions options(this);
    options.exec();
    // Redraws however the dialog was left; redraw() loads the settings itself, so nothing has to
    // be passed from the dialog.
    redraw();
}
