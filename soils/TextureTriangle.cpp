/*
 * Finds the texture class of a soil from its percentages of sand, silt and clay by testing
 * boundary lines in a fixed order, where the first match wins. The class is returned as an
 * untranslated English name, which displayName turns into the user's language.
 */
#include "soils/TextureTriangle.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// Leaves room for rounded input: three times 33.3333 passes, three times 33.3 does not.
constexpr double SumTolerance = 1e-3;

// NaN fails both comparisons and so is no content.
bool isContent(double percent) {
    return percent >= 0 && percent <= 100;
}
} // namespace

bool TextureTriangle::isComposition(double sand, double silt, double clay) {
    return isContent(sand) && isContent(silt) && isContent(clay) &&
           std::abs(sand + silt + clay - 100) <= SumTolerance;
}

// The limits are tested from the coarse corner of the triangle to the fine one; each class
// takes its boundary lines as the manual draws them.
QString TextureTriangle::textureClass(double sand, double silt, double clay) {
    if (!isComposition(sand, silt, clay))
        return {};
    // For 90 sand, 5 silt and 5 clay the sum is 12.5, so this is Sand. With 85, 5 and 10 it is 20,
    // and the next test gives 25, so Loamy Sand. Later tests rely on these two having been ruled
    // out.
    if (silt + 1.5 * clay < 15)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Sand"));
    if (silt + 2 * clay < 30)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Loamy Sand"));
    if ((clay >= 7 && clay < 20 && sand > 52) || (clay < 7 && silt < 50))
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Sandy Loam"));
    if (clay >= 7 && clay < 27 && silt >= 28 && silt < 50 && sand <= 52)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Loam"));
    if ((silt >= 50 && clay >= 12 && clay < 27) || (silt >= 50 && silt < 80 && clay < 12))
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Silt Loam"));
    if (silt >= 80 && clay < 12)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Silt"));
    if (clay >= 20 && clay < 35 && silt < 28 && sand > 45)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Sandy Clay Loam"));
    if (clay >= 27 && clay < 40 && sand > 20 && sand <= 45)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Clay Loam"));
    if (clay >= 27 && clay < 40 && sand <= 20)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Silty Clay Loam"));
    if (clay >= 35 && sand > 45)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Sandy Clay"));
    if (clay >= 40 && silt >= 40)
        return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Silty Clay"));
    // Reached by compositions such as 20 sand, 20 silt and 60 clay, which have too little sand for
    // Sandy Clay and too little silt for Silty Clay.
    return QStringLiteral(QT_TRANSLATE_NOOP("TextureTriangle", "Clay"));
}

QString TextureTriangle::displayName(const QString& textureClass) {
    // The text must match a marked name above exactly; without a translation Qt returns it
    // unchanged.
    return QCoreApplication::translate("TextureTriangle", textureClass.toUtf8().constData());
}
