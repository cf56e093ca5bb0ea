#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <type_traits>

// Acts on the next modal dialog of kind Dialog once it is up: the action receives the dialog
// (for example to read a message box's text and press one of its buttons). Polls, so it also
// catches dialogs that are opened from inside another modal loop. It waits by the clock, not
// by a count of polls, so that a slow or loaded machine still gets its dialog answered.
template <typename Dialog = QDialog>
void whenModal(std::type_identity_t<std::function<void(Dialog*)>> action,
               QDeadlineTimer patience = QDeadlineTimer(60000)) {
    QTimer::singleShot(10, qApp, [action = std::move(action), patience]() mutable {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else if (!patience.hasExpired())
            whenModal<Dialog>(std::move(action), patience);
    });
}
