#include "soils/OwnSoilsFile.h"

#include "platform/core/UserFolders.h"

#include <QFileInfo>
#include <sqlite3.h>

QString OwnSoilsFile::path() {
    return userDataFolder() + QStringLiteral("/own-soils.db");
}

void OwnSoilsFile::rollBackInterruptedWrite(const QString& path) {
    if (QFileInfo(path + QStringLiteral("-journal")).size() <= 0)
        return;
    sqlite3* raw = nullptr;
    // The first read rolls a hot journal back; a journal of a writer still at work is left
    // to it (its lock tells), the read waiting for the writer's commit.
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(raw, 5000);
        sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(raw);
}
