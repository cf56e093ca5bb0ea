/*
 * Builds the toolbar from a table and creates the numbered simulation windows. The table's keys
 * tie the steps together: LoadToolbarImages stores each image under a key, and
 * CreateToolbarButtons looks it up by the same key. NewSimulationWindow registers its window in
 * colSimWindows, whose count decides which of the frame's commands are enabled.
 */
#include "shell/basMDIMain.h"

#include "data/WindowControls.h"
#include "platform/core/LastError.h"
#include "platform/core/ProgramFolder.h"
#include "resources/ResourceTable.h"
#include "shell/ImageList.h"
#include "shell/basGlobals.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QToolBar>
#include <limits>

namespace {
struct ToolbarButton {
    const char* key; // nullptr for a separator
    const char* toolTip;
};
// A button's key must be one that LoadToolbarImages adds to imageList2. The tooltips are only
// marked for translation here; CreateToolbarButtons translates them when it runs.
const ToolbarButton ToolbarButtons[] = {
    {nullptr, nullptr},
    {"exit", QT_TRANSLATE_NOOP("basMDIMain", "Exit Ombrix Simulator")},
    {nullptr, nullptr},
    {"print", QT_TRANSLATE_NOOP("basMDIMain", "Print Simulation")},
    {"printpreview", QT_TRANSLATE_NOOP("basMDIMain", "Print PreView of Simulation")},
    {nullptr, nullptr},
    {"graph", QT_TRANSLATE_NOOP("basMDIMain", "Create Graph of Simulation")},
    {nullptr, nullptr},
    {"simulate", QT_TRANSLATE_NOOP("basMDIMain", "Update Simulation")},
    {"soiltype", QT_TRANSLATE_NOOP("basMDIMain", "Select Soil Type")},
    {"design", QT_TRANSLATE_NOOP("basMDIMain", "Design Watering Time and Spacing")},
};

// The busy pointer while a window is created.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so this one needs exactly one restore; the destructor
    // gives it on whichever return the function takes.
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
} // namespace

QString InitMainFrame(frmMDIMain* frame) {
    QCoreApplication::instance()->setProperty("HelpFile",
                                              programPath(QStringLiteral("\\help\\ombrix.chm")));
    // The images come first, because the buttons fetch theirs from imageList2 as they are made.
    strLastError = LoadToolbarImages(frame);
    strLastError = CreateToolbarButtons(frame);
    return QString();
}

QString LoadToolbarImages(frmMDIMain* frame) {
    frame->imageList1()->Add(QStringLiteral("water"), resourceIcon(ResourceNumbers::Program));
    ImageList* images = frame->imageList2();
    images->Add(QStringLiteral("exit"), resourceIcon(ResourceNumbers::Exit));
    images->Add(QStringLiteral("print"), QIcon(resourceBitmap(ResourceNumbers::Printer)));
    images->Add(QStringLiteral("graph"), resourceIcon(ResourceNumbers::Graph));
    images->Add(QStringLiteral("printpreview"),
                QIcon(resourceBitmap(ResourceNumbers::PrintPreview)));
    images->Add(QStringLiteral("simulate"), resourceIcon(ResourceNumbers::Simulate));
    images->Add(QStringLiteral("soiltype"), resourceIcon(ResourceNumbers::SoilType));
    images->Add(QStringLiteral("design"), resourceIcon(ResourceNumbers::Design));
    images->Add(QStringLiteral("logo"), QIcon(resourceBitmap(ResourceNumbers::Logo)));
    return QString();
}

QString CreateToolbarButtons(frmMDIMain* frame) {
    QToolBar* toolbar = frame->toolbar();
    for (const ToolbarButton& definition : ToolbarButtons) {
        if (!definition.key) {
            toolbar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(definition.key);
        QAction* button = toolbar->addAction(frame->imageList2()->Item(key), QString());
        // The action has no text, so its data is what carries the key.
        button->setData(key);
        button->setToolTip(QCoreApplication::translate("basMDIMain", definition.toolTip));
        button->setStatusTip(button->toolTip());
        // The buttons show no caption: assistive technology names them by their tooltips.
        toolbar->widgetForAction(button)->setAccessibleName(button->toolTip());
    }
    // With no window open, 0 < 4 enables the commands for a new window and 0 > 0 disables those
    // that need one.
    frame->setNewWindowCommandsEnabled(colSimWindows.Count() < MaxSimWindows);
    frame->setWindowCommandsEnabled(colSimWindows.Count() > 0);
    return QString();
}

QString NewSimulationWindow(frmMDIMain* frmParent, QString& key) {
    // Cleared before the limits are tested, so an early return leaves "" for the caller.
    key.clear();
    BusyPointer busy;
    // The second limit keeps the 16-bit counter from passing 32767, since closing windows does not
    // lower it.
    if (colSimWindows.Count() >= MaxSimWindows ||
        intSimWindowCount == std::numeric_limits<qint16>::max())
        return QString();
    auto* window = new frmMain();
    window->frmParent = frmParent;
    frmParent->addSimulationWindow(window);
    // Counted before the caption is made, so the first window is number 1. Numbers are not reused:
    // with windows 1 and 2 created and 2 closed, the next is 3, which keeps the registry's keys
    // distinct.
    ++intSimWindowCount;
    window->setWindowTitle(
        QCoreApplication::translate("basMDIMain", "Ombrix Simulation %1").arg(intSimWindowCount));
    window->Load();
    WindowControls::setTag(window, QString::number(intSimWindowCount));
    // The window is registered even when its data could not be loaded; start-up finds it by this
    // key to ask loadFailed().
    colSimWindows.Add(window, window->windowTitle());
    key = window->windowTitle();
    if (colSimWindows.Count() == MaxSimWindows)
        frmParent->setNewWindowCommandsEnabled(false);
    if (colSimWindows.Count() >= 1)
        frmParent->setWindowCommandsEnabled(true);
    return QString();
}
