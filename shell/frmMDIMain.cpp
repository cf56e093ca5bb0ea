/*
 * Builds the main frame of the program and carries out its commands. Menu items and toolbar
 * buttons end in the same command methods, which act on the current window of the MDI area or on
 * the list of open windows. Simulation windows are kept in the shared colSimWindows, while
 * scenario windows are found by asking the area itself. Opening, closing or activating windows
 * leads to updateScenarioCommands, which greys or frees the commands. The menus, bands and status
 * bar are built in the constructor, and later code finds their actions by name or key. Both ways
 * out, closing the frame and the exit command, first ask about unsaved scenarios and a running
 * soil computation.
 */
#include "shell/frmMDIMain.h"

#include "options/frmGraphOptions.h"
#include "output/basExport.h"
#include "output/basPrint.h"
#include "output/frmPrintPreview.h"
#include "platform/core/LastError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "platform/core/Twips.h"
#include "platform/help/HtmlHelp.h"
#include "platform/print/PrintDocument.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "settings/basIndProfile.h"
#include "shell/ImageList.h"
#include "shell/MdiArrangement.h"
#include "shell/SettingsSaveNotice.h"
#include "shell/SoilComputation.h"
#include "shell/SoilComputationPanel.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmScenario.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <optional>

namespace {
constexpr double MinOuterWidth = 6500.0;  // twips, in the normal state
constexpr double MinOuterHeight = 8000.0; // twips, in the normal state
// At 96 dpi a pixel is 15 twips, so the frame starts at 960 by 720 pixels, or less on a smaller
// screen.
constexpr double StartWidth = 14400.0;    // twips: room for two windows side by side
constexpr double StartHeight = 10800.0;
constexpr double LogoBandWidth = 950.0; // twips: the 60-pixel logo and its border
constexpr int HelpTableOfContents = 1;
const QSize ScenarioWindowSize(1040, 760); // pixels: inputs, graph and table at ease

// The commands of the simulation windows, and those that take the scenario windows too:
// printing and the design panel.
const char* const WindowCommandButtons[] = {"simulate", "soiltype"};
// These names must match object names given in createMenus: the action that menuItem returns is
// used without a test for null. The same holds for the other item table and for the keys in
// WindowCommandButtons, which must be on the toolbar.
const char* const WindowCommandItems[] = {"mnuPrintData"};
const char* const AnyWindowButtons[] = {"print", "printpreview", "design"};
const char* const AnyWindowItems[] = {"mnuPreview", "mnuPrint", "mnuDesign"};
// A window's title as its title bar shows it: the mark of unsaved changes is a "*".
QString shownTitle(const QWidget* window) {
    // The placeholder is Qt's own for the modified mark: "Plan[*]" becomes "Plan*" with unsaved
    // changes and "Plan" without.
    return QString(window->windowTitle())
        .replace(QStringLiteral("[*]"),
                 window->isWindowModified() ? QStringLiteral("*") : QString());
}
} // namespace

frmMDIMain::frmMDIMain(QWidget* parent)
    : QMainWindow(parent), PrintPRO1(std::make_unique<PrintDocument>()) {
    setObjectName(QStringLiteral("frmMDIMain"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiClient"));
    // Windows that reach past the client area's edges are reached by scrolling.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    ImageList1 = new ImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    ImageList2 = new ImageList(this);
    ImageList2->setObjectName(QStringLiteral("ImageList2"));
    // The menus come first because listRecentScenarios inserts its entries in front of
    // mnuSepRecent, which createMenus makes.
    createMenus();
    listRecentScenarios();
    // Connected only once the menus exist, since updateScenarioCommands looks up menu items and
    // uses them at once.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDIMain::updateScenarioCommands);
    createBands();
    createStatusBar();
    QSize start(twipsToPixels(StartWidth), twipsToPixels(StartHeight));
    // The start size is cut to the part of the screen that taskbars and docks leave free. Without
    // a primary screen it stays as it is.
    if (const QScreen* display = QGuiApplication::primaryScreen())
        start = start.boundedTo(display->availableSize());
    resize(start);
    // Needs the band from createBands. Later calls come from resizeEvent.
    adjustLogoBand();
}

// Simulation windows are unloaded while the client area still holds them, because deleting the
// area destroys the windows in it. After exitCommand has set m_exiting the unload steps are left
// out.
frmMDIMain::~frmMDIMain() {
    if (!m_exiting)
        unloadRemainingWindows();
    // The client area goes first: while a main window is torn down its area still reports
    // activation changes, and nothing of this frame may be reached by then.
    m_mdiArea->disconnect();
    delete m_mdiArea;
}

void frmMDIMain::createMenus() {
    mnuFile = menuBar()->addMenu(QCoreApplication::translate("frmMDIMain", "File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuNew = addMenuItem(mnuFile, QStringLiteral("mnuNew"),
                                  QCoreApplication::translate("frmMDIMain", "&New"));
    // QKeySequence takes the modifier and the key as one combined value. The shortcut works
    // without opening the menu, but only while the action is enabled.
    mnuNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuNew, &QAction::triggered, this, &frmMDIMain::newWindowCommand);
    connect(addMenuItem(mnuFile, QStringLiteral("mnuNewScenario"),
                        QCoreApplication::translate("frmMDIMain", "New Scenario...")),
            &QAction::triggered, this, &frmMDIMain::newScenarioCommand);
    QAction* mnuOpenScenario =
        addMenuItem(mnuFile, QStringLiteral("mnuOpenScenario"),
                    QCoreApplication::translate("frmMDIMain", "Open Scenario..."));
    mnuOpenScenario->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOpenScenario, &QAction::triggered, this, &frmMDIMain::openScenarioCommand);
    QAction* mnuSaveScenario =
        addMenuItem(mnuFile, QStringLiteral("mnuSaveScenario"),
                    QCoreApplication::translate("frmMDIMain", "Save Scenario"));
    mnuSaveScenario->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSaveScenario, &QAction::triggered, this, &frmMDIMain::saveScenarioCommand);
    connect(addMenuItem(mnuFile, QStringLiteral("mnuSaveScenarioAs"),
                        QCoreApplication::translate("frmMDIMain", "Save Scenario As...")),
            &QAction::triggered, this, &frmMDIMain::saveScenarioAsCommand);
    addSeparator(mnuFile, QStringLiteral("mnuSep1"));
    connect(addMenuItem(mnuFile, QStringLiteral("mnuPrintData"),
                        QCoreApplication::translate("frmMDIMain", "Print &Data to File")),
            &QAction::triggered, this, &frmMDIMain::exportDataCommand);
    connect(addMenuItem(mnuFile, QStringLiteral("mnuPreview"),
                        QCoreApplication::translate("frmMDIMain", "Print Pre&View")),
            &QAction::triggered, this, &frmMDIMain::printPreviewCommand);
    connect(addMenuItem(mnuFile, QStringLiteral("mnuPrint"),
                        QCoreApplication::translate("frmMDIMain", "&Print")),
            &QAction::triggered, this, &frmMDIMain::printCommand);
    addSeparator(mnuFile, QStringLiteral("mnuSep2"));
    // Marks the place of the recent scenarios: listRecentScenarios inserts them in front of it, so
    // they stand between mnuSep2 and this line. It is hidden when there are none, which leaves
    // mnuSep2 alone above Exit.
    mnuSepRecent = mnuFile->addSeparator();
    mnuSepRecent->setObjectName(QStringLiteral("mnuSepRecent"));
    // The list is read from the settings again each time the menu opens, so it shows what is
    // stored at that moment.
    connect(mnuFile, &QMenu::aboutToShow, this, &frmMDIMain::listRecentScenarios);
    QAction* mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"),
                                   QCoreApplication::translate("frmMDIMain", "&Exit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuExit, &QAction::triggered, this, &frmMDIMain::exitCommand);

    QMenu* mnuOptions = menuBar()->addMenu(QCoreApplication::translate("frmMDIMain", "Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    connect(addMenuItem(mnuOptions, QStringLiteral("mnuGraph"),
                        QCoreApplication::translate("frmMDIMain", "Graph")),
            &QAction::triggered, this, &frmMDIMain::graphOptionsCommand);
    connect(addMenuItem(mnuOptions, QStringLiteral("mnuDesign"),
                        QCoreApplication::translate("frmMDIMain", "Design...")),
            &QAction::triggered, this, &frmMDIMain::designCommand);

    mnuWindows = menuBar()->addMenu(QCoreApplication::translate("frmMDIMain", "Windows"));
    mnuWindows->setObjectName(QStringLiteral("mnuWindows"));
    connect(addMenuItem(mnuWindows, QStringLiteral("mnuTile"),
                        QCoreApplication::translate("frmMDIMain", "Tile")),
            &QAction::triggered, this, &frmMDIMain::tileWindows);
    connect(addMenuItem(mnuWindows, QStringLiteral("mnuCascade"),
                        QCoreApplication::translate("frmMDIMain", "Cascade")),
            &QAction::triggered, this, &frmMDIMain::cascadeWindows);
    // The window entries are made only when the menu opens, so opening, closing or renaming a
    // window needs no update here.
    connect(mnuWindows, &QMenu::aboutToShow, this, &frmMDIMain::listWindows);

    QMenu* mnuHelp = menuBar()->addMenu(QCoreApplication::translate("frmMDIMain", "Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(addMenuItem(mnuHelp, QStringLiteral("mnuContents"),
                        QCoreApplication::translate("frmMDIMain", "Contents")),
            &QAction::triggered, this, &frmMDIMain::helpContentsCommand);
    connect(addMenuItem(mnuHelp, QStringLiteral("mnuAbout"),
                        QCoreApplication::translate("frmMDIMain", "About")),
            &QAction::triggered, this, &frmMDIMain::aboutCommand);
}

// The object name is what menuItem searches for later, so renaming an item here means changing
// each lookup and table that uses the name. The item is returned for its shortcut and its
// connection.
QAction* frmMDIMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

void frmMDIMain::addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

// The band strip: the toolbar band and, on the same row, the fixed logo band.
void frmMDIMain::createBands() {
    tlbMain = new QToolBar(QStringLiteral("tlbMain"), this);
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setAccessibleName(QCoreApplication::translate("frmMDIMain", "Toolbar"));
    tlbMain->setAllowedAreas(Qt::TopToolBarArea);
    tlbMain->setFloatable(false);
    tlbMain->setIconSize(QSize(32, 32));
    tlbMain->setMinimumSize(twipsToPixels(4695), twipsToPixels(600));
    addToolBar(Qt::TopToolBarArea, tlbMain);
    // One connection serves the whole toolbar: the string in an action's data is its key, the same
    // one that toolbarButton compares, and tlbMain_ButtonClick picks the command from it.
    connect(tlbMain, &QToolBar::actionTriggered, this,
            [this](QAction* button) { tlbMain_ButtonClick(button->data().toString()); });

    m_logoBand = new QToolBar(QStringLiteral("clbMain"), this);
    m_logoBand->setObjectName(QStringLiteral("clbMainLogo"));
    m_logoBand->setAccessibleName(QCoreApplication::translate("frmMDIMain", "Logo"));
    // Fixed in place, so the user cannot drag the logo away from its spot beside the toolbar.
    m_logoBand->setMovable(false);
    m_logoBand->setFloatable(false);
    m_logoBand->setMinimumSize(twipsToPixels(885), twipsToPixels(615));
    auto* picMain = new QLabel(m_logoBand);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setAccessibleName(QCoreApplication::translate("frmMDIMain", "Ombrix logo"));
    picMain->setPixmap(resourceBitmap(ResourceNumbers::Logo));
    picMain->setAlignment(Qt::AlignCenter);
    m_logoBand->addWidget(picMain);
    addToolBar(Qt::TopToolBarArea, m_logoBand);
}

void frmMDIMain::createStatusBar() {
    QStatusBar* sbrMain = statusBar();
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    sbrMain->setAccessibleName(QCoreApplication::translate("frmMDIMain", "Status"));
    auto* messagePanel = new QLabel(sbrMain);
    messagePanel->setObjectName(QStringLiteral("sbrMessage"));
    // With the Ignored policy the label may be narrower than its text, so a long message cannot
    // force the frame wider. The stretch of 1 below gives it the room that the permanent panels
    // leave.
    messagePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // long texts
    sbrMain->addWidget(messagePanel, 1);
    new SettingsSaveNotice(messagePanel);
    sbrMain->addPermanentWidget(new SoilComputationPanel(sbrMain));
    m_timePanel = new QLabel(sbrMain);
    m_timePanel->setObjectName(QStringLiteral("sbrTime"));
    sbrMain->addPermanentWidget(m_timePanel);
    // The panel is filled once straight away, as the first tick comes a second later. Ticking each
    // second keeps the shown minute at most about a second behind the clock.
    auto* clock = new QTimer(this);
    const auto showTime = [this] {
        m_timePanel->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, showTime);
    showTime();
    clock->start(1000);
}

// The logo band is 950 twips wide: the 60-pixel logo and its border.
void frmMDIMain::adjustLogoBand() {
    m_logoBand->setFixedWidth(twipsToPixels(LogoBandWidth));
}

// Gives null for a key that is not on the toolbar. Separators are passed over, as they stand for
// no command.
QAction* frmMDIMain::toolbarButton(const QString& key) const {
    for (QAction* button : tlbMain->actions())
        if (!button->isSeparator() && button->data().toString() == key)
            return button;
    return nullptr;
}

// The search goes through the whole object tree of the frame, so it also finds actions owned by a
// menu. An unknown name gives null.
QAction* frmMDIMain::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

// currentSubWindow still names the window when the application is not the active one, where
// activeSubWindow would give null. The cast gives null when the current window is a simulation.
frmScenario* frmMDIMain::activeScenarioWindow() const {
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    return current ? qobject_cast<frmScenario*>(current->widget()) : nullptr;
}

// Worked out from the area at each call, so there is no second list to keep in step when a window
// closes. The order is that of creation, whichever window is in front.
QList<frmScenario*> frmMDIMain::scenarioWindows() const {
    QList<frmScenario*> windows;
    for (QMdiSubWindow* subWindow : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* scenario = qobject_cast<frmScenario*>(subWindow->widget()))
            windows.append(scenario);
    return windows;
}

// Simulation windows come first, then the scenarios in order of creation. The print and preview
// commands both use this list.
QList<QWidget*> frmMDIMain::printableWindows() const {
    QList<QWidget*> windows = colSimWindows.windows();
    for (frmScenario* scenario : scenarioWindows())
        windows.append(scenario);
    return windows;
}

frmMain* frmMDIMain::activeSimulationWindow() const {
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    return current ? qobject_cast<frmMain*>(current->widget()) : nullptr;
}

// Puts the window in a frame of its own but leaves it hidden; showSimulationWindow shows and
// places it later. Closing the subwindow deletes it together with the window inside, so a plain
// pointer to either must not be kept past that.
void frmMDIMain::addSimulationWindow(frmMain* window) {
    QMdiSubWindow* subWindow = m_mdiArea->addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    subWindow->setWindowIcon(resourceIcon(ResourceNumbers::Program));
    showNumberWhenMinimised(subWindow);
    subWindow->hide();
}

void frmMDIMain::showSimulationWindow(QWidget* window) {
    // Once added to the area, a window has its subwindow as parent. A window that was never added
    // is left alone.
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!subWindow)
        return;
    subWindow->show();
    placeNewSubWindow(m_mdiArea, subWindow);
}

// Unlike a simulation window, a scenario window is shown, sized, placed and made active in one go.
void frmMDIMain::addScenarioWindow(frmScenario* window) {
    QMdiSubWindow* subWindow = m_mdiArea->addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    subWindow->setWindowIcon(resourceIcon(ResourceNumbers::Program));
    showNumberWhenMinimised(subWindow);
    subWindow->show();
    // Sized once shown, when its frame and the workspace have their sizes: within the workspace.
    subWindow->resize(ScenarioWindowSize.boundedTo(m_mdiArea->viewport()->size()));
    placeNewSubWindow(m_mdiArea, subWindow);
    m_mdiArea->setActiveSubWindow(subWindow);
    // A document with a file moves to the top of the recent list; one without a path leaves the
    // list as it is. The commands are updated in both cases, because saving depends on whether the
    // window has a document.
    connect(window, &frmScenario::documentChanged, this, [this](const QString& path) {
        if (!path.isEmpty())
            rememberScenario(path);
        updateScenarioCommands();
    });
    // Closed, it leaves the list of windows only after this signal: it no longer counts.
    connect(subWindow, &QObject::destroyed, this, &frmMDIMain::updateScenarioCommands,
            Qt::QueuedConnection);
    updateScenarioCommands();
}

// The "graph" button opens a new simulation window, as mnuNew does, so the two are switched
// together. The scenario commands are not touched.
void frmMDIMain::setNewWindowCommandsEnabled(bool enabled) {
    toolbarButton(QStringLiteral("graph"))->setEnabled(enabled);
    menuItem(QStringLiteral("mnuNew"))->setEnabled(enabled);
}

// Keeps the simulations' part of the answer in m_simulationsOpen, from which
// updateScenarioCommands works out the shared commands. With false and one scenario open,
// "simulate" and "soiltype" go grey while "print" and "design" stay usable. The toolbar buttons
// must exist before this is called.
void frmMDIMain::setWindowCommandsEnabled(bool enabled) {
    m_simulationsOpen = enabled;
    for (const char* key : WindowCommandButtons)
        toolbarButton(QString::fromLatin1(key))->setEnabled(enabled);
    for (const char* name : WindowCommandItems)
        menuItem(QString::fromLatin1(name))->setEnabled(enabled);
    updateScenarioCommands();
}

// Sets the commands from the present state and not from what changed, so it can be called at any
// time after construction and as often as needed. Printing and design need one open window of
// either kind; saving needs the current window to be a scenario that holds a document.
void frmMDIMain::updateScenarioCommands() {
    const bool anyWindow = m_simulationsOpen || !scenarioWindows().isEmpty();
    for (const char* key : AnyWindowButtons)
        if (QAction* button = toolbarButton(QString::fromLatin1(key)))
            button->setEnabled(anyWindow); // the toolbar is made after the menus
    for (const char* name : AnyWindowItems)
        menuItem(QString::fromLatin1(name))->setEnabled(anyWindow);
    const frmScenario* active = activeScenarioWindow();
    const bool savable = active && active->document();
    for (const char* name : {"mnuSaveScenario", "mnuSaveScenarioAs"})
        menuItem(QString::fromLatin1(name))->setEnabled(savable);
}

// The recent scenarios under File, newest first, each choosing its file by number.
void frmMDIMain::listRecentScenarios() {
    // Deleting an action also takes it out of its menu, so the old entries are gone before the new
    // ones go in.
    qDeleteAll(m_recentList);
    m_recentList.clear();
    const QStringList paths = LoadRecentScenarios();
    for (int i = 0; i < paths.size(); ++i) {
        // The ampersand makes the number the access key: the first path, ending in north.ombrix,
        // reads "1 north.ombrix" and is chosen with 1. The full path is kept in the tool tip, as
        // two folders may hold files of the same name.
        auto* entry = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()), mnuFile);
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        entry->setToolTip(paths[i]);
        entry->setStatusTip(paths[i]);
        // The path is copied into the handler because the list it comes from ends with this
        // method.
        connect(entry, &QAction::triggered, this,
                [this, path = paths[i]] { openScenarioFile(path); });
        // Each entry goes directly in front of the separator and so behind the one before it,
        // which keeps the order of the paths.
        mnuFile->insertAction(mnuSepRecent, entry);
        m_recentList.append(entry);
    }
    mnuSepRecent->setVisible(!paths.isEmpty());
}

// Moves the path to the front without doubling it: remembering C in the list A, B, C gives C, A,
// B. The list is then cut to MostRecentScenarios entries, so the oldest drop off the end.
void frmMDIMain::rememberScenario(const QString& path) {
    QStringList paths = LoadRecentScenarios();
    paths.removeAll(path);
    paths.prepend(path);
    strLastError = SaveRecentScenarios(paths.mid(0, MostRecentScenarios)); // the notice tells
    listRecentScenarios();
}

void frmMDIMain::forgetScenario(const QString& path) {
    QStringList paths = LoadRecentScenarios();
    // A path that is not in the list needs no saving, and strLastError keeps its value.
    if (paths.removeAll(path) == 0)
        return;
    strLastError = SaveRecentScenarios(paths); // a failure shows in the status bar
    listRecentScenarios();
}

// A key without a branch does nothing. Note that "graph" opens a new simulation window; the graph
// options are reached from the menu only.
void frmMDIMain::tlbMain_ButtonClick(const QString& key) {
    if (key == QStringLiteral("exit"))
        exitCommand();
    else if (key == QStringLiteral("graph"))
        newWindowCommand();
    else if (key == QStringLiteral("print"))
        printCommand();
    else if (key == QStringLiteral("printpreview"))
        printPreviewCommand();
    else if (key == QStringLiteral("simulate"))
        simulateCommand();
    else if (key == QStringLiteral("soiltype"))
        selectSoilTypeCommand();
    else if (key == QStringLiteral("design"))
        designCommand();
}

void frmMDIMain::tileWindows() {
    tileSubWindowsVertically(m_mdiArea, frmMain::minimumOuterSize());
}

void frmMDIMain::cascadeWindows() {
    cascadeSubWindows(m_mdiArea);
}

// The "Windows" menu lists the open simulation windows by caption below its own items;
// choosing a minimised one restores it.
void frmMDIMain::listWindows() {
    // The separator is in this list too, so it goes with the old entries. With no window open,
    // neither it nor an entry is added again.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowList.append(mnuWindows->addSeparator());
    for (QMdiSubWindow* window : windows) {
        // The widget's title: a minimised window's own title starts with its number.
        QAction* entry =
            mnuWindows->addAction(shownTitle(window->widget() ? window->widget() : window));
        entry->setCheckable(true);
        entry->setChecked(window == m_mdiArea->currentSubWindow());
        // The entry stays in the menu until the next opening, and its window may be closed and
        // deleted before then. The QPointer turns null in that case and the choice does nothing.
        connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (!window)
                return;
            if (window->isMinimized())
                window->showNormal();
            m_mdiArea->setActiveSubWindow(window);
        });
        m_windowList.append(entry);
    }
}

// The buttons' descriptions are not shown: the program writes nothing to the status bar.
bool frmMDIMain::event(QEvent* event) {
    // QMainWindow answers a StatusTip event by writing the tip into the status bar. Taking the
    // event here keeps it from getting that far.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void frmMDIMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimised, maximised or full-screen frame has its size from the window system, so the
    // minimum is applied in the normal state only.
    if (isMinimized())
        return;
    adjustLogoBand();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize outer = frameGeometry().size();
    // The minimum is meant for the outer size, but resize sets the inner one, so the border is
    // taken off again. With a border of 16 by 39 and a minimum of 433 by 533, an outer size of 400
    // by 600 grows to 433 by 600, which is an inner size of 417 by 561.
    const QSize border = outer - size();
    const QSize minimum(twipsToPixels(MinOuterWidth), twipsToPixels(MinOuterHeight));
    if (outer.width() < minimum.width() || outer.height() < minimum.height())
        resize(outer.expandedTo(minimum) - border);
}

// Every scenario window with results not saved asks; false when one was kept open.
bool frmMDIMain::scenariosMayClose() {
    for (frmScenario* window : scenarioWindows()) {
        // The window is brought to the front before it asks, so the user sees which scenario the
        // question is about. The first refusal ends the round and the later windows are not asked.
        // No window is closed here.
        m_mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        if (!window->mayClose())
            return false;
    }
    return true;
}

// Nothing is closed until both questions are answered in favour, so a refusal leaves all windows
// open. The soil computation is asked about only when the scenarios agree. After exitCommand the
// questions are skipped, as it has put them already.
void frmMDIMain::closeEvent(QCloseEvent* event) {
    if (!m_exiting && (!scenariosMayClose() || !SoilComputation::instance().mayQuit(this))) {
        event->ignore();
        return;
    }
    for (QWidget* window : colSimWindows.windows())
        if (auto* subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            subWindow->close();
    for (frmScenario* window : scenarioWindows())
        window->setWindowModified(false); // asked above
    event->accept();
}

// colSimWindows is shared by the whole program, so only the windows that have this frame as their
// frmParent are unloaded.
void frmMDIMain::unloadRemainingWindows() {
    for (QWidget* window : colSimWindows.windows())
        if (auto* simulation = qobject_cast<frmMain*>(window);
            simulation && simulation->frmParent == this)
            simulation->Unload();
}

void frmMDIMain::newWindowCommand() {
    QString key;
    strLastError = NewSimulationWindow(this, key);
    // The window found under the key decides, not the status: if there is one it is shown, even
    // when strLastError holds a message.
    if (QWidget* window = colSimWindows.Item(key))
        showSimulationWindow(window);
}

void frmMDIMain::newScenarioCommand() {
    // The number goes up with each new window and is not given back when one closes, so two open
    // scenarios never share a number.
    auto* window = new frmScenario(++m_scenarioCount);
    window->Load();
    addScenarioWindow(window);
}

void frmMDIMain::openScenarioCommand() {
    const QString path = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("frmMDIMain", "Open Scenario"), QString(),
        QCoreApplication::translate("frmMDIMain", "Ombrix scenarios (*.ombrix);;All files (*)"));
    // The path is empty when the user cancels the dialog.
    if (!path.isEmpty())
        openScenarioFile(path);
}

// Gives the window that shows the file: the one already open for it, which is brought to the
// front, or a new one. Null means that the file could not be opened and the user has been told.
// Paths are compared in absolute form, so a relative and a full spelling of one path match.
frmScenario* frmMDIMain::openScenarioFile(const QString& path) {
    const QString canonical = QFileInfo(path).absoluteFilePath();
    for (frmScenario* window : scenarioWindows())
        if (!window->filePath().isEmpty() &&
            QFileInfo(window->filePath()).absoluteFilePath() == canonical) {
            m_mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
            return window;
        }
    // The document is read before a window is made, so a failure leaves no empty window behind and
    // uses up no scenario number.
    std::optional<ScenarioDocument> document;
    try {
        document = ScenarioDocument::open(canonical);
    } catch (const std::exception& failure) {
        showFailureMessage(
            this, QCoreApplication::translate("frmMDIMain", "The scenario was not opened: %1")
                      .arg(QString::fromUtf8(failure.what())));
        // Only a file that is gone leaves the recent list; one that exists but cannot be read
        // stays for another try. The path is passed on as it was given, since that is the spelling
        // looked for in the list.
        if (!QFileInfo::exists(canonical))
            forgetScenario(path);
        return nullptr;
    }
    auto* window = new frmScenario(++m_scenarioCount);
    window->Load();
    addScenarioWindow(window);
    // The window is in the area and its signals are connected before it gets the document. The
    // document is moved into the call and must not be used here afterwards.
    window->showOpened(canonical, std::move(*document));
    return window;
}

void frmMDIMain::saveScenarioCommand() {
    if (frmScenario* window = activeScenarioWindow())
        window->save(); // it tells the user of a failure itself
}

void frmMDIMain::saveScenarioAsCommand() {
    if (frmScenario* window = activeScenarioWindow())
        window->saveAs(); // it tells the user of a failure itself
}

// Takes the simulation windows only, while printing and preview take the scenarios as well. This
// is why mnuPrintData is switched with the simulation commands.
void frmMDIMain::exportDataCommand() {
    ignoreStatus(ExportSimulationData(colSimWindows.windows(), this)); // it tells the user itself
}

void frmMDIMain::printPreviewCommand() {
    frmPrintPreview preview(printableWindows(), this);
    preview.exec();
}

void frmMDIMain::printCommand() {
    ignoreStatus(PrintGraphs(*PrintPRO1, printableWindows())); // it tells the user itself
}

// Ends the program at once: the windows are not asked and run no unload steps. Only a soil
// still computing and scenario results not saved are asked about, as they would be lost.
void frmMDIMain::exitCommand() {
    if (!scenariosMayClose() || !SoilComputation::instance().mayQuit(this))
        return;
    // Set before the event loop is told to end, because closeEvent and the destructor read it to
    // leave out the questions and the unload steps. The exit call itself returns, and the loop
    // ends once control is back in it.
    m_exiting = true;
    QCoreApplication::exit(0);
}

void frmMDIMain::graphOptionsCommand() {
    frmGraphOptions options(this);
    options.exec();
}

void frmMDIMain::helpContentsCommand() {
    HtmlHelp(this, programPath(QStringLiteral("\\help\\ombrix.chm")), HelpTableOfContents);
}

void frmMDIMain::aboutCommand() {
    frmAbout about(this);
    about.setWindowIcon(resourceIcon(ResourceNumbers::Program));
    about.setWindowTitle(QCoreApplication::translate("frmMDIMain", "About Ombrix"));
    about.exec();
}

// Does nothing when the current window is a scenario or there is none. The same goes for choosing
// a soil type.
void frmMDIMain::simulateCommand() {
    if (frmMain* window = activeSimulationWindow())
        ignoreStatus(window->UpdateGraph()); // the window keeps the query's status itself
}

void frmMDIMain::selectSoilTypeCommand() {
    if (frmMain* window = activeSimulationWindow())
        ignoreStatus(window->SelectSoilType()); // always ""
}

// The current window is of one kind at most, so a single branch runs, and with no window open
// nothing happens.
void frmMDIMain::designCommand() {
    if (frmMain* window = activeSimulationWindow())
        window->ShowDesign();
    else if (frmScenario* scenario = activeScenarioWindow())
        scenario->showDesign();
}
