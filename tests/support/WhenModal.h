#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <type_traits>

// How long whenModal waits for its dialog, and where it stops waiting.
struct ModalWait {
    // Long enough for a slow or loaded machine: the wait goes by the clock, not by a count of
    // polls.
    QDeadlineTimer patience = QDeadlineTimer(60000);
    // The wait ends with this object (for example a scope's local QObject), so that an action
    // that refers to the scope's variables never runs after the scope is gone.
    QPointer<const QObject> scope = qApp;
    // Milliseconds between looks; 0 answers at the first turn of the dialog's own loop.
    int poll = 10;
};

// The one way the tests (and the benchmarks) answer a modal dialog: acts on the next modal
// window of kind Dialog once it is up and shown, from inside that window's own event loop.
// The action receives the dialog (for example to read a message box's text and press one of
// its buttons). Polling also catches dialogs opened from inside another modal loop.
template <typename Dialog = QDialog>
void whenModal(std::type_identity_t<std::function<void(Dialog*)>> action, ModalWait wait = {}) {
    if (!wait.scope)
        return;
    QTimer::singleShot(wait.poll, wait.scope.data(), [action = std::move(action), wait]() mutable {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else if (!wait.patience.hasExpired())
            whenModal<Dialog>(std::move(action), wait);
    });
}
