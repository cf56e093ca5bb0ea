// The program's start-up, run as the program runs it but with the disclaimer accepted at
// once, reporting the end of start-up step 7 (both first graphs drawn, before the pause), the
// end of start-up, and four open windows. Its one argument is the program folder to use.
#include "ProbeReport.h"
#include "ProgramFolder.h"
#include "basGlobals.h"
#include "basMDIMain.h"
#include "basMain.h"
#include "frmMDIMain.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// Accepts the disclaimer as soon as its modal loop runs.
void acceptDisclaimer() {
    if (auto* disclaimer = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        disclaimer->accept();
    else
        QTimer::singleShot(0, qApp, acceptDisclaimer);
}

// Two more windows, as the new-window command opens them, painted.
void openTwoMore(frmMDIMain& frame) {
    for (int i = 0; i < 2; ++i) {
        QString key;
        NewSimulationWindow(&frame, key);
        frame.showSimulationWindow(colSimWindows.Item(key));
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    if (argc > 1)
        setProgramFolder(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(0, qApp, acceptDisclaimer);
    if (!ShowDisclaimer())
        return 1;
    const StartUp startUp = OpenMainFrame();
    if (!startUp.frame)
        return 1;
    reportProbe("step7");
    ArrangeFirstWindows(*startUp.frame);
    reportProbe("started");
    openTwoMore(*startUp.frame);
    reportProbe("four");
    return 0;
}
