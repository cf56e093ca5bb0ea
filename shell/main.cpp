#include "platform/widgets/UserMessage.h"
#include "shell/CommandLine.h"
#include "shell/ProgramLanguage.h"
#include "shell/basGlobals.h"
#include "shell/basMain.h"
#include "shell/frmMDIMain.h"

#include <QApplication>
#include <optional>

namespace {
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
} // namespace

int main(int argc, char* argv[]) {
    // --help, --version and unknown options need no display: they are answered before the
    // application is made.
    const QStringList arguments = argumentsOf(argc, argv);
    if (const std::optional<int> answered = CommandLine::answerBeforeStart(arguments))
        return *answered;
    if (const std::optional<int> refused = CommandLine::refuseUnknown(arguments))
        return *refused;
    QApplication app(argc, argv);
    static_cast<void>(ProgramLanguage::install()); // none: every text as written
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The desktop entry the windows belong to, for the desktop's icon and task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ombrix.Ombrix"));
    StartUp startUp = Main();
    if (!startUp.frame)
        return startUp.exitCode;
    return QApplication::exec();
}
