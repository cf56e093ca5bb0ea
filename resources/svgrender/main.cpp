// Renders one SVG file to a raster image (PNG, JPEG...) of the given size, on white when
// the format has no transparency. Used at build time for the printed logo picture.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 5) {
        err << "usage: ombrix-svgrender input.svg output.(png|jpg) width height\n";
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    const QSize size(args[3].toInt(), args[4].toInt());
    if (!renderer.isValid() || size.isEmpty()) {
        err << "ombrix-svgrender: cannot read " << args[1] << " or the size is empty\n";
        return 1;
    }
    const bool opaque = !args[2].endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QImageWriter writer(args[2]);
    if (opaque)
        writer.setQuality(92);
    if (!writer.write(image)) {
        err << "ombrix-svgrender: cannot write " << args[2] << ": " << writer.errorString() << "\n";
        return 1;
    }
    return 0;
}
