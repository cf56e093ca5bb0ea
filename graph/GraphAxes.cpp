/*
 * Draws the depth and distance axes with their ticks, rounded labels and optional titles.
 * Positions are fractions of the picture's size, while texts are measured on the target that
 * prints them. DrawYAxis must run before DrawXAxis, because it leaves the widest label's width in
 * the shared state, and the left end of the distance axis depends on it. Both methods return an
 * empty text on success and the refusal when the target is not accepted.
 */
#include "graph/GraphAxes.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"
#include "platform/core/DisplayUnits.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <cmath>

namespace {

// Rounds to the given number of decimal places, halves to even.
float roundToPlaces(float value, qint16 places) {
    // Places below 0 count as 0 and above 15 as 15. With 2 places, 0.125 becomes 12.5, rounds to
    // the even 12 and gives 0.12.
    const double factor = std::pow(10.0, std::clamp<int>(places, 0, 15));
    return single(roundHalfEven(value * factor) / factor);
}

// Prints a label centred horizontally on x, its top at y.
void printCentred(DrawingSurface& target, float value, float x, float y) {
    target.setCurrentX(single(x - target.TextWidth(floatText(value)) / 2.0));
    target.setCurrentY(y);
    target.PrintNumber(value);
}

} // namespace

GraphAxes::GraphAxes(GraphState& state, const DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphAxes::DrawYAxis(DrawingSurface& target) {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawYAxis");
        !refusal.isEmpty())
        return refusal;
    // Starts from zero so that shorter labels can narrow the space a former drawing needed.
    m_state.yLabelWidth = 0.0f;
    const GraphProperties& properties = m_state.properties;
    const DisplayUnits units(properties.Units);
    // A fifth of the depth range in surface units. A yRange of 1 and a yScale of 500 give 100, so
    // the six ticks stand for 0, 0.2, 0.4, 0.6, 0.8 and 1 m.
    const float t = single(double(m_state.yRange) * m_state.yScale / 5);
    target.setForeColor(0);
    target.setDrawWidth(1);

    // The labels are worked out and measured before anything is drawn, since the axis line stands
    // to the right of the widest one.
    QList<float> labels;
    for (qint16 i = 1; i <= 6; ++i) {
        const float metres = single(float(i - 1) * double(t) / m_state.yScale);
        const float value = roundToPlaces(single(units.length(metres)),
                                          qint16(units.lengthDecimals(properties.YDecPlaces)));
        labels.append(value);
        m_state.yLabelWidth = std::max(m_state.yLabelWidth, target.TextWidth(floatText(value)));
    }

    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    const float axisX = single(0.042 * sw + m_state.yLabelWidth);
    // From the ground line at 0.3 of the height to the distance axis at 0.875.
    target.Line(axisX, single(0.3 * sh), axisX, single(0.875 * sh));
    for (qint16 i = 1; i <= 6; ++i) {
        const float value = labels[i - 1];
        const float y = single(float(i - 1) * double(t) + 0.3 * sh);
        target.Line(single(0.025 * sw + m_state.yLabelWidth), y, axisX, y);
        // Aligns the digits on the right at yLabelWidth; half the text height is then taken off so
        // that the label is centred on its tick.
        target.setCurrentX(single(m_state.yLabelWidth - target.TextWidth(floatText(value))));
        target.setCurrentY(single(0.3 * sh - target.TextHeight(floatText(value)) / 2.0 +
                                  float(i - 1) * double(t)));
        target.PrintNumber(value);
    }
    if (properties.AxisTitles)
        printYTitle(target);
    return QString();
}

QString GraphAxes::DrawXAxis(DrawingSurface& target) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawXAxis");
        !refusal.isEmpty())
        return refusal;
    const GraphProperties& properties = m_state.properties;
    const DisplayUnits units(properties.Units);
    // Ticks stand two fifths of the range apart, so an xRange of 1 m is labelled 0, 0.4 and 0.8 to
    // the right.
    const float u = single(2 * single(double(m_state.xRange) * m_state.xScale / 5));
    const auto label = [&](float metres) {
        return roundToPlaces(single(units.length(metres)),
                             qint16(units.lengthDecimals(properties.XDecPlaces)));
    };

    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    const float axisY = single(0.875 * sh);
    const float tickEnd = single(0.892 * sh);
    const float labelTop = single(0.908 * sh);
    // No colour or line width is set in this method, so the axis takes what the target holds;
    // DrawYAxis leaves colour 0 and width 1.
    target.Line(sw / 2, axisY, single(0.917 * sw), axisY);
    for (qint16 j = 0; j <= 2; ++j) {
        const float x = single(float(j) * double(u) + sw / 2);
        target.Line(x, axisY, x, tickEnd);
        printCentred(target, label(single(float(j) * double(u) / m_state.xScale)), x, labelTop);
    }
    target.Line(sw / 2, axisY, single(0.042 * sw + m_state.yLabelWidth), axisY);
    // Starts at 1 because the tick under the emitter is already drawn. Labels on this side are
    // negative, such as -0.4 and -0.8.
    for (qint16 j = 1; j <= 2; ++j) {
        const float x = single(sw / 2 - float(j) * double(u));
        target.Line(x, axisY, x, tickEnd);
        printCentred(target, label(single(-float(j) * double(u) / m_state.xScale)), x, labelTop);
    }
    if (properties.AxisTitles)
        printXTitle(target);
    return QString();
}

QString GraphAxes::depthTitle(const DisplayUnits& units) {
    return QCoreApplication::translate("GraphAxes", "Depth (%1)").arg(units.lengthUnit());
}

QString GraphAxes::distanceTitle(const DisplayUnits& units) {
    return QCoreApplication::translate("GraphAxes", "Distance (%1)").arg(units.lengthUnit());
}

// In the plot's lower left corner, beside the depth axis and just above the distance axis,
// where a wetting pattern, widest near the emitter, seldom reaches.
void GraphAxes::printYTitle(DrawingSurface& target) const {
    const DisplayUnits units(m_state.properties.Units);
    // A name given in the state replaces the translated default title; the unit is added either
    // way.
    const QString& name = m_state.axisNames.down;
    const QString title = name.isEmpty() ? depthTitle(units)
                                         : QStringLiteral("%1 (%2)").arg(name, units.lengthUnit());
    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    target.setForeColor(0);
    target.setCurrentX(single(0.042 * sw + m_state.yLabelWidth + 0.017 * sw));
    // One text height above the distance axis, so the title's lower edge rests on that line.
    target.setCurrentY(single(0.875 * sh - target.TextHeight(title)));
    target.Print(title);
}

// Centred under the distance axis's labels.
void GraphAxes::printXTitle(DrawingSurface& target) const {
    const DisplayUnits units(m_state.properties.Units);
    const QString& name = m_state.axisNames.across;
    const QString title = name.isEmpty() ? distanceTitle(units)
                                         : QStringLiteral("%1 (%2)").arg(name, units.lengthUnit());
    const float sw = m_picture.ScaleWidth();
    const float sh = m_picture.ScaleHeight();
    target.setForeColor(0);
    target.setCurrentX(single(sw / 2 - target.TextWidth(title) / 2.0));
    // One text height below the top of the labels, which puts the title on the line under them.
    target.setCurrentY(single(0.908 * sh + target.TextHeight(title)));
    target.Print(title);
}
