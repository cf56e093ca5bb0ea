#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class QPicture;

// A graph's vector recording taken out of the program: drawn on a raster at a report's
// resolution, or written as PNG, SVG or PDF, the format chosen by the file name's extension.
// The recording's units are logical pixels, 96 to the inch, and its bounding rectangle is the
// surface; every format keeps that size, so a picture prints as large as it shows on a screen
// of ordinary density.
class PictureFile {
public:
    enum class Format { Png, Svg, Pdf };

    // The raster resolution of a picture for a report, in dots per inch.
    static constexpr double ReportDpi = 300.0;

    // The format named by the file's extension, without regard to case.
    static std::optional<Format> formatOf(const QString& fileName);
    // The extensions taken, for messages: ".png, .svg or .pdf".
    static QString extensions();

    // The recording on white at ReportDpi.
    static QImage reportRaster(const QPicture& picture);
    // The recording as an SVG document.
    static QByteArray svg(const QPicture& picture);

    // Writes the recording into the file, in the format of its extension (PNG at ReportDpi);
    // "" on success, otherwise what went wrong. The file is replaced in one step, as
    // ReplacementFile does: a failure leaves it as it was.
    [[nodiscard]] static QString write(const QPicture& picture, const QString& fileName);
    // Writes the image into the file as PNG, in the same way.
    [[nodiscard]] static QString writePng(const QImage& image, const QString& fileName);
};
