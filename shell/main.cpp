#include "platform/widgets/UserMessage.h"
#include "shell/basGlobals.h"
#include "shell/basMain.h"
#include "shell/frmMDIMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The desktop entry the windows belong to, for the desktop's icon and task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ombrix.Ombrix"));
    StartUp startUp = Main();
    if (!startUp.frame)
        return startUp.exitCode;
    return QApplication::exec();
}
