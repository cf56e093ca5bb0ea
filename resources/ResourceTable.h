#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's own pictures, looked up by the resource numbers the windows use. Every
// picture is vector artwork, so each number serves both as an icon and as a bitmap. An
// unknown number gives a null icon or pixmap.
namespace ResourceNumbers {
constexpr int Printer = 103;      // the toolbar's print button
constexpr int Exit = 105;         // the toolbar's exit button
constexpr int SoilType = 106;     // the toolbar's soil type button
constexpr int PrintPreview = 107; // the toolbar's print preview button
constexpr int Graph = 111;        // the toolbar's graph options button
constexpr int Logo = 112;         // the main frame's and the about box's logo
constexpr int Program = 114;      // the program icon, a tap with a falling drop: every window's
constexpr int Back = 117;         // the options dialog's previous time step
constexpr int Forward = 118;      // the options dialog's next time step
constexpr int Simulate = 120;     // the toolbar's update button
constexpr int Design = 121;       // the toolbar's design button
} // namespace ResourceNumbers

// The artwork file of a resource number inside the Qt resources, or "" when unknown.
QString resourceFile(int number);

// An icon with renderings from 16 to 256 pixels (and any other size), each made when first
// shown; the same icon for every call with the number.
QIcon resourceIcon(int number);

// The picture at its own size (32 x 32 pixels; the logo 112 is 60 x 38), or at `size`.
// Pictures keep their proportions, centred on a transparent ground.
QPixmap resourceBitmap(int number, QSize size = QSize());

// The program's name as artwork, 238 x 116 pixels unless `size` is given.
QPixmap nameArtwork(QSize size = QSize());

// The makers' logos, numbered 1 to 3, at their own sizes unless `size` is given
// (77 x 85, 89 x 81 and 189 x 55 pixels); a null pixmap for another index.
QPixmap makerLogo(int index, QSize size = QSize());
// What a maker's logo shows, as its name for assistive technology; "" for another index.
QString makerLogoName(int index);
constexpr int makerLogoCount = 3;
