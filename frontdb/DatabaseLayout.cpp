/*
 * Names the tables of the database.
 */
#include "frontdb/DatabaseLayout.h"

const QString DatabaseLayout::deliveryTable = QStringLiteral("EmitterDelivery");
const QString DatabaseLayout::modelTable = QStringLiteral("SoilModels");

QString DatabaseLayout::tableName(bool buried, const QString& suffix) {
    // The hyphen is why SQL must bracket the name: [BuriedData-c6].
    return QString(buried ? "BuriedData-" : "SurfaceData-") + suffix;
}
