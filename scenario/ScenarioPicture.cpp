/*
 * Draws one hour of a scenario on a graph widget of its own and gives it back as an image or a
 * QPicture; draw has to succeed before either shows the scenario.
 */
#include "scenario/ScenarioPicture.h"

#include "graph/GraphEllipse.h"
#include "scenario/ScenarioGraph.h"

#include <QCoreApplication>

ScenarioPicture::ScenarioPicture(const QSize& size) : m_graph(new GraphEllipse) {
    m_graph->resize(size);
    m_graph->show();
    // Delivers the events pending from the resize and the show before anything is drawn.
    QCoreApplication::processEvents();
}

ScenarioPicture::~ScenarioPicture() {
    delete m_graph;
}

QString ScenarioPicture::draw(const ScenarioDocument& document, int hour, FieldQuantity quantity,
                              RowSection section, double planDepth) {
    m_graph->setAutoScaleX(true);
    m_graph->setAutoScaleY(true);
    m_graph->setXDecPlaces(2);
    m_graph->setYDecPlaces(2);
    ScenarioGraph::View view;
    view.hour = hour;
    // The one outline belongs to the hour whose field is coloured.
    view.outlines = {hour};
    view.quantity = quantity;
    view.section = section;
    view.planDepth = planDepth;
    return ScenarioGraph::draw(*m_graph, document, view);
}

QImage ScenarioPicture::picture() const {
    // Alone on its screen the graph holds the focus, whose frame does not belong to a picture.
    if (QWidget* focused = m_graph->focusWidget())
        focused->clearFocus();
    return m_graph->grab().toImage();
}

QPicture ScenarioPicture::recording() const {
    return m_graph->Image();
}
