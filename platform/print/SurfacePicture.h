#pragma once

class QPainter;
class QPicture;
class QRectF;

// Paints a recorded picture (a graph's Image) scaled into the target rectangle of any
// painter (a printed page, a preview). QPainter::drawPicture also scales by the ratio of
// the device's resolution to the recording's; this undoes that, so only the target counts.
void drawSurfacePicture(QPainter& painter, const QPicture& picture, const QRectF& target);
