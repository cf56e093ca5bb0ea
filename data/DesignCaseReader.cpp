/*
 * Collects the numbers of one window's case into a DesignCase. The flow, time and placement come
 * from the controls, the depth from the graph settings, and the hourly rows from the "Simulation"
 * dataset once the query layer has reported success. The placement read at the start decides both
 * the depth and which columns the rows are taken from.
 */
#include "data/DesignCaseReader.h"

#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "platform/core/NumberText.h"
#include "platform/core/StatusText.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"
#include "settings/basIndProfile.h"

#include <QComboBox>

namespace {
double cell(const AdoRecordset& rows, const QString& column) {
    return doubleValue(rows.value(column), rows.columnContext(column));
}

// The rows of the "Simulation" dataset: r, the extent below the emitter (z on the surface)
// and above it.
QVector<WettedHour> hoursOf(AdoRecordset& rows, bool buried) {
    // A surface emitter has nothing above it, so its last value is 0.0 and "zminus" is not read; a
    // buried one takes "zplus" below and "zminus" above.
    QVector<WettedHour> hours;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
        hours.append({cell(rows, QStringLiteral("Time")), cell(rows, QStringLiteral("r")),
                      cell(rows, buried ? QStringLiteral("zplus") : QStringLiteral("z")),
                      buried ? cell(rows, QStringLiteral("zminus")) : 0.0});
    return hours;
}

// An empty list or an entry that is no number gives 0.0 rather than an error.
double listedNumber(const QWidget* window, WindowControls::Named<QComboBox> list) {
    return parseNumber(WindowControls::require(window, list)->currentText()).value_or(0.0);
}

double buriedEmitterDepth() {
    GraphSettings settings;
    // A failed save of the defaults into a missing file reaches the user through the
    // settings' save notice.
    ignoreStatus(LoadGraphSettings(settings));
    // The depth is taken after the settings have been adjusted for drawing, not as they were
    // loaded, so that it agrees with the graph.
    return DrawableGraphSettings(settings).EmitterDepth;
}
} // namespace

QString readDesignCase(clsBusinessLayer& queries, QWidget* window, DesignCase& designCase) {
    using namespace SimulationControls;
    const bool buried = WindowControls::isSelected(window, BuriedOption);
    // Clearing first keeps rows of an earlier case from surviving when the query below returns a
    // status.
    designCase = DesignCase{};
    designCase.flow = listedNumber(window, FlowList);
    designCase.shownHours = listedNumber(window, TimeList);
    designCase.emitterDepth = buried ? buriedEmitterDepth() : 0.0;
    QVector<QVector<QVariant>> columns;
    // The call requires columns, but the rows are read from the dataset by column name instead. On
    // a non-empty status the hours stay empty while flow, time and depth are already set.
    const QString status = queries.ReturnDataForPrint(window, columns);
    if (status.isEmpty())
        designCase.hours =
            hoursOf(queries.DataLayer().colDatasets.Item(QStringLiteral("Simulation")), buried);
    return status;
}
