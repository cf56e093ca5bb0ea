/*
 * Paints the flat areas around the ellipses and the emitter dots. The ground line lies at 0.3 of
 * the height: DrawSky fills what is above it, DrawGround the soil below it, and CoverSpillOver the
 * full-width strip from 0.875 down. The boxes are solid, so the order of the calls decides what
 * stays visible. Each drawing method returns an empty string on success or the refusal of an
 * unsuitable target.
 */
#include "graph/GraphScene.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"

#include <algorithm>

namespace {

constexpr qint32 White = rgbValue(255, 255, 255);
constexpr qint32 Black = rgbValue(0, 0, 0);

// Sky band k (0 at the ground line, 19 at the top).
qint32 skyBand(qint16 k) {
    return rgbValue(204 - 5 * k, 255, 255);
}
// Soil band k (0 at the ground line, 19 at the bottom).
qint32 soilBand(qint16 k) {
    // Band 19 comes to (255, 160, 58); from k = 31 on the last channel would turn negative.
    return rgbValue(255, 255 - 5 * k, 153 - 5 * k);
}

// Outline and fill share one colour, so no border shows between bands. The fill style is the
// caller's to set beforehand.
void fillBox(DrawingSurface& target, qint32 color, float x1, float y1, float x2, float y2) {
    target.setForeColor(color);
    target.setFillColor(color);
    target.Line(x1, y1, x2, y2, true);
}

} // namespace

GraphScene::GraphScene(const GraphState& state, const DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphScene::DrawGround(DrawingSurface& target, float x1, float x2) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOnly, "DrawGround");
        !refusal.isEmpty())
        return refusal;
    target.setFillStyle(0);
    const float sh = m_picture.ScaleHeight();
    const float ground = single(0.3 * sh);
    if (!m_state.properties.DrawBackground) {
        fillBox(target, White, x1, ground, x2, sh);
        return QString();
    }
    // At height 400 a band is 230 / 17, about 13.5 units. A band's bottom uses the same formula as
    // the next one's top, so their edges coincide, and the last ends at 0.875.
    const float h = single(0.575 * sh / 17);
    for (qint16 k = 0; k <= 16; ++k) {
        fillBox(target, soilBand(k), x1, single(float(k) * double(h) + 0.3 * sh), x2,
                single(float(k + 1) * double(h) + 0.3 * sh));
    }
    return QString();
}

QString GraphScene::CoverSpillOver(DrawingSurface& target) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOnly, "CoverSpillOver");
        !refusal.isEmpty())
        return refusal;
    target.setFillStyle(0);
    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    if (!m_state.properties.DrawBackground) {
        fillBox(target, White, 0, single(0.875 * sh), sw, sh);
        return QString();
    }
    const float h = single(0.125 * sh / 3);
    // k carries on from DrawGround's last band to continue the gradient; subtracting 17 puts the
    // first of these at 0.875 of the height.
    for (qint16 k = 17; k <= 19; ++k) {
        fillBox(target, soilBand(k), 0, single(float(k - 17) * double(h) + 0.875 * sh), sw,
                single(float(k - 16) * double(h) + 0.875 * sh));
    }
    return QString();
}

QString GraphScene::DrawSky(DrawingSurface& target) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawSky");
        !refusal.isEmpty())
        return refusal;
    target.setFillStyle(0);
    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    const float ground = single(0.3 * sh);
    if (!m_state.properties.DrawBackground) {
        fillBox(target, White, 0, 0, sw, ground);
    } else {
        const float h = single(0.3 * sh / 20);
        for (qint16 k = 0; k <= 19; ++k)
            fillBox(target, skyBand(k), 0, single(float(19 - k) * double(h)), sw,
                    single(float(20 - k) * double(h)));
    }
    target.setForeColor(Black);
    target.Line(0, ground, sw, ground);
    return QString();
}

QString GraphScene::DrawEmitter(DrawingSurface& target) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawEmitter");
        !refusal.isEmpty())
        return refusal;
    const EmitterMarks& marks = m_state.emitters;
    if (!marks.shown)
        return QString();
    target.setForeColor(Black);
    target.setFillColor(Black);
    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    // The same height as DrawEllipse's centre, so the dot sits where the half-ellipses meet.
    const float y = single(0.3 * sh + double(m_state.properties.EmitterDepth) * m_state.yScale);
    const float radius = single(0.0083 * sw);
    target.Circle(sw / 2, y, radius);
    // Neighbours to both sides, as far as the distance axis runs on its shorter side (from
    // the depth axis, or to its right end).
    const double reach = std::min(0.917 * sw - sw / 2, sw / 2 - (0.042 * sw + m_state.yLabelWidth));
    const double every = double(marks.every) * m_state.xScale;
    // A spacing of 0 must not enter the loop, as k * every would never pass a positive reach. At
    // scale 120, a spacing of 0.5 m and a reach of 250 put dots 60, 120, 180 and 240 units to each
    // side.
    for (int k = 1; every > 0 && k * every <= reach; ++k)
        for (int side : {-1, 1})
            target.Circle(single(sw / 2 + side * k * every), y, radius);
    return QString();
}
