#include "soils/OwnSoilsFile.h"

#include "platform/core/UserFolders.h"

QString OwnSoilsFile::path() {
    return userDataFolder() + QStringLiteral("/own-soils.db");
}
