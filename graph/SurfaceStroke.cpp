#include "graph/SurfaceStroke.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphFont.h"
#include "graph/RgbValue.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <type_traits>

namespace {

QPen surfacePen(const DrawingSurface& state, Qt::PenJoinStyle join) {
    return QPen(colorFromRgbValue(state.ForeColor()), state.DrawWidth(), Qt::SolidLine,
                Qt::RoundCap, join);
}

QBrush surfaceBrush(const DrawingSurface& state) {
    static constexpr std::array<Qt::BrushStyle, 8> styles = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const int style = state.FillStyle();
    if (style < 0 || style >= static_cast<int>(styles.size()))
        return Qt::NoBrush;
    return QBrush(colorFromRgbValue(state.FillColor()), styles[static_cast<size_t>(style)]);
}

QRectF inflated(const QRectF& rect, double margin) {
    return rect.normalized().adjusted(-margin, -margin, margin, margin);
}

double penMargin(const DrawingSurface& state) {
    return state.DrawWidth() / 2.0 + 1.0;
}

// What a box paints over opaquely: its whole area when it is filled solid.
QRectF solidCover(const DrawingSurface& state, const QRectF& rect) {
    return state.FillStyle() == 0 ? rect.normalized() : QRectF();
}

// The device pixels a solid box outlined in its own colour covers, when that can be told
// without tracing the outline: filling them gives the same raster, and tracing the outline
// pixel by pixel is what makes the graph's colour bands slow. The box must lie on an image
// with no transformation, its device-pixel ratio included. A one-pixel outline covers the pixels
// from the rounded-down top-left corner to the rounded-down bottom-right corner, both included, for
// boxes of two pixels or more each way. A wider outline (a whole number of pixels w) covers the
// pixels whose centres lie within w/2 of the box, its corners first rounded to the 1/64 pixel the
// rasteriser works in, for boxes of one pixel or more each way. Other boxes and other
// devices (the vector recording) are drawn as they are.
std::optional<QRect> solidBoxPixels(const QPainter& painter, const QRectF& rect, const QPen& pen,
                                    const QBrush& brush) {
    const QPaintDevice* device = painter.device();
    const double width = pen.widthF();
    const bool sameColour = pen.style() == Qt::SolidLine && brush.style() == Qt::SolidPattern &&
                            pen.color() == brush.color() && width >= 1.0 &&
                            width == std::floor(width);
    if (!sameColour || device->devType() != QInternal::Image ||
        !painter.deviceTransform().isIdentity())
        return std::nullopt;
    const QRect raster(0, 0, device->width(), device->height());
    const bool onRaster = rect.left() >= 0 && rect.top() >= 0 && rect.right() <= raster.width() &&
                          rect.bottom() <= raster.height();
    const double smallest = width == 1.0 ? 2.0 : 1.0;
    if (!onRaster || rect.width() < smallest || rect.height() < smallest)
        return std::nullopt;
    if (width == 1.0)
        return QRect(QPoint(int(std::floor(rect.left())), int(std::floor(rect.top()))),
                     QPoint(int(std::floor(rect.right())), int(std::floor(rect.bottom()))));
    const auto fixed = [](double v) { return std::round(v * 64.0) / 64.0; };
    const double half = width / 2.0;
    const auto first = [&](double edge) { return int(std::floor(fixed(edge) - half + 0.5)); };
    const auto last = [&](double edge) { return int(std::floor(fixed(edge) + half - 0.5)); };
    return QRect(QPoint(first(rect.left()), first(rect.top())),
                 QPoint(last(rect.right()), last(rect.bottom())))
        .intersected(raster);
}

// What is worked out for a text in a font on a device, kept per font, resolution and text:
// every drawing of the graph works out the same few labels again. The reference stays good
// until the next call.
template <typename Make>
const std::invoke_result_t<Make>& keptForText(const QFont& font, const QPaintDevice& device,
                                              const QString& text, Make make) {
    using Key = std::tuple<QString, double, bool, bool, int, QString>;
    static std::map<Key, std::invoke_result_t<Make>> kept;
    constexpr size_t MostKept = 512;
    const Key key(font.family(), font.pointSizeF(), font.bold(), font.italic(),
                  device.logicalDpiY(), text);
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= MostKept)
            kept.clear();
        found = kept.emplace(key, make()).first;
    }
    return found->second;
}

// The width of a text in a font on a device.
double textAdvance(const QFont& font, const QPaintDevice& device, const QString& text) {
    return keptForText(font, device, text,
                       [&] { return QFontMetricsF(font, &device).horizontalAdvance(text); });
}

// A text laid out in a font on a raster: its glyphs, placed from the top-left corner of its
// line, and the height from that corner to the baseline.
struct LaidOutText {
    QList<QGlyphRun> glyphs;
    qreal ascent = 0;
};

// The glyphs are drawn again from the kept layout without shaping the text again.
const LaidOutText& laidOut(const QFont& font, const QPaintDevice& device, const QString& text) {
    return keptForText(font, device, text, [&] {
        QTextLayout layout(text, font, &device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return LaidOutText{layout.glyphRuns(), line.ascent()};
    });
}

} // namespace

SurfaceStroke SurfaceStrokes::line(const DrawingSurface& state, float x1, float y1, float x2,
                                   float y2) {
    const QLineF segment(x1, y1, x2, y2);
    const QPen pen = surfacePen(state, Qt::RoundJoin);
    return {[segment, pen](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(pen);
                painter.drawLine(segment);
            },
            inflated(QRectF(segment.p1(), segment.p2()), penMargin(state)), QRectF()};
}

SurfaceStroke SurfaceStrokes::box(const DrawingSurface& state, float x1, float y1, float x2,
                                  float y2) {
    const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QPen pen = surfacePen(state, Qt::MiterJoin);
    const QBrush brush = surfaceBrush(state);
    return {[rect, pen, brush](QPainter& painter) {
                if (const std::optional<QRect> pixels = solidBoxPixels(painter, rect, pen, brush)) {
                    painter.fillRect(*pixels, brush.color());
                    return;
                }
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(pen);
                painter.setBrush(brush);
                painter.drawRect(rect);
            },
            inflated(rect, penMargin(state)), solidCover(state, rect)};
}

SurfaceStroke SurfaceStrokes::circle(const DrawingSurface& state, float x, float y, float radius) {
    const QPointF centre(x, y);
    const double r = std::fabs(radius);
    const QPen pen = surfacePen(state, Qt::RoundJoin);
    const QBrush brush = surfaceBrush(state);
    return {[centre, r, pen, brush](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(pen);
                painter.setBrush(brush);
                painter.drawEllipse(centre, r, r);
            },
            inflated(QRectF(x - r, y - r, 2 * r, 2 * r), penMargin(state)), QRectF()};
}

SurfaceStroke SurfaceStrokes::arc(const DrawingSurface& state, float x, float y, float radius,
                                  float start, float end, float aspect) {
    const double r = std::fabs(radius);
    const double a = std::fabs(aspect);
    const double rx = a < 1.0 ? r : r / a;
    const double ry = a < 1.0 ? r * a : r;
    const QRectF rect(x - rx, y - ry, 2 * rx, 2 * ry);
    double span = static_cast<double>(end) - start;
    if (span < 0)
        span += 2 * std::numbers::pi;
    const double startDegrees = start * 180.0 / std::numbers::pi;
    const double spanDegrees = span * 180.0 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(rect, startDegrees);
    path.arcTo(rect, startDegrees, spanDegrees);
    const QPen pen = surfacePen(state, Qt::RoundJoin);
    return {[path, pen](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(path);
            },
            inflated(rect, penMargin(state)), QRectF()};
}

SurfaceStroke SurfaceStrokes::text(const DrawingSurface& state, float x, float y,
                                   const QString& text, double unitsPerInch) {
    const QColor color = colorFromRgbValue(state.ForeColor());
    // Fonts are sized for the device the stroke is painted on, so that the text keeps its
    // size in surface units on the raster and in the recording alike.
    const auto fontState = [size = state.FontSize(), bold = state.FontBold(),
                            italic = state.FontItalic(), unitsPerInch](const QPaintDevice& device) {
        return font(size, bold, italic, unitsPerInch, device);
    };
    const QImage reference(1, 1, QImage::Format_RGB32);
    const QFont referenceFont = fontState(reference);
    const QRectF extent(x, y, textAdvance(referenceFont, reference, text),
                        QFontMetricsF(referenceFont, &reference).height());
    return {[x, y, text, color, fontState](QPainter& painter) {
                const QFont font = fontState(*painter.device());
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setFont(font);
                painter.setPen(color);
                // The text's own letters set its direction, never the program's language:
                // the graph is drawn alike in every language.
                painter.setLayoutDirection(Qt::LayoutDirectionAuto);
                const QPointF baseline(x, y + QFontMetricsF(font, painter.device()).ascent());
                if (painter.device()->devType() != QInternal::Image) {
                    painter.drawText(baseline, text); // a recording keeps the text itself
                    return;
                }
                const LaidOutText& laid = laidOut(font, *painter.device(), text);
                for (const QGlyphRun& glyphs : laid.glyphs)
                    painter.drawGlyphRun(baseline - QPointF(0, laid.ascent), glyphs);
            },
            inflated(extent, extent.height() / 2 + 2), QRectF()};
}

SurfaceStroke SurfaceStrokes::clear(const QRectF& area, const QImage& background) {
    return {[area, background](QPainter& painter) {
                painter.fillRect(area, Qt::white);
                if (!background.isNull())
                    painter.drawImage(QPointF(0, 0), background);
            },
            area, area};
}

QFont SurfaceStrokes::font(const DrawingSurface& state, double unitsPerInch,
                           const QPaintDevice& device) {
    return font(state.FontSize(), state.FontBold(), state.FontItalic(), unitsPerInch, device);
}

// Fonts are made once per size, style and resolution and then copied: a copy shares the face
// the font system looked up for the first, which spares a lookup for every text drawn.
QFont SurfaceStrokes::font(float points, bool bold, bool italic, double unitsPerInch,
                           const QPaintDevice& device) {
    static std::map<std::tuple<double, bool, bool, int>, QFont> made;
    constexpr size_t MostKept = 32; // sizes change with the window; forget all past this many
    const int dpi = device.logicalDpiY();
    const double size = points * unitsPerInch / dpi;
    const auto key = std::make_tuple(size, bold, italic, dpi);
    auto found = made.find(key);
    if (found == made.end()) {
        if (made.size() >= MostKept)
            made.clear();
        QFont font = graphFont(bold, italic);
        font.setPointSizeF(size);
        found = made.emplace(key, QFont(font, &device)).first;
    }
    return found->second;
}

float SurfaceStrokes::textWidth(const DrawingSurface& state, const QString& text,
                                double unitsPerInch, const QPaintDevice& device) {
    return static_cast<float>(textAdvance(font(state, unitsPerInch, device), device, text));
}

float SurfaceStrokes::textHeight(const DrawingSurface& state, double unitsPerInch,
                                 const QPaintDevice& device) {
    const QFontMetricsF metrics(font(state, unitsPerInch, device), &device);
    return static_cast<float>(metrics.height());
}
