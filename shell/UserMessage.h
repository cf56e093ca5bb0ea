#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's one-button messages to the user: a modal box titled "Ombrix" with an OK
// button. A test may install a sink that receives the messages instead of the boxes.
void showUserMessage(QWidget* owner, const QString& text);

using UserMessageSink = std::function<void(QWidget* owner, const QString& text)>;
void setUserMessageSink(UserMessageSink sink);
