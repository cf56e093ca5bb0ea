#pragma once

class QLabel;
class QPixmap;
class QString;
class QWidget;

// Places a control from its design geometry in twips (left, top, width, height), mirrored
// inside its parent for a right-to-left layout.
void setTwipsGeometry(QWidget* control, double left, double top, double width, double height);

// Which parts of a control's geometry follow a window's resize.
enum class ScaledParts { Position, PositionAndWidth, All };

// Multiplies a control's left and width by widthRatio and its top and height by heightRatio,
// each rounded to whole pixels, for the parts named; then repaints it.
void scaleGeometry(QWidget* control, double widthRatio, double heightRatio, ScaledParts parts);

// A picture control centred in its design geometry (twips), named for assistive technology
// by what it shows.
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture,
                   const QString& shows, double left, double top, double width, double height);
