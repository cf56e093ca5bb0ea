/*
 * Paints the colour map as filled boxes, in two separate steps. DrawField lays the background over
 * the whole ground and then each patch on both sides of the axis; DrawBar stacks the scale's
 * colours into a framed bar with its title and bounds. Both succeed without drawing when the map
 * is empty, and both change the target's colours and fill style without restoring them.
 */
#include "graph/GraphColourMap.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"

#include <algorithm>

namespace {

constexpr qint32 Black = rgbValue(0, 0, 0);

// The outline takes the fill colour too, so no lines show between neighbouring boxes.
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
    // The same 0.3 and 0.875 of the height that GraphAxes uses for its depth axis, so field and
    // ticks line up.
    const float ground = single(0.3 * sh), bottom = single(0.875 * sh), axis = sw / 2;
    fillBox(target, map.background, 0, ground, sw, bottom);
    for (const ColourMap::Patch& p : map.patches) {
        const float y0 = ground + p.z0 * m_state.yScale, y1 = ground + p.z1 * m_state.yScale;
        const float x0 = p.r0 * m_state.xScale, x1 = p.r1 * m_state.xScale;
        // Patches that start outside the plot are skipped and those that cross its edge are cut.
        // With a width of 1000, a patch from 450 to 600 off the axis ends at 500, filling 950 to
        // 1000 and, mirrored, 0 to 50.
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
    // Upright in the strip right of the plot, dry at the bottom, where no legend entry reaches.
    const double left = 0.935 * sw, width = 0.03 * sw, top = 0.36 * sh, height = 0.44 * sh;
    target.setFillStyle(0);
    // The first colour, for the low end, lies at the bottom. With a height of 1000 and four
    // colours the bar spans 360 to 800, each step is 110, and the first box covers 690 to 800.
    const double step = height / double(map.scale.size());
    for (size_t k = 0; k < map.scale.size(); ++k)
        fillBox(target, map.scale[k], single(left), single(top + height - (k + 1) * step),
                single(left + width), single(top + height - k * step));
    // The frame must be unfilled, or it would cover the colours just drawn.
    target.setFillStyle(1);
    target.setForeColor(Black);
    target.setDrawWidth(1);
    target.Line(single(left), single(top), single(left + width), single(top + height), true);
    target.setFontBold(false);
    target.setFontItalic(false);
    // The title just above the ground line, ending at the surface's right edge; the bounds
    // centred above and below the bar, inside the surface.
    const float margin = single(0.005 * sh);
    target.setCurrentX(single(sw - target.TextWidth(map.title) - margin));
    target.setCurrentY(single(0.3 * sh - target.TextHeight(map.title) - margin));
    target.Print(map.title);
    const auto centred = [&](const QString& text, double y) {
        // Centred on the bar unless the text would pass the right edge, in which case it moves
        // left to end one margin before it.
        const double x = left + width / 2 - target.TextWidth(text) / 2;
        target.setCurrentX(single(std::min(x, sw - target.TextWidth(text) - margin)));
        target.setCurrentY(single(y));
        target.Print(text);
    };
    const QString high = DrawingSurface::numberForm(map.high).trimmed();
    centred(high, top - target.TextHeight(high) - margin);
    centred(DrawingSurface::numberForm(map.low).trimmed(), top + height + margin);
    return QString();
}
