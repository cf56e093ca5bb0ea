/*
 * Decides whether an SQLite database is a readable soil file, returns the one soil in it, and
 * writes the rows that mark a database as such a file. read opens a file and hands it to
 * checkAttached as the schema main; checkAttached also works for a schema on a connection that is
 * already open. The checks run from the general verdict through format and version to the number
 * of soils and rows, and the first to fail throws. mark writes the Format and Version rows that
 * requireFormat looks for.
 */
#include "soils/SoilFile.h"

#include "platform/core/NumberedError.h"
#include "platform/database/DatabaseFormat.h"
#include "soils/OwnSoilsCheck.h"
#include "soils/OwnSoilsTables.h"
#include "soils/SqliteStatement.h"

#include <QCoreApplication>
#include <QMap>
#include <stdexcept>

namespace {

const QString Table = QStringLiteral("SoilFile");

[[noreturn]] void refuse(const QString& path, const QString& problem) {
    throw std::runtime_error(QCoreApplication::translate("SoilFile", "The soil file '%1' %2.")
                                 .arg(path, problem)
                                 .toStdString());
}

QString what(const QString& path) {
    return QStringLiteral("reading the soil file '%1'").arg(path);
}

// Without the table the map is empty, so an ordinary SQLite database is reported as no soil file
// instead of raising an SQL error.
QMap<QString, QString> formatOf(sqlite3* connection, const QString& schema, const QString& path) {
    QMap<QString, QString> format;
    if (tableColumns(connection, schema, Table, what(path)).isEmpty())
        return format;
    SqliteStatement rows(
        connection,
        QStringLiteral("SELECT Key, Value FROM %1.%2").arg(quotedIdentifier(schema), Table),
        what(path));
    while (rows.next())
        format.insert(rows.value(0).toString(), rows.value(1).toString());
    return format;
}

void requireFormat(sqlite3* connection, const QString& schema, const QString& path) {
    const QMap<QString, QString> format = formatOf(connection, schema, path);
    if (format.value(QStringLiteral("Format")) != SoilFile::formatName())
        refuse(path, QCoreApplication::translate("SoilFile", "is not a soil file of Ombrix"));
    // toInt clears the flag for a missing or non-numeric value, so an absent version, "2a" and "0"
    // all count as damage.
    bool whole = false;
    const int version = format.value(QStringLiteral("Version")).toInt(&whole);
    if (!whole || version < 1)
        refuse(path, QCoreApplication::translate(
                         "SoilFile", "is damaged (its format version '%1' is no version)")
                         .arg(format.value(QStringLiteral("Version"))));
    // With Version at 2, files of format 1 and 2 pass and one of format 3 is refused.
    if (version > SoilFile::Version)
        refuse(path, QCoreApplication::translate(
                         "SoilFile", "was written by a newer version of Ombrix (soil file format "
                                     "%1; this version reads format %2 and older)")
                         .arg(version)
                         .arg(SoilFile::Version));
}

qint64 count(sqlite3* connection, const QString& sql, const QString& path) {
    const std::vector<qint64> counts = firstColumn<qint64>(connection, sql, what(path));
    return counts.empty() ? 0 : counts.front();
}

// Every data table holds the soil's rows alone, one for every flow rate and hour.
void requireEveryRow(sqlite3* connection, const QString& schema, const OwnSoil& soil,
                     const QString& path, const BundledDatabase& bundled) {
    // With 10 flow rates and 24 times, for example, each data table must have 240 rows.
    const qint64 expected = qint64(bundled.flowRates.size() * bundled.times.size());
    for (const QString& table : BundledDatabase::dataTables()) {
        const QString from = quotedIdentifier(schema) + QLatin1Char('.') + quotedIdentifier(table);
        const qint64 all =
            count(connection, QStringLiteral("SELECT count(*) FROM %1").arg(from), path);
        const qint64 own = count(connection,
                                 QStringLiteral("SELECT count(*) FROM %1 WHERE SoilType = %2")
                                     .arg(from)
                                     .arg(soil.number),
                                 path);
        // Both counts are needed: rows of another soil raise the total, while rows under a wrong
        // number lower the soil's own count. With 240 expected, 250 rows of which 240 are the
        // soil's are refused.
        if (all != expected || own != expected)
            refuse(path, QCoreApplication::translate(
                             "SoilFile", "is damaged (its table %1 has %2 rows of the soil's %3)")
                             .arg(table)
                             .arg(own)
                             .arg(expected));
    }
}

} // namespace

QString SoilFile::suffix() {
    return QStringLiteral(".ombrix-soil");
}

QString SoilFile::filterText() {
    return QCoreApplication::translate("SoilFile", "Soil files (*%1)").arg(suffix());
}

QString SoilFile::formatName() {
    return QStringLiteral("Ombrix soil");
}

OwnSoil SoilFile::read(const QString& path, const BundledDatabase& bundled) {
    if (databaseFormat(path) != DatabaseFormat::SQLite)
        refuse(path, QCoreApplication::translate("SoilFile", "is not a soil file of Ombrix"));
    try {
        // Opened read-only, so checking a file that someone passed on does not write to it.
        const SqliteHandle connection = OwnSoilsTables::openFile(path, false, what(path));
        return checkAttached(connection.get(), QStringLiteral("main"), path, bundled);
    } catch (const NumberedError& error) {
        // checkAttached turns its own database errors into refusals, which are no NumberedError
        // and pass through unchanged. What arrives here is mainly a failure to open the file.
        refuse(path, QCoreApplication::translate("SoilFile", "cannot be read (%1)")
                         .arg(error.description()));
    }
}

OwnSoil SoilFile::checkAttached(sqlite3* connection, const QString& schema, const QString& path,
                                const BundledDatabase& bundled) {
    try {
        const OwnSoilsVerdict verdict = OwnSoilsVerdict::check(connection, schema, bundled);
        // Damage is reported before the format is read, since the format table of a damaged file
        // may tell nothing. Other problems wait until after requireFormat, so that a foreign or
        // newer file is named as that. The test relies on the wording of the verdict: its text
        // must go on beginning with "is damaged".
        if (verdict.problem.startsWith(QLatin1String("is damaged")))
            refuse(path, verdict.problem);
        requireFormat(connection, schema, path);
        if (!verdict.usable())
            refuse(path, verdict.problem);
        const std::vector<OwnSoil> soils = OwnSoilsTables::soilsOf(connection, schema, path);
        if (soils.size() != 1)
            refuse(path,
                   QStringLiteral("is damaged (it holds %1 soils, not one)").arg(soils.size()));
        // Comes last because it counts by the number of the single soil found above.
        requireEveryRow(connection, schema, soils.front(), path, bundled);
        return soils.front();
    } catch (const NumberedError& error) {
        refuse(path, QCoreApplication::translate("SoilFile", "cannot be read (%1)")
                         .arg(error.description()));
    }
}

// The table is created without IF NOT EXISTS, so marking a database that already has it fails. The
// soil's rows are not written here.
void SoilFile::mark(sqlite3* connection, const QString& path, const SoilRecord& soil) {
    const QString context = QStringLiteral("writing the soil file '%1'").arg(path);
    runSqlite(connection,
              QStringLiteral("CREATE TABLE main.%1 (Key TEXT PRIMARY KEY, Value TEXT NOT NULL)")
                  .arg(Table),
              context);
    SqliteStatement row(
        connection, QStringLiteral("INSERT INTO main.%1 (Key, Value) VALUES (?1, ?2)").arg(Table),
        context);
    row.bind(1, QStringLiteral("Format")).bind(2, formatName()).run();
    // A statement that has run cannot be bound again without a reset, which SqliteStatement does
    // not offer, so the second row gets its own statement.
    SqliteStatement version(
        connection, QStringLiteral("INSERT INTO main.%1 (Key, Value) VALUES (?1, ?2)").arg(Table),
        context);
    // The version is stored as text, "2" for a soil with an airEntryHead and "1" for one without,
    // and requireFormat turns it back into a number.
    version.bind(1, QStringLiteral("Version"))
        .bind(2, QString::number(soil.airEntryHead ? Version : 1))
        .run();
}
