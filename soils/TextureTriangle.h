#pragma once

#include <QString>

// The USDA texture triangle: the texture class of a soil from its sand, silt and clay
// contents (percent of the fine earth, summing to 100), by the class limits of the USDA Soil
// Survey Manual. The class names are those of the bundled soils ("Silty Clay Loam").
class TextureTriangle {
public:
    // Whether three contents make a composition the triangle classifies: each from 0 to
    // 100 and together 100 (to a thousandth of a percent).
    static bool isComposition(double sand, double silt, double clay);
    // The class of a composition; empty for anything that is not one.
    static QString textureClass(double sand, double silt, double clay);
    // A class's name in the user's language (the class itself names the bundled soil).
    static QString displayName(const QString& textureClass);
};
