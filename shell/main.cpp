#include "shell/basGlobals.h"
#include "shell/basMain.h"
#include "shell/frmMDIMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    StartUp startUp = Main();
    if (!startUp.frame)
        return startUp.exitCode;
    return QApplication::exec();
}
