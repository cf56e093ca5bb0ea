#pragma once

#include "graph/DrawingSurface.h"

#include <QSizeF>

class QPainter;
struct SurfaceStroke;

// A "Printer" kind surface that draws on any painter (a printed page, a PDF, an image).
// The painter's coordinates are the surface units; unitsPerInch sizes the font in points.
class PrinterSurface : public DrawingSurface {
public:
    PrinterSurface(QPainter& painter, const QSizeF& scaleSize, double unitsPerInch);

    QString kind() const override { return QStringLiteral("Printer"); }
    float ScaleWidth() const override { return static_cast<float>(m_scaleSize.width()); }
    float ScaleHeight() const override { return static_cast<float>(m_scaleSize.height()); }

    void Line(float x1, float y1, float x2, float y2, bool box = false) override;
    void Circle(float x, float y, float radius) override;
    void Circle(float x, float y, float radius, float start, float end, float aspect) override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;
    void Refresh() override {}

protected:
    void drawText(float x, float y, const QString& text) override;
    void clearSurface() override;

private:
    void paint(const SurfaceStroke& stroke);

    QPainter& m_painter;
    QSizeF m_scaleSize;
    double m_unitsPerInch;
};
