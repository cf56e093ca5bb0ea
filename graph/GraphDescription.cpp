#include "graph/GraphDescription.h"

#include "graph/GraphProperties.h"

namespace {
QString metres(float value) {
    return QString::number(static_cast<double>(value), 'f', 2) + QStringLiteral(" m");
}
} // namespace

QString describeGraph(const GraphProperties& properties, const QList<clsData>& records) {
    QString text = properties.SoilType + QStringLiteral(", ") + properties.FlowRate +
                   QStringLiteral(" L/Hr, ") + properties.WaterContent + QStringLiteral(", ");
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
