#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsBusinessLayer;

// The soil picker: lists every soil with its description columns; the caller preselects a
// row, shows it modally and reads the chosen soil back. Leaving by Return or a double-click
// saves the list's column proportions and the window's size for the next picker. Closed any
// other way (Esc, the window manager) it reports no choice. "New Soil..." computes one of
// the user's own soils and lists it, selected; "Remove Soil" removes the selected own soil.
// "Own Soils" (a menu, and the list's context menu) edits the selected own soil (new
// parameters, recomputed under its number), duplicates it under a new name, exports it to a
// soil file, or imports a soil from one. Each tells every window that the soils have changed.
// A layered own soil's row has a line for each of its layers under it (SoilLayerRows).
class frmSoilDes : public QDialog {
    Q_OBJECT
public:
    explicit frmSoilDes(QWidget* parent = nullptr);

    QString strSelectedSoil;     // out: the chosen soil's name
    qint16 intSelectedIndex = 0; // in: the 1-based row to preselect; out: the row chosen

    // Runs once the caller has set intSelectedIndex and the caption: applies the saved
    // layout, fills the list and preselects the row. Failures of the data layer propagate.
    void Load();
    // Saves the layout and captures the selected row; false when no row is selected.
    bool ReturnSelection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdReturn_Click();
    void lvSoil_DblClick(QTreeWidgetItem* row);
    void cmdNewSoil_Click();
    void cmdRemoveSoil_Click();
    void mnuEditSoil_Click();
    void mnuDuplicateSoil_Click();
    void mnuExportSoil_Click();
    void mnuImportSoil_Click();
    void createOwnSoilsMenu();
    QString selectedOwnSoil() const; // "" when the selected row is no own soil
    void refill();
    void selectSoil(const QString& name);
    void showSelected(QTreeWidgetItem* row);
    void readOwnSoils();
    void enableOwnSoilCommands();
    void setColumnFractions(const QList<double>& fractions);
    void applyResize();
    QList<double> columnFractions() const; // each column's width / the list's width
    clsBusinessLayer* queryLayer();

    qint16 lastHeight = 0;
    qint16 lastWidth = 0;
    clsBusinessLayer* m_queryLayer = nullptr; // created on first use, released with the window

    QList<QWidget*> m_controls;
    QTreeWidget* lvSoil = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdNewSoil = nullptr;
    QPushButton* cmdRemoveSoil = nullptr;
    QPushButton* cmdOwnSoils = nullptr;
    QMenu* mnuOwnSoils = nullptr;
    QList<QAction*> m_selectedSoilActions; // those that act on the selected own soil
    QStringList m_ownSoils; // the names of the user's own soils, which may be removed
};
