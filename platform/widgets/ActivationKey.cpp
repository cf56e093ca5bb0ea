/*
 * Decides from the event's type, modifiers and key code whether a key press activates a control.
 */
#include "platform/widgets/ActivationKey.h"

#include <QKeyEvent>

bool isActivationKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // KeypadModifier is left out of the mask, since Qt sets it for the keypad's Enter, which has
    // to count too.
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return !key->isAutoRepeat() && held == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Space);
}
