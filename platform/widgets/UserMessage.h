#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box the program shows, below the shell as in it, goes through here: a modal
// box over its owner, or, while one is installed, a sink that takes the messages instead (the
// tests record them there).
struct UserMessage {
    QWidget* owner = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// The button the user pressed, or the sink's answer.
QMessageBox::StandardButton showMessage(const UserMessage& message);

using UserMessageSink = std::function<QMessageBox::StandardButton(const UserMessage&)>;
// An empty sink restores the boxes.
void setUserMessageSink(UserMessageSink sink);

// The program's title: the main frame's caption and the title of its own messages.
inline constexpr char ApplicationTitle[] = "Ombrix";

// The program's own one-button messages, titled with its name: plain, or with a warning sign
// for a failure.
void showUserMessage(QWidget* owner, const QString& text);
void showFailureMessage(QWidget* owner, const QString& text);
