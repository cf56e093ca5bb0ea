#pragma once
// Draws one red time step, 0.3 m wide and 0.45 m deep, on a graph: a picture with something in
// it for the tests that copy, save or redraw it.
#include "graph/GraphEllipse.h"
#include "graph/RgbValue.h"

#include <QTest>

inline void drawOneEllipse(GraphEllipse& graph) {
    clsData data;
    data.label = QStringLiteral("1 Hour");
    data.Radius1 = 0.3f;
    data.zplus = 0.45f;
    data.Color = rgbValue(255, 0, 0);
    QCOMPARE(graph.AddEllipse(data), QString());
    QCOMPARE(graph.DrawGraph(), QString());
}
