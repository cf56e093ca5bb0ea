#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Acts on the next modal dialog once it is up: the action receives the dialog (for example
// to read a message box's text and press one of its buttons). Polls, so it also catches
// dialogs that are opened from inside another modal loop.
inline void whenModal(std::function<void(QDialog*)> action, int attempts = 200) {
    QTimer::singleShot(10, qApp, [action = std::move(action), attempts]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else if (attempts > 0)
            whenModal(std::move(action), attempts - 1);
    });
}
