#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <type_traits>

// Acts on the next modal dialog of kind Dialog once it is up: the action receives the dialog
// (for example to read a message box's text and press one of its buttons). Polls, so it also
// catches dialogs that are opened from inside another modal loop.
template <typename Dialog = QDialog>
void whenModal(std::type_identity_t<std::function<void(Dialog*)>> action, int attempts = 300) {
    QTimer::singleShot(10, qApp, [action = std::move(action), attempts]() mutable {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else if (attempts > 0)
            whenModal<Dialog>(std::move(action), attempts - 1);
    });
}
