/*
 * Shows the soils in a tree list, lets the user manage their own soils there, and hands the chosen
 * name and 1-based row back to the caller. The constructor places the controls at the design size;
 * Load then records that size as the base for scaling, fills the list and selects the caller's
 * row. Remove, duplicate and import change the store first and announce the change afterwards. The
 * announcement leads to refill, which rereads the list and puts back size, columns and selection,
 * so a new soil can be selected by name only after it.
 */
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
#include "shell/SoilComputation.h"
#include "shell/SoilLayerRows.h"
#include "shell/SoilModelTips.h"
#include "shell/SoilNamePrompt.h"
#include "shell/basGlobals.h"
#include "shell/frmNewSoil.h"
#include "soils/OwnSoilsStore.h"
#include "soils/SoilFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {
// At 15 twips to the pixel the design size of 6825 x 4200 twips is 455 x 280 pixels.
constexpr double MinWidth = 6825.0;  // twips; also the design width
constexpr double MinHeight = 4200.0; // twips; also the design height
// ReturnSelection fills this many entries of LVSoilSettings::C, so the array must have at least as
// many.
constexpr int SavedColumns = 5;

// Window sizes are kept and saved as whole twips; a value halfway between two whole numbers goes
// to the even one.
qint16 twipsOf(int pixels) {
    return static_cast<qint16>(roundHalfEven(pixelsToTwips(pixels)));
}
} // namespace

// The window flags give a title bar without a close button, which leaves Return, a double-click
// and Esc as the usual ways out. lastWidth and lastHeight are still 0 here, so a resize before
// Load scales nothing.
frmSoilDes::frmSoilDes(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QCoreApplication::translate("frmSoilDes", "Select SoilType"));
    // The design size first: a right-to-left layout mirrors the controls inside it.
    resize(twipsToPixels(MinWidth), twipsToPixels(MinHeight));
    lvSoil = new QTreeWidget(this);
    lvSoil->setObjectName(QStringLiteral("lvSoil"));
    lvSoil->setRootIsDecorated(false);
    lvSoil->setUniformRowHeights(true);
    lvSoil->setSelectionMode(QAbstractItemView::SingleSelection);
    // A stretched last column would take up the spare width by itself, and its measured width
    // would no longer be the one that was set or saved.
    lvSoil->header()->setStretchLastSection(false);
    lvSoil->setToolTip(QCoreApplication::translate(
        "frmSoilDes", "Select SoilType by clicking on the desired row."));
    lvSoil->setAccessibleName(QCoreApplication::translate("frmSoilDes", "Soil types"));
    new ElidedTextTips(lvSoil); // a long own soil's name is shortened: its tooltip shows it
    setTwipsGeometry(lvSoil, 120, 120, 6495, 2535);
    // The buttons lie within or across the frame's area but are children of the dialog, not of the
    // frame. They are created after it and therefore stack above it; created earlier, they would
    // be covered by it.
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setAccessibleName(QCoreApplication::translate("frmSoilDes", "Hint"));
    setTwipsGeometry(frame1, 120, 2760, 6495, 975);
    auto* label1 = new QLabel(QCoreApplication::translate(
                                  "frmSoilDes", "Select SoilType by clicking on appropriate row."),
                              frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(label1, 360, 240, 2655, 495);
    cmdReturn = new QPushButton(QCoreApplication::translate("frmSoilDes", "Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    cmdReturn->setToolTip(
        QCoreApplication::translate("frmSoilDes", "Click to Return to Simulator"));
    cmdReturn->setDefault(true);
    setTwipsGeometry(cmdReturn, 5280, 3120, 975, 375);
    cmdNewSoil = new QPushButton(QCoreApplication::translate("frmSoilDes", "New Soil..."), this);
    cmdNewSoil->setObjectName(QStringLiteral("cmdNewSoil"));
    cmdNewSoil->setToolTip(QCoreApplication::translate("frmSoilDes", "Compute a soil of your own"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter. Turning that off here and on the other two own-soil buttons leaves
    // Enter to Return.
    cmdNewSoil->setAutoDefault(false);
    setTwipsGeometry(cmdNewSoil, 3240, 2880, 1935, 375);
    cmdRemoveSoil = new QPushButton(QCoreApplication::translate("frmSoilDes", "Remove Soil"), this);
    cmdRemoveSoil->setObjectName(QStringLiteral("cmdRemoveSoil"));
    cmdRemoveSoil->setToolTip(
        QCoreApplication::translate("frmSoilDes", "Remove the selected soil of your own"));
    cmdRemoveSoil->setAutoDefault(false);
    cmdRemoveSoil->setEnabled(false);
    setTwipsGeometry(cmdRemoveSoil, 3240, 3300, 1935, 375);
    // Has to come after lvSoil is made, as it sets up the list's context menu, and before
    // m_controls is filled, which would otherwise receive a null cmdOwnSoils.
    createOwnSoilsMenu();
    // applyResize scales exactly these widgets; a control left out would stay where it is when the
    // window grows. label1 is placed relative to frame1, and the same ratios apply to both.
    m_controls = {lvSoil, frame1, label1, cmdReturn, cmdNewSoil, cmdRemoveSoil, cmdOwnSoils};
    connect(cmdReturn, &QPushButton::clicked, this, &frmSoilDes::cmdReturn_Click);
    connect(lvSoil, &QTreeWidget::itemDoubleClicked, this, &frmSoilDes::lvSoil_DblClick);
    connect(cmdNewSoil, &QPushButton::clicked, this, &frmSoilDes::cmdNewSoil_Click);
    connect(cmdRemoveSoil, &QPushButton::clicked, this, &frmSoilDes::cmdRemoveSoil_Click);
    connect(lvSoil, &QTreeWidget::currentItemChanged, this, &frmSoilDes::enableOwnSoilCommands);
    // The sender is a shared instance that can outlive this dialog. Passing this as the context
    // ends the connection when the dialog is destroyed, so refill is not called on a dead window.
    connect(&OwnSoilsNotices::instance(), &OwnSoilsNotices::soilsChanged, this,
            [this] { runGuarded(this, [this] { refill(); }); });
}

// The commands on own soils beyond new and remove: on a menu button below them, and, with
// those two, on the list's context menu.
void frmSoilDes::createOwnSoilsMenu() {
    cmdOwnSoils = new QPushButton(QCoreApplication::translate("frmSoilDes", "&Own Soils"), this);
    cmdOwnSoils->setObjectName(QStringLiteral("cmdOwnSoils"));
    cmdOwnSoils->setToolTip(QCoreApplication::translate(
        "frmSoilDes", "Edit, duplicate, export or import a soil of your own"));
    cmdOwnSoils->setAutoDefault(false);
    // The three buttons of this column start at 2880, 3300 and 3720 twips, a step of 420 with a
    // height of 375. The last one ends at 4095, just inside the design height of 4200.
    setTwipsGeometry(cmdOwnSoils, 3240, 3720, 1935, 375);
    mnuOwnSoils = new QMenu(cmdOwnSoils);
    mnuOwnSoils->setObjectName(QStringLiteral("mnuOwnSoils"));
    // The captions reach translate as a variable, which the translation tools cannot read from the
    // source. Each caller therefore marks its literal with QT_TRANSLATE_NOOP in the same
    // "frmSoilDes" context.
    const auto add = [this](const char* name, const char* caption, void (frmSoilDes::*slot)()) {
        QAction* action =
            mnuOwnSoils->addAction(QCoreApplication::translate("frmSoilDes", caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // These actions must stay the first ones in mnuOwnSoils, followed by one separator: the
    // context menu finds the remaining commands by skipping that many entries.
    m_selectedSoilActions = {
        add("mnuEditSoil", QT_TRANSLATE_NOOP("frmSoilDes", "&Edit Soil..."),
            &frmSoilDes::mnuEditSoil_Click),
        add("mnuDuplicateSoil", QT_TRANSLATE_NOOP("frmSoilDes", "&Duplicate Soil..."),
            &frmSoilDes::mnuDuplicateSoil_Click),
        add("mnuExportSoil", QT_TRANSLATE_NOOP("frmSoilDes", "E&xport Soil..."),
            &frmSoilDes::mnuExportSoil_Click)};
    mnuOwnSoils->addSeparator();
    add("mnuImportSoil", QT_TRANSLATE_NOOP("frmSoilDes", "&Import Soil..."),
        &frmSoilDes::mnuImportSoil_Click);
    cmdOwnSoils->setMenu(mnuOwnSoils);
    lvSoil->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew for each request. It shares the QAction objects of mnuOwnSoils, so
    // their enabled state carries over, while its Remove entry is a new action and copies the
    // state of the button.
    connect(lvSoil, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QCoreApplication::translate("frmSoilDes", "&New Soil..."), this,
                       &frmSoilDes::cmdNewSoil_Click);
        menu.addActions(m_selectedSoilActions);
        menu.addAction(QCoreApplication::translate("frmSoilDes", "&Remove Soil"), this,
                       &frmSoilDes::cmdRemoveSoil_Click)
            ->setEnabled(cmdRemoveSoil->isEnabled());
        menu.addSeparator();
        // Skips the actions on the selected soil and the separator after them: with 3 such
        // actions, mid(4) leaves Import Soil and whatever is added behind it.
        menu.addActions(mnuOwnSoils->actions().mid(m_selectedSoilActions.size() + 1));
        // For a scrolling view the requested position is relative to the viewport, not to the
        // outer widget with its header, so the viewport does the mapping.
        menu.exec(lvSoil->viewport()->mapToGlobal(at));
    });
}

clsBusinessLayer* frmSoilDes::queryLayer() {
    if (!m_queryLayer)
        m_queryLayer = new clsBusinessLayer(this);
    return m_queryLayer;
}

void frmSoilDes::Load() {
    // The base for the first scaling must be the size at which the constructor placed the
    // controls, so it is taken before ShowSoilLV can change the window. Values above 0 also switch
    // applyResize on.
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
    // The index is 1-based; with 0, or a number beyond the last row, topLevelItem returns null and
    // nothing is preselected.
    if (QTreeWidgetItem* row = lvSoil->topLevelItem(intSelectedIndex - 1))
        showSelected(row);
}

// Selects the row and scrolls it into view with the lines of its layers, as far as they fit.
void frmSoilDes::showSelected(QTreeWidgetItem* row) {
    // Making the row current also selects it and, when the current row changes, updates the
    // own-soil commands.
    lvSoil->setCurrentItem(row);
    // The last layer is scrolled to first and the row second. The second call moves the view only
    // if the row has left it, so when the layers need more height than there is, the soil's own
    // row wins.
    if (row->childCount() > 0)
        lvSoil->scrollToItem(row->child(row->childCount() - 1));
    lvSoil->scrollToItem(row);
}

// Turns proportions back into pixels for the list's present width, so the list must already have
// its final size. A fraction of 0.25 gives 100 pixels in a list 400 wide and 150 in one 600 wide.
void frmSoilDes::setColumnFractions(const QList<double>& fractions) {
    for (int column = 0; column < fractions.size(); ++column)
        lvSoil->setColumnWidth(
            column, static_cast<int>(roundHalfEven(fractions[column] * lvSoil->width())));
}

// The own soils' names, to tell which rows may be removed, the layers of the layered ones
// under their rows and every soil's model in its row's tooltip; none when the own-soils
// database cannot be read (the user has been told why when the list was read).
void frmSoilDes::readOwnSoils() {
    m_ownSoils.clear();
    try {
        const OwnSoilsStore store = OwnSoilsStore::ofProgram();
        for (const SoilRecord& soil : store.bundled().soils)
            SoilModelTips::show(lvSoil, soil);
        const std::vector<OwnSoil> soils = store.list();
        for (const OwnSoil& soil : soils) {
            m_ownSoils << soil.record.name;
            SoilModelTips::show(lvSoil, soil.record);
        }
        SoilLayerRows::show(lvSoil, soils);
    } catch (const std::exception&) {
        // The failure may come after some names were added. Dropping them all means no row counts
        // as an own soil, and the commands below are switched off.
        m_ownSoils.clear();
    }
    // Needed even when the current row stays the same: the set of own names has changed, and no
    // currentItemChanged signal reports that.
    enableOwnSoilCommands();
}

// Looks up the first column's text of the current row among the own names, with case counting. The
// commands take an empty result as nothing to act on and return at once.
QString frmSoilDes::selectedOwnSoil() const {
    const QTreeWidgetItem* row = lvSoil->currentItem();
    return row && m_ownSoils.contains(row->text(0)) ? row->text(0) : QString();
}

void frmSoilDes::enableOwnSoilCommands() {
    const bool own = !selectedOwnSoil().isEmpty();
    cmdRemoveSoil->setEnabled(own);
    for (QAction* action : m_selectedSoilActions)
        action->setEnabled(own);
}

// The list read again after the soils changed (here, or by a computation that went on in the
// background), in the window's present size and column proportions, the selected soil kept.
void frmSoilDes::refill() {
    // The selection is remembered by name, because the row item itself cannot be relied on once
    // the list has been read again.
    const QTreeWidgetItem* row = lvSoil->currentItem();
    const QString selected = row ? row->text(0) : QString();
    const QSize kept = size();
    const QList<double> fractions = columnFractions();
    strLastError = queryLayer()->RefreshSoilLV(this);
    // The size comes before the columns, whose widths are computed from the list's width. The own
    // soils come before the selection, so that the layer lines exist when showSelected scrolls to
    // them. If the selected soil has been removed, selectSoil finds no row and changes nothing.
    resize(kept);
    setColumnFractions(fractions);
    readOwnSoils();
    selectSoil(selected);
}

void frmSoilDes::selectSoil(const QString& name) {
    // Without the recursive flag the search covers only the top-level rows and their first column,
    // so the line of a layer is never taken for a soil.
    const QList<QTreeWidgetItem*> found = lvSoil->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        showSelected(found.first());
}

void frmSoilDes::cmdNewSoil_Click() {
    frmNewSoil dialog(this);
    // The dialog opens only if its load step succeeded; when that step fails or the dialog is
    // cancelled, the selection stays as it was.
    if (runGuarded(this, [&dialog] { dialog.Load(); }) && dialog.exec() == QDialog::Accepted)
        selectSoil(dialog.storedSoil()); // the list has it: the stored soil was announced
}

void frmSoilDes::cmdRemoveSoil_Click() {
    const QString name = selectedOwnSoil();
    if (name.isEmpty())
        return;
    // No is the default button, so pressing Enter at once does not remove anything.
    const UserMessage question{
        this,
        QString::fromLatin1(ApplicationTitle),
        QCoreApplication::translate("frmSoilDes",
                                    "Remove the soil '%1' and its wetting patterns? A "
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
        // When removing fails, the change is not announced and the list is not read again.
        showFailureMessage(this, QString::fromUtf8(error.what()));
        return;
    }
    OwnSoilsNotices::instance().announceChange();
}

// The selected own soil in the new-soil dialog, its values filled in: Compute recomputes it
// under its number, and every window that shows it draws it anew.
void frmSoilDes::mnuEditSoil_Click() {
    const QString name = selectedOwnSoil();
    if (name.isEmpty())
        return;
    // Refused before the dialog opens, so the user does not fill in values that could not be
    // computed while another computation is running.
    if (SoilComputation::instance().isRunning()) {
        showFailureMessage(this, SoilComputation::instance().busyText());
        return;
    }
    frmNewSoil dialog(this);
    if (runGuarded(this,
                   [&dialog, &name] {
                       // Load comes first and Edit puts the soil's values in afterwards. The
                       // record is read from the store at this moment and not taken from the list.
                       dialog.Load();
                       dialog.Edit(OwnSoilsStore::ofProgram().soil(name));
                   }) &&
        dialog.exec() == QDialog::Accepted)
        selectSoil(dialog.storedSoil());
}

void frmSoilDes::mnuDuplicateSoil_Click() {
    const QString name = selectedOwnSoil();
    if (name.isEmpty())
        return;
    // Stays empty until the store has made the copy. Leaving the prompt without a copy therefore
    // ends the command quietly, with no announcement.
    QString copy;
    const bool done = runGuarded(this, [this, &name, &copy] {
        OwnSoilsStore store = OwnSoilsStore::ofProgram();
        SoilNamePrompt::runWithName(
            this, QCoreApplication::translate("frmSoilDes", "Duplicate Soil"),
            QCoreApplication::translate("frmSoilDes", "Name of the copy of '%1':").arg(name),
            QCoreApplication::translate("frmSoilDes", "%1 copy").arg(name),
            [&store, &name, &copy](const QString& newName) {
                store.duplicate(name, newName);
                copy = newName;
            });
    });
    if (!done || copy.isEmpty())
        return;
    // Announced before selecting: the announcement makes refill add the row that selectSoil then
    // looks for.
    OwnSoilsNotices::instance().announceChange();
    selectSoil(copy);
}

void frmSoilDes::mnuExportSoil_Click() {
    const QString name = selectedOwnSoil();
    if (name.isEmpty())
        return;
    const QString file = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("frmSoilDes", "Export Soil"),
        QDir(QDir::homePath()).filePath(name + SoilFile::suffix()), SoilFile::filterText());
    if (file.isEmpty())
        return;
    // The message follows the export within the same guarded step, so an export that throws does
    // not report success.
    runGuarded(this, [this, &name, &file] {
        OwnSoilsStore::ofProgram().exportSoil(name, file);
        // The two-argument form of arg replaces both markers in one pass. With two separate calls,
        // a soil name that itself contains "%2" would have the file's path put into it.
        showUserMessage(
            this, QCoreApplication::translate("frmSoilDes", "The soil '%1' was exported to '%2'.")
                      .arg(name, file));
    });
}

// A soil file's soil stored among the own soils; a name that is taken (or that the rules
// refuse) asks for another.
void frmSoilDes::mnuImportSoil_Click() {
    const QString file =
        QFileDialog::getOpenFileName(this, QCoreApplication::translate("frmSoilDes", "Import Soil"),
                                     QDir::homePath(), SoilFile::filterText());
    if (file.isEmpty())
        return;
    QString imported;
    const bool done = runGuarded(this, [this, &file, &imported] {
        OwnSoilsStore store = OwnSoilsStore::ofProgram();
        // The file is read once beforehand, against the bundled data, just to learn the name it
        // offers; importSoil then gets the file and the final name.
        const QString offered = SoilFile::read(file, store.bundled()).record.name;
        // Used for the offered name and again for a name from the prompt. The result is set only
        // after importSoil has returned, so a refused name leaves it empty.
        const auto take = [&store, &file, &imported](const QString& name) {
            store.importSoil(file, name);
            imported = name;
        };
        try {
            take(offered);
        } catch (const RefusedName& refused) {
            SoilNamePrompt::runWithName(
                this, QCoreApplication::translate("frmSoilDes", "Import Soil"),
                QCoreApplication::translate("frmSoilDes", "%1\nName of the imported soil:")
                    .arg(QString::fromUtf8(refused.what())),
                offered, take);
        }
    });
    if (!done || imported.isEmpty())
        return;
    OwnSoilsNotices::instance().announceChange();
    selectSoil(imported);
}

// Widths are measured against the whole list, so the fractions need not add up to 1. They stay
// valid when the list changes its width, which pixel widths would not.
QList<double> frmSoilDes::columnFractions() const {
    QList<double> fractions;
    for (int column = 0; column < lvSoil->columnCount(); ++column)
        fractions.append(static_cast<double>(lvSoil->columnWidth(column)) / lvSoil->width());
    return fractions;
}

void frmSoilDes::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres the window on the screen's area outside task bars, each time it is shown. With 1920
    // x 1040 pixels free from the origin and a window of 455 x 280, the centres 959,519 and
    // 227,139 give the position 732,380.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void frmSoilDes::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A minimized window may report a tiny size, which must neither scale the controls nor be
    // forced up to the minimum.
    if (!isMinimized())
        applyResize();
}

// Keeps the window at least at 6825 x 4200 twips; the list, the frame and the label follow
// the new size, the buttons keep their size and move with the window.
void frmSoilDes::applyResize() {
    const int minWidth = twipsToPixels(MinWidth);
    const int minHeight = twipsToPixels(MinHeight);
    // In a visible window this resize calls resizeEvent and so this method again, before it
    // returns. The inner call scales the controls and updates the last size, and the ratios below
    // then come out at about 1.
    if (width() < minWidth || height() < minHeight)
        resize(std::max(width(), minWidth), std::max(height(), minHeight));
    if (lastWidth <= 0 || lastHeight <= 0)
        return; // before the load step nothing has been laid out
    // Ratios refer to the previous layout, not to the design size. Going from 6825 to 13650 twips
    // gives 2: cmdReturn moves from 5280 to about 10560 and stays 975 wide.
    const double widthRatio = pixelsToTwips(width()) / lastWidth;
    const double heightRatio = pixelsToTwips(height()) / lastHeight;
    for (QWidget* control : m_controls)
        scaleGeometry(control, widthRatio, heightRatio,
                      qobject_cast<QPushButton*>(control) ? ScaledParts::Position
                                                          : ScaledParts::All);
    // Stored after the controls have been scaled, as the base for the next ratio; stored earlier,
    // it would make both ratios about 1 and nothing would move.
    lastWidth = twipsOf(width());
    lastHeight = twipsOf(height());
}

bool frmSoilDes::ReturnSelection() {
    // The layout is saved before the selection is checked, so Return keeps the column widths and
    // window size even when no row is selected.
    LVSoilSettings layout{};
    const QList<double> fractions = columnFractions();
    // A list with fewer columns than are saved leaves 0 in the remaining entries.
    for (int column = 0; column < SavedColumns; ++column)
        layout.C[column] = column < fractions.size() ? static_cast<float>(fractions[column]) : 0.0f;
    layout.Width = twipsOf(width());
    layout.Height = twipsOf(height());
    strLastError = SaveLVSoilSettings(layout);
    const QList<QTreeWidgetItem*> selected = lvSoil->selectedItems();
    if (selected.isEmpty())
        return false;
    strSelectedSoil = selected.first()->text(0);
    // Stored 1-based, as Load expects it: the first row, index 0 in the list, becomes 1.
    intSelectedIndex = static_cast<qint16>(lvSoil->indexOfTopLevelItem(selected.first()) + 1);
    return true;
}

// A double-click on a row returns its soil; on the line of a layer, the soil of the layer.
void frmSoilDes::lvSoil_DblClick(QTreeWidgetItem* row) {
    // ReturnSelection reads a top-level row, so the selection moves from the layer's line to its
    // soil before the usual Return.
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
