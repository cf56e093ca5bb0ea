#pragma once

#include <QString>
#include <QtGlobal>

// The graph control's stored properties with their defaults.
struct GraphProperties {
    bool DrawBackground = false;
    float EmitterDepth = 0.25f;
    bool AutoScaleX = false;
    bool AutoScaleY = false;
    float MaxX = 0.5f;
    float MaxY = 1.5f;
    qint16 XDecPlaces = 1;
    qint16 YDecPlaces = 1;
    qint16 MaxSim = 6;
    float LineWidth = 1.0f;
    QString TimeScale = QStringLiteral("LOG");
    QString SoilType = QStringLiteral("Sand");
    QString FlowRate = QStringLiteral("0");
    QString WaterContent = QStringLiteral("0");
};
