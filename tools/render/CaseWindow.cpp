/*
 * Builds a window of named controls, puts one case into them and has the query layer draw it. The
 * controls themselves hold the chosen case: selectCase fills the lists and sets the soil label,
 * list entries and radio buttons, and draw then passes the whole window to the query layer.
 * picture copies whatever the graph shows at that moment, so the order is selectCase, draw,
 * picture.
 */
#include "tools/render/CaseWindow.h"

#include "platform/database/AdoRecordset.h"
#include "graph/GraphEllipse.h"
#include "platform/core/NumberText.h"
#include "graph/PictureBox.h"
#include "tools/render/RenderOptions.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
template <typename Control>
Control* named(QWidget* parent, const char* name, const char* dataField = nullptr) {
    // The parent owns the control and deletes it. The query layer is handed the window and not the
    // single controls, so the names and DataField values given here should not be changed lightly.
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    if (dataField)
        control->setProperty("DataField", QLatin1String(dataField));
    return control;
}
} // namespace

CaseWindow::CaseWindow(const QSize& graphSize)
    : m_queries(named<clsBusinessLayer>(this, "mclsBL")),
      m_soil(named<QLabel>(this, "lblSoilDes", "Soil.Name")),
      m_flow(named<QComboBox>(this, "cmbFlow", "Flow.FlowRate")),
      m_time(named<QComboBox>(this, "cmbTime", "Time.Time")) {
    // Radio buttons exclude each other within one parent. The two boxes keep emitter placement and
    // water content apart; with a shared parent, checking wet would uncheck buried.
    auto* emitter = new QGroupBox(this);
    m_surface = named<QRadioButton>(emitter, "chkSurface");
    m_buried = named<QRadioButton>(emitter, "chkBuried");
    auto* water = new QGroupBox(this);
    m_dry = named<QRadioButton>(water, "chkDry");
    m_moist = named<QRadioButton>(water, "chkMoist");
    m_wet = named<QRadioButton>(water, "chkWet");
    m_graph = named<GraphEllipse>(this, "GraphEllipse1");
    m_graph->setGeometry(QRect(QPoint(0, 0), graphSize));
    resize(graphSize);
}

QString CaseWindow::selectCase(const RenderOptions& options) {
    // Each list is filled only if the one before it reported nothing, and a status from any of
    // them ends the selection.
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
    // An empty flow leaves the list at the entry it already has; a flow that is given must match
    // one.
    if (!options.flow.isEmpty() && !selectEntry(m_flow, options.flow))
        return QStringLiteral("the flow rate '%1' is not in the database").arg(options.flow);
    if (!selectEntry(m_time, options.time))
        return QStringLiteral("the time '%1' is not in the database").arg(options.time);
    (options.buried ? m_buried : m_surface)->setChecked(true);
    if (options.water == QLatin1String("moist"))
        m_moist->setChecked(true);
    else if (options.water == QLatin1String("wet"))
        m_wet->setChecked(true);
    else
        m_dry->setChecked(true);
    return {};
}

// The soil by number or name (without regard to case); the label shows its name and its tag
// holds its number, as the soil picker leaves them.
QString CaseWindow::selectSoil(const QString& soil) {
    AdoRecordset& soils = m_queries->DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    // A match returns at once and leaves the recordset on the matching row; without a match it
    // ends past the last row.
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext()) {
        const QString number = soils.value(QStringLiteral("SoilTypeNo")).toString();
        const QString name = soils.value(QStringLiteral("Name")).toString();
        // The number is compared as text, so "01" does not find soil 1. The first row that fits by
        // number or by name wins.
        if (number == soil || name.compare(soil, Qt::CaseInsensitive) == 0) {
            m_soil->setText(name);
            m_soil->setProperty("Tag", number);
            return {};
        }
    }
    return QStringLiteral("the soil '%1' is not in the database").arg(soil);
}

// Selects the entry whose number equals the value.
bool CaseWindow::selectEntry(QComboBox* list, const QString& value) {
    // Text that is not a number leaves wanted empty, so the loop never starts and the result is
    // false.
    const std::optional<double> wanted = parseNumber(value);
    for (int i = 0; wanted && i < list->count(); ++i) {
        // Comparing numbers and not texts lets different spellings of one value match. An entry
        // that does not parse gives an empty optional, which never equals wanted.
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
    return m_graph->grab().toImage();
}
