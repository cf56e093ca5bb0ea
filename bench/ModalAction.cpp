/*
 * Polls with zero-delay timers until a visible modal dialog is active, then runs the action once;
 * until then each shot queues the next and moves the action along.
 */
#include "bench/ModalAction.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void onNextModal(std::function<void(QDialog*)> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            action(dialog);
        else
            onNextModal(std::move(action));
    });
}
