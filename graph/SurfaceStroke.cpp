#include "SurfaceStroke.h"

#include "DrawingSurface.h"
#include "GraphFont.h"
#include "RgbValue.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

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
    const QFontMetricsF metrics(fontState(reference), &reference);
    const QRectF extent(x, y, metrics.horizontalAdvance(text), metrics.height());
    return {[x, y, text, color, fontState](QPainter& painter) {
                const QFont font = fontState(*painter.device());
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QPointF(x, y + QFontMetricsF(font, painter.device()).ascent()),
                                 text);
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

QFont SurfaceStrokes::font(float points, bool bold, bool italic, double unitsPerInch,
                           const QPaintDevice& device) {
    QFont font = graphFont(bold, italic);
    font.setPointSizeF(points * unitsPerInch / device.logicalDpiY());
    return font;
}

float SurfaceStrokes::textWidth(const DrawingSurface& state, const QString& text,
                                double unitsPerInch, const QPaintDevice& device) {
    const QFontMetricsF metrics(font(state, unitsPerInch, device), &device);
    return static_cast<float>(metrics.horizontalAdvance(text));
}

float SurfaceStrokes::textHeight(const DrawingSurface& state, double unitsPerInch,
                                 const QPaintDevice& device) {
    const QFontMetricsF metrics(font(state, unitsPerInch, device), &device);
    return static_cast<float>(metrics.height());
}
