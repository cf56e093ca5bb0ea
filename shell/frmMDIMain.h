#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

class ImageList;
class PrintDocument;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class frmMain;
class frmScenario;

// The main frame: the simulation windows as children of its client area, the menu bar, the
// band strip (toolbar and logo) and a status bar with the time of day.
class frmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDIMain(QWidget* parent = nullptr);
    ~frmMDIMain() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* toolbar() const { return tlbMain; }
    ImageList* imageList1() const { return ImageList1; }
    ImageList* imageList2() const { return ImageList2; }
    // A toolbar button by its key ("exit", "print" ...), or nullptr.
    QAction* toolbarButton(const QString& key) const;
    // A menu item by its name ("mnuNew", "mnuPrint" ...), or nullptr.
    QAction* menuItem(const QString& name) const;
    QMenu* windowsMenu() const { return mnuWindows; }
    frmMain* activeSimulationWindow() const;
    frmScenario* activeScenarioWindow() const;
    // The open scenario windows in the order they were opened.
    QList<frmScenario*> scenarioWindows() const;
    // What printing and preview take: the simulation windows in registry order, then the
    // scenario windows.
    QList<QWidget*> printableWindows() const;
    // Opens the scenario document in a window of its own (or brings forward the window that
    // shows it); a file that cannot be read is refused with a message naming it. The window,
    // or nullptr.
    frmScenario* openScenarioFile(const QString& path);

    // Puts a new simulation window into the client area, not yet shown.
    void addSimulationWindow(frmMain* window);
    void showSimulationWindow(QWidget* window);
    // Puts a scenario window into the client area and shows it.
    void addScenarioWindow(frmScenario* window);

    // The enabling rules: the new-window commands while fewer than four windows are open,
    // the window commands (print, preview, export, simulate, soil type, design) while one is.
    void setNewWindowCommandsEnabled(bool enabled);
    void setWindowCommandsEnabled(bool enabled);

    // The toolbar's click handler: dispatches by the button's key.
    void tlbMain_ButtonClick(const QString& key);

    void tileWindows();
    void cascadeWindows();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);
    void addSeparator(QMenu* menu, const QString& name);
    void createBands();
    void createStatusBar();
    void adjustLogoBand();
    void listWindows();
    void unloadRemainingWindows();

    void newWindowCommand();
    void newScenarioCommand();
    void openScenarioCommand();
    void saveScenarioCommand();
    void saveScenarioAsCommand();
    // The scenario commands and printing follow the windows open and the active one.
    void updateScenarioCommands();
    void rememberScenario(const QString& path);
    void forgetScenario(const QString& path);
    void listRecentScenarios();
    bool scenariosMayClose();
    void exportDataCommand();
    void printPreviewCommand();
    void printCommand();
    void exitCommand();
    void graphOptionsCommand();
    void helpContentsCommand();
    void aboutCommand();
    void simulateCommand();
    void selectSoilTypeCommand();
    void designCommand();

    QMdiArea* m_mdiArea = nullptr;
    QToolBar* tlbMain = nullptr;
    QToolBar* m_logoBand = nullptr;
    QLabel* m_timePanel = nullptr;
    QMenu* mnuWindows = nullptr;
    QList<QAction*> m_windowList;
    ImageList* ImageList1 = nullptr;
    ImageList* ImageList2 = nullptr;
    std::unique_ptr<PrintDocument> PrintPRO1; // the print control given to printing
    bool m_exiting = false;
    int m_scenarioCount = 0;        // scenario windows created since start-up
    bool m_simulationsOpen = false; // whether a simulation window is open
    QMenu* mnuFile = nullptr;
    QAction* mnuSepRecent = nullptr; // the recent scenarios follow it
    QList<QAction*> m_recentList;
};
