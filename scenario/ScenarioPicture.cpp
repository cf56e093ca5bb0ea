#include "scenario/ScenarioPicture.h"

#include "frontdb/DatabaseLayout.h"
#include "graph/GraphEllipse.h"
#include "graph/clsData.h"
#include "platform/core/StatusText.h"
#include "scenario/ScenarioDocument.h"

#include <QCoreApplication>

namespace {

// The initial state as the legend shows it: the database's name of its suction, else the head
// or the water content.
QString initialState(const ScenarioInputs& in) {
    if (in.initial == ScenarioInputs::Initial::WaterContent)
        return QString("\u03b8 %1").arg(in.initialValue);
    for (const InitialState& s : DatabaseLayout().states)
        if (s.head == in.initialValue)
            return s.name;
    return QString("%1 cm").arg(in.initialValue);
}

} // namespace

ScenarioPicture::ScenarioPicture(const QSize& size) : m_graph(new GraphEllipse) {
    m_graph->resize(size);
    m_graph->show();
    QCoreApplication::processEvents();
}

ScenarioPicture::~ScenarioPicture() {
    delete m_graph;
}

QString ScenarioPicture::draw(const ScenarioDocument& document, int hour, FieldQuantity quantity) {
    const ScenarioInputs& in = document.inputs;
    if (hour < 1 || hour > in.hours)
        return QString("the scenario has the hours 1 to %1, not %2").arg(in.hours).arg(hour);
    const HourResult& h = document.result.summary.hours[size_t(hour - 1)];
    m_graph->setSoilType(in.soilName);
    m_graph->setFlowRate(QString::number(in.flowRate));
    m_graph->setWaterContent(initialState(in));
    m_graph->setEmitterDepth(in.buried ? float(in.emitterDepth) : 0.0f);
    m_graph->setAutoScaleX(true);
    m_graph->setAutoScaleY(true);
    m_graph->setXDecPlaces(2);
    m_graph->setYDecPlaces(2);
    ignoreStatus(m_graph->RemoveAllEllipses()); // always succeeds
    clsData record;
    record.Radius1 = record.Radius2 = float(h.r);
    record.zplus = float(h.zplus);
    record.zminus = float(h.zminus);
    record.label = QString("%1 Hour").arg(hour);
    if (const QString status = m_graph->AddEllipse(record); !status.isEmpty())
        return status;
    m_graph->setColourMap(FieldColours::map(document.result.fields[size_t(hour - 1)], quantity,
                                            in.soil, document.result.initialTheta));
    return m_graph->DrawGraph();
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
