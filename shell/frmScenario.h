#pragma once

#include "scenario/FieldColours.h"
#include "scenario/RowSections.h"
#include "scenario/ScenarioDocument.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class GraphEllipse;
class frmDesign;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class ScenarioInputsPanel;
class ScenarioRun;

// The scenario window: any emitter case computed in the program. Its inputs on the left;
// "Compute" runs the scenario on a thread of its own, with its progress, the time left and
// Cancel in the window, while the rest of the program stays usable. The result shows on the
// graph of the simulation windows, drawn with the graph settings: the outlines of the chosen
// hours up to the hour shown, over the colour map of that hour's water content or degree of
// saturation, and a table of every hour. An emitter row shows in a view chosen (across the row
// at an emitter or between two, along it, or in plan at a depth), with the hour at which
// neighbouring bulbs meet. Lives inside a sub-window of the main frame.
class frmScenario : public QWidget {
    Q_OBJECT
public:
    // `number` names the window until its scenario is saved: "Ombrix Scenario 3".
    explicit frmScenario(int number, QWidget* parent = nullptr);
    ~frmScenario() override;

    // Reads the soils offered; a failure of the databases is shown and leaves the list empty.
    void Load();

    // Checks the inputs and starts computing; a wrong input is shown, naming it and its range.
    void compute();
    // Stops the computation: nothing of it is kept.
    void cancel();
    bool isComputing() const { return bool(m_run); }

    // The computed scenario the window shows, or none.
    const ScenarioDocument* document() const;
    // The hour shown (1 to the scenario's last), and the map's quantity.
    int hour() const;
    void showHour(int hour);
    void setQuantity(FieldQuantity quantity);
    // The view of an emitter row, and the depth of its plan (m).
    void setSection(RowSection section);
    void setPlanDepth(double metres);
    // When the bulbs of a row meet, as the window states it; "" for one emitter or a line.
    QString mergedText() const;
    // The hours outlined, as typed ("2, 5, 24"); a text that is not one is shown, and kept.
    void setOutlines(const QString& hours);

    GraphEllipse* graph() const { return GraphEllipse1; }
    ScenarioInputsPanel* inputs() const { return m_inputs; }
    QTableWidget* hoursTable() const { return tblHours; }
    QString statusText() const;

    // Draws the result again, with the graph settings as the file holds them now.
    void redraw();

    // Opens the window's design panel beside it, or brings it to the front.
    void showDesign();
    frmDesign* designPanel() const;
    // Whether the inputs have changed since the scenario shown was computed or opened.
    bool inputsDiffer() const { return m_inputsDiffer; }

    // The document's file, "" until the scenario is saved or opened.
    QString filePath() const { return m_path; }
    // Shows a saved scenario: its inputs and its results, drawn without computing.
    void showOpened(const QString& path, ScenarioDocument document);
    // Saves the scenario into the file (a temporary file renamed over it): true when saved; a
    // failure is shown, naming the file and why, and leaves the old file as it was.
    bool saveTo(const QString& path);
    // Saves into the document's file, or asks for one as saveAs() does.
    bool save();
    // Asks for a file (".ombrix" added when the name has no extension) and saves there.
    bool saveAs();
    // Whether the window may close: true when its results are saved, or the user saves them
    // or lets them go; false when the user cancels.
    bool mayClose();

signals:
    // The window's document was computed, opened or saved (its file, "" when none).
    void documentChanged(const QString& path);
    // What the window shows has changed: its scenario, the hour shown, or its inputs.
    void shownChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createInputsColumn();
    QWidget* createResultColumn();
    QWidget* createRowViews(QWidget* parent);
    void showRowViews();
    void follow();
    void finishRun();
    void showDocument(ScenarioDocument document);
    void fillTable();
    void readOutlines();
    void inputsChanged();
    void setStatus(const QString& text, bool problem);
    QString resultText() const;
    void GraphEllipse1_DblClick();
    void updateTitle();
    QString suggestedPath() const;

    int m_number;
    ScenarioInputsPanel* m_inputs = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* prgCompute = nullptr;
    QLabel* lblStatus = nullptr;
    GraphEllipse* GraphEllipse1 = nullptr;
    QSlider* sldHour = nullptr;
    QSpinBox* spnHour = nullptr;
    QComboBox* cmbQuantity = nullptr;
    QWidget* fraRowViews = nullptr;
    QComboBox* cmbSection = nullptr;
    QDoubleSpinBox* spnPlanDepth = nullptr;
    QLabel* lblMerged = nullptr;
    QLineEdit* txtOutlines = nullptr;
    QTableWidget* tblHours = nullptr;
    QTimer* m_follow = nullptr;
    std::unique_ptr<ScenarioRun> m_run;
    std::optional<ScenarioDocument> m_document;
    std::vector<int> m_outlines;
    QString m_path;
    bool m_inputsDiffer = false;
    QPointer<frmDesign> m_design; // made when first asked for
};
