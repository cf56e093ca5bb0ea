#pragma once

#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QWidget;

// A program folder of its own for one test: the settings file and the optional text files
// are written there, never beside the built program.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

// Records the program's messages in place of message boxes while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<QString>& messages() const { return m_messages; }

private:
    QList<QString> m_messages;
};

// Runs the action on the next modal window that appears (within a few seconds), from inside
// that window's own event loop.
void whenModalShows(std::function<void(QWidget*)> action);

// The buttons, labels and option boxes of a window whose text does not fit inside them, each
// as "name: text".
QStringList clippedTexts(const QWidget* window);

// A dark desktop palette (light text on dark grey) in force while it lives.
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette m_previous;
};

// The texts of a window (labels, text boxes, buttons) drawn in a colour too close to the
// colour most of their own area shows, each as "name: text".
QStringList unreadableTexts(const QWidget* window);

// The controls of a window, as its accessibility interface shows them, that have no
// accessible name, each as "object name (role)".
QStringList unnamedControls(QWidget* window);
