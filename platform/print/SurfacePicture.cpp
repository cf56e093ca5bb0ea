/*
 * Stretches a recorded picture's bounding rectangle onto the target, clipped to it, and leaves the
 * painter's state as it was.
 */
#include "platform/print/SurfacePicture.h"

#include <QPainter>
#include <QPicture>

void drawSurfacePicture(QPainter& painter, const QPicture& picture, const QRectF& target) {
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty() || target.isEmpty())
        return;
    const QPaintDevice& device = *painter.device();
    // For a 200 wide picture recorded at 96 dpi, a 400 wide target and a 600 dpi device, sx is 2 *
    // 96 / 600 = 0.32; drawPicture multiplies by 600 / 96, which gives the wanted 2.
    const double sx =
        target.width() / bounds.width() * picture.logicalDpiX() / device.logicalDpiX();
    const double sy =
        target.height() / bounds.height() * picture.logicalDpiY() / device.logicalDpiY();
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(sx, sy);
    painter.drawPicture(-bounds.topLeft(), picture);
    painter.restore();
}
