#include "frontdb/DatabaseLayout.h"

const QString DatabaseLayout::deliveryTable = QStringLiteral("EmitterDelivery");

QString DatabaseLayout::tableName(bool buried, const QString& suffix) {
    return QString(buried ? "BuriedData-" : "SurfaceData-") + suffix;
}
