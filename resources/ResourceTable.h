#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's own pictures, looked up by the resource numbers the windows use:
// icons 105, 106, 111, 114 (the program icon), 117, 118, 120 and bitmaps 103, 107, 112.
// Every picture is vector artwork, so each number serves both as an icon and as a bitmap.
// An unknown number gives a null icon or pixmap.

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
