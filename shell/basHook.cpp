/*
 * Keeps a single event filter on the application object, and turns mouse events into a shared
 * record and a flag that stays raised until other code clears it.
 */
#include "shell/basHook.h"

#include "graph/PictureBox.h"
#include "shell/PointerWatcher.h"
#include "shell/basGlobals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSinglePointEvent>
#include <QWidget>

namespace {
QPointer<PointerWatcher> installedWatcher;
qint32 lastHookHandle = 0;
constexpr qint32 HitClientArea = 1;
} // namespace

void InstallPointerWatch() {
    // Deleting the old watcher also takes it off the application's filter list, so no event is
    // seen twice.
    RemovePointerWatch();
    // Owned by the application object, so a watcher still installed when the program
    // ends goes with it.
    installedWatcher = new PointerWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installedWatcher);
    lngMouseHook = ++lastHookHandle;
}

void RemovePointerWatch() {
    // The QPointer turns null once its watcher is gone, so a repeated call deletes null, which
    // does nothing.
    delete installedWatcher.data();
}

bool PointerWatchInstalled() {
    return !installedWatcher.isNull();
}

void PointerWatchProc(const QWidget* target, const QEvent* event) {
    // A Leave event has no position: x and y keep their previous values.
    if (event->isSinglePointEvent()) {
        const QPointF global = static_cast<const QSinglePointEvent*>(event)->globalPosition();
        udtMouseHookInfo.x = static_cast<qint32>(global.x());
        udtMouseHookInfo.y = static_cast<qint32>(global.y());
    }
    udtMouseHookInfo.hwnd = widgetHandle(target);
    udtMouseHookInfo.wHitTestCode = HitClientArea;
    udtMouseHookInfo.dwExtraInfo = 0;
    if (udtMouseHookInfo.hwnd != lngWatchedGraph || event->type() == QEvent::Leave)
        blnPointerLeft = true;
}

qint32 widgetHandle(const QWidget* widget) {
    const auto* surface = qobject_cast<const PictureBox*>(widget);
    return surface ? surface->hWnd() : 0;
}
