#pragma once

#include "platform/core/Rounding.h"

// Window geometry is kept in twips (1/1440 inch); the screen works in logical pixels.
constexpr double TwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) {
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixel));
}
inline double pixelsToTwips(double pixels) {
    return pixels * TwipsPerPixel;
}
