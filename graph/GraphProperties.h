#pragma once

#include "platform/core/DisplayUnits.h"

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
    // Off by default, which draws the graph as it always was: one scale for both axes (the
    // axis that would be drawn larger covers more metres instead), a title with the unit on
    // each axis, and the units of the labels, legend and readout.
    bool EqualScale = false;
    bool AxisTitles = false;
    UnitSystem Units = UnitSystem::Metric;
};
