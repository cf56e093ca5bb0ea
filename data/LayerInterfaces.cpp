/*
 * Reads where the layers of a user's own soil meet, through the query layer's dataset store. One
 * helper loads both queries under a single dataset name: the first asks whether the layer table
 * exists, the second fetches the layers. The dataset is removed again on both normal returns.
 */
#include "data/LayerInterfaces.h"

#include "data/basSafeRoutines.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "platform/core/StatusText.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"
#include "soils/OwnSoilsFile.h"

namespace {
const QString Layers = QStringLiteral("Layers");
const QString LayersTable = QStringLiteral("SoilLayers");

// The rows of a query of the soil's database, loaded afresh as the dataset "Layers".
AdoRecordset& load(clsDataLayer& data, const QString& sql, qint64 soil) {
    // Both queries use this name, so the rows of the one before, or those left by a call that
    // raised, go first.
    data.sfDatasetDelete(Layers);
    ignoreStatus(data.sfDatasetLoad(Layers, sql, soil)); // failures arrive raised
    AdoRecordset& rows = data.colDatasets.Item(Layers);
    rows.MoveFirst();
    return rows;
}
} // namespace

std::vector<SoilInterface> layerInterfaces(clsBusinessLayer& queries, qint64 soil) {
    if (soil < OwnSoilsFile::FirstSoilNumber)
        return {};
    clsDataLayer& data = queries.DataLayer();
    // Asking the schema first keeps the second query from failing on a database without the table.
    if (load(data,
             QStringLiteral("Select name from sqlite_master where type = 'table' and name = ") +
                 sfSqlValue(LayersTable),
             soil)
            .isEOF()) {
        data.sfDatasetDelete(Layers);
        return {};
    }
    // Layer 1 starts at the surface and has no interface above it: layers with tops 0, 0.3 and 0.6
    // give two entries, 0.3 and 0.6.
    AdoRecordset& rows = load(data,
                              QStringLiteral("Select Name, TopM from ") + LayersTable +
                                  QStringLiteral(" Where SoilTypeNo = ") + sfSqlValue(soil) +
                                  QStringLiteral(" and Layer > 1 Order by Layer"),
                              soil);
    std::vector<SoilInterface> interfaces;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString top = QStringLiteral("TopM");
        interfaces.push_back({float(doubleValue(rows.value(top), rows.columnContext(top))),
                              rows.value(QStringLiteral("Name")).toString()});
    }
    data.sfDatasetDelete(Layers);
    return interfaces;
}
