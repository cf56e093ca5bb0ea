/*
 * Turns design positions in twips into pixel geometry and rescales that geometry by a window's
 * resize ratios. addPicture builds a label and places it through setTwipsGeometry.
 */
#include "shell/ControlGeometry.h"

#include "platform/core/Rounding.h"
#include "platform/core/Twips.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace {
int scaled(int pixels, double ratio) {
    return static_cast<int>(roundHalfEven(pixels * ratio));
}
} // namespace

// Mirroring uses the parent's width at the time of the call, so the parent needs its size first.
// In a parent 400 pixels wide, a control at 10 and 50 wide has right() 59 and moves to 340.
void setTwipsGeometry(QWidget* control, double left, double top, double width, double height) {
    QRect rect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
               twipsToPixels(height));
    // In a right-to-left language the design mirrors inside its parent, as layouts do.
    if (const QWidget* parent = control->parentWidget(); parent && control->isRightToLeft())
        rect.moveLeft(parent->width() - rect.right() - 1);
    control->setGeometry(rect);
}

// Starts from the current geometry, so calls compound: a width of 100 scaled twice by 1.5 ends at
// 225.
void scaleGeometry(QWidget* control, double widthRatio, double heightRatio, ScaledParts parts) {
    QRect rect = control->geometry();
    const int width =
        parts == ScaledParts::Position ? rect.width() : scaled(rect.width(), widthRatio);
    const int height =
        parts == ScaledParts::All ? scaled(rect.height(), heightRatio) : rect.height();
    control->setGeometry(scaled(rect.x(), widthRatio), scaled(rect.y(), heightRatio), width,
                         height);
    control->update();
}

QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture,
                   const QString& shows, double left, double top, double width, double height) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setAccessibleName(shows);
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    setTwipsGeometry(image, left, top, width, height);
    return image;
}
