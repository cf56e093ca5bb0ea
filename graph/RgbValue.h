#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are kept as RGB values: red + 256 x green + 65536 x blue.
constexpr qint32 rgbValue(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

inline QColor colorFromRgbValue(qint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline qint32 rgbValueFromColor(const QColor& color) {
    return rgbValue(color.red(), color.green(), color.blue());
}
