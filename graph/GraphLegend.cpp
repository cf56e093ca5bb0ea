#include "graph/GraphLegend.h"

#include "graph/DrawingSurface.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "graph/Single.h"
#include "graph/StepTarget.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr qint32 Black = rgbValue(0, 0, 0);
constexpr qint32 Blue = rgbValue(0, 0, 128);
constexpr int MostNameLines = 3;

void printAt(DrawingSurface& target, const QString& text, double x, double y) {
    target.setCurrentX(single(x));
    target.setCurrentY(single(y));
    target.Print(text);
}

// "( 2 L/Hr )" as the graph always showed it, or "( 0.53 gal/h )" in US units.
QString flowLegend(const GraphProperties& properties) {
    const DisplayUnits units(properties.Units);
    const QString unit = units.isMetric() ? QStringLiteral("L/Hr") : units.flowUnit();
    return QStringLiteral("( ") + units.flowText(properties.FlowRate) + QLatin1Char(' ') + unit +
           QStringLiteral(" )");
}

// The text in lines no wider than the width, broken between words, or inside a word that is
// wider than a line on its own.
QStringList wrapped(const DrawingSurface& target, const QString& text, double width) {
    QStringList lines;
    QString line;
    const auto fits = [&](const QString& candidate) {
        return target.TextWidth(candidate) <= width;
    };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && fits(line + QLatin1Char(' ') + word)) {
            line += QLatin1Char(' ') + word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && !fits(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// The soil's name along the top: on one line as it fits; a longer name in up to three lines
// of a smaller type that together keep the one line's band above the flow rate, so that the
// whole name shows and nothing below it moves.
void printSoilName(DrawingSurface& target, const QString& name, double sw, double sh) {
    const float size = target.FontSize();
    const double band = 0.06 * sh;
    const double lineHeight = target.TextHeight(name);
    QStringList lines = wrapped(target, name, 0.96 * sw);
    for (int count = 2; lines.size() > 1 && count <= MostNameLines; ++count) {
        target.setFontSize(single(size * std::min(1.0, band / (count * lineHeight))));
        lines = wrapped(target, name, 0.96 * sw);
        if (lines.size() <= count)
            break;
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        printAt(target, lines[i], 0.02 * sw, 0.01 * sh + double(i) * target.TextHeight(lines[i]));
    target.setFontSize(size);
}

} // namespace

GraphLegend::GraphLegend(const GraphState& state, const DrawingSurface& picture)
    : m_state(state), m_picture(picture) {}

QString GraphLegend::DrawLegend(DrawingSurface& target) const {
    if (QString refusal = refuseTarget(target, AcceptedKinds::PictureBoxOrPrinter, "DrawLegend");
        !refusal.isEmpty())
        return refusal;
    target.setDrawWidth(4);
    const double sw = m_picture.ScaleWidth();
    const double sh = m_picture.ScaleHeight();
    qint16 row = 0;
    float column = 0.0f;
    for (const clsData& record : m_state.ellipses.records()) {
        const float y = single((row * 0.05 + 0.15) * sh);
        target.setForeColor(record.Color);
        target.Line(single((column + 0.167) * sw), y, single((column + 0.167 + 0.042) * sw), y);
        target.setForeColor(Black);
        target.setCurrentX(single((column + 0.25) * sw));
        target.setCurrentY(
            single(0.15 * sh - target.TextHeight(record.label) / 2.0 + row * 0.05 * sh));
        target.Print(record.label);
        ++row;
        if ((row * 0.05 + 0.083) * sh > 0.192 * sh) {
            column = single(column + 0.375);
            row = 0;
        }
    }
    const GraphProperties& properties = m_state.properties;
    target.setFontItalic(false);
    target.setFontBold(true);
    target.setForeColor(Blue);
    printSoilName(target, properties.SoilType, sw, sh);
    target.setFontBold(false);
    printAt(target, flowLegend(properties), 0.1 * sw, 0.07 * sh);
    target.setFontBold(true);
    target.setFontItalic(true);
    printAt(target, properties.WaterContent, 0.75 * sw, 0.07 * sh);
    target.setFontBold(false);
    target.setFontItalic(false);
    return QString();
}
