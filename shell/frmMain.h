#pragma once

#include "shell/frmDesign.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class GraphEllipse;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStatusBar;
class QTimer;
class clsBusinessLayer;
class frmMDIMain;
namespace SimulationControls {
class Builder;
}

// The simulation window: one wetting-pattern case with its inputs on the left, its graph on
// the right and the pointer readout in its status bar. Lives inside a sub-window of the main
// frame; its caption "Ombrix Simulation N" is its key in colSimWindows.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    frmMDIMain* frmParent = nullptr; // set by the creator before the window loads

    // Runs once the creator has set the caption: design size, lists filled, first simulation
    // drawn, timer started.
    void Load();
    // True when the load step could not read the simulation data (the user has been told).
    bool loadFailed() const { return m_loadFailed; }
    // Opens the soil picker and applies the choice; returns "".
    [[nodiscard]] QString SelectSoilType();
    // Queries and redraws the current case; the query's status goes to strLastError.
    [[nodiscard]] QString UpdateGraph();
    // Opens the window's design panel beside it, or brings it to the front.
    void ShowDesign();
    frmDesign* designPanel() const { return m_design; }
    // The unload steps: leaves the registry, updates the frame's commands, releases the
    // query layer and the pointer watcher. Runs once.
    void Unload();

    // The smallest outer size the window takes, its design size, in pixels.
    static QSize minimumOuterSize();

    GraphEllipse* graph() const { return GraphEllipse1; }
    QString statusText() const;
    // What the status bar says of the shown case's emitter while it shows no readout
    // (data/EmitterShortfall); "" for none.
    QString deliveryNotice() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frames and their controls; build makes the ones the data layers read.
    void createSelectionFrames(SimulationControls::Builder& build);
    void createPlacementFrames(SimulationControls::Builder& build);
    void createGraphFrame(SimulationControls::Builder& build);
    QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption);
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption);
    QLabel* prepareLabel(QLabel* label, const QString& caption);
    QComboBox* prepareList(QComboBox* list, const QString& toolTip);
    static void nameAfter(QWidget* control, QLabel* label);
    // Adds the control to the window's controls, which resizing scales.
    template <typename Control> Control* track(Control* control);
    QWidget* outerWindow();
    clsBusinessLayer* queryLayer();
    void runSimulation();
    // The query layer's ShowGraph, and the emitter's notice of the case drawn.
    [[nodiscard]] QString drawCase();
    void refreshSoils();
    void redrawRecomputedSoil(qint64 number);
    bool showFirstSoilIfGone();
    bool leaveARemovedSoil();
    void dockStatusBar();
    void applyResize();
    [[nodiscard]] QString ResizeControls(const QList<QObject*>& controls, float widthRatio,
                                         float heightRatio, float scale);
    void GraphEllipse1_MouseMove(qint16 button, qint16 shift, float x, float y);
    void GraphEllipse1_DblClick();
    void tmrMain_Timer();
    bool ownsPointerWatch() const;

    clsBusinessLayer* mclsBL = nullptr; // created on first use, released on unload
    float lastHeight;
    float lastWidth;
    float designRatio;
    bool isLoading = true;
    bool isWatching = false;
    bool m_unloaded = false;
    bool m_loadFailed = false;

    QList<QObject*> m_controls; // every control, in creation order
    QGroupBox* fraSel = nullptr;
    QLabel* lblSoilDes = nullptr;
    QComboBox* cmbFlow = nullptr;
    QComboBox* cmbTime = nullptr;
    GraphEllipse* GraphEllipse1 = nullptr;
    QStatusBar* sbrMain = nullptr;
    QLabel* m_deliveryNotice = nullptr; // in sbrMain, hidden behind the readout
    QTimer* tmrMain = nullptr;
    QPointer<frmDesign> m_design; // made when first asked for
};
