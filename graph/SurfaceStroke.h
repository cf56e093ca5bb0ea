#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class DrawingSurface;
class QPainter;
class QPaintDevice;

// One drawing operation of a surface, captured with the drawing state in force, so that it
// can be painted on the retained raster and replayed into a vector recording.
struct SurfaceStroke {
    std::function<void(QPainter&)> paint;
    QRectF bounds; // everything the stroke may touch, surface units
    QRectF cover;  // what it paints over opaquely (empty when nothing)
};

// Builds the strokes of the drawing primitives from a surface's state. Boxes and straight
// lines are drawn aliased (crisp, seamless bands); circles, arcs and text anti-aliased.
// unitsPerInch is the number of surface units per inch, which sizes the font in points.
class SurfaceStrokes {
public:
    static SurfaceStroke line(const DrawingSurface& state, float x1, float y1, float x2, float y2);
    static SurfaceStroke box(const DrawingSurface& state, float x1, float y1, float x2, float y2);
    static SurfaceStroke circle(const DrawingSurface& state, float x, float y, float radius);
    // Arc angles are taken as parametric angles of the ellipse; they agree with the polar
    // angles on the axes (multiples of pi/2), where the graph starts and ends its arcs.
    static SurfaceStroke arc(const DrawingSurface& state, float x, float y, float radius,
                             float start, float end, float aspect);
    static SurfaceStroke text(const DrawingSurface& state, float x, float y, const QString& text,
                              double unitsPerInch);
    static SurfaceStroke clear(const QRectF& area, const QImage& background);

    // The surface's font as drawn on the device, sized FontSize points at unitsPerInch.
    static QFont font(const DrawingSurface& state, double unitsPerInch, const QPaintDevice& device);
    // Text extent in the surface's font on the device, in surface units.
    static float textWidth(const DrawingSurface& state, const QString& text, double unitsPerInch,
                           const QPaintDevice& device);
    static float textHeight(const DrawingSurface& state, double unitsPerInch,
                            const QPaintDevice& device);
    static QFont font(float points, bool bold, bool italic, double unitsPerInch,
                      const QPaintDevice& device);
};
