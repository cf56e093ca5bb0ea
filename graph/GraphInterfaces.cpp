/*
 * Turns each soil interface's depth into a height on the plot and draws a line and a name there.
 * Measurements come from the picture box even when the target is another surface, and the scale
 * and label width come from the shared state, so both must be set before this runs.
 */
#include "graph/GraphInterfaces.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"

#include <algorithm>

namespace {
constexpr qint32 LineGrey = rgbValue(96, 96, 96);
} // namespace

GraphInterfaces::GraphInterfaces(const GraphState& state, const DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphInterfaces::DrawInterfaces(DrawingSurface& target) const {
    if (m_state.interfaces.empty())
        return QString();
    if (QString refusal =
            refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawInterfaces");
        !refusal.isEmpty())
        return refusal;
    const float sw = m_picture.ScaleWidth(), sh = m_picture.ScaleHeight();
    const float ground = single(0.3 * sh), bottom = single(0.875 * sh);
    // Clear of the depth labels (as wide as at the last drawing) and of the colour bar's.
    const float margin = single(0.005 * sh);
    // With sw 1000, a label width of 100 keeps 200 as the larger value, while 180 gives 222.
    const float left =
        std::max(single(0.2 * sw), single(0.042 * sw) + m_state.yLabelWidth) + margin;
    target.setDrawWidth(1);
    target.setForeColor(LineGrey);
    target.setFontBold(false);
    target.setFontItalic(false);
    for (const SoilInterface& layer : m_state.interfaces) {
        const float y = ground + layer.depth * m_state.yScale;
        // Written as a negation so that a NaN height is skipped too.
        if (!(y < bottom))
            continue;
        target.Line(0, y, sw, y);
        target.setCurrentX(left);
        target.setCurrentY(y - target.TextHeight(layer.name));
        target.Print(layer.name);
    }
    return QString();
}
