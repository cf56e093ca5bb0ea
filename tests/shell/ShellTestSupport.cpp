#include "tests/shell/ShellTestSupport.h"

#include "tests/support/ModalCloser.h"
#include "platform/core/ProgramFolder.h"
#include "shell/UserMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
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
    whenModal<QWidget>(std::move(action));
}

namespace {
bool buttonClipsText(const QAbstractButton* button) {
    if (!qobject_cast<const QPushButton*>(button))
        return button->sizeHint().width() > button->width(); // option and check boxes
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    // The style's margin around a push button's text, both sides together.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->fontMetrics().horizontalAdvance(text) + margin > button->width() ||
           button->fontMetrics().height() > button->height();
}

bool labelClipsText(const QLabel* label) {
    if (label->text().isEmpty())
        return false;
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const QSize needed = label->sizeHint();
    return needed.width() > label->width() || needed.height() > label->height();
}
} // namespace

QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && buttonClipsText(button))
            clipped << button->objectName() + QStringLiteral(": ") + button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (labelClipsText(label))
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    return clipped;
}
