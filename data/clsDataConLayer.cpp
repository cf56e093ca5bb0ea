#include "data/clsDataConLayer.h"

#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"
#include "platform/core/ProgramFolder.h"
#include "soils/OwnSoilsLink.h"

QString clsDataConLayer::ConnectionText() {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + QStringLiteral("Data Source= ") +
           programFolder() + QStringLiteral("\\trickle.mdb");
}

QString clsDataConLayer::sfDatasetLoad(const QString& sql, std::unique_ptr<AdoRecordset>& result) {
    auto connection = std::make_shared<AdoConnection>();
    connection->setConnectionString(ConnectionText());
    connection->Open(QString(), QString(), -1);
    OwnSoilsLink::join(connection->handle(), connection->databasePath());
    auto recordset = std::make_unique<AdoRecordset>();
    recordset->Open(sql, connection, AdoRecordset::adOpenDynamic, AdoRecordset::adLockOptimistic,
                    AdoRecordset::adCmdText);
    result = std::move(recordset);
    return {};
}
