/*
 * Copies the rows of an SQL query into a named dataset in colDatasets that outlives the query and
 * its connection. A load opens the result through the connection layer, creates the dataset from
 * the query's columns if the name is new, appends the rows, then closes query and connection. A
 * dataset's Source is set to its key in the collection, and the existence check relies on this.
 */
#include "data/clsDataLayer.h"

#include "data/clsDataConLayer.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberedError.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"

// The header only forward-declares clsDataConLayer, and the unique_ptr member needs the full type
// to destroy it.
clsDataLayer::clsDataLayer() = default;
clsDataLayer::~clsDataLayer() = default;

QString clsDataLayer::sfDatasetLoad(const QString& name, const QString& sql, qint64 soil) {
    if (!m_connectionLayer)
        m_connectionLayer = std::make_unique<clsDataConLayer>();
    std::unique_ptr<AdoRecordset> query;
    strLastError = m_connectionLayer->sfDatasetLoad(sql, query, soil);
    if (!sfDatasetExists(name))
        strLastError = sfDatasetCreate(name, *query);
    AdoRecordset& dataset = colDatasets.Item(name);
    dataset.setOriginFile(query->OriginFile());
    copyRows(*query, dataset);
    // The connection is reached through the query, so it is held here before the query closes.
    const std::shared_ptr<AdoConnection> connection = query->ActiveConnection();
    query->Close();
    connection->Close();
    return {};
}

void clsDataLayer::copyRows(AdoRecordset& query, AdoRecordset& dataset) {
    if (query.isBOF() && query.isEOF())
        return;
    query.MoveFirst();
    while (!query.isEOF()) {
        dataset.AddNew();
        for (int c = 0; c < query.fieldCount(); ++c) {
            // Values are matched by column name, so the dataset's column order need not be the
            // query's.
            AdoField column = query.Fields(c);
            dataset.Fields(column.Name()).setValue(column.Value());
        }
        query.MoveNext();
    }
    dataset.Update();
}

QString clsDataLayer::sfDatasetCreate(const QString& name, AdoRecordset& templateRecordset) {
    if (sfDatasetExists(name))
        return {};
    auto dataset = std::make_unique<AdoRecordset>();
    dataset->setSource(name);
    for (int c = 0; c < templateRecordset.fieldCount(); ++c) {
        const AdoField column = templateRecordset.Fields(c);
        dataset->appendField(column.Name(), column.Type(), column.DefinedSize());
    }
    dataset->Open();
    colDatasets.Add(name, std::move(dataset));
    return {};
}

void clsDataLayer::sfDatasetDelete(const QString& name) {
    if (colDatasets.Contains(name))
        colDatasets.Remove(name);
}

bool clsDataLayer::sfDatasetExists(const QString& name) const {
    for (int i = 0; i < colDatasets.Count(); ++i) {
        if (colDatasets.Item(i).Source() == name)
            return true;
    }
    return false;
}
