/*
 * Draws the graph's primitives straight onto a painter that the caller owns. Each drawing call has
 * SurfaceStrokes build a stroke from the surface's current state, and paint() runs it at once, so
 * nothing is kept for replay. The painter is held by reference and must outlive the surface.
 */
#include "graph/PrinterSurface.h"

#include "graph/SurfaceStroke.h"

#include <QPainter>

PrinterSurface::PrinterSurface(QPainter& painter, const QSizeF& scaleSize, double unitsPerInch)
    : m_painter(painter), m_scaleSize(scaleSize), m_unitsPerInch(unitsPerInch) {}

void PrinterSurface::Line(float x1, float y1, float x2, float y2, bool box) {
    paint(box ? SurfaceStrokes::box(*this, x1, y1, x2, y2)
              : SurfaceStrokes::line(*this, x1, y1, x2, y2));
}

void PrinterSurface::Circle(float x, float y, float radius) {
    paint(SurfaceStrokes::circle(*this, x, y, radius));
}

void PrinterSurface::Circle(float x, float y, float radius, float start, float end, float aspect) {
    paint(SurfaceStrokes::arc(*this, x, y, radius, start, end, aspect));
}

float PrinterSurface::TextWidth(const QString& text) const {
    return SurfaceStrokes::textWidth(*this, text, m_unitsPerInch, *m_painter.device());
}

float PrinterSurface::TextHeight(const QString& text) const {
    // The height is that of one line in the current font, the same for any text.
    Q_UNUSED(text);
    return SurfaceStrokes::textHeight(*this, m_unitsPerInch, *m_painter.device());
}

void PrinterSurface::drawText(float x, float y, const QString& text) {
    paint(SurfaceStrokes::text(*this, x, y, text, m_unitsPerInch));
}

void PrinterSurface::clearSurface() {
    // The null image stands for no background picture, so the area just turns white.
    paint(SurfaceStrokes::clear(QRectF(QPointF(0, 0), m_scaleSize), QImage()));
}

// Each stroke sets the painter state it needs; the caller's state is kept.
void PrinterSurface::paint(const SurfaceStroke& stroke) {
    m_painter.save();
    stroke.paint(m_painter);
    m_painter.restore();
}
