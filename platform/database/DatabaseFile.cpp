#include "platform/database/DatabaseFile.h"

#include "platform/core/NumberedError.h"
#include "platform/database/AccessCopy.h"
#include "platform/database/DatabaseFormat.h"

#include <QFileInfo>
#include <sqlite3.h>

void SqliteCloser::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void raiseSqliteError(sqlite3* handle, int resultCode, const QString& context) {
    const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                   : QString::fromUtf8(sqlite3_errstr(resultCode));
    throw NumberedError(resultCode, message + QStringLiteral(" (") + context + QLatin1Char(')'));
}

namespace {
// SQLite opens an empty file as an empty database and defers the check of a foreign file
// to the first statement; reading the schema once tells both apart from a real database.
void requireDatabase(sqlite3* handle, const QString& path) {
    const int rc =
        sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raiseSqliteError(handle, rc, QStringLiteral("file '%1'").arg(path));
}

SqliteHandle openSqliteFile(const QString& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteHandle handle(raw);
    if (rc != SQLITE_OK)
        raiseSqliteError(raw, rc, QStringLiteral("opening '%1'").arg(path));
    requireDatabase(raw, path);
    return handle;
}
} // namespace

// An SQLite file is opened as it stands; an Access file is read through an imported copy.
SqliteHandle openDatabaseFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw NumberedError(SQLITE_CANTOPEN,
                            QStringLiteral("Could not find the database file '%1'.").arg(path));
    if (info.size() == 0)
        throw NumberedError(SQLITE_NOTADB,
                            QStringLiteral("The file '%1' is empty, not a database.").arg(path));
    switch (databaseFormat(path)) {
    case DatabaseFormat::SQLite:
        return openSqliteFile(path);
    case DatabaseFormat::Access:
        return openAccessCopy(path);
    case DatabaseFormat::Other:
        break;
    }
    throw NumberedError(SQLITE_NOTADB,
                        QStringLiteral("The file '%1' is not a database: it is neither an SQLite "
                                       "nor an Access database file.")
                            .arg(path));
}
