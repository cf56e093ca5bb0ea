#include "validation/ControlObject.h"

#include "validation/ControlsCollection.h"

#include <QApplication>
#include <QWidget>

ControlObject::ControlObject(QObject* parent) : QObject(parent) {}

bool ControlObject::Attach(QWidget* control, ControlsCollection* owner) {
    // A control that hands its focus to another (the edit field inside a combo box) is
    // represented by that other control.
    if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
        return false;
    Control = control;
    m_owner = owner;
    // The application reports a focus change after the old control has seen its focus-out
    // and the new one its focus-in, so the owner may move the focus back from here.
    connect(qApp, &QApplication::focusChanged, this, &ControlObject::onFocusChanged);
    return true;
}

void ControlObject::onFocusChanged(QWidget*, QWidget* now) {
    if (now && now == Control)
        m_owner->ControlGotFocus(now);
}
