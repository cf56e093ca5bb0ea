#pragma once

#include "platform/database/DatabaseFile.h"
#include "soils/BundledDatabase.h"

#include "frontdb/InterruptCleanup.h"

#include <QString>
#include <optional>
#include <vector>

struct OwnSoil;
struct sqlite3;

// The steps on the tables of an own-soils database (or a file laid out like one) that the
// store and the soil files share: opening it after the checks that keep a foreign or damaged
// file untouched, reading its soils, and deleting or copying one soil's rows in every table
// that holds them. Errors are std::exception (NumberedError for the database engine's) with a
// message naming the file.
namespace OwnSoilsTables {

[[noreturn]] void refuse(const QString& message);
// "the own soils database 'FILE'", for messages.
QString context(const QString& path);

// The own-soils database, opened for reading or writing, once it is an SQLite database that
// fits the bundled one (OwnSoilsVerdict).
SqliteHandle openOwn(const QString& path, const BundledDatabase& bundled, bool writable);
// Any SQLite file, opened as it is; `what` names it in the messages.
SqliteHandle openFile(const QString& path, bool writable, const QString& what);

// The soils of the schema's SoilTypeData in number order, with their layers.
std::vector<OwnSoil> soilsOf(sqlite3* connection, const QString& schema, const QString& path);
// Throws when a bundled soil, or an own soil other than `except`, has the name.
void requireFree(const QString& name, const BundledDatabase& bundled,
                 const std::vector<OwnSoil>& own, std::optional<qint64> except = std::nullopt);
// The number the next own soil gets: above every soil's and every removed soil's.
qint64 nextNumber(sqlite3* connection, const std::vector<OwnSoil>& own, const QString& path);
// Keeps the number of a removed soil, so that it is never given again.
void keepNumberUsed(sqlite3* connection, qint64 number, const QString& path);

// Deletes one soil's rows of the main schema.
void deleteSoil(sqlite3* connection, qint64 number, const QString& path);
// Copies one soil's rows, in every table that holds them, from a schema of the connection
// ("main" or an attached one) into the main schema under another number and the given name;
// new row numbers are given by the database.
void copySoil(sqlite3* connection, const QString& fromSchema, qint64 from, qint64 to,
              const QString& name, const QString& path);

// One write transaction: taken at once, so that two programs writing take turns; rolled back
// unless committed. Once it holds the file, an interrupt waits for its end, so that it leaves
// no journal to roll back.
class WriteTransaction {
public:
    WriteTransaction(sqlite3* connection, const QString& path);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit();

private:
    sqlite3* m_connection;
    QString m_context;
    bool m_committed = false;
    std::optional<InterruptCleanup::Deferral> m_held; // ends after the rollback
};

} // namespace OwnSoilsTables
