#pragma once

#include "scenario/FieldColours.h"
#include "scenario/RowSections.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class GraphEllipse;
class ScenarioDocument;

// A computed scenario on a graph: the outlines of some hours over the colour map of the hour
// shown, the interfaces of a layered soil marked, with the case in the legend; of an emitter
// row, in the view chosen (RowSections), with the emitters marked where they lie in its
// plane and a plan's axes titled along and across the row. The graph keeps its
// other properties (scales, line width, background) as its owner set them.
class ScenarioGraph {
public:
    struct View {
        int hour = 1;                // whose field the colour map shows
        std::vector<int> outlines;   // the hours outlined, in order; at most the graph's limit
        std::vector<qint32> colours; // of the outlines in order; black where none is given
        FieldQuantity quantity = FieldQuantity::WaterContent;
        RowSection section = RowSection::AtEmitter; // of an emitter row
        double planDepth = 0.3;                     // m, of an emitter row's plan
    };

    // The hours outlined when `hour` is shown: those of `chosen` up to it and `hour` itself,
    // in order, the latest `most` of them.
    static std::vector<int> outlinesAt(const std::vector<int>& chosen, int hour, int most);
    // The time steps as whole hours of a scenario of `hours`: each one later than the one
    // before (rounding can give the same hour twice), none past the last hour.
    static std::vector<int> wholeHours(const std::vector<double>& steps, int hours);
    // The initial state as the legend names it: the database's name of its suction, else the
    // head or the water content.
    static QString initialState(const ScenarioDocument& document);

    // "" or why the view cannot be drawn (an hour that is not one of the scenario's, or the
    // graph's refusal).
    [[nodiscard]] static QString draw(GraphEllipse& graph, const ScenarioDocument& document,
                                      const View& view);
};
