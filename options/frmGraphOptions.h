#pragma once

#include "settings/basIndProfile.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <array>
#include <memory>

class CTextBox;
class ControlsCollection;
class DisplayUnits;
class LengthField;
class PictureBox;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;

// The graph options dialog: edits the section "Graph Settings" of the settings file. Shown
// modally with exec(); "Accept" writes every setting and closes, "Cancel" closes without
// writing. Each control's tooltip shows in the status bar while it has the focus, and a
// number field keeps the focus until its content is valid.
class frmGraphOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmGraphOptions(QWidget* parent = nullptr);
    ~frmGraphOptions() override;

    void done(int result) override;

private:
    void createControls();
    void createTabStrip();
    void arrangeControls(QWidget* pages);
    void connectEvents();
    void load();
    QWidget* createGeneralPage();
    QWidget* createLineGroup();
    QLayout* createTimeOptions();
    QWidget* createColorChooser(QWidget* group);
    QWidget* createAxisPage();
    QWidget* createAxisGroup(const QString& title, QCheckBox*& autoScale, QLineEdit*& maximum,
                             QLabel*& unit, QLineEdit*& decimals, QChar axis);
    QWidget* createDisplayGroup();
    void placePages();
    void createValidators();
    std::array<LengthField*, 3> lengthFields() const;
    DisplayUnits chosenUnits() const;
    void showSettings();
    void readControls();
    void drawSwatchLine();
    void showTimeStep(int step);
    void showPage(int page);
    bool fieldEntered(QLineEdit* field, const QString& message);

    void tabOptions_Click(int index);
    void cmdBack_Click();
    void cmdForward_Click();
    void picColorSelect_DblClick();
    void cmdOK_Click();
    void cmbUnits_Change();
    void Controls_GotFocus(QWidget* control);
    void Controls_LostFocus(QWidget* control);
    void Controls_Validate(QWidget* control, bool& cancel);

    QTabBar* tabOptions = nullptr;
    std::array<QFrame*, 2> fraTab{};
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtEDepth = nullptr;
    QLabel* lblEDepthUnit = nullptr;
    QPushButton* cmdBack = nullptr;
    PictureBox* picColorSelect = nullptr;
    QPushButton* cmdForward = nullptr;
    QLabel* lblGraph = nullptr;
    QColorDialog* CommonDialog1 = nullptr;
    QRadioButton* radLog = nullptr;
    QCheckBox* chkBackGround = nullptr;
    QComboBox* cmbMaxSim = nullptr;
    QCheckBox* ChkAutoScaleY = nullptr;
    QLineEdit* txtMaxY = nullptr;
    QLabel* lblMaxYUnit = nullptr;
    QLineEdit* txtYDecPlaces = nullptr;
    QCheckBox* chkAutoScaleX = nullptr;
    QLineEdit* txtMaxX = nullptr;
    QLabel* lblMaxXUnit = nullptr;
    QLineEdit* txtXDecPlaces = nullptr;
    QCheckBox* chkEqualScale = nullptr;
    QCheckBox* chkAxisTitles = nullptr;
    QComboBox* cmbUnits = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    GraphSettings m_settings;
    ControlsCollection* m_controls = nullptr;
    QHash<QString, CTextBox*> m_validators; // by the name of the field they check
    std::unique_ptr<LengthField> m_emitterDepth, m_maxX, m_maxY; // in the display units
    QColor m_dialogColor{Qt::black}; // the colour dialog starts from the last choice
    qint16 m_currentPage = 1;
    qint16 m_currentTimeStep = 0;
};
