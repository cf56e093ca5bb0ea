/*
 * Turns one hour of a computed scenario into a drawing on a graph. ScenarioGraph::draw checks the
 * hours asked for, sets the legend, axes and emitter marks, replaces the outlines, and hands over
 * the interfaces and the colour map before the graph draws. The field and extents of a single
 * emitter or a line source come straight from the result, while a row's three-dimensional field is
 * first cut by RowSections to the view's section. Hours count from 1 and index their vectors at
 * hour - 1. The inputs' spacing and depth are in metres, the sections' in centimetres, so they are
 * converted on the way.
 */
#include "scenario/ScenarioGraph.h"

#include "frontdb/DatabaseLayout.h"
#include "graph/GraphEllipse.h"
#include "graph/clsData.h"
#include "platform/core/StatusText.h"
#include "scenario/ScenarioDocument.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double cmPerM = 100;
// m: a plan this close to the emitters' depth (half the last place of its metres in two
// decimals) is at their depth.
constexpr double PlanAtEmitters = 0.005;

bool isRow(const ScenarioDocument& d) {
    return d.inputs.emitters == ScenarioInputs::Emitters::Row;
}

// The field of an hour as the view shows it.
WaterField fieldOf(const ScenarioDocument& d, const ScenarioGraph::View& view, int hour) {
    if (!isRow(d))
        return d.result.fields[size_t(hour - 1)];
    // Half the spacing is the distance from an emitter to the midpoint before the next: 0.3 m
    // gives 15 cm.
    return RowSections::slice(d.row.fields[size_t(hour - 1)], view.section, view.planDepth * cmPerM,
                              d.inputs.spacing * cmPerM / 2, d.result.initialTheta);
}

RowSections::Outline outlineOf(const ScenarioDocument& d, const ScenarioGraph::View& view,
                               int hour) {
    if (!isRow(d)) {
        const HourResult& h = d.result.summary.hours[size_t(hour - 1)];
        return {h.r, h.zplus, h.zminus};
    }
    // The inputs keep a depth (0.25 m by default) for a surface emitter too, so `buried` decides
    // whether it counts.
    const double depth = d.inputs.buried ? d.inputs.emitterDepth * cmPerM : 0.0;
    return RowSections::outline(d.row.hours[size_t(hour - 1)], view.section, fieldOf(d, view, hour),
                                d.result.summary.threshold, d.result.initialTheta, depth,
                                d.inputs.spacing * cmPerM / 2);
}

// The emitters in a view's plane: of a row, at the emitter across it, at each emitter along
// it and in plan when the plan is at their depth, none midway; else the one emitter or line.
EmitterMarks emittersOf(const ScenarioDocument& d, const ScenarioGraph::View& view) {
    if (!isRow(d))
        return {};
    const auto spacing = float(d.inputs.spacing);
    const double depth = d.inputs.buried ? d.inputs.emitterDepth : 0.0;
    switch (view.section) {
    case RowSection::AtEmitter:
        return {};
    case RowSection::AtMidpoint:
        return {false, 0.0f};
    case RowSection::Along:
        return {true, spacing};
    case RowSection::Plan:
        // With emitters at 0.30 m, a plan at 0.304 m shows them and one at 0.31 m does not.
        return {std::abs(view.planDepth - depth) < PlanAtEmitters, spacing};
    }
    return {};
}

} // namespace

// With `chosen` {6, 2, 2, 12}, `hour` 8 and `most` 2, the hours before 8 become 2, 6, then 8 is
// added and the earliest dropped: 6, 8. The shown hour goes in last, so it survives the cut
// whenever `most` is at least 1.
std::vector<int> ScenarioGraph::outlinesAt(const std::vector<int>& chosen, int hour, int most) {
    std::vector<int> hours;
    for (int h : chosen)
        if (h < hour)
            hours.push_back(h);
    std::sort(hours.begin(), hours.end());
    hours.erase(std::unique(hours.begin(), hours.end()), hours.end());
    hours.push_back(hour);
    if (int(hours.size()) > most)
        hours.erase(hours.begin(), hours.end() - most);
    return hours;
}

// Steps 0.5, 1.2, 1.8 and 5 of a 4-hour scenario give 1, 2, 3: 0.5 is raised to the first hour,
// 1.8 would repeat an hour and moves on to 3, and 5 ends the loop.
std::vector<int> ScenarioGraph::wholeHours(const std::vector<double>& steps, int hours) {
    std::vector<int> whole;
    for (double step : steps) {
        const int h = std::max(int(step), whole.empty() ? 1 : whole.back() + 1);
        if (h > hours)
            break;
        whole.push_back(h);
    }
    return whole;
}

QString ScenarioGraph::initialState(const ScenarioDocument& document) {
    const ScenarioInputs& in = document.inputs;
    if (in.initial == ScenarioInputs::Initial::WaterContent)
        return QString("\u03b8 %1").arg(in.initialValue);
    for (const InitialState& s : DatabaseLayout().states)
        if (s.head == in.initialValue)
            return s.name;
    return QString("%1 cm").arg(in.initialValue);
}

QString ScenarioGraph::draw(GraphEllipse& graph, const ScenarioDocument& document,
                            const View& view) {
    const ScenarioInputs& in = document.inputs;
    // The hours are checked before the graph is touched, so a wrong one leaves the earlier
    // drawing; a refusal by AddEllipse comes after the old outlines are gone.
    for (int hour : view.outlines)
        if (hour < 1 || hour > in.hours)
            return QString("the scenario has the hours 1 to %1, not %2").arg(in.hours).arg(hour);
    if (view.hour < 1 || view.hour > in.hours)
        return QString("the scenario has the hours 1 to %1, not %2").arg(in.hours).arg(view.hour);
    graph.setSoilType(in.soilName);
    graph.setFlowRate(QString::number(in.flowRate));
    graph.setWaterContent(initialState(document));
    const bool plan = isRow(document) && view.section == RowSection::Plan;
    graph.setEmitterDepth(in.buried && !plan ? float(in.emitterDepth) : 0.0f);
    // A plan's axes run along the row and across it, not across and down.
    graph.setAxisNames(
        plan ? AxisNames{QCoreApplication::translate("ScenarioGraph", "Along the row"),
                         QCoreApplication::translate("ScenarioGraph", "Across the row")}
             : AxisNames{});
    graph.setEmitterMarks(emittersOf(document, view));
    ignoreStatus(graph.RemoveAllEllipses()); // always succeeds
    for (size_t k = 0; k < view.outlines.size(); ++k) {
        const int hour = view.outlines[k];
        const RowSections::Outline o = outlineOf(document, view, hour);
        clsData record;
        record.Radius1 = record.Radius2 = float(o.r);
        record.zplus = float(o.below);
        record.zminus = float(o.above);
        record.label = QString("%1 Hour").arg(hour);
        record.Color = k < view.colours.size() ? view.colours[k] : 0;
        if (const QString status = graph.AddEllipse(record); !status.isEmpty())
            return status;
    }
    // Layer tops are in cm: 45 is marked at 0.45 m. A plan, being horizontal, has no interfaces to
    // cross; the empty list is still set, to replace that of an earlier drawing.
    std::vector<SoilInterface> interfaces;
    if (!plan)
        for (const SoilLayer& layer : in.layers)
            interfaces.push_back({float(layer.top / cmPerM), layer.name});
    graph.setInterfaces(interfaces);
    graph.setColourMap(FieldColours::map(fieldOf(document, view, view.hour), view.quantity, in.soil,
                                         in.layers, document.result.initialTheta));
    return graph.DrawGraph();
}
