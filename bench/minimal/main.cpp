// The smallest Qt Widgets program the start-up and memory figures are compared with: one main
// window with one painted child. It reports once its child has painted, then ends.
#include "PaintedChild.h"
#include "ProbeReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new PaintedChild([] {
        reportProbe("ready");
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
