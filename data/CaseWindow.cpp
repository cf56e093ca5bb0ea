/*
 * Runs one case through the query layer without a visible program window. The constructor builds
 * the controls, loadLists() fills them, selectCase() sets them from the caller's choice, and
 * draw() lets the query layer read them back and fill the graph that picture() and recording()
 * return. The calls are needed in that order, because each works on what the one before left in
 * the controls. The "Soil" dataset in the query layer's store is shared by the soil lookup and the
 * soil listing, and both move its cursor.
 */
#include "data/CaseWindow.h"

#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "graph/GraphEllipse.h"
#include "graph/PictureBox.h"
#include "platform/core/NumberText.h"
#include "platform/database/AdoRecordset.h"

#include <QComboBox>
#include <QLabel>
#include <QPicture>
#include <QRadioButton>

CaseWindow::CaseWindow(const QSize& graphSize)
    : m_queries(WindowControls::create(SimulationControls::QueryLayer, this)),
      m_controls(SimulationControls::buildBare(this)) {
    // The graph starts at the corner and the window takes the same size, so the graph covers it
    // entirely.
    m_controls.graph->setGeometry(QRect(QPoint(0, 0), graphSize));
    resize(graphSize);
}

QString CaseWindow::loadLists() {
    // Each list is loaded only if the one before succeeded. Whichever fails, its own status is
    // replaced by the one message below.
    QString status = m_queries->ShowComboSoil(this);
    if (status.isEmpty())
        status = m_queries->ShowComboFlow(this);
    if (status.isEmpty())
        status = m_queries->ShowComboTime(this);
    return status.isEmpty() ? QString()
                            : QStringLiteral("the database holds no soils, flow rates or times");
}

QString CaseWindow::selectCase(const CaseChoice& choice) {
    // The choices are applied in turn and the first failure returns at once, so a failed call can
    // leave the soil or flow already changed.
    const QString soilError = selectSoil(choice.soil);
    if (!soilError.isEmpty())
        return soilError;
    // An empty choice skips the lookup and keeps the entry the list already has selected.
    if (!choice.flow.isEmpty() && !selectEntry(m_controls.flow, choice.flow))
        return QStringLiteral("the flow rate '%1' is not in the database (flow rates: %2)")
            .arg(choice.flow, entries(m_controls.flow).join(", "));
    if (!choice.time.isEmpty() && !selectEntry(m_controls.time, choice.time))
        return QStringLiteral("the time '%1' is not in the database (times: %2)")
            .arg(choice.time, entries(m_controls.time).join(", "));
    (choice.buried ? m_controls.buried : m_controls.surface)->setChecked(true);
    // Any text other than "moist" or "wet" selects dry, and the comparison is case-sensitive.
    if (choice.water == QLatin1String("moist"))
        m_controls.moist->setChecked(true);
    else if (choice.water == QLatin1String("wet"))
        m_controls.wet->setChecked(true);
    else
        m_controls.dry->setChecked(true);
    return {};
}

QString CaseWindow::listing() {
    return QStringLiteral("soils: %1\nflow rates (l/h): %2\ntimes (h): %3\n")
        .arg(soils().join(", "), entries(m_controls.flow).join(", "),
             entries(m_controls.time).join(", "));
}

// The soil by number or name (without regard to case); the label shows its name and its tag
// holds its number, as the soil picker leaves them.
QString CaseWindow::selectSoil(const QString& soil) {
    AdoRecordset& soils = m_queries->DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    // The cursor stays where the last user left it, so the search has to start with MoveFirst.
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext()) {
        const QString number = soils.value(QStringLiteral("SoilTypeNo")).toString();
        const QString name = soils.value(QStringLiteral("Name")).toString();
        // The number is compared as text, so "1" finds soil 1 but "01" does not.
        if (number == soil || name.compare(soil, Qt::CaseInsensitive) == 0) {
            m_controls.soil->setText(name);
            WindowControls::setTag(m_controls.soil, number);
            return {};
        }
    }
    // The local recordset hides the method of the same name, hence this->. That call moves the
    // same cursor, which does no harm now that the search is over.
    return QStringLiteral("the soil '%1' is not in the database (soils: %2)")
        .arg(soil, this->soils().join(", "));
}

// Each soil as its number and its name.
QStringList CaseWindow::soils() {
    AdoRecordset& soils = m_queries->DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    QStringList listed;
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext())
        listed.append(soils.value(QStringLiteral("SoilTypeNo")).toString() + QLatin1Char(' ') +
                      soils.value(QStringLiteral("Name")).toString());
    return listed;
}

// Selects the entry whose number equals the value.
bool CaseWindow::selectEntry(QComboBox* list, const QString& value) {
    // Text that is no number leaves wanted empty and the loop never starts. Without that test, an
    // empty wanted would equal any list entry that does not parse either.
    const std::optional<double> wanted = parseNumber(value);
    for (int i = 0; wanted && i < list->count(); ++i) {
        // Exact equality is enough because both sides go through the same parser; different
        // spellings of one number match when they parse to the same value.
        if (parseNumber(list->itemText(i)) == wanted) {
            list->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QStringList CaseWindow::entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

QString CaseWindow::draw() {
    return m_queries->ShowGraph(this);
}

QImage CaseWindow::picture() const {
    // Grabbing renders the widget into a pixmap, which works even though the window was never
    // shown.
    return m_controls.graph->grab().toImage();
}

QPicture CaseWindow::recording() const {
    return m_controls.graph->Image();
}
