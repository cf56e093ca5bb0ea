#include "tools/render/CaseWindow.h"

#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "graph/GraphEllipse.h"
#include "graph/PictureBox.h"
#include "platform/core/NumberText.h"
#include "platform/database/AdoRecordset.h"
#include "tools/render/RenderOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

CaseWindow::CaseWindow(const QSize& graphSize)
    : m_queries(WindowControls::create(SimulationControls::QueryLayer, this)),
      m_controls(SimulationControls::buildBare(this)) {
    m_controls.graph->setGeometry(QRect(QPoint(0, 0), graphSize));
    resize(graphSize);
}

QString CaseWindow::selectCase(const RenderOptions& options) {
    QString status = m_queries->ShowComboSoil(this);
    if (status.isEmpty())
        status = m_queries->ShowComboFlow(this);
    if (status.isEmpty())
        status = m_queries->ShowComboTime(this);
    if (!status.isEmpty())
        return QStringLiteral("the database holds no soils, flow rates or times");
    const QString soilError = selectSoil(options.soil);
    if (!soilError.isEmpty())
        return soilError;
    if (!options.flow.isEmpty() && !selectEntry(m_controls.flow, options.flow))
        return QStringLiteral("the flow rate '%1' is not in the database").arg(options.flow);
    if (!selectEntry(m_controls.time, options.time))
        return QStringLiteral("the time '%1' is not in the database").arg(options.time);
    (options.buried ? m_controls.buried : m_controls.surface)->setChecked(true);
    if (options.water == QLatin1String("moist"))
        m_controls.moist->setChecked(true);
    else if (options.water == QLatin1String("wet"))
        m_controls.wet->setChecked(true);
    else
        m_controls.dry->setChecked(true);
    return {};
}

// The soil by number or name (without regard to case); the label shows its name and its tag
// holds its number, as the soil picker leaves them.
QString CaseWindow::selectSoil(const QString& soil) {
    AdoRecordset& soils = m_queries->DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext()) {
        const QString number = soils.value(QStringLiteral("SoilTypeNo")).toString();
        const QString name = soils.value(QStringLiteral("Name")).toString();
        if (number == soil || name.compare(soil, Qt::CaseInsensitive) == 0) {
            m_controls.soil->setText(name);
            WindowControls::setTag(m_controls.soil, number);
            return {};
        }
    }
    return QStringLiteral("the soil '%1' is not in the database").arg(soil);
}

// Selects the entry whose number equals the value.
bool CaseWindow::selectEntry(QComboBox* list, const QString& value) {
    const std::optional<double> wanted = parseNumber(value);
    for (int i = 0; wanted && i < list->count(); ++i) {
        if (parseNumber(list->itemText(i)) == wanted) {
            list->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString CaseWindow::draw() {
    return m_queries->ShowGraph(this);
}

QImage CaseWindow::picture() const {
    return m_controls.graph->grab().toImage();
}
