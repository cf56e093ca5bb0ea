/*
 * Opens soil databases and reads, copies and deletes the rows of single soils, which each table
 * holds under a soil number. openOwn checks a file before handing out its connection; the
 * functions that take a connection use the path for their messages alone. Reading builds the list
 * of soils first and then adds layers and models to it by number. Tables that a database may lack
 * are looked up before they are read or deleted from. The functions that write begin no
 * transaction themselves, so a caller whose steps must succeed or fail together holds a
 * WriteTransaction around them and commits it at the end.
 */
#include "soils/OwnSoilsTables.h"

#include "frontdb/DatabaseLayout.h"
#include "frontdb/DatabaseWriter.h"
#include "physics/Conductivity.h"
#include "platform/database/DatabaseFormat.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsCheck.h"
#include "soils/OwnSoilsFile.h"
#include "soils/OwnSoilsStore.h"
#include "soils/SqliteStatement.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int BusyMilliseconds = 10000; // another program writing the file: wait this long

// The numbers of removed soils are kept, so that a window or a note that still names one
// never finds another soil under it.
const QString NumbersUsed = QStringLiteral("SoilNumbersUsed");

// A missing table yields an empty column list instead of an error, so an empty list stands for "no
// such table" here and in hasTable.
bool hasLayers(sqlite3* connection, const QString& schema, const QString& path) {
    return !tableColumns(connection, schema, QStringLiteral("SoilLayers"),
                         OwnSoilsTables::context(path))
                .isEmpty();
}

bool hasTable(sqlite3* connection, const QString& schema, const QString& table,
              const QString& path) {
    return !tableColumns(connection, schema, table, OwnSoilsTables::context(path)).isEmpty();
}

// The column of a table that holds the soil's number.
QString numberColumn(const QString& table) {
    // Tables not named here are taken to use SoilType. A new table with a SoilTypeNo column has to
    // join this condition, or copyRows and deleteSoil would filter on the wrong column.
    return table == QLatin1String("SoilTypeData") || table == QLatin1String("SoilLayers") ||
                   table == DatabaseLayout::modelTable
               ? QStringLiteral("SoilTypeNo")
               : QStringLiteral("SoilType");
}

// The layers of the layered soils, from the top down, each given to its soil: the first
// names the soil of the surface layer, whose parameters are the soil's own.
void readLayers(sqlite3* connection, const QString& schema, const QString& path,
                std::vector<OwnSoil>& soils) {
    if (!hasLayers(connection, schema, path))
        return;
    // The order by Layer matters: rows are appended as they come, and that alone puts each soil's
    // layers from the top down.
    SqliteStatement rows(
        connection,
        QStringLiteral("SELECT SoilTypeNo, Name, TopM, ThetaR, ThetaS, AlphaPerCm, "
                       "N, KsCmPerDay, Layer FROM %1.SoilLayers ORDER BY SoilTypeNo, Layer")
            .arg(quotedIdentifier(schema)),
        QStringLiteral("listing ") + OwnSoilsTables::context(path));
    while (rows.next()) {
        const auto value = [&](int column) { return rows.value(column).toDouble(); };
        // Units change here: TopM is multiplied by 100, so 0.3 becomes 30 cm, and the conductivity
        // goes from cm per day to cm per hour.
        const SoilLayer layer{
            rows.value(1).toString(),
            {value(3), value(4), value(5), value(6), Conductivity::cmPerHourFromCmPerDay(value(7))},
            value(2) * 100.0};
        // A row whose number belongs to no soil in the list is dropped without an error.
        for (OwnSoil& soil : soils) {
            if (soil.number != rows.value(0).toLongLong())
                continue;
            // Layer 1 gives its name only. A soil with layers 1, 2 and 3 thus ends with
            // surfaceSoil from the first row and two entries in layers.
            if (rows.value(8).toInt() == 1)
                soil.record.surfaceSoil = layer.name;
            else
                soil.record.layers.push_back(layer);
        }
    }
}

// The models chosen for the soils that have one; a database written before has none.
void readModels(sqlite3* connection, const QString& schema, const QString& path,
                std::vector<OwnSoil>& soils) {
    if (!hasTable(connection, schema, DatabaseLayout::modelTable, path))
        return;
    SqliteStatement rows(connection,
                         QStringLiteral("SELECT SoilTypeNo, AirEntryCm FROM %1.%2")
                             .arg(quotedIdentifier(schema), DatabaseLayout::modelTable),
                         QStringLiteral("listing ") + OwnSoilsTables::context(path));
    // A soil without a row here keeps its airEntryHead as it was; SoilFile::mark later picks the
    // file's format version by it.
    while (rows.next())
        for (OwnSoil& soil : soils)
            if (soil.number == rows.value(0).toLongLong())
                soil.record.airEntryHead = rows.value(1).toDouble();
}

// Copies a table's rows of one soil from a schema into the main one: its number replaced, the
// name (in SoilTypeData) too, and new row numbers given by the database.
void copyRows(sqlite3* connection, const QString& fromSchema, const QString& table, qint64 from,
              qint64 to, const QString& name, const QString& path) {
    const QString what = QStringLiteral("adding to ") + OwnSoilsTables::context(path);
    // Only columns found in both schemas are copied, so databases with differing columns can be
    // combined; a column the source lacks gets the target's default. ID is left out so that SQLite
    // numbers the new rows itself.
    const QStringList target = tableColumns(connection, QStringLiteral("main"), table, what);
    const QStringList source = tableColumns(connection, fromSchema, table, what);
    QStringList columns, values;
    for (const QString& column : target) {
        if (!source.contains(column) || column == QLatin1String("ID"))
            continue;
        columns << quotedIdentifier(column);
        // Each entry is an SQL expression for the SELECT: ?1 is the new number, ?3 the new name,
        // and other columns stand for themselves. Copying soil 5 as 12 in SoilTypeData selects ?1
        // for SoilTypeNo and ?3 for Name, with 5 bound to ?2 in the WHERE clause.
        if (column == numberColumn(table))
            values << QStringLiteral("?1");
        else if (table == QLatin1String("SoilTypeData") && column == QLatin1String("Name"))
            values << QStringLiteral("?3");
        else
            values << quotedIdentifier(column);
    }
    // This is also the way out when either schema lacks the table: nothing is copied and no error
    // is raised. An INSERT with an empty column list would not be valid SQL.
    if (columns.isEmpty())
        return;
    // All five texts go in through one arg call, which replaces them together, so a percent sign
    // inside an identifier is not taken for a placeholder.
    SqliteStatement insert(
        connection,
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1 WHERE %5 = ?2")
            .arg(quotedIdentifier(table), columns.join(QLatin1Char(',')),
                 values.join(QLatin1Char(',')), quotedIdentifier(fromSchema),
                 quotedIdentifier(numberColumn(table))),
        what);
    insert.bind(1, to).bind(2, from);
    // SQLite reports an error for binding a parameter the statement does not have, so the name is
    // bound only where ?3 was used.
    if (values.contains(QStringLiteral("?3")))
        insert.bind(3, name);
    insert.run();
}

} // namespace

void OwnSoilsTables::refuse(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString OwnSoilsTables::context(const QString& path) {
    return QStringLiteral("the own soils database '%1'").arg(path);
}

SqliteHandle OwnSoilsTables::openFile(const QString& path, bool writable, const QString& what) {
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &raw,
                        writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    // The handle takes the connection before rc is looked at, because SQLite usually returns one
    // even when opening fails, and it has to be released then too.
    SqliteHandle connection(raw);
    if (rc != SQLITE_OK)
        raiseSqliteError(raw, rc, QStringLiteral("opening ") + what);
    sqlite3_busy_timeout(raw, BusyMilliseconds);
    return connection;
}

SqliteHandle OwnSoilsTables::openOwn(const QString& path, const BundledDatabase& bundled,
                                     bool writable) {
    // The format is tested first, so a file of another kind is refused before any step that could
    // change it.
    if (databaseFormat(path) != DatabaseFormat::SQLite)
        refuse(QStringLiteral("The own soils database '%1' is not an SQLite database; it was "
                              "left as it is.")
                   .arg(path));
    // SQLite cannot roll back a leftover journal through a read-only connection, so this comes
    // before the file is opened, in whichever mode.
    OwnSoilsFile::rollBackInterruptedWrite(path);
    SqliteHandle connection = openFile(path, writable, context(path));
    const OwnSoilsVerdict verdict =
        OwnSoilsVerdict::check(connection.get(), QStringLiteral("main"), bundled);
    // The problem is a phrase that completes the sentence after the path. Throwing here also gives
    // up the connection, so callers only get one that passed the check.
    if (!verdict.usable())
        refuse(QStringLiteral("The own soils database '%1' %2; it was left as it is.")
                   .arg(path, verdict.problem));
    return connection;
}

std::vector<OwnSoil> OwnSoilsTables::soilsOf(sqlite3* connection, const QString& schema,
                                             const QString& path) {
    SqliteStatement rows(connection,
                         QStringLiteral("SELECT * FROM %1.SoilTypeData ORDER BY SoilTypeNo")
                             .arg(quotedIdentifier(schema)),
                         QStringLiteral("listing ") + context(path));
    // SELECT * returns columns in table order, the same order as this list, so an index in it is
    // also the column's position in the row.
    const QStringList names =
        tableColumns(connection, schema, QStringLiteral("SoilTypeData"), context(path));
    const int number = int(names.indexOf(QStringLiteral("SoilTypeNo")));
    std::vector<OwnSoil> soils;
    while (rows.next())
        soils.push_back(
            {rows.value(number).toLongLong(), BundledDatabase::soilRecord(rows, names)});
    // Both calls find their soils by number, so the list has to be complete before they run.
    readLayers(connection, schema, path, soils);
    readModels(connection, schema, path, soils);
    return soils;
}

// Names are compared by OwnSoilRules::nameKey, not letter by letter, and the message shows the
// existing soil's own spelling.
void OwnSoilsTables::requireFree(const QString& name, const BundledDatabase& bundled,
                                 const std::vector<OwnSoil>& own, std::optional<qint64> except) {
    for (const SoilRecord& soil : bundled.soils)
        if (OwnSoilRules::nameKey(soil.name) == OwnSoilRules::nameKey(name))
            refuse(QStringLiteral("The name '%1' is that of a bundled soil.").arg(soil.name));
    // With no exception given, a number compares unequal to the empty optional, so each own soil
    // is tested. Passing a soil's own number lets it keep its name.
    for (const OwnSoil& soil : own)
        if (soil.number != except &&
            OwnSoilRules::nameKey(soil.record.name) == OwnSoilRules::nameKey(name))
            refuse(QStringLiteral("The name '%1' is that of an own soil already.")
                       .arg(soil.record.name));
}

// Creates the table at its first use and adds a row for each call. Repeated or lower numbers do no
// harm, as nextNumber looks at the maximum alone.
void OwnSoilsTables::keepNumberUsed(sqlite3* connection, qint64 number, const QString& path) {
    runSqlite(connection,
              QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (Highest INTEGER NOT NULL)")
                  .arg(NumbersUsed),
              context(path));
    SqliteStatement keep(
        connection, QStringLiteral("INSERT INTO main.%1 (Highest) VALUES (?1)").arg(NumbersUsed),
        QStringLiteral("removing from ") + context(path));
    keep.bind(1, number).run();
}

// Takes the greatest of FirstSoilNumber, the highest present number plus one and the highest
// removed number plus one. With soils up to 12 and a removed 15 the result is 16, unless
// FirstSoilNumber is higher. Nothing is reserved: the number stays free until rows are written
// under it, so choose and use it within one write transaction.
qint64 OwnSoilsTables::nextNumber(sqlite3* connection, const std::vector<OwnSoil>& own,
                                  const QString& path) {
    qint64 number = OwnSoilsFile::FirstSoilNumber;
    for (const OwnSoil& soil : own)
        number = std::max(number, soil.number + 1);
    // On an empty table max gives one row holding NULL, which converts to 0 and so offers only 1
    // as a candidate.
    if (hasTable(connection, QStringLiteral("main"), NumbersUsed, path))
        for (const qint64 used : firstColumn<qint64>(
                 connection, QStringLiteral("SELECT max(Highest) FROM main.%1").arg(NumbersUsed),
                 context(path)))
            number = std::max(number, used + 1);
    return number;
}

// Removes the rows but does not record the number; that takes a separate call of keepNumberUsed.
void OwnSoilsTables::deleteSoil(sqlite3* connection, qint64 number, const QString& path) {
    const QString what = QStringLiteral("removing from ") + context(path);
    QStringList tables = BundledDatabase::soilTables();
    // A DELETE on a missing table would fail, so these join the list only where they exist. The
    // tables of soilTables are taken to be there.
    for (const QString& optional : {QStringLiteral("CaseLog"), QStringLiteral("SoilLayers"),
                                    DatabaseLayout::deliveryTable, DatabaseLayout::modelTable})
        if (hasTable(connection, QStringLiteral("main"), optional, path))
            tables << optional;
    for (const QString& table : tables) {
        SqliteStatement rows(connection,
                             QStringLiteral("DELETE FROM main.%1 WHERE %2 = ?1")
                                 .arg(quotedIdentifier(table), numberColumn(table)),
                             what);
        rows.bind(1, number).run();
    }
}

// Rows are added under the new number without clearing any already there, so the number should be
// an unused one, as from nextNumber.
void OwnSoilsTables::copySoil(sqlite3* connection, const QString& fromSchema, qint64 from,
                              qint64 to, const QString& name, const QString& path) {
    for (const QString& table :
         BundledDatabase::soilTables() + QStringList{QStringLiteral("CaseLog")})
        copyRows(connection, fromSchema, table, from, to, name, path);
    // A database of an older version gains the table of the water delivered.
    if (hasTable(connection, fromSchema, DatabaseLayout::deliveryTable, path)) {
        // The table has to be made before copyRows, which reads the target's columns and would
        // copy nothing, without an error, into a missing table. The same holds for the two blocks
        // below.
        runSqlite(connection, DatabaseWriter::deliveryTable(QStringLiteral("main")), context(path));
        copyRows(connection, fromSchema, DatabaseLayout::deliveryTable, from, to, name, path);
    }
    if (hasLayers(connection, fromSchema, path)) {
        runSqlite(connection, DatabaseWriter::layerTable(QStringLiteral("main")), context(path));
        copyRows(connection, fromSchema, QStringLiteral("SoilLayers"), from, to, name, path);
    }
    if (hasTable(connection, fromSchema, DatabaseLayout::modelTable, path)) {
        runSqlite(connection, DatabaseWriter::modelTable(QStringLiteral("main")), context(path));
        copyRows(connection, fromSchema, DatabaseLayout::modelTable, from, to, name, path);
    }
}

OwnSoilsTables::WriteTransaction::WriteTransaction(sqlite3* connection, const QString& path)
    : m_connection(connection), m_context(context(path)) {
    // IMMEDIATE takes the write lock now, not at the first change, so waiting for another writer
    // happens here, before anything was read for the change.
    runSqlite(connection, QStringLiteral("BEGIN IMMEDIATE"), m_context);
    // Set only once BEGIN has succeeded. If BEGIN throws, the destructor does not run, and there
    // is nothing to roll back.
    m_held.emplace();
}

OwnSoilsTables::WriteTransaction::~WriteTransaction() {
    // Calls SQLite directly and ignores the result, since runSqlite throws and a destructor must
    // not. Members are destroyed after this body, so m_held outlasts the rollback.
    if (!m_committed)
        sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void OwnSoilsTables::WriteTransaction::commit() {
    // If COMMIT throws, m_committed stays false and the destructor rolls the changes back.
    runSqlite(m_connection, QStringLiteral("COMMIT"), m_context);
    m_committed = true;
}
