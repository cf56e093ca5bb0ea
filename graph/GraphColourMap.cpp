#include "graph/GraphColourMap.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"

#include <algorithm>

namespace {

constexpr qint32 Black = rgbValue(0, 0, 0);

void fillBox(DrawingSurface& target, qint32 color, float x1, float y1, float x2, float y2) {
    target.setForeColor(color);
    target.setFillColor(color);
    target.Line(x1, y1, x2, y2, true);
}

} // namespace

GraphColourMap::GraphColourMap(const GraphState& state, const DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphColourMap::DrawField(DrawingSurface& target) const {
    const ColourMap& map = m_state.colourMap;
    if (map.empty())
        return QString();
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawField");
        !refusal.isEmpty())
        return refusal;
    target.setFillStyle(0);
    const float sw = m_picture.ScaleWidth(), sh = m_picture.ScaleHeight();
    const float ground = single(0.3 * sh), bottom = single(0.875 * sh), axis = sw / 2;
    fillBox(target, map.background, 0, ground, sw, bottom);
    for (const ColourMap::Patch& p : map.patches) {
        const float y0 = ground + p.z0 * m_state.yScale, y1 = ground + p.z1 * m_state.yScale;
        const float x0 = p.r0 * m_state.xScale, x1 = p.r1 * m_state.xScale;
        if (y0 >= bottom || x0 >= axis)
            continue;
        const float yEnd = std::min(y1, bottom), xEnd = std::min(x1, axis);
        fillBox(target, p.colour, axis + x0, y0, axis + xEnd, yEnd);
        fillBox(target, p.colour, axis - xEnd, y0, axis - x0, yEnd);
    }
    return QString();
}

QString GraphColourMap::DrawBar(DrawingSurface& target) const {
    const ColourMap& map = m_state.colourMap;
    if (map.empty() || map.scale.empty())
        return QString();
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawBar");
        !refusal.isEmpty())
        return refusal;
    const double sw = m_picture.ScaleWidth(), sh = m_picture.ScaleHeight();
    const double left = 0.55 * sw, width = 0.4 * sw, top = 0.17 * sh, height = 0.025 * sh;
    target.setFillStyle(0);
    const double step = width / double(map.scale.size());
    for (size_t k = 0; k < map.scale.size(); ++k)
        fillBox(target, map.scale[k], single(left + k * step), single(top),
                single(left + (k + 1) * step), single(top + height));
    target.setFillStyle(1);
    target.setForeColor(Black);
    target.setDrawWidth(1);
    target.Line(single(left), single(top), single(left + width), single(top + height), true);
    target.setFontBold(false);
    target.setFontItalic(false);
    target.setCurrentX(single(left));
    target.setCurrentY(single(top - target.TextHeight(map.title) - 0.005 * sh));
    target.Print(map.title);
    const QString low = DrawingSurface::numberForm(map.low).trimmed();
    const QString high = DrawingSurface::numberForm(map.high).trimmed();
    target.setCurrentX(single(left));
    target.setCurrentY(single(top + height + 0.005 * sh));
    target.Print(low);
    target.setCurrentX(single(left + width - target.TextWidth(high)));
    target.setCurrentY(single(top + height + 0.005 * sh));
    target.Print(high);
    return QString();
}
