// Fuzz target of the Access import: any file, imported into a new SQLite database.
#include "fuzz/FuzzTargets.h"
#include "platform/core/NumberedError.h"
#include "platform/database/AccessImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};

// Counts all entries of the schema, indexes included. A query that fails gives -1, which the
// caller's test against 0 also reports.
int tableCount(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM sqlite_master", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

} // namespace

// Either outcome of the import is accepted, but a refusal must be a NumberedError that names the
// file and leaves the database empty. Other exceptions are not caught and so end the fuzzer's run.
QString fuzzAccessImport(const QByteArray& data) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.mdb"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QStringLiteral("cannot write the input file");
    // Closing writes out what is buffered; the import opens the file by its path and must find all
    // of it.
    file.close();
    sqlite3* opened = nullptr;
    if (sqlite3_open(":memory:", &opened) != SQLITE_OK)
        return QStringLiteral("cannot open a database in memory");
    const std::unique_ptr<sqlite3, DatabaseCloser> target(opened);
    try {
        importAccessDatabase(path, target.get());
    } catch (const NumberedError& error) {
        if (!error.description().contains(path))
            return QStringLiteral("the error does not name the file: ") + error.description();
        if (tableCount(target.get()) != 0)
            return QStringLiteral("a failed import left tables behind");
    }
    return QString();
}
