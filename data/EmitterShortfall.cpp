/*
 * Builds the notices a window shows when the soil takes less water than the emitter is rated for,
 * or when ponded water reached the edge. It reads the case from the window's controls, loads the
 * matching delivery rows, and walks them once to get the last hour's intake and the first ponded
 * hour. Both queries go through load() under a single dataset name, so only the latest result
 * exists at a time. An empty text means there is nothing to tell.
 */
#include "data/EmitterShortfall.h"

#include "data/SimulationControls.h"
#include "data/basSafeRoutines.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "frontdb/DatabaseLayout.h"
#include "platform/core/NumberText.h"
#include "platform/core/StatusText.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

namespace {
const QString Delivery = QStringLiteral("Delivery");

// Short of the rated flow by more than this part of it, the window says so.
constexpr double shortfallShare = 0.01;

// The rows of a query, loaded afresh as the dataset "Delivery".
AdoRecordset& load(clsBusinessLayer& queries, const QString& sql, qint64 soil) {
    clsDataLayer& data = queries.DataLayer();
    // A key can occur only once in the collection, so the old dataset goes first. A reference from
    // an earlier load() must not be used after this.
    data.sfDatasetDelete(Delivery);
    ignoreStatus(data.sfDatasetLoad(Delivery, sql, soil)); // failures arrive raised
    return data.colDatasets.Item(Delivery);
}

bool empty(AdoRecordset& rows) {
    // The cursor ends up on the first row, or at the end when there are no rows.
    rows.MoveFirst();
    return rows.isEOF();
}

// The window's initial state as the database names it.
QString stateOf(const QWidget* window) {
    using namespace SimulationControls;
    // The layout's states are taken by position: 1 for moist, 2 for wet, and 0 when neither of
    // those options is selected.
    const DatabaseLayout layout;
    if (WindowControls::isSelected(window, MoistOption))
        return layout.states[1].name;
    if (WindowControls::isSelected(window, WetOption))
        return layout.states[2].name;
    return layout.states[0].name;
}

QString caseSql(const QWidget* window, qint64 soil, int hours) {
    using namespace SimulationControls;
    const bool buried = WindowControls::isSelected(window, BuriedOption);
    // Flow rates are matched by their position in the list counted from 1, not by the rate shown:
    // the first entry asks for FlowRate = 1. The list must therefore keep the order of the
    // database's numbers.
    const int flow = WindowControls::require(window, FlowList)->currentIndex() + 1;
    // The order by time matters, because the caller subtracts neighbouring rows and takes the last
    // one as the latest hour.
    return QStringLiteral("Select Time, DeliveredLitres, PondedToEdge from ") +
           DatabaseLayout::deliveryTable + QStringLiteral(" Where Placement = ") +
           sfSqlValue(buried ? QStringLiteral("Buried") : QStringLiteral("Surface")) +
           QStringLiteral(" and InitialState = ") + sfSqlValue(stateOf(window)) +
           QStringLiteral(" and SoilType = ") + sfSqlValue(soil) +
           QStringLiteral(" and FlowRate = ") + sfSqlValue(flow) + QStringLiteral(" and Time <= ") +
           sfSqlValue(hours) + QStringLiteral(" Order by Time");
}

double cell(const AdoRecordset& rows, const QString& column) {
    return doubleValue(rows.value(column), rows.columnContext(column));
}

QString rate(double litresPerHour) {
    // Small rates get a second decimal so that they stay readable: 0.85 gives "0.85", 3.27 gives
    // "3.3".
    return QString::number(litresPerHour, 'f', litresPerHour < 1 ? 2 : 1);
}
} // namespace

QString emitterShortfall(clsBusinessLayer& queries, QWidget* window) {
    using namespace SimulationControls;
    // The soil's number is kept in the label's tag; the label's text is only its name.
    const qint64 soil =
        WindowControls::tag(WindowControls::require(window, SoilLabel)).toLongLong();
    // A database without the delivery table gives no notices. Asking for the table first keeps the
    // next query from failing on it.
    if (empty(load(queries,
                   QStringLiteral("Select name from sqlite_master where type = 'table' and "
                                  "name = ") +
                       sfSqlValue(DatabaseLayout::deliveryTable),
                   soil)))
        return {};
    // The list position counted from 1 serves as the hour limit, so the entry at position 23 reads
    // the rows up to hour 24.
    const int hours = WindowControls::require(window, TimeList)->currentIndex() + 1;
    AdoRecordset& rows = load(queries, caseSql(window, soil, hours), soil);
    double before = 0, last = 0;
    int lastHour = 0, pondedHour = 0;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
        // The litres are a running total, so the difference of the last two rows is the last
        // hour's intake. Totals of 2.0, 3.9 and 5.7 end with before = 3.9 and last = 5.7, an
        // intake of 1.8. With a single row, before stays 0.
        before = last;
        last = cell(rows, QStringLiteral("DeliveredLitres"));
        lastHour = int(cell(rows, QStringLiteral("Time")));
        // Only the first ponded hour is kept; 0 stands for none.
        if (pondedHour == 0 && cell(rows, QStringLiteral("PondedToEdge")) != 0)
            pondedHour = lastHour;
    }
    // This ends the life of rows, so what is needed from it has been copied into local values
    // above.
    queries.DataLayer().sfDatasetDelete(Delivery);
    QStringList notices;
    const QComboBox* flowList = WindowControls::require(window, FlowList);
    const double rated = parseNumber(flowList->currentText()).value_or(0.0);
    // At a rated 2 L/h the limit is 0.99 * 2 = 1.98, so an intake of 1.8 is reported and 1.99 is
    // not. The test of lastHour keeps a case without rows from being reported as taking no water.
    if (lastHour > 0 && last - before < (1 - shortfallShare) * rated)
        notices << QCoreApplication::translate(
                       "EmitterShortfall", "At %1 L/h this soil takes only %2 L/h after %3 hours")
                       .arg(flowList->currentText(), rate(last - before))
                       .arg(lastHour);
    if (pondedHour > 0)
        notices << QCoreApplication::translate(
                       "EmitterShortfall",
                       "The ponded water reached the edge of the computed domain in "
                       "hour %1")
                       .arg(pondedHour);
    return notices.join(QStringLiteral("; "));
}
