#include "ShellTestSupport.h"

#include "ProgramFolder.h"
#include "UserMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

TestProgramFolder::TestProgramFolder() : m_previous(programFolder()) {
    setProgramFolder(m_folder.path());
}

TestProgramFolder::~TestProgramFolder() {
    setProgramFolder(m_previous);
}

QString TestProgramFolder::filePath(const QString& name) const {
    return QDir(m_folder.path()).filePath(name);
}

void TestProgramFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

MessageRecorder::MessageRecorder() {
    setUserMessageSink([this](QWidget*, const QString& text) { m_messages.append(text); });
}

MessageRecorder::~MessageRecorder() {
    setUserMessageSink(nullptr);
}

void whenModalShows(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(qApp);
    auto attempts = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, attempts, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll->deleteLater();
            poll->stop();
            action(modal);
        } else if (++(*attempts) > 500) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(10);
}
