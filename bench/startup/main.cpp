// The program's start-up, run as the program runs it but with the disclaimer accepted at
// once, reporting the end of start-up step 7 (both first graphs drawn, before the pause), the
// end of start-up, and four open windows. Its one argument is the program folder to use.
#include "bench/ProbeReport.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "platform/widgets/UserMessage.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/basMain.h"
#include "shell/frmMDIMain.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QDialog>

namespace {

// Two more windows, as the new-window command opens them, painted.
void openTwoMore(frmMDIMain& frame) {
    for (int i = 0; i < 2; ++i) {
        QString key;
        ignoreStatus(NewSimulationWindow(&frame, key)); // as the new-window command does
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
    whenModal([](QDialog* disclaimer) { disclaimer->accept(); }, {.poll = 0});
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
