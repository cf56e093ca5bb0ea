// The smallest Qt Widgets program the start-up and memory figures are compared with: one main
// window with one painted child. With "--text" the child also draws a line of text, so that
// the floor pays for the font system as every program showing text does. It reports once its
// child has painted, then ends.
#include "bench/ProbeReport.h"
#include "bench/minimal/PaintedChild.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool withText = QCoreApplication::arguments().contains(QStringLiteral("--text"));
    QMainWindow window;
    window.setCentralWidget(
        new PaintedChild(withText ? QStringLiteral("Wetted zone after 24 Hour") : QString(), [] {
            reportProbe("ready");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
