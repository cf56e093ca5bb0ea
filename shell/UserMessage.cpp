/*
 * Passes both kinds of message through one helper, which hands the text to an installed sink or
 * else blocks in a modal box until the user closes it.
 */
#include "shell/UserMessage.h"

#include "shell/basGlobals.h"

#include <QMessageBox>

namespace {
UserMessageSink& messageSink() {
    static UserMessageSink sink;
    return sink;
}

void showMessage(QWidget* owner, const QString& text, QMessageBox::Icon sign) {
    // An empty std::function tests false, so setting an empty sink brings the boxes back.
    if (messageSink()) {
        messageSink()(owner, text);
        return;
    }
    QMessageBox box(sign, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, owner);
    box.exec();
}
} // namespace

void showUserMessage(QWidget* owner, const QString& text) {
    showMessage(owner, text, QMessageBox::NoIcon);
}

void showFailureMessage(QWidget* owner, const QString& text) {
    showMessage(owner, text, QMessageBox::Warning);
}

void setUserMessageSink(UserMessageSink sink) {
    messageSink() = std::move(sink);
}
