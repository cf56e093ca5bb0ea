#include "frontdb/DatabaseLayout.h"

QString DatabaseLayout::tableName(bool buried, const QString& suffix) {
    return QString(buried ? "BuriedData-" : "SurfaceData-") + suffix;
}
