#pragma once

#include <QObject>

// The application-wide event filter behind the pointer watcher: hands every mouse event
// that reaches a widget to PointerWatchProc and lets the event go on unchanged.
class PointerWatcher : public QObject {
    Q_OBJECT
public:
    explicit PointerWatcher(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};
