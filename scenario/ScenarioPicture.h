#pragma once

#include "scenario/FieldColours.h"
#include "scenario/RowSections.h"

#include <QImage>
#include <QPicture>
#include <QSize>

class GraphEllipse;
class ScenarioDocument;

// A saved scenario drawn off screen on the program's graph: the outline of one hour over the
// colour map of that hour's field, with the colour bar; of an emitter row, in one of its views
// (the plan at `planDepth`, m).
class ScenarioPicture {
public:
    explicit ScenarioPicture(const QSize& size);
    ~ScenarioPicture();
    ScenarioPicture(const ScenarioPicture&) = delete;
    ScenarioPicture& operator=(const ScenarioPicture&) = delete;

    // "" or why the hour cannot be drawn (it is not one of the document's hours).
    [[nodiscard]] QString draw(const ScenarioDocument& document, int hour,
                               FieldQuantity quantity = FieldQuantity::WaterContent,
                               RowSection section = RowSection::AtEmitter, double planDepth = 0.3);
    QImage picture() const;
    QPicture recording() const;

private:
    GraphEllipse* m_graph; // owned
};
