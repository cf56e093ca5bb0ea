#pragma once

#include <QString>
#include <memory>

class AdoRecordset;

// The connection layer: opens a connection to the simulation database, joins the user's own
// soils to it (OwnSoilsLink), runs one query and hands back the open result. The connection
// stays open behind the result (its ActiveConnection); the caller closes both.
class clsDataConLayer {
public:
    // "Provider=Microsoft.Jet.OLEDB.4.0;Data Source= " + the program folder + "\trickle.mdb".
    static QString ConnectionText();

    // Always returns ""; failures of the database raise a NumberedError. A query of one
    // soil's rows names the soil's number, so that it reads only the database that holds them.
    [[nodiscard]] QString sfDatasetLoad(const QString& sql, std::unique_ptr<AdoRecordset>& result,
                                        qint64 soil = 0);
};
