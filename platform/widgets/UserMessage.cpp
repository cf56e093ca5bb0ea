/*
 * Sends each message either to the installed sink or to a modal QMessageBox, and returns the
 * button chosen. The two one-button helpers build their message in showProgramMessage and take the
 * same path.
 */
#include "platform/widgets/UserMessage.h"

namespace {
// Being local to the function, the sink is constructed at its first use, so it can be installed
// even during static initialisation.
UserMessageSink& messageSink() {
    static UserMessageSink sink;
    return sink;
}

void showProgramMessage(QWidget* owner, const QString& text, QMessageBox::Icon sign) {
    // The members not listed keep their defaults: an OK button and no explicit default button.
    showMessage({owner, QString::fromLatin1(ApplicationTitle), text, sign});
}
} // namespace

QMessageBox::StandardButton showMessage(const UserMessage& message) {
    if (messageSink())
        return messageSink()(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.owner);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    box.exec();
    return box.standardButton(box.clickedButton());
}

void setUserMessageSink(UserMessageSink sink) {
    messageSink() = std::move(sink);
}

void showUserMessage(QWidget* owner, const QString& text) {
    showProgramMessage(owner, text, QMessageBox::NoIcon);
}

void showFailureMessage(QWidget* owner, const QString& text) {
    showProgramMessage(owner, text, QMessageBox::Warning);
}
