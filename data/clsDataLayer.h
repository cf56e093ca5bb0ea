#pragma once

#include "data/DatasetCollection.h"

#include <QString>
#include <memory>

class AdoRecordset;
class clsDataConLayer;

// The dataset store: copies query results into named, disconnected in-memory datasets and
// keeps them in colDatasets until they are deleted. Loading a name that exists appends the
// new rows to the dataset's old ones.
class clsDataLayer {
public:
    clsDataLayer();
    ~clsDataLayer();
    clsDataLayer(const clsDataLayer&) = delete;
    clsDataLayer& operator=(const clsDataLayer&) = delete;

    // Always return ""; database failures raise a NumberedError, leaving a dataset created
    // before the failure in the collection with the rows copied so far.
    // A query of one soil's rows names the soil's number (clsDataConLayer).
    [[nodiscard]] QString sfDatasetLoad(const QString& name, const QString& sql, qint64 soil = 0);
    [[nodiscard]] QString sfDatasetCreate(const QString& name, AdoRecordset& templateRecordset);
    void sfDatasetDelete(const QString& name); // a name not in the collection is ignored

    DatasetCollection colDatasets;

private:
    bool sfDatasetExists(const QString& name) const;
    void copyRows(AdoRecordset& query, AdoRecordset& dataset);

    std::unique_ptr<clsDataConLayer> m_connectionLayer;
};
