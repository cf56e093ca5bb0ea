/*
 * Runs one query on a connection of its own and hands back the open recordset. The soil number
 * chooses the route: the bundled database, the user's own soils file, or the bundled one with the
 * own soils joined to it.
 */
#include "data/clsDataConLayer.h"

#include "platform/core/ProgramFolder.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"
#include "soils/OwnSoilsFile.h"
#include "soils/OwnSoilsLink.h"

namespace {
QString connectionTextFor(const QString& source) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + QStringLiteral("Data Source= ") +
           source;
}
} // namespace

QString clsDataConLayer::ConnectionText() {
    return connectionTextFor(programFolder() + QStringLiteral("\\trickle.mdb"));
}

QString clsDataConLayer::sfDatasetLoad(const QString& sql, std::unique_ptr<AdoRecordset>& result,
                                       qint64 soil) {
    auto connection = std::make_shared<AdoConnection>();
    connection->setConnectionString(ConnectionText());
    // The route depends on the database path, so the connection text must be set before this.
    const OwnSoilsLink::Route route = OwnSoilsLink::route(soil, connection->databasePath());
    if (route == OwnSoilsLink::Route::Own) // it has the tables of the bundled database
        connection->setConnectionString(connectionTextFor(OwnSoilsFile::path()));
    connection->Open(QString(), QString(), -1);
    // Joining works on the open handle, so it comes after Open, and before the query that needs
    // the joined rows.
    if (route == OwnSoilsLink::Route::Joined)
        OwnSoilsLink::join(connection->handle(), connection->databasePath(), sql);
    auto recordset = std::make_unique<AdoRecordset>();
    recordset->Open(sql, connection, AdoRecordset::adOpenDynamic, AdoRecordset::adLockOptimistic,
                    AdoRecordset::adCmdText);
    // Assigned last, so if opening raises, the caller's recordset is unchanged.
    result = std::move(recordset);
    return {};
}
