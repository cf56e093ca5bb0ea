/*
 * Runs start-up in three stages: the disclaimer, the main frame with two simulation windows, and
 * their tiling. Each stage runs only if the one before it succeeded, and the frame passes to the
 * caller inside StartUp. The windows are reached through colSimWindows by the captions they were
 * created with.
 */
#include "shell/basMain.h"

#include "data/basSafeRoutines.h"
#include "platform/core/LastError.h"
#include "platform/core/StatusText.h"
#include "platform/widgets/UserMessage.h"
#include "resources/ResourceTable.h"
#include "shell/OwnSoilsNotices.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
constexpr int DatabaseFailureExitCode = 1;
constexpr qint16 PaintingPause = 500; // milliseconds for both windows to finish painting

// Inside the MDI area a window's parent is its QMdiSubWindow; an unknown key or another parent
// gives nullptr.
QMdiSubWindow* subWindowOf(const QString& key) {
    QWidget* window = colSimWindows.Item(key);
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// A key without a window counts as a failure too.
bool loadFailed(const QString& key) {
    const auto* window = qobject_cast<const frmMain*>(colSimWindows.Item(key));
    return !window || window->loadFailed();
}
} // namespace

StartUp Main() {
    // Declining ends with no frame and exit code 0, unlike the database failure's 1.
    if (!ShowDisclaimer())
        return {};
    StartUp startUp = OpenMainFrame();
    if (startUp.frame)
        ArrangeFirstWindows(*startUp.frame);
    return startUp;
}

bool ShowDisclaimer() {
    frmSplash disclaimer;
    return disclaimer.exec() == QDialog::Accepted;
}

StartUp OpenMainFrame() {
    OwnSoilsNotices::install();
    auto frame = std::make_unique<frmMDIMain>();
    strLastError = InitMainFrame(frame.get());
    frame->setWindowIcon(resourceIcon(ResourceNumbers::Program));
    frame->setWindowTitle(QString::fromLatin1(ApplicationTitle));
    // Reset before the first window is created, so the captions start at 1.
    intSimWindowCount = 0;
    frame->show();

    QString key1;
    QString key2;
    // Both windows show their own failures; loadFailed tells whether the data could be read.
    ignoreStatus(NewSimulationWindow(frame.get(), key1));
    // Without readable simulation data every window would fail alike: the user has been told
    // once, and the program ends.
    if (loadFailed(key1)) {
        frame->close();
        return {nullptr, DatabaseFailureExitCode};
    }
    ignoreStatus(NewSimulationWindow(frame.get(), key2));
    frame->showSimulationWindow(colSimWindows.Item(key1));
    frame->showSimulationWindow(colSimWindows.Item(key2));
    // Done after both windows are shown, so that the first one ends up active.
    if (QMdiSubWindow* first = subWindowOf(key1)) {
        frame->mdiArea()->setActiveSubWindow(first);
        first->widget()->setFocus();
    }
    return {std::move(frame), 0};
}

void ArrangeFirstWindows(frmMDIMain& frame) {
    strLastError = sfPause(PaintingPause);
    frame.tileWindows();
}
