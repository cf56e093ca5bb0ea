/*
 * Turns the state of a window's controls into SQL, loads the rows as named datasets and passes
 * them on to be shown or exported. The soil label's tag, the list positions and the option buttons
 * together pick the table and the case. Steps are chained on their status text: each runs only
 * while the status is still "". The dataset names "Soil" and "Simulation" are shared between
 * methods, so a load under one of them affects what later calls read.
 */
#include "data/clsBusinessLayer.h"

#include "data/LayerInterfaces.h"
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "data/basSafeRoutines.h"
#include "data/clsDataLayer.h"
#include "data/clsUserConLayer.h"
#include "graph/GraphEllipse.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"

#include <QComboBox>
#include <QLabel>

namespace {
// Shared by the graph and the export, which each delete it before loading, as their rows differ.
const QString Simulation = QStringLiteral("Simulation");

// The number comes from the label's tag, not its visible name, so the tag must be set before a
// case is queried.
qint16 soilOf(const QWidget* window) {
    using namespace SimulationControls;
    return integerValue(WindowControls::tag(WindowControls::require(window, SoilLabel)),
                        QStringLiteral("the soil number in the tag of ") + SoilLabel.objectName());
}

// List indexes start at 0 and the stored numbers at 1: soil 3 with the second flow rate gives "
// Where SoilType = 3 and FlowRate = 2". The leading space separates it from the table name. With
// nothing selected the index is -1 and the flow number 0.
QString caseCondition(const QWidget* window) {
    using namespace SimulationControls;
    const qint16 soil = soilOf(window);
    const int flow = WindowControls::require(window, FlowList)->currentIndex() + 1;
    return QStringLiteral(" Where SoilType = ") + sfSqlValue(soil) +
           QStringLiteral(" and FlowRate = ") + sfSqlValue(flow);
}
} // namespace

clsBusinessLayer::clsBusinessLayer(QObject* parent) : QObject(parent) {}

// Defined here, where both layer classes are complete, because unique_ptr needs that to delete
// them; the header only declares them.
clsBusinessLayer::~clsBusinessLayer() = default;

// Created on first use and then kept, so all requests of this object share one set of datasets.
clsDataLayer& clsBusinessLayer::DataLayer() {
    if (!m_dataLayer)
        m_dataLayer = std::make_unique<clsDataLayer>();
    return *m_dataLayer;
}

clsUserConLayer& clsBusinessLayer::UserConLayer() {
    if (!m_userConLayer)
        m_userConLayer = std::make_unique<clsUserConLayer>();
    return *m_userConLayer;
}

// Buried with moist gives [BuriedData-c6]. With no option selected the name falls back to the
// surface and dry table. The brackets are needed because the name contains a hyphen.
QString clsBusinessLayer::SimulationTable(const QWidget* window) {
    using namespace SimulationControls;
    const bool buried = WindowControls::isSelected(window, BuriedOption);
    QString suffix;
    if (WindowControls::isSelected(window, DryOption))
        suffix = QString();
    else if (WindowControls::isSelected(window, MoistOption))
        suffix = QStringLiteral("6");
    else if (WindowControls::isSelected(window, WetOption))
        suffix = QStringLiteral("3");
    return (buried ? QStringLiteral("[BuriedData-c") : QStringLiteral("[SurfaceData-c")) + suffix +
           QLatin1Char(']');
}

// The time is a list position, not hours: choosing the third entry loads the steps numbered up to
// 3, in order.
QString clsBusinessLayer::SimulationSql(const QWidget* window) {
    const int time =
        WindowControls::require(window, SimulationControls::TimeList)->currentIndex() + 1;
    return QStringLiteral("Select * from ") + SimulationTable(window) + caseCondition(window) +
           QStringLiteral(" and Time <= ") + sfSqlValue(time) + QStringLiteral(" Order by Time");
}

// Same case as SimulationSql but without the time limit, so the time list has no effect on an
// export.
QString clsBusinessLayer::ExportSql(const QWidget* window) {
    return QStringLiteral("Select * from ") + SimulationTable(window) + caseCondition(window) +
           QStringLiteral(" Order by Time");
}

QString clsBusinessLayer::ShowComboSoil(QWidget* window) {
    const QString name = QStringLiteral("Soil");
    QString status = DataLayer().sfDatasetLoad(name, QString::fromLatin1(SoilSql));
    // The soil label shows a single row, so the dataset is put on its first soil before binding;
    // an empty dataset ends here with a status.
    if (status.isEmpty())
        status = sfMoveFirstAdd(DataLayer().colDatasets.Item(name));
    if (status.isEmpty())
        status = UserConLayer().sfRowDataSetShow(name, DataLayer().colDatasets, window);
    return status;
}

QString clsBusinessLayer::ShowComboFlow(QWidget* window) {
    return showList(window, QStringLiteral("Flow"), QString::fromLatin1(FlowSql));
}

QString clsBusinessLayer::ShowComboTime(QWidget* window) {
    return showList(window, QStringLiteral("Time"), QString::fromLatin1(TimeSql));
}

QString clsBusinessLayer::showList(QWidget* window, const QString& name, const QString& sql) {
    QString status = DataLayer().sfDatasetLoad(name, sql);
    if (status.isEmpty())
        status = UserConLayer().sfColDataSetShow(name, DataLayer().colDatasets, window);
    return status;
}

// The old rows are dropped first because the case may have changed since the last call. The soil
// number goes along with the SQL because it decides which database is read.
QString clsBusinessLayer::ShowGraph(QWidget* window) {
    DataLayer().sfDatasetDelete(Simulation);
    QString status = DataLayer().sfDatasetLoad(Simulation, SimulationSql(window), soilOf(window));
    if (status.isEmpty()) {
        // A layered own soil's interfaces are marked on its graph.
        WindowControls::require(window, SimulationControls::Graph)
            ->setInterfaces(layerInterfaces(*this, soilOf(window)));
        // Runs after setInterfaces, so the graph already has this soil's interfaces when its data
        // arrives, and those of the previous soil are gone.
        status = UserConLayer().UpdateGraph(Simulation, DataLayer().colDatasets, window);
    }
    return status;
}

// This query has no SoilTypeNo column, yet its rows are stored as "Soil" too. The lookups by
// number or position below need "Soil" as loaded with SoilSql.
QString clsBusinessLayer::ShowSoilLV(QWidget* window) {
    const QString name = QStringLiteral("Soil");
    QString status = DataLayer().sfDatasetLoad(name, QString::fromLatin1(SoilListSql));
    if (status.isEmpty())
        status = UserConLayer().sfLVDataSetShow(name, DataLayer().colDatasets, window);
    return status;
}

QString clsBusinessLayer::ReloadSoils() {
    const QString name = QStringLiteral("Soil");
    DataLayer().sfDatasetDelete(name);
    return DataLayer().sfDatasetLoad(name, QString::fromLatin1(SoilSql));
}

// Both the dataset and the view are emptied before the reload, so no old soils remain beside the
// new ones.
QString clsBusinessLayer::RefreshSoilLV(QWidget* window) {
    DataLayer().sfDatasetDelete(QStringLiteral("Soil"));
    UserConLayer().sfLVClear(window);
    return ShowSoilLV(window);
}

// Counts rows from 1, so with soils 1, 2, 3 and 101 position 4 gives 101. Position 0 or one past
// the end gives 0. The walk moves the dataset's current row, as do the two lookups below.
qint64 clsBusinessLayer::SoilNumberAt(int position) {
    AdoRecordset& soils = DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    int at = 0;
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext())
        if (++at == position)
            return soils.value(QStringLiteral("SoilTypeNo")).toLongLong();
    return 0;
}

// The inverse walk: in the same example number 101 gives 4. The first match wins.
int clsBusinessLayer::SoilPosition(qint64 number) {
    AdoRecordset& soils = DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    int at = 0;
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext()) {
        ++at;
        if (soils.value(QStringLiteral("SoilTypeNo")).toLongLong() == number)
            return at;
    }
    return 0;
}

QString clsBusinessLayer::SoilName(qint64 number) {
    AdoRecordset& soils = DataLayer().colDatasets.Item(QStringLiteral("Soil"));
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext())
        if (soils.value(QStringLiteral("SoilTypeNo")).toLongLong() == number)
            return soils.value(QStringLiteral("Name")).toString();
    return {};
}

// Replaces the graph's rows in "Simulation" with every time step of the case.
QString clsBusinessLayer::ReturnDataForPrint(QWidget* window, QVector<QVector<QVariant>>& rows) {
    DataLayer().sfDatasetDelete(Simulation);
    QString status = DataLayer().sfDatasetLoad(Simulation, ExportSql(window), soilOf(window));
    AdoRecordset& dataset = DataLayer().colDatasets.Item(Simulation);
    // An empty dataset becomes a status here, so rows is assigned only when there is data.
    if (status.isEmpty())
        status = sfMoveFirstAdd(dataset);
    if (status.isEmpty())
        rows = dataset.GetRows();
    return status;
}
