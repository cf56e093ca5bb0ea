#include "graph/GraphEllipse.h"
#include "graph/PictureBox.h"
#include "graph/RgbValue.h"

#include <QApplication>
#include <QPicture>
#include <QtTest>
#include <memory>

// The graph on a screen of twice the ordinary density: it draws at the screen's device pixels,
// as sharp as the widgets around it, and its surface keeps its logical size.
class TestGraphHiDpi : public QObject {
    Q_OBJECT
private slots:
    void drawsAtTheScreensDevicePixels() {
        GraphEllipse graph;
        graph.show();
        graph.resize(400, 600);
        clsData data;
        data.label = QStringLiteral("1 Hour");
        data.Radius1 = 0.3f;
        data.zplus = 0.45f;
        data.Color = rgbValue(255, 0, 0);
        QCOMPARE(graph.AddEllipse(data), QString());
        QCOMPARE(graph.DrawGraph(), QString());
        auto* picture = graph.findChild<PictureBox*>(QStringLiteral("Picture1"));
        QCOMPARE(picture->devicePixelRatioF(), 2.0);

        const QImage raster = picture->raster();
        QCOMPARE(raster.devicePixelRatio(), 2.0);
        QCOMPARE(raster.size(), picture->size() * 2);
        QCOMPARE(picture->ScaleWidth(), float(picture->width()));
        QCOMPARE(picture->Image().boundingRect().size(), picture->size());

        // The screen shows the raster pixel for pixel...
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), raster.size());
        QCOMPARE(shown, raster.convertToFormat(QImage::Format_RGB32));
        // ...with detail finer than a logical pixel: a raster drawn at one pixel a unit and
        // enlarged would have every aligned 2 x 2 block in one colour.
        int detailed = 0;
        for (int y = 0; y + 1 < raster.height(); y += 2)
            for (int x = 0; x + 1 < raster.width(); x += 2) {
                const QRgb c = raster.pixel(x, y);
                if (raster.pixel(x + 1, y) != c || raster.pixel(x, y + 1) != c ||
                    raster.pixel(x + 1, y + 1) != c)
                    ++detailed;
            }
        QVERIFY2(detailed > 200, qPrintable(QString::number(detailed)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestGraphHiDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_graph_hidpi.moc"
