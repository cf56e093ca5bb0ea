/*
 * Turns the recorded ellipses and the graph's properties into a finished drawing. DrawGraph checks
 * the record count, has fitScales work out surface units per metre and store them in the shared
 * GraphState, then has runSteps paint the layers back to front. The scales must be stored before a
 * step runs, because DrawEllipse and the scene read them from that state, as pointerPosition does
 * later. An empty string means success; a failure text stops the drawing and is returned by
 * DrawGraph.
 */
#include "graph/GraphPipeline.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphAxes.h"
#include "graph/GraphColourMap.h"
#include "graph/GraphInterfaces.h"
#include "graph/GraphLegend.h"
#include "graph/GraphScene.h"
#include "graph/GraphState.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"
#include "platform/core/LastError.h"
#include "platform/core/TimeSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr float Pi = 3.14159265f;
constexpr float FullTurn = 6.2831853f;

// A range of 0 makes the division infinite and 0 / 0 makes it NaN; both fail here, as do negative
// scales.
bool usableScale(float scale) {
    return std::isfinite(scale) && scale > 0.0f;
}

} // namespace

GraphPipeline::GraphPipeline(GraphState& state, DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphPipeline::DrawGraph() {
    const qsizetype count = m_state.ellipses.count();
    // Auto-scaling dereferences the deepest and the widest record, so an empty set has to be
    // turned away before fitScales.
    if (count < 1 || count > MostTimeSteps)
        return QStringLiteral("Procedure Drawgraph, Collection count out of Range 1-%1")
            .arg(MostTimeSteps);
    strLastError = fitScales();
    if (!strLastError.isEmpty())
        return QStringLiteral("Procedure DrawGraph,") + strLastError;
    return runSteps();
}

// A range of 0 (or one that gives no finite positive scale) has no scale: the graph is then
// refused with a status text and nothing is drawn or changed.
QString GraphPipeline::fitScales() {
    const GraphProperties& properties = m_state.properties;
    const float depth = properties.AutoScaleY
                            ? m_state.ellipses.deepest()->zplus + properties.EmitterDepth
                            : properties.MaxY;
    const float width =
        properties.AutoScaleX ? m_state.ellipses.widest()->Radius1 : properties.MaxX;
    const double sw = m_picture.ScaleWidth();
    const double sh = m_picture.ScaleHeight();
    // The depth axis runs from 0.3 to 0.75 of the height, the distance axis from the centre to
    // 0.833 of the width. A height of 400 gives 180 units, so 1.5 m scales to 120 units per metre.
    const double down = sh - 0.3 * sh - 0.25 * sh;
    const double across = 0.5 * sw - 0.167 * sw;
    float yScale = single(down / depth);
    float xScale = single(across / width);
    if (!usableScale(yScale))
        return QStringLiteral("The depth range of the graph must be greater than 0");
    if (!usableScale(xScale))
        return QStringLiteral("The horizontal range of the graph must be greater than 0");
    // Stored only once both scales have passed, so a refusal leaves the last drawing's values
    // intact.
    m_state.yRange = depth;
    m_state.xRange = width;
    if (properties.EqualScale) {
        // The smaller scale for both: the axis it shortens spans more metres instead.
        yScale = xScale = std::min(yScale, xScale);
        // With 199.8 units across and scales of 120 and 399.6, both become 120 and the distance
        // axis spans 1.665 m.
        m_state.yRange = single(down / yScale);
        m_state.xRange = single(across / xScale);
    }
    m_state.yScale = yScale;
    m_state.xScale = xScale;
    return QString();
}

QString GraphPipeline::runSteps() {
    DrawingSurface& picture = m_picture;
    GraphScene scene(m_state, picture);
    GraphAxes axes(m_state, picture);
    const GraphLegend legend(m_state, picture);
    const GraphColourMap colours(m_state, picture);
    const GraphInterfaces interfaces(m_state, picture);
    const float sw = picture.ScaleWidth();
    // Later steps paint over earlier ones. The bottom strip, the sky and the two side strips cut
    // off ellipses that run past the axes, and the depth axis is drawn again because the left
    // strip covers its area. The lambdas read yLabelWidth when they run, so a width changed by an
    // earlier step counts.
    const std::function<QString()> steps[] = {
        [&] { return scene.DrawGround(picture, 0, sw); },
        [&] { return colours.DrawField(picture); },
        [&] { return interfaces.DrawInterfaces(picture); },
        [&] { return DrawEllipse(picture); },
        [&] { return scene.CoverSpillOver(picture); },
        [&] { return scene.DrawSky(picture); },
        [&] { return scene.DrawEmitter(picture); },
        [&] { return axes.DrawYAxis(picture); },
        [&] { return scene.DrawGround(picture, 0, single(0.042 * sw + m_state.yLabelWidth)); },
        [&] { return scene.DrawGround(picture, single(0.917 * sw), sw); },
        [&] { return axes.DrawYAxis(picture); },
        [&] { return axes.DrawXAxis(picture); },
        [&] { return legend.DrawLegend(picture); },
        [&] { return colours.DrawBar(picture); },
    };
    for (const auto& step : steps) {
        strLastError = step();
        if (!strLastError.isEmpty())
            return QStringLiteral("Procedure DrawGraph,") + strLastError;
    }
    return QString();
}

QString GraphPipeline::DrawEllipse(DrawingSurface& target) {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawEllipse");
        !refusal.isEmpty())
        return refusal;
    target.setDrawWidth(m_state.properties.LineWidth);
    const float centreY = single(0.3 * m_picture.ScaleHeight() +
                                 double(m_state.properties.EmitterDepth) * m_state.yScale);
    for (clsData& record : m_state.ellipses.records())
        drawRecord(target, record, centreY);
    target.setDrawWidth(1);
    return QString();
}

// Two half-ellipses meeting on the horizontal through the emitter: the lower one zplus deep,
// the upper one zminus high. A record without width is drawn as its vertical extent.
void GraphPipeline::drawRecord(DrawingSurface& target, clsData& record, float centreY) const {
    record.ScaledZminus = single(double(record.zminus) * m_state.yScale);
    record.ScaledZplus = single(double(record.zplus) * m_state.yScale);
    record.Scaledr = single(double(record.Radius1) * m_state.xScale);
    target.setForeColor(record.Color);
    const float centreX = target.ScaleWidth() / 2;
    // Written as a negation so that NaN takes this branch too; the divisions below need a positive
    // radius.
    if (!(record.Scaledr > 0.0f)) {
        target.Line(centreX, centreY - record.ScaledZminus, centreX, centreY + record.ScaledZplus);
        return;
    }
    const float aspectBelow = single(double(record.ScaledZplus) / record.Scaledr);
    const float aspectAbove = single(double(record.ScaledZminus) / record.Scaledr);
    // Circle is given the longer half-axis as radius and vertical over horizontal as aspect. With
    // Scaledr 50, a ScaledZplus of 80 gives aspect 1.6 and radius 80; a ScaledZminus of 20 gives
    // 0.4 and 50.
    const float radiusBelow = aspectBelow >= 1.0f ? record.ScaledZplus : record.Scaledr;
    const float radiusAbove = aspectAbove >= 1.0f ? record.ScaledZminus : record.Scaledr;
    target.Circle(centreX, centreY, radiusBelow, Pi, FullTurn, aspectBelow);
    target.Circle(centreX, centreY, radiusAbove, 0.0f, Pi, aspectAbove);
}

// Reverses the drawing's mapping: at width 600, height 400 and both scales 120, the position (360,
// 150) is x = 60 / 120 = 0.5 and z = 30 / 120 = 0.25.
GraphPoint GraphPipeline::pointerPosition(const GraphState& state, const DrawingSurface& picture,
                                          float px, float py) {
    const double sw = picture.ScaleWidth();
    const double sh = picture.ScaleHeight();
    return {single((px - sw / 2) / state.xScale), single((py - 0.3 * sh) / state.yScale)};
}
