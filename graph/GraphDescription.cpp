/*
 * Builds the spoken description of a graph: one sentence for the case, then one for each record in
 * list order, with lengths converted from metres to the chosen units. With no records the case
 * sentence stands alone.
 */
#include "graph/GraphDescription.h"

#include <QCoreApplication>

#include "graph/GraphProperties.h"

QString describeGraph(const GraphProperties& properties, const QList<clsData>& records) {
    const DisplayUnits units(properties.Units);
    const auto metres = [&units](float value) {
        // Starts from two decimal places for metres and lets lengthDecimals adapt them to the
        // unit.
        return DisplayUnits::withUnit(units.length(value), units.lengthDecimals(2),
                                      units.lengthUnit());
    };
    // Metric flow has its own wording here; other units take theirs from DisplayUnits.
    const QString flowUnit = units.isMetric() ? QStringLiteral("L/Hr") : units.flowUnit();
    QString text = properties.SoilType + QStringLiteral(", ") +
                   units.flowText(properties.FlowRate) + QLatin1Char(' ') + flowUnit +
                   QStringLiteral(", ") + properties.WaterContent + QStringLiteral(", ");
    // A depth of zero or less counts as an emitter on the surface.
    text += properties.EmitterDepth > 0.0f
                ? QCoreApplication::translate("GraphDescription", "emitter buried %1 deep.")
                      .arg(metres(properties.EmitterDepth))
                : QCoreApplication::translate("GraphDescription", "emitter on the surface.");
    // The part about the reach above the emitter is left out when zminus is not positive.
    for (const clsData& record : records) {
        const QString sizes =
            record.zminus > 0.0f
                ? QCoreApplication::translate("GraphDescription",
                                              "%1 to each side, %2 below the emitter, %3 above it")
                      .arg(metres(record.Radius1), metres(record.zplus), metres(record.zminus))
                : QCoreApplication::translate("GraphDescription",
                                              "%1 to each side, %2 below the emitter")
                      .arg(metres(record.Radius1), metres(record.zplus));
        text += QLatin1Char(' ') + record.label + QStringLiteral(": ") + sizes + QLatin1Char('.');
    }
    return text;
}

QString noGraphDescription() {
    return QCoreApplication::translate("GraphDescription", "No wetting pattern drawn.");
}
