#include "shell/frmSoilDes.h"

#include "data/clsBusinessLayer.h"
#include "platform/core/LastError.h"
#include "platform/core/Rounding.h"
#include "platform/core/Twips.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "settings/basIndProfile.h"
#include "shell/ControlGeometry.h"
#include "shell/ElidedTextTips.h"
#include "shell/GuardedStep.h"
#include "shell/OwnSoilsNotices.h"
#include "shell/SoilLayerRows.h"
#include "shell/basGlobals.h"
#include "shell/frmNewSoil.h"
#include "soils/OwnSoilsStore.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {
constexpr double MinWidth = 6825.0;  // twips; also the design width
constexpr double MinHeight = 4200.0; // twips; also the design height
constexpr int SavedColumns = 5;

qint16 twipsOf(int pixels) {
    return static_cast<qint16>(roundHalfEven(pixelsToTwips(pixels)));
}
} // namespace

frmSoilDes::frmSoilDes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Select SoilType"));
    lvSoil = new QTreeWidget(this);
    lvSoil->setObjectName(QStringLiteral("lvSoil"));
    lvSoil->setRootIsDecorated(false);
    lvSoil->setUniformRowHeights(true);
    lvSoil->setSelectionMode(QAbstractItemView::SingleSelection);
    lvSoil->header()->setStretchLastSection(false);
    lvSoil->setToolTip(QStringLiteral("Select SoilType by clicking on the desired row."));
    lvSoil->setAccessibleName(QStringLiteral("Soil types"));
    new ElidedTextTips(lvSoil); // a long own soil's name is shortened: its tooltip shows it
    setTwipsGeometry(lvSoil, 120, 120, 6495, 2535);
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setAccessibleName(QStringLiteral("Hint"));
    setTwipsGeometry(frame1, 120, 2760, 6495, 975);
    auto* label1 =
        new QLabel(QStringLiteral("Select SoilType by clicking on appropriate row."), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(label1, 360, 240, 2655, 495);
    cmdReturn = new QPushButton(QStringLiteral("Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    cmdReturn->setToolTip(QStringLiteral("Click to Return to Simulator"));
    cmdReturn->setDefault(true);
    setTwipsGeometry(cmdReturn, 5280, 3120, 975, 375);
    cmdNewSoil = new QPushButton(QStringLiteral("New Soil..."), this);
    cmdNewSoil->setObjectName(QStringLiteral("cmdNewSoil"));
    cmdNewSoil->setToolTip(QStringLiteral("Compute a soil of your own"));
    cmdNewSoil->setAutoDefault(false);
    setTwipsGeometry(cmdNewSoil, 3240, 2880, 1935, 375);
    cmdRemoveSoil = new QPushButton(QStringLiteral("Remove Soil"), this);
    cmdRemoveSoil->setObjectName(QStringLiteral("cmdRemoveSoil"));
    cmdRemoveSoil->setToolTip(QStringLiteral("Remove the selected soil of your own"));
    cmdRemoveSoil->setAutoDefault(false);
    cmdRemoveSoil->setEnabled(false);
    setTwipsGeometry(cmdRemoveSoil, 3240, 3300, 1935, 375);
    m_controls = {lvSoil, frame1, label1, cmdReturn, cmdNewSoil, cmdRemoveSoil};
    resize(twipsToPixels(MinWidth), twipsToPixels(MinHeight));
    connect(cmdReturn, &QPushButton::clicked, this, &frmSoilDes::cmdReturn_Click);
    connect(lvSoil, &QTreeWidget::itemDoubleClicked, this, &frmSoilDes::lvSoil_DblClick);
    connect(cmdNewSoil, &QPushButton::clicked, this, &frmSoilDes::cmdNewSoil_Click);
    connect(cmdRemoveSoil, &QPushButton::clicked, this, &frmSoilDes::cmdRemoveSoil_Click);
    connect(lvSoil, &QTreeWidget::currentItemChanged, this, &frmSoilDes::enableRemoval);
    connect(&OwnSoilsNotices::instance(), &OwnSoilsNotices::soilsChanged, this,
            [this] { runGuarded(this, [this] { refill(); }); });
}

clsBusinessLayer* frmSoilDes::queryLayer() {
    if (!m_queryLayer)
        m_queryLayer = new clsBusinessLayer(this);
    return m_queryLayer;
}

void frmSoilDes::Load() {
    lastHeight = twipsOf(height());
    lastWidth = twipsOf(width());
    setWindowIcon(resourceIcon(ResourceNumbers::Program));
    strLastError = queryLayer()->ShowSoilLV(this);
    // The window is not shown yet, so its saved size may not have been laid out: do it now,
    // keeping the columns' proportions to the list.
    const QList<double> fractions = columnFractions();
    applyResize();
    setColumnFractions(fractions);
    readOwnSoils();
    if (QTreeWidgetItem* row = lvSoil->topLevelItem(intSelectedIndex - 1))
        showSelected(row);
}

// Selects the row and scrolls it into view with the lines of its layers, as far as they fit.
void frmSoilDes::showSelected(QTreeWidgetItem* row) {
    lvSoil->setCurrentItem(row);
    if (row->childCount() > 0)
        lvSoil->scrollToItem(row->child(row->childCount() - 1));
    lvSoil->scrollToItem(row);
}

void frmSoilDes::setColumnFractions(const QList<double>& fractions) {
    for (int column = 0; column < fractions.size(); ++column)
        lvSoil->setColumnWidth(
            column, static_cast<int>(roundHalfEven(fractions[column] * lvSoil->width())));
}

// The own soils' names, to tell which rows may be removed, and the layers of the layered ones
// under their rows; none when the own-soils database cannot be read (the user has been told
// why when the list was read).
void frmSoilDes::readOwnSoils() {
    m_ownSoils.clear();
    try {
        const std::vector<OwnSoil> soils = OwnSoilsStore::ofProgram().list();
        for (const OwnSoil& soil : soils)
            m_ownSoils << soil.record.name;
        SoilLayerRows::show(lvSoil, soils);
    } catch (const std::exception&) {
        m_ownSoils.clear();
    }
    enableRemoval();
}

void frmSoilDes::enableRemoval() {
    const QTreeWidgetItem* row = lvSoil->currentItem();
    cmdRemoveSoil->setEnabled(row && m_ownSoils.contains(row->text(0)));
}

// The list read again after the soils changed (here, or by a computation that went on in the
// background), in the window's present size and column proportions, the selected soil kept.
void frmSoilDes::refill() {
    const QTreeWidgetItem* row = lvSoil->currentItem();
    const QString selected = row ? row->text(0) : QString();
    const QSize kept = size();
    const QList<double> fractions = columnFractions();
    strLastError = queryLayer()->RefreshSoilLV(this);
    resize(kept);
    setColumnFractions(fractions);
    readOwnSoils();
    selectSoil(selected);
}

void frmSoilDes::selectSoil(const QString& name) {
    const QList<QTreeWidgetItem*> found = lvSoil->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        showSelected(found.first());
}

void frmSoilDes::cmdNewSoil_Click() {
    frmNewSoil dialog(this);
    if (runGuarded(this, [&dialog] { dialog.Load(); }) && dialog.exec() == QDialog::Accepted)
        selectSoil(dialog.storedSoil()); // the list has it: the stored soil was announced
}

void frmSoilDes::cmdRemoveSoil_Click() {
    const QTreeWidgetItem* row = lvSoil->currentItem();
    if (!row || !m_ownSoils.contains(row->text(0)))
        return;
    const QString name = row->text(0);
    const UserMessage question{this,
                               QString::fromLatin1(ApplicationTitle),
                               QStringLiteral("Remove the soil '%1' and its wetting patterns? A "
                                              "window that shows it goes back to the first soil.")
                                   .arg(name),
                               QMessageBox::Question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No};
    if (showMessage(question) != QMessageBox::Yes)
        return;
    try {
        OwnSoilsStore::ofProgram().remove(name);
    } catch (const std::exception& error) {
        showFailureMessage(this, QString::fromUtf8(error.what()));
        return;
    }
    OwnSoilsNotices::instance().announceChange();
}

QList<double> frmSoilDes::columnFractions() const {
    QList<double> fractions;
    for (int column = 0; column < lvSoil->columnCount(); ++column)
        fractions.append(static_cast<double>(lvSoil->columnWidth(column)) / lvSoil->width());
    return fractions;
}

void frmSoilDes::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void frmSoilDes::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!isMinimized())
        applyResize();
}

// Keeps the window at least at 6825 x 4200 twips; the list, the frame and the label follow
// the new size, the buttons keep their size and move with the window.
void frmSoilDes::applyResize() {
    const int minWidth = twipsToPixels(MinWidth);
    const int minHeight = twipsToPixels(MinHeight);
    if (width() < minWidth || height() < minHeight)
        resize(std::max(width(), minWidth), std::max(height(), minHeight));
    if (lastWidth <= 0 || lastHeight <= 0)
        return; // before the load step nothing has been laid out
    const double widthRatio = pixelsToTwips(width()) / lastWidth;
    const double heightRatio = pixelsToTwips(height()) / lastHeight;
    for (QWidget* control : m_controls)
        scaleGeometry(control, widthRatio, heightRatio,
                      qobject_cast<QPushButton*>(control) ? ScaledParts::Position
                                                          : ScaledParts::All);
    lastWidth = twipsOf(width());
    lastHeight = twipsOf(height());
}

bool frmSoilDes::ReturnSelection() {
    LVSoilSettings layout{};
    const QList<double> fractions = columnFractions();
    for (int column = 0; column < SavedColumns; ++column)
        layout.C[column] = column < fractions.size() ? static_cast<float>(fractions[column]) : 0.0f;
    layout.Width = twipsOf(width());
    layout.Height = twipsOf(height());
    strLastError = SaveLVSoilSettings(layout);
    const QList<QTreeWidgetItem*> selected = lvSoil->selectedItems();
    if (selected.isEmpty())
        return false;
    strSelectedSoil = selected.first()->text(0);
    intSelectedIndex = static_cast<qint16>(lvSoil->indexOfTopLevelItem(selected.first()) + 1);
    return true;
}

// A double-click on a row returns its soil; on the line of a layer, the soil of the layer.
void frmSoilDes::lvSoil_DblClick(QTreeWidgetItem* row) {
    if (row && row->parent())
        lvSoil->setCurrentItem(row->parent());
    cmdReturn_Click();
}

void frmSoilDes::cmdReturn_Click() {
    if (ReturnSelection())
        accept();
    else
        reject(); // Return without a selected row: the caller keeps its soil
}
