#pragma once

#include "soils/BundledDatabase.h"
#include "soils/OwnSoilAddition.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <functional>
#include <optional>

class NumberField;
struct ParameterLimit;
class SoilProfileEditor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class SoilCurvesView;

// The dialog for one of the user's own soils: its name and descriptive texts, its sand, silt
// and clay contents, and its hydraulic parameters, which may start from a bundled soil's or
// from those of the texture class its composition falls in; or, with "Layers" ticked, a
// profile of up to four layers of bundled and uniform own soils (SoilProfileEditor), whose
// surface soil gives the empty descriptive fields. "Compute" runs every case of the
// soil on all cores off the user-interface thread, with its progress, the time left and a
// Cancel button; the dialog closes, accepted, once the soil is stored. Closed before, it lets
// the computation go on (SoilComputation, shown in the main window's status bar); opened
// while one goes on, it shows that one. What is typed stays as
// typed: a field is checked whole when it is left (the dialog's check line tells what is
// wrong) and at "Compute", where a message names the first field that is wrong and its range,
// and values that are valid but unusual for a soil ask whether to go on. Beside the fields, the
// soil's retention and conductivity curves follow the parameters as typed, once all five are
// valid. The hydraulic model, the standard functions or those with the database's air-entry
// head, starts as the database's rule gives it for the typed n and follows n until the user
// chooses one; it is stored with the soil. Opened to edit an own soil (Edit), it shows that soil's
// values, and Compute recomputes it in place: the soil keeps its number, and its old rows stay
// until the new ones are stored.
class frmNewSoil : public QDialog {
    Q_OBJECT
public:
    explicit frmNewSoil(QWidget* parent = nullptr);
    ~frmNewSoil() override;

    // Reads the bundled soils to start from. Failures of the database propagate.
    void Load();
    // Makes the dialog the editor of the own soil: its values (a layered soil's profile too)
    // filled in, Compute replacing it.
    void Edit(const OwnSoil& soil);
    // The stored soil's name, once the dialog was accepted.
    QString storedSoil() const { return m_stored; }

public slots:
    // Closing while the soil computes lets the computation go on without the dialog.
    void done(int result) override;

private:
    QWidget* createDescription();
    QWidget* createParameters();
    QWidget* createLayers();
    void createModelChoice(QWidget* frame, QVBoxLayout* column);
    void addModel(double airEntryHead);
    QLineEdit* addField(const QString& name, const QString& toolTip);
    void createChecks();
    NumberField* numberField(QLineEdit* edit, const ParameterLimit& limit, bool optional);
    void showCheck(QLineEdit* field, const QString& problem);
    void cmdUseSoil_Click();
    void cmdUseClass_Click();
    void cmdCompute_Click();
    void cmdCancel_Click();
    QString typedTextureClass() const;
    void showTextureClass();
    void fillFrom(const SoilRecord& soil);
    void showLayered();
    void surfaceChanged();
    std::optional<SoilRecord> checkedSoil();
    bool isLayered() const;
    std::vector<SoilRecord> layerSoils() const;
    bool takeProfile(SoilRecord& soil);
    bool checkComposition();
    bool acceptUnusual();
    void showComputation();
    void followComputation();
    void computationEnded(OwnSoilAddition::Outcome outcome, const QString& soil,
                          const QString& failure);
    void showIdle(const QString& text);
    void enableInputs(bool enabled);
    void stopShowing();
    std::optional<double> number(const QLineEdit* field) const;
    void showCurves();
    void followRule();
    double chosenAirEntry() const;

    // One field's whole-value check: "" when it is fine, else the message naming it.
    struct FieldCheck {
        QLineEdit* field;
        std::function<QString()> problem;
    };

    BundledDatabase m_bundled;
    QString m_stored;
    std::optional<qint64> m_edited; // the number of the own soil edited
    bool m_showing = false;         // whether this dialog shows the computation
    QList<FieldCheck> m_checks;     // every field, in the order they are checked
    QMap<const QLineEdit*, NumberField*> m_numbers;

    QString m_filledTexture, m_filledClay; // as the layers' surface soil filled them in

    QGroupBox* fraSoil = nullptr;
    QGroupBox* fraParameters = nullptr;
    QGroupBox* fraLayers = nullptr;
    SoilProfileEditor* ctlProfile = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtTexture = nullptr;
    QLineEdit* txtClassification = nullptr;
    QLineEdit* txtSand = nullptr;
    QLineEdit* txtSilt = nullptr;
    QLineEdit* txtClay = nullptr;
    QLabel* lblTextureClass = nullptr;
    QPushButton* cmdUseClass = nullptr;
    QComboBox* cmbBundled = nullptr;
    QPushButton* cmdUseSoil = nullptr;
    QList<QLineEdit*> txtParameters; // θr, θs, α, n, Ks
    QComboBox* cmbModel = nullptr;   // the hydraulic model: its air-entry head as item data
    bool m_modelChosen = false;      // by the user: it no longer follows the rule by n
    SoilCurvesView* picCurves = nullptr;
    QLabel* lblCheck = nullptr;
    QProgressBar* prgCompute = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
};
