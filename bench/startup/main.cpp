// The program's start-up, run as the program runs it but with the disclaimer accepted at
// once, reporting the end of start-up step 7 (both first graphs drawn, before the pause), the
// end of start-up, and four open windows. Its one argument is the program folder to use.
#include "ModalAction.h"
#include "ProbeReport.h"
#include "ProgramFolder.h"
#include "basGlobals.h"
#include "basMDIMain.h"
#include "basMain.h"
#include "frmMDIMain.h"

#include <QApplication>
#include <QDialog>

namespace {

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
    onNextModal([](QDialog* disclaimer) { disclaimer->accept(); });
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
