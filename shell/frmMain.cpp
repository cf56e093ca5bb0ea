#include "shell/frmMain.h"

#include "data/EmitterShortfall.h"
#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "graph/GraphEllipse.h"
#include "options/frmGraphOptions.h"
#include "platform/core/DisplayUnits.h"
#include "platform/core/LastError.h"
#include "platform/core/StatusText.h"
#include "platform/core/Twips.h"
#include "platform/widgets/ActivationKey.h"
#include "platform/widgets/ControlKind.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "shell/ControlGeometry.h"
#include "shell/GuardedStep.h"
#include "shell/OwnSoilsNotices.h"
#include "shell/SimulationDesignSource.h"
#include "shell/SimulationWindowStyle.h"
#include "shell/SoilModelTips.h"
#include "shell/basGlobals.h"
#include "shell/basHook.h"
#include "shell/frmDesign.h"
#include "shell/frmMDIMain.h"
#include "shell/frmSoilDes.h"
#include "soils/OwnSoilsFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace {
constexpr float DesignWidth = 6345.0f;  // outer width at design, twips; also the minimum
constexpr float DesignHeight = 5745.0f; // outer height at design, twips; also the minimum
constexpr int TimerInterval = 100;      // milliseconds between pointer-watcher polls
constexpr int VisibleListEntries = 8;   // entries a dropped-down list shows at a time
constexpr double ListHeight = 315.0;    // twips: a list's height at design, and its least
QString soilLabelTip() {
    return QCoreApplication::translate("frmMain", "Double Click to Select Soil Type");
}

QFont designFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    return font;
}

void setControlFont(QWidget* control, const QString& family, double pointSize) {
    QFont font = control->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(pointSize);
    control->setFont(font);
}

// A list is as high as its font needs, so that its text is never cut off; never lower than
// at design.
void fitListHeight(QWidget* list) {
    list->resize(list->width(), std::max(twipsToPixels(ListHeight), list->sizeHint().height()));
}

// A coordinate of the readout, in metres as "0.00" formats it, or in inches with one decimal
// and the unit.
QString readoutNumber(float metres, const DisplayUnits& units) {
    if (units.isMetric())
        return QString::number(static_cast<double>(metres), 'f', 2);
    return DisplayUnits::withUnit(units.length(metres), units.lengthDecimals(2),
                                  units.lengthUnit());
}
} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quellan"));
    setFont(designFont());
    // The design size first: a right-to-left layout mirrors the controls inside it.
    setTwipsGeometry(this, 0, 0, DesignWidth, DesignHeight);
    SimulationControls::Builder build;
    createSelectionFrames(build);
    createPlacementFrames(build);
    createGraphFrame(build);
    sbrMain = new QStatusBar(this);
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    sbrMain->setSizeGripEnabled(false);
    sbrMain->setAccessibleName(QCoreApplication::translate("frmMain", "Pointer position"));
    m_controls.append(sbrMain);
    m_deliveryNotice = new QLabel(sbrMain);
    m_deliveryNotice->setTextFormat(Qt::PlainText);
    m_deliveryNotice->setAccessibleName(QCoreApplication::translate("frmMain", "Emitter delivery"));
    sbrMain->addWidget(m_deliveryNotice, 1);
    tmrMain = new QTimer(this);
    tmrMain->setObjectName(QStringLiteral("tmrMain"));
    m_controls.append(tmrMain);
    connect(tmrMain, &QTimer::timeout, this, &frmMain::tmrMain_Timer);
    connect(&OwnSoilsNotices::instance(), &OwnSoilsNotices::soilsChanged, this,
            &frmMain::refreshSoils);
    connect(&OwnSoilsNotices::instance(), &OwnSoilsNotices::soilRecomputed, this,
            &frmMain::redrawRecomputedSoil);
    dockStatusBar();
}

frmMain::~frmMain() {
    // A window released without its unload steps (the program's exit command) still leaves
    // the registry, so that nothing refers to it any more.
    colSimWindows.Remove(windowTitle());
    if (isWatching && ownsPointerWatch())
        RemovePointerWatch();
}

void frmMain::createSelectionFrames(SimulationControls::Builder& build) {
    fraSel = addFrame(this, QStringLiteral("fraSel"),
                      QCoreApplication::translate("frmMain", "Select Soil Type"));
    setTwipsGeometry(fraSel, 120, 120, 2775, 975);
    fraSel->setToolTip(QCoreApplication::translate("frmMain", "Click To Select Soil Type"));
    // From the keyboard the soil is chosen on the frame: it takes the focus, and Return,
    // Enter or Space open the soil picker.
    fraSel->setFocusPolicy(Qt::StrongFocus);
    fraSel->installEventFilter(this);
    lblSoilDes = prepareLabel(build.soil(fraSel), QString());
    setTwipsGeometry(lblSoilDes, 120, 360, 2535, 495);
    QFont bold = lblSoilDes->font();
    bold.setBold(true);
    lblSoilDes->setFont(bold);
    lblSoilDes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSoilDes->setWordWrap(true);
    lblSoilDes->setToolTip(soilLabelTip());
    lblSoilDes->installEventFilter(this);

    QGroupBox* frame1 = addFrame(this, QStringLiteral("Frame1"),
                                 QCoreApplication::translate("frmMain", "Select Flow and Time"));
    setTwipsGeometry(frame1, 120, 1200, 2775, 1095);
    QLabel* lblFlow = addLabel(frame1, QStringLiteral("lblFlow"),
                               QCoreApplication::translate("frmMain", "Flow (l/hr)"));
    setTwipsGeometry(lblFlow, 600, 240, 975, 255);
    cmbFlow =
        prepareList(build.flow(frame1),
                    QCoreApplication::translate("frmMain", "Select Flow Rate in litres/hour"));
    setTwipsGeometry(cmbFlow, 1680, 240, 855, ListHeight);
    QLabel* lblTime = addLabel(frame1, QStringLiteral("lblTime"),
                               QCoreApplication::translate("frmMain", "Time (hr)"));
    setTwipsGeometry(lblTime, 600, 600, 855, 375);
    cmbTime = prepareList(
        build.time(frame1),
        QCoreApplication::translate("frmMain", "Select maximum time for simulation (hours)"));
    setTwipsGeometry(cmbTime, 1680, 600, 855, ListHeight);
    nameAfter(cmbFlow, lblFlow);
    nameAfter(cmbTime, lblTime);
}

void frmMain::createPlacementFrames(SimulationControls::Builder& build) {
    QGroupBox* emitter = addFrame(this, QStringLiteral("fraEmitter"),
                                  QCoreApplication::translate("frmMain", "Select Emitter Type"));
    setTwipsGeometry(emitter, 120, 2400, 2775, 1095);
    QRadioButton* surface = track(build.surface(emitter));
    setTwipsGeometry(surface, 2280, 240, 255, 255);
    QLabel* lblEmit = addLabel(emitter, QStringLiteral("lblEmit"),
                               QCoreApplication::translate("frmMain", "Surface Emitter"));
    setTwipsGeometry(lblEmit, 720, 240, 1455, 375);
    QRadioButton* buried = track(build.buried(emitter));
    setTwipsGeometry(buried, 2280, 600, 255, 255);
    QLabel* lblBuried = addLabel(emitter, QStringLiteral("lblBuried"),
                                 QCoreApplication::translate("frmMain", "Buried Emitter"));
    setTwipsGeometry(lblBuried, 720, 600, 1455, 255);
    nameAfter(surface, lblEmit);
    nameAfter(buried, lblBuried);

    QGroupBox* water = addFrame(this, QStringLiteral("fraWaterContents"),
                                QCoreApplication::translate("frmMain", "Initial Water Conditions"));
    setTwipsGeometry(water, 120, 3600, 2775, 1335);
    QRadioButton* const options[] = {track(build.dry(water)), track(build.moist(water)),
                                     track(build.wet(water))};
    const struct {
        const char* caption;
        int top;
        int width;
    } waterLabels[] = {{QT_TRANSLATE_NOOP("frmMain", "Dry (10m Suction)"), 240, 1695},
                       {QT_TRANSLATE_NOOP("frmMain", "Moist (6m Suction)"), 600, 1815},
                       {QT_TRANSLATE_NOOP("frmMain", "Wet (3m Suction)"), 960, 1695}};
    for (int index = 0; index < 3; ++index) {
        QLabel* label =
            addLabel(water, QStringLiteral("lblWater"),
                     QCoreApplication::translate("frmMain", waterLabels[index].caption));
        label->setProperty("Index", index);
        setTwipsGeometry(label, 360, waterLabels[index].top, waterLabels[index].width, 255);
        setTwipsGeometry(options[index], 2280, waterLabels[index].top, 255, 255);
        nameAfter(options[index], label);
    }
}

void frmMain::createGraphFrame(SimulationControls::Builder& build) {
    QGroupBox* fraLeft = addFrame(this, QStringLiteral("fraLeft"), QString());
    fraLeft->setAccessibleName(QCoreApplication::translate("frmMain", "Graph"));
    setTwipsGeometry(fraLeft, 3000, 120, 3135, 4815);
    GraphEllipse1 = track(build.graph(fraLeft));
    setTwipsGeometry(GraphEllipse1, 120, 240, 2895, 4500);
    connect(GraphEllipse1, &GraphEllipse::MouseMove, this, &frmMain::GraphEllipse1_MouseMove);
    connect(GraphEllipse1, &GraphEllipse::Click, this, &frmMain::runSimulation);
    connect(GraphEllipse1, &GraphEllipse::DblClick, this, &frmMain::GraphEllipse1_DblClick);
}

QGroupBox* frmMain::addFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setStyle(SimulationWindowStyle::instance());
    m_controls.append(frame);
    return frame;
}

QLabel* frmMain::addLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return prepareLabel(label, caption);
}

QLabel* frmMain::prepareLabel(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->setTextFormat(Qt::PlainText); // soil names come from the database: no markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return track(label);
}

// The option buttons and lists have no caption of their own: to assistive technology each is
// named by the label beside it, and labelled by it (where a list's name is its entry).
void frmMain::nameAfter(QWidget* control, QLabel* label) {
    control->setAccessibleName(label->text());
    label->setBuddy(control);
}

QComboBox* frmMain::prepareList(QComboBox* list, const QString& toolTip) {
    list->setStyle(SimulationWindowStyle::instance());
    list->setMaxVisibleItems(VisibleListEntries);
    list->setToolTip(toolTip);
    return track(list);
}

template <typename Control> Control* frmMain::track(Control* control) {
    m_controls.append(control);
    return control;
}

QSize frmMain::minimumOuterSize() {
    return QSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
}

QWidget* frmMain::outerWindow() {
    auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget());
    return subWindow ? static_cast<QWidget*>(subWindow) : this;
}

clsBusinessLayer* frmMain::queryLayer() {
    if (!mclsBL) {
        mclsBL = WindowControls::create(SimulationControls::QueryLayer, this);
    }
    return mclsBL;
}

void frmMain::Load() {
    outerWindow()->resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    lastHeight = DesignHeight;
    lastWidth = DesignWidth;
    designRatio = DesignHeight / DesignWidth;
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    // Only a failure of the data counts at loading; it arrives as a raised error. An empty
    // list or case leaves its control empty.
    m_loadFailed = !runGuarded(this, [this] {
        ignoreStatus(queryLayer()->ShowComboSoil(this));
        ignoreStatus(queryLayer()->ShowComboFlow(this));
        ignoreStatus(queryLayer()->ShowComboTime(this));
        ignoreStatus(drawCase());
    });
    isLoading = false;
    WindowControls::setTag(lblSoilDes, QStringLiteral("1"));
    tmrMain->start(TimerInterval);
    isWatching = false;
}

QString frmMain::UpdateGraph() {
    runGuarded(this, [this] { strLastError = leaveARemovedSoil() ? QString() : drawCase(); });
    return QString();
}

void frmMain::ShowDesign() {
    if (m_unloaded)
        return;
    if (!m_design)
        m_design = new frmDesign(this, new SimulationDesignSource(this));
    m_design->showBeside();
}

void frmMain::runSimulation() {
    // The timer's redraw, like loading, reports only raised failures of the data.
    runGuarded(this, [this] {
        if (!leaveARemovedSoil())
            ignoreStatus(drawCase());
    });
}

QString frmMain::drawCase() {
    m_deliveryNotice->clear();
    const QString status = queryLayer()->ShowGraph(this);
    m_deliveryNotice->setText(emitterShortfall(*queryLayer(), this));
    return status;
}

// An own soil may have been removed by another program since the window chose it: the
// window then says so and shows the first soil, as after a removal in the program. True
// when it did.
bool frmMain::leaveARemovedSoil() {
    if (WindowControls::tag(lblSoilDes).toLongLong() < OwnSoilsFile::FirstSoilNumber)
        return false;
    const QString removed = lblSoilDes->text();
    ignoreStatus(queryLayer()->ReloadSoils()); // a failure of the data arrives raised
    if (!showFirstSoilIfGone())
        return false;
    showFailureMessage(
        this, QCoreApplication::translate("frmMain", "The soil '%1' is no longer in the own soils "
                                                     "database. The window shows '%2' instead.")
                  .arg(removed, lblSoilDes->text()));
    return true;
}

// The first soil, shown and drawn when the window's soil is no longer listed; true then.
bool frmMain::showFirstSoilIfGone() {
    if (queryLayer()->SoilPosition(WindowControls::tag(lblSoilDes).toLongLong()) > 0)
        return false;
    queryLayer()->DataLayer().sfDatasetDelete(QStringLiteral("Soil"));
    ignoreStatus(queryLayer()->ShowComboSoil(this));
    ignoreStatus(drawCase());
    return true;
}

// The soil label's tag holds the soil's number, the picker its row in the soil list: the
// same for the bundled soils, whose numbers run 1, 2, 3...
QString frmMain::SelectSoilType() {
    frmSoilDes picker(this);
    picker.setWindowTitle(
        QCoreApplication::translate("frmMain", "Select Soil Type For %1").arg(windowTitle()));
    const qint64 number = WindowControls::tag(lblSoilDes).toLongLong();
    if (!runGuarded(this,
                    [this, &picker, number] {
                        picker.intSelectedIndex =
                            static_cast<qint16>(queryLayer()->SoilPosition(number));
                        picker.Load();
                    }) ||
        picker.exec() != QDialog::Accepted)
        return QString(); // no choice made: the window keeps its soil
    qint64 chosen = 0;
    if (!runGuarded(this, [&] { chosen = queryLayer()->SoilNumberAt(picker.intSelectedIndex); }))
        return QString();
    if (QFontMetrics(font()).horizontalAdvance(picker.strSelectedSoil) > lblSoilDes->width())
        showUserMessage(this, QCoreApplication::translate("frmMain", "Bigger"));
    lblSoilDes->setText(picker.strSelectedSoil);
    WindowControls::setTag(lblSoilDes, QString::number(chosen));
    return QString();
}

// The soils have changed (an own soil added or removed): the window reads its soil list
// again; a window whose soil is gone shows the first soil, and draws it.
void frmMain::refreshSoils() {
    if (m_unloaded)
        return;
    runGuarded(this, [this] {
        ignoreStatus(queryLayer()->ReloadSoils());
        showFirstSoilIfGone();
    });
}

// The window's own soil was recomputed: its graph would show the old rows, so the window takes
// the soil's name as it is now and draws the new rows.
void frmMain::redrawRecomputedSoil(qint64 number) {
    if (m_unloaded || WindowControls::tag(lblSoilDes).toLongLong() != number)
        return;
    runGuarded(this, [this, number] {
        if (const QString name = queryLayer()->SoilName(number); !name.isEmpty())
            lblSoilDes->setText(name);
        ignoreStatus(queryLayer()->ShowGraph(this));
    });
}

void frmMain::GraphEllipse1_DblClick() {
    frmGraphOptions options(this);
    options.exec();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == lblSoilDes && event->type() == QEvent::MouseButtonDblClick) ||
        (watched == fraSel && isActivationKey(event))) {
        strLastError = SelectSoilType();
        return true;
    }
    // The label's tooltip names the model of the soil it shows now, however it came there.
    if (watched == lblSoilDes && event->type() == QEvent::ToolTip)
        lblSoilDes->setToolTip(
            SoilModelTips::withModel(soilLabelTip(), WindowControls::tag(lblSoilDes).toLongLong()));
    return QWidget::eventFilter(watched, event);
}

// The watcher is this window's while the graph it watches is this window's graph.
bool frmMain::ownsPointerWatch() const {
    return lngWatchedGraph == GraphEllipse1->hWnd();
}

void frmMain::GraphEllipse1_MouseMove(qint16, qint16, float x, float y) {
    if (!isWatching) {
        lngWatchedGraph = GraphEllipse1->hWnd();
        blnPointerLeft = false; // a flag raised for another graph does not concern this one
        InstallPointerWatch();
        isWatching = true;
    }
    const DisplayUnits units(GraphEllipse1->Units());
    if (GraphEllipse1->EllipseCount() > 0)
        sbrMain->showMessage(windowTitle() + QStringLiteral("   Z = ") + readoutNumber(y, units) +
                             QStringLiteral("  X = ") + readoutNumber(x, units));
}

// Clears the readout once the pointer has left this window's graph, or once another
// window's graph has taken the watch over (that window then owns the watcher).
void frmMain::tmrMain_Timer() {
    if (!isWatching)
        return;
    const bool owned = ownsPointerWatch();
    if (owned && !blnPointerLeft)
        return;
    if (owned) {
        RemovePointerWatch();
        blnPointerLeft = false;
    }
    sbrMain->clearMessage();
    isWatching = false;
}

QString frmMain::statusText() const {
    return sbrMain->currentMessage();
}

QString frmMain::deliveryNotice() const {
    return m_deliveryNotice->text();
}

void frmMain::Unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    colSimWindows.Remove(windowTitle());
    if (frmParent) {
        if (colSimWindows.Count() < MaxSimWindows)
            frmParent->setNewWindowCommandsEnabled(true);
        if (colSimWindows.Count() == 0)
            frmParent->setWindowCommandsEnabled(false);
    }
    delete mclsBL;
    mclsBL = nullptr;
    if (isWatching && ownsPointerWatch())
        RemovePointerWatch();
    isWatching = false;
    tmrMain->stop();
}

void frmMain::closeEvent(QCloseEvent* event) {
    Unload();
    QWidget::closeEvent(event);
}

void frmMain::dockStatusBar() {
    const int height = sbrMain->sizeHint().height();
    sbrMain->setGeometry(0, this->height() - height, width(), height);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!isLoading && !outerWindow()->isMinimized())
        applyResize();
    dockStatusBar();
}

// Keeps the window at least at its design size and scales the controls to the new size.
void frmMain::applyResize() {
    QWidget* outer = outerWindow();
    const QSize minimum = minimumOuterSize();
    if (outer->isMaximized() &&
        (outer->width() <= minimum.width() || outer->height() <= minimum.height()))
        return;
    if (outer->width() < minimum.width() || outer->height() < minimum.height())
        outer->resize(outer->size().expandedTo(minimum)); // raises a nested resize
    const auto W = static_cast<float>(pixelsToTwips(outer->width()));
    const auto H = static_cast<float>(pixelsToTwips(outer->height()));
    const float scale = H / W >= designRatio ? W / DesignWidth : H / DesignHeight;
    strLastError = ResizeControls(m_controls, W / lastWidth, H / lastHeight, scale);
    lastWidth = W;
    lastHeight = H;
}

QString frmMain::ResizeControls(const QList<QObject*>& controls, float widthRatio,
                                float heightRatio, float scale) {
    const double fontSize = 8.0 * scale;
    const QString verdana = QStringLiteral("Verdana");
    for (QObject* object : controls) {
        const QString kind = controlKindName(object);
        if (!object->isWidgetType() || kind == QStringLiteral("ImageList") ||
            kind == QStringLiteral("Menu") || kind == QStringLiteral("Toolbar") ||
            kind == QStringLiteral("Timer"))
            continue;
        auto* control = static_cast<QWidget*>(object);
        if (kind == QStringLiteral("ComboBox")) {
            scaleGeometry(control, widthRatio, heightRatio, ScaledParts::PositionAndWidth);
            setControlFont(control, QString(), fontSize);
            fitListHeight(control);
        } else if (kind == QStringLiteral("StatusBar")) {
            setControlFont(control, verdana, fontSize); // docked: it follows the bottom edge
        } else if (kind == QStringLiteral("GraphEllipse")) {
            scaleGeometry(control, widthRatio, heightRatio, ScaledParts::All);
        } else {
            scaleGeometry(control, widthRatio, heightRatio, ScaledParts::All);
            setControlFont(control, verdana, fontSize);
        }
    }
    return QString();
}
