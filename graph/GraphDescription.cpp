#include "graph/GraphDescription.h"

#include "graph/GraphProperties.h"

QString describeGraph(const GraphProperties& properties, const QList<clsData>& records) {
    const DisplayUnits units(properties.Units);
    const auto metres = [&units](float value) {
        return DisplayUnits::withUnit(units.length(value), units.lengthDecimals(2),
                                      units.lengthUnit());
    };
    const QString flowUnit = units.isMetric() ? QStringLiteral("L/Hr") : units.flowUnit();
    QString text = properties.SoilType + QStringLiteral(", ") +
                   units.flowText(properties.FlowRate) + QLatin1Char(' ') + flowUnit +
                   QStringLiteral(", ") + properties.WaterContent + QStringLiteral(", ");
    text += properties.EmitterDepth > 0.0f
                ? QStringLiteral("emitter buried ") + metres(properties.EmitterDepth) +
                      QStringLiteral(" deep.")
                : QStringLiteral("emitter on the surface.");
    for (const clsData& record : records) {
        text += QLatin1Char(' ') + record.label + QStringLiteral(": ") + metres(record.Radius1) +
                QStringLiteral(" to each side, ") + metres(record.zplus) +
                QStringLiteral(" below the emitter");
        if (record.zminus > 0.0f)
            text += QStringLiteral(", ") + metres(record.zminus) + QStringLiteral(" above it");
        text += QLatin1Char('.');
    }
    return text;
}

QString noGraphDescription() {
    return QStringLiteral("No wetting pattern drawn.");
}
