#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's one-button messages to the user: a modal box titled "Ombrix" with an OK
// button, plain for the program's own messages, with a warning sign for a failure. A test
// may install a sink that receives the messages instead of the boxes.
void showUserMessage(QWidget* owner, const QString& text);
void showFailureMessage(QWidget* owner, const QString& text);

// A question with Yes and No (the default), titled "Ombrix": true for Yes.
bool askUserToConfirm(QWidget* owner, const QString& question);

using UserMessageSink = std::function<void(QWidget* owner, const QString& text)>;
void setUserMessageSink(UserMessageSink sink);
