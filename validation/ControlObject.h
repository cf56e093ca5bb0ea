#pragma once

#include <QObject>
#include <QPointer>

class ControlsCollection;
class QWidget;

// Wraps one focusable control of a dialog and tells its collection when the control gains
// the keyboard focus.
class ControlObject : public QObject {
    Q_OBJECT
public:
    explicit ControlObject(QObject* parent = nullptr);

    // Wraps the control when it can take the focus by tabbing; false (wrapping nothing) for
    // labels, frames and other controls that never take the focus.
    bool Attach(QWidget* control, ControlsCollection* owner);

    QPointer<QWidget> Control;

private:
    void onFocusChanged(QWidget* old, QWidget* now);

    ControlsCollection* m_owner = nullptr;
};
