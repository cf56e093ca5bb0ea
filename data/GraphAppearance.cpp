/*
 * Copies the graph settings onto a graph and works out the times at which the graph draws its
 * outlines.
 */
#include "data/GraphAppearance.h"

#include "graph/GraphEllipse.h"
#include "platform/core/Rounding.h"
#include "settings/basIndProfile.h"

#include <cmath>

void GraphAppearance::apply(GraphEllipse& graph, const GraphSettings& settings, qint16 maxSim) {
    graph.setAutoScaleX(settings.AutoScaleX != 0);
    graph.setAutoScaleY(settings.AutoScaleY != 0);
    graph.setDrawBackground(settings.BackOn != 0);
    graph.setMaxX(settings.MaxX);
    graph.setMaxY(settings.MaxY);
    graph.setMaxSim(maxSim);
    graph.setLineWidth(settings.Width);
    graph.setXDecPlaces(settings.XDecPlaces);
    graph.setYDecPlaces(settings.YDecPlaces);
    graph.setEqualScale(settings.EqualScale != 0);
    graph.setAxisTitles(settings.AxisTitles != 0);
    graph.setUnits(settings.Units);
}

// The times are spaced evenly on a log scale: for 100 hours and maxSim 4 the step is 0.5, giving
// 3, 10, 32 and 100.
QVector<double> GraphAppearance::timeSteps(double maximumTime, qint16 maxSim) {
    const float step = static_cast<float>(std::log10(maximumTime) / maxSim);
    QVector<double> steps;
    for (int i = 1; i <= maxSim && i <= maximumTime; ++i) {
        const double candidate = roundHalfEven(std::pow(10.0, i * static_cast<double>(step)));
        // Early candidates bunch up: for 10 hours and 10 steps the third is 2, so its position 3
        // is used instead.
        steps.append(candidate > i ? candidate : i);
    }
    return steps;
}
