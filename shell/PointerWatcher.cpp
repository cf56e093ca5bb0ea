#include "shell/PointerWatcher.h"

#include "shell/basHook.h"

#include <QEvent>
#include <QWidget>

// Runs for every event of the user-interface thread: tests the type first and allocates
// nothing. Events for a QWindow come first and are passed over; only widgets count.
bool PointerWatcher::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
        if (receiver->isWidgetType())
            PointerWatchProc(static_cast<const QWidget*>(receiver), event);
        break;
    default:
        break;
    }
    return false;
}
