/*
 * Fills a graph control with six computed wetting fronts and then copies the settings into it. Old
 * ellipses are removed first, so a control can be prepared again without fronts piling up.
 */
#include "GraphCase.h"

#include "GraphEllipse.h"
#include "Twips.h"
#include "basIndProfile.h"
#include "clsData.h"

#include <cmath>

namespace {

// The graph control's size on the simulation window, in twips.
constexpr double GraphWidth = 2895;
// A twip is 1/1440 inch, so at 96 dpi the graph is 193 by 300 pixels.
constexpr double GraphHeight = 4500;
// The hours the first case draws: six steps spread logarithmically up to 24 hours.
constexpr int Hours[] = {2, 3, 5, 8, 14, 24};

} // namespace

void prepareFirstCase(GraphEllipse& graph, const GraphSettings& settings) {
    graph.resize(twipsToPixels(GraphWidth), twipsToPixels(GraphHeight));
    graph.RemoveAllEllipses();
    clsData record;
    int step = 1;
    for (int hour : Hours) {
        // Both radii grow with the hour by a power law: about 0.127 at 2 hours and 0.304 at 24.
        record.Radius1 = record.Radius2 = static_cast<float>(0.1 * std::pow(hour, 0.35));
        // The depth grows a little faster, from about 0.158 at 2 hours to 0.428 at 24.
        record.zplus = static_cast<float>(0.12 * std::pow(hour, 0.4));
        record.zminus = 0;
        // step starts at 1, so the six fronts take colours 1 to 6 and index 0 is passed over.
        record.Color = settings.Color[step++];
        record.label = QString::number(hour) + QStringLiteral(" Hour");
        graph.AddEllipse(record);
    }
    graph.setEmitterDepth(0);
    graph.setAutoScaleX(settings.AutoScaleX != 0);
    graph.setAutoScaleY(settings.AutoScaleY != 0);
    graph.setDrawBackground(settings.BackOn != 0);
    graph.setMaxX(settings.MaxX);
    graph.setMaxY(settings.MaxY);
    graph.setMaxSim(settings.MaxSim);
    graph.setLineWidth(settings.Width);
    graph.setXDecPlaces(settings.XDecPlaces);
    graph.setYDecPlaces(settings.YDecPlaces);
    graph.setFlowRate(QStringLiteral("1"));
    graph.setSoilType(QStringLiteral("Sand"));
    graph.setWaterContent(QStringLiteral("Dry"));
}
