#pragma once

#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "graph/GraphEllipse.h"
#include "graph/clsData.h"
#include "tests/output/WindowList.h"

#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// Stand-ins for open simulation windows: a titled window with its buried-emitter option and
// a drawn graph control, found by the names the output routines look for.
class SimulationWindows : public WindowList {
public:
    QWidget* add(const QString& title, bool buried = false) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        auto* option = WindowControls::create(SimulationControls::BuriedOption, window.get());
        option->setText(QStringLiteral("Buried"));
        option->setChecked(buried);
        auto* graph = WindowControls::create(SimulationControls::Graph, window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(option);
        layout->addWidget(graph);
        window->resize(320, 460);
        window->show();
        drawCase(*graph, count() + 1);
        return keep(std::move(window));
    }

    static GraphEllipse* graphOf(const QWidget* window) {
        return WindowControls::find(window, SimulationControls::Graph);
    }

private:
    // A few wetting fronts that grow with the window's number, so that pages differ.
    static void drawCase(GraphEllipse& graph, int number) {
        graph.setSoilType(QStringLiteral("Sandy Loam"));
        graph.setFlowRate(QString::number(number * 2));
        graph.setWaterContent(QStringLiteral("Dry (10m Suction)"));
        for (int hour = 1; hour <= 3; ++hour) {
            clsData data;
            data.label = QStringLiteral("%1 Hour").arg(hour);
            data.Radius1 = data.Radius2 = 0.1f * hour + 0.05f * number;
            data.zplus = 0.15f * hour + 0.05f * number;
            data.Color = 0x0000FF << (8 * (hour - 1));
            QCOMPARE(graph.AddEllipse(data), QString());
        }
        QCOMPARE(graph.DrawGraph(), QString());
    }
};
