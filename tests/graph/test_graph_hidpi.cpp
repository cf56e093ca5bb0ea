#include "graph/GraphEllipse.h"
#include "graph/PictureBox.h"
#include "tests/graph/OneEllipse.h"

#include <QApplication>
#include <QPicture>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// Two screens side by side, the second of twice the ordinary density.
const char* const Screens = R"({"screens": [
    {"name": "ordinary", "x": 0, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96},
    {"name": "dense", "x": 1000, "y": 0, "width": 2000, "height": 1600, "logicalDpi": 96}]})";

// Aligned 2 x 2 blocks of more than one colour: a raster drawn at one pixel a unit and
// enlarged has none.
int detailedBlocks(const QImage& raster) {
    int detailed = 0;
    for (int y = 0; y + 1 < raster.height(); y += 2)
        for (int x = 0; x + 1 < raster.width(); x += 2) {
            const QRgb c = raster.pixel(x, y);
            if (raster.pixel(x + 1, y) != c || raster.pixel(x, y + 1) != c ||
                raster.pixel(x + 1, y + 1) != c)
                ++detailed;
        }
    return detailed;
}

} // namespace

// The graph on a screen of twice the ordinary density: it draws at the screen's device pixels,
// as sharp as the widgets around it, and its surface keeps its logical size.
class TestGraphHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_graph = std::make_unique<GraphEllipse>();
        m_graph->resize(400, 600);
        m_graph->show();
        m_picture = m_graph->findChild<PictureBox*>(QStringLiteral("Picture1"));
    }
    void cleanup() { m_graph.reset(); }

    void drawsAtTheScreensDevicePixels() {
        showOn(*m_graph, 1);
        QCOMPARE(m_picture->devicePixelRatioF(), 2.0);
        draw();
        const QImage raster = m_picture->raster();
        QCOMPARE(raster.devicePixelRatio(), 2.0);
        QCOMPARE(raster.size(), m_picture->size() * 2);
        QCOMPARE(m_picture->ScaleWidth(), float(m_picture->width()));
        QCOMPARE(m_picture->Image().boundingRect().size(), m_picture->size());
        // The screen shows the raster pixel for pixel, with detail finer than a logical pixel.
        const QImage shown = m_picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, raster.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(detailedBlocks(raster) > 200, qPrintable(QString::number(detailedBlocks(raster))));
    }

    // A picture box drawn on the ordinary screen, then moved to the dense one: what it holds
    // is drawn again from its recording at the new density, not enlarged.
    void drawsAgainOnAScreenOfOtherDensity() {
        PictureBox picture;
        picture.resize(200, 200);
        picture.show();
        showOn(picture, 0);
        picture.Circle(100, 100, 60);
        picture.setCurrentX(20);
        picture.setCurrentY(20);
        picture.Print(QStringLiteral("1 Hour"));
        QCOMPARE(picture.raster().devicePixelRatio(), 1.0);
        showOn(picture, 1);
        picture.grab(); // paints, as the window system does after the move
        const QImage raster = picture.raster();
        QCOMPARE(raster.devicePixelRatio(), 2.0);
        QCOMPARE(raster.size(), picture.size() * 2);
        QVERIFY2(detailedBlocks(raster) > 100, qPrintable(QString::number(detailedBlocks(raster))));
    }

private:
    static void showOn(QWidget& window, int screen) {
        QScreen* target = QGuiApplication::screens().at(screen);
        window.windowHandle()->setScreen(target);
        window.move(target->geometry().topLeft() + QPoint(10, 10));
        QCoreApplication::processEvents();
        QCOMPARE(window.screen(), target);
    }
    void draw() { drawOneEllipse(*m_graph); }

    std::unique_ptr<GraphEllipse> m_graph;
    PictureBox* m_picture = nullptr;
};

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (!screens.open() || screens.write(Screens) < 0 || !screens.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    QApplication application(argc, argv);
    TestGraphHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_graph_hidpi.moc"
