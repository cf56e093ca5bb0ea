/*
 * Copies a database file into a temporary folder and multiplies the rows of its data tables inside
 * the copy. For each table the column names are read first, then one INSERT built from them adds
 * the 99 copies, all in a single transaction. A failure on the way is kept as the text error()
 * gives.
 */
#include "bench/ScaledDatabase.h"

#include "bench/BenchFolder.h"

#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace {

// Copies are numbered past every soil a database of this program lists.
constexpr int SoilOffset = 100000;

const char* const DataTables[] = {"SurfaceData-c", "SurfaceData-c6", "SurfaceData-c3",
                                  "BuriedData-c",  "BuriedData-c6",  "BuriedData-c3"};

// The table's columns other than its integer primary key, which numbers new rows itself.
QStringList copiedColumns(sqlite3* db, const QString& table) {
    QStringList columns;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = "PRAGMA table_info([" + table.toUtf8() + "])";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        const QString type =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)));
        // Column 5 of table_info is the place in the primary key, counted from 1, and 0 outside
        // it. Copying an integer key would repeat the values of the original rows.
        const bool rowKey = sqlite3_column_int(statement, 5) == 1 &&
                            type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (!rowKey)
            columns.append(QLatin1Char('[') + name + QLatin1Char(']'));
    }
    sqlite3_finalize(statement);
    return columns;
}

// The recursive table copy counts n from 1 to 99, and joining it with the data table gives each
// row 99 times. Only the soil number changes: soil 3 becomes 100003, 200003 and so on up to
// 9900003.
QString copiesSql(const QString& table, const QStringList& columns) {
    QStringList shifted = columns;
    shifted.replaceInStrings(QStringLiteral("[SoilType]"),
                             QStringLiteral("[SoilType] + copy.n * %1").arg(SoilOffset));
    return QStringLiteral("WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy "
                          "WHERE n < %1) INSERT INTO [%2] (%3) SELECT %4 FROM [%2], copy")
        .arg(ScaledDatabase::Factor - 1)
        .arg(table, columns.join(QLatin1Char(',')), shifted.join(QLatin1Char(',')));
}

// One transaction spares a commit for each table. An early return leaves it open, and closing the
// connection then rolls it back.
QString lengthen(sqlite3* db) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* table : DataTables) {
        const QString name = QString::fromLatin1(table);
        const QStringList columns = copiedColumns(db, name);
        if (!columns.contains(QStringLiteral("[SoilType]")))
            return QStringLiteral("no SoilType column in ") + name;
        char* message = nullptr;
        if (sqlite3_exec(db, copiesSql(name, columns).toUtf8().constData(), nullptr, nullptr,
                         &message) != SQLITE_OK) {
            const QString why = QString::fromUtf8(message);
            sqlite3_free(message);
            return why;
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
               ? QString()
               : QStringLiteral("cannot commit the copies");
}

} // namespace

ScaledDatabase::ScaledDatabase(const QString& original) {
    if (!m_dir.isValid() || !QFile::copy(original, path())) {
        m_error = QStringLiteral("cannot copy ") + original;
        return;
    }
    // The copy takes over the permissions of the original, which may be read-only, and the inserts
    // need to write.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(path().toUtf8().constData(), &db) != SQLITE_OK)
        m_error = QStringLiteral("cannot open the copy");
    else
        m_error = lengthen(db);
    // SQLite can hand out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
}

QString ScaledDatabase::path() const {
    return m_dir.filePath(QStringLiteral("trickle.mdb"));
}

// The static keeps the copy, or its error, until the program ends; a failed copy is not tried
// again.
const ScaledDatabase& ScaledDatabase::ofBundled() {
    static const ScaledDatabase database(BenchFolder::bundledDatabase());
    return database;
}
