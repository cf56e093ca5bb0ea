#pragma once

#include "soils/BundledDatabase.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <memory>
#include <optional>

class CTextBox;
class OwnSoilAddition;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The dialog for one of the user's own soils: its name and descriptive texts, its sand, silt
// and clay contents, and its hydraulic parameters, which may start from a bundled soil's or
// from those of the texture class its composition falls in. "Compute" runs every case of the
// soil on all cores off the user-interface thread, with its progress, the time left and a
// Cancel button; the dialog closes, accepted, once the soil is stored. Every field is checked
// as it is typed and, at "Compute", in full, a message naming the field that is wrong.
class frmNewSoil : public QDialog {
    Q_OBJECT
public:
    explicit frmNewSoil(QWidget* parent = nullptr);
    ~frmNewSoil() override;

    // Reads the bundled soils to start from. Failures of the database propagate.
    void Load();
    // The stored soil's name, once the dialog was accepted.
    QString storedSoil() const { return m_stored; }

public slots:
    // Closing stops a computation that runs: nothing is stored.
    void reject() override;

private:
    QWidget* createDescription();
    QWidget* createParameters();
    QLineEdit* addField(const QString& name, const QString& toolTip);
    void createValidators();
    void cmdUseSoil_Click();
    void cmdUseClass_Click();
    void cmdCompute_Click();
    void cmdCancel_Click();
    void showTextureClass();
    void fillFrom(const SoilRecord& soil);
    std::optional<SoilRecord> checkedSoil();
    bool checkComposition();
    void startComputing(const SoilRecord& soil);
    void followComputation();
    void showIdle(const QString& text);
    std::optional<double> number(const QLineEdit* field) const;

    BundledDatabase m_bundled;
    std::unique_ptr<OwnSoilAddition> m_addition;
    QString m_stored;
    QList<QLineEdit*> m_inputs; // every field, in the order they are checked
    QMap<QLineEdit*, CTextBox*> m_validators;
    QMap<QLineEdit*, QString> m_messages; // what a field's failed check tells the user
    QTimer* m_follow = nullptr;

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
    QProgressBar* prgCompute = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
};
