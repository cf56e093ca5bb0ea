#include "UserMessage.h"

#include <QMessageBox>

namespace {
UserMessageSink& messageSink() {
    static UserMessageSink sink;
    return sink;
}
} // namespace

void showUserMessage(QWidget* owner, const QString& text) {
    if (messageSink()) {
        messageSink()(owner, text);
        return;
    }
    QMessageBox::information(owner, QStringLiteral("Ombrix"), text, QMessageBox::Ok);
}

void setUserMessageSink(UserMessageSink sink) {
    messageSink() = std::move(sink);
}
