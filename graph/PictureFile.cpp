/*
 * Saves a vector recording of the graph as PNG, SVG or PDF, or a ready image as PNG.
 * PictureFile::write picks the format from the file name's suffix and hands a drawing callback to
 * writeFile, which collects the output in memory before it goes to the replacement file and is
 * committed. The three formats share paintWhole, which lays the recording on a white ground at the
 * size the device needs. The file-writing calls return an empty string on success and a message
 * for the user otherwise.
 */
#include "graph/PictureFile.h"

#include "platform/core/ReplacementFile.h"
#include "platform/print/SurfacePicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <functional>

namespace {

constexpr double UnitsPerInch = 96.0; // a recording's logical pixels
constexpr double MetresPerInch = 0.0254;

// Paints the recording over the whole of a painter's device, the given size in its units.
void paintWhole(QPainter& painter, const QPicture& picture, const QSizeF& size) {
    const QRectF whole(QPointF(0, 0), size);
    painter.fillRect(whole, Qt::white);
    drawSurfacePicture(painter, picture, whole);
}

bool writeSvg(const QPicture& picture, QIODevice& device) {
    const QSize size = picture.boundingRect().size();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(UnitsPerInch));
    generator.setTitle(QStringLiteral("Ombrix wetting pattern"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintWhole(painter, picture, size);
    // The generator completes the document when painting ends, so success is known only after
    // end().
    return painter.end();
}

bool writePdf(const QPicture& picture, QIODevice& device) {
    const QSize size = picture.boundingRect().size();
    QPdfWriter writer(&device);
    writer.setTitle(QStringLiteral("Ombrix wetting pattern"));
    writer.setCreator(QStringLiteral("Ombrix"));
    writer.setResolution(static_cast<int>(PictureFile::ReportDpi));
    // A point is 1/72 inch: a recording 960 units wide is 10 inches, or 720 points. ExactMatch
    // keeps Qt from snapping to a standard paper size of nearly the same measure.
    const QSizeF points = QSizeF(size) * 72.0 / UnitsPerInch;
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter counts in dots at ReportDpi, not in points; with the margins at zero this area
    // fills the page.
    paintWhole(painter, picture, QSizeF(size) * PictureFile::ReportDpi / UnitsPerInch);
    return painter.end();
}

bool writeFormat(PictureFile::Format format, const QPicture& picture, QIODevice& device) {
    switch (format) {
    case PictureFile::Format::Png:
        return PictureFile::reportRaster(picture).save(&device, "PNG");
    case PictureFile::Format::Svg:
        return writeSvg(picture, device);
    case PictureFile::Format::Pdf:
        return writePdf(picture, device);
    }
    return false;
}

// Replaces the file by what `draw` writes, drawn whole into memory first so that a failed
// write is told in the system's words; a failure leaves the file as it was.
QString writeFile(const QString& fileName, const std::function<bool(QIODevice&)>& draw) {
    ReplacementFile file(fileName);
    // Opening comes first, so a destination that cannot be opened is reported before anything is
    // drawn. Each later step runs only while problem is empty.
    QString problem = file.open();
    if (problem.isEmpty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!draw(buffer))
            return QCoreApplication::translate("PictureFile",
                                               "The picture could not be drawn into \"%1\".")
                .arg(fileName);
        problem = file.write(bytes);
    }
    if (problem.isEmpty())
        problem = file.commit();
    if (problem.isEmpty())
        return QString();
    // Both values go into one arg call, so a "%2" within the file name is not itself replaced.
    return QStringLiteral("\"%1\" cannot be written: %2").arg(fileName, problem);
}

} // namespace

// Only the part after the last dot counts, in either letter case: plot.v2.PNG is Png, and a name
// without a suffix gives no format.
std::optional<PictureFile::Format> PictureFile::formatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

// Has to list the suffixes formatOf accepts, since write quotes it when refusing a name.
QString PictureFile::extensions() {
    return QStringLiteral(".png, .svg or .pdf");
}

QImage PictureFile::reportRaster(const QPicture& picture) {
    const double scale = ReportDpi / UnitsPerInch;
    // A new QImage has undefined pixels; the white fill in paintWhole is what initialises them.
    QImage image((QSizeF(picture.boundingRect().size()) * scale).toSize(), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(ReportDpi / MetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintWhole(painter, picture, image.size());
    return image;
}

// A failed drawing gives an empty array, not a partial document.
QByteArray PictureFile::svg(const QPicture& picture) {
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    return writeSvg(picture, buffer) ? document : QByteArray();
}

QString PictureFile::write(const QPicture& picture, const QString& fileName) {
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        return QCoreApplication::translate("PictureFile",
                                           "The picture can be saved as %1 only, not as \"%2\".")
            .arg(extensions(), QFileInfo(fileName).fileName());
    return writeFile(fileName,
                     [&](QIODevice& device) { return writeFormat(*format, picture, device); });
}

// Writes PNG data whatever the name's suffix, as formatOf is not consulted here.
QString PictureFile::writePng(const QImage& image, const QString& fileName) {
    return writeFile(fileName, [&](QIODevice& device) { return image.save(&device, "PNG"); });
}
