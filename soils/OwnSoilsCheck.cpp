/*
 * Decides whether an attached own soils database can be used beside the bundled one, and which of
 * its soils must be left out. The check goes from the file's soundness to its tables and columns,
 * its flow rates and times, its soil numbers and at last its names; the first failure ends it,
 * because the later queries rely on what the earlier steps established. Each step returns a
 * sentence part such as "has no table X", or an empty string when it finds nothing, and notice()
 * completes the sentence with the file's name.
 */
#include "soils/OwnSoilsCheck.h"

#include "platform/core/NumberedError.h"
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsFile.h"
#include "soils/SqliteStatement.h"

#include <QCoreApplication>
#include <QSet>

namespace {

const QString Context = QStringLiteral("checking the own soils database");

// The columns the program reads from each table.
QStringList requiredColumns(const QString& table) {
    // The names must match the columns exactly, letter case included, since missingPart() looks
    // them up with QStringList::contains.
    if (table == QLatin1String("SoilTypeData"))
        return {"SoilTypeNo", "Name", "Texture", "Clay (%)", "Soil Classification"};
    if (table == QLatin1String("FlowRateData"))
        return {"FlowRateNo", "FlowRate"};
    if (table == QLatin1String("TimeData"))
        return {"ID", "Time"};
    // Tables whose names start with "Buried" need a distance above and one below (zplus, zminus)
    // where the remaining data tables need a single z.
    if (table.startsWith(QLatin1String("Buried")))
        return {"SoilType", "FlowRate", "Time", "r", "zplus", "zminus"};
    return {"SoilType", "FlowRate", "Time", "z", "r"};
}

// quick_check(1) stops at the first fault and gives the single row "ok" when there is none. If no
// row comes back the text is empty, which counts as damage too.
QString soundness(sqlite3* connection, const QString& schema) {
    SqliteStatement check(connection,
                          QStringLiteral("PRAGMA %1.quick_check(1)").arg(quotedIdentifier(schema)),
                          Context);
    const QString result = check.next() ? check.value(0).toString() : QString();
    return result == QLatin1String("ok")
               ? QString()
               : QCoreApplication::translate("OwnSoilsCheck", "is damaged (%1)").arg(result);
}

// Rows are read from tables alone: a view may compute without end.
bool isTable(sqlite3* connection, const QString& schema, const QString& table) {
    // The schema is part of the statement's text, because SQLite binds values and not identifiers;
    // the table name is a value here and is bound. NOCASE follows SQLite's own matching of table
    // names.
    SqliteStatement type(connection,
                         QStringLiteral("SELECT type FROM %1.sqlite_master WHERE name = ?1 "
                                        "COLLATE NOCASE")
                             .arg(quotedIdentifier(schema)),
                         Context);
    type.bind(1, table);
    return type.next() && type.value(0).toString() == QLatin1String("table");
}

// Besides finding the first missing part, this fills verdict.columns table by table, so after a
// failure it holds only the tables that passed before it.
QString missingPart(sqlite3* connection, const QString& schema, OwnSoilsVerdict& verdict) {
    const QStringList tables =
        BundledDatabase::soilTables() +
        QStringList{QStringLiteral("FlowRateData"), QStringLiteral("TimeData")};
    for (const QString& table : tables) {
        const QStringList columns = tableColumns(connection, schema, table, Context);
        if (columns.isEmpty())
            return QCoreApplication::translate("OwnSoilsCheck", "has no table %1").arg(table);
        // A view has columns as well, so the test above does not catch it.
        if (!isTable(connection, schema, table))
            return QCoreApplication::translate("OwnSoilsCheck", "has %1 as a view, not as a table")
                .arg(table);
        for (const QString& column : requiredColumns(table))
            if (!columns.contains(column))
                return QCoreApplication::translate("OwnSoilsCheck",
                                                   "has no column %1 in its table %2")
                    .arg(column, table);
        verdict.columns.insert(table, columns);
    }
    return {};
}

QString differentLists(sqlite3* connection, const QString& schema, const BundledDatabase& bundled) {
    const QString in = quotedIdentifier(schema);
    // The whole lists are compared, values, count and order: a missing flow rate or two exchanged
    // ones are a difference. The numbers must be equal exactly, with no tolerance.
    if (firstColumn<double>(connection,
                            QStringLiteral("SELECT FlowRate FROM %1.FlowRateData ORDER BY "
                                           "FlowRateNo")
                                .arg(in),
                            Context) != bundled.flowRates)
        return QCoreApplication::translate(
            "OwnSoilsCheck", "was computed for other flow rates than the bundled database's");
    if (firstColumn<int>(connection,
                         QStringLiteral("SELECT Time FROM %1.TimeData ORDER BY ID").arg(in),
                         Context) != bundled.times)
        return QCoreApplication::translate(
            "OwnSoilsCheck", "was computed for other times than the bundled database's");
    return {};
}

// Rows numbered below 1001 would join the bundled soils' own rows.
QString lowNumbers(sqlite3* connection, const QString& schema) {
    const QString in = quotedIdentifier(schema);
    for (const QString& table : BundledDatabase::soilTables()) {
        // The soil's number has another column name in its own table than in the data tables.
        const QString number = table == QLatin1String("SoilTypeData") ? QStringLiteral("SoilTypeNo")
                                                                      : QStringLiteral("SoilType");
        SqliteStatement low(connection,
                            QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3 < ?1")
                                .arg(in, quotedIdentifier(table), number),
                            Context);
        // The limit itself is allowed: with 1001 as the first number, a row of soil 1000 is
        // reported and one of soil 1001 is not.
        low.bind(1, OwnSoilsFile::FirstSoilNumber);
        if (low.next() && low.value(0).toLongLong() > 0)
            return QCoreApplication::translate("OwnSoilsCheck",
                                               "holds soil numbers below %1 in its table %2")
                .arg(OwnSoilsFile::FirstSoilNumber)
                .arg(table);
    }
    return {};
}

// Among own soils of one name the lowest number keeps it, as the rows come in number order. With a
// bundled "Loam", own soils 1001 "LOAM", 1002 "Mix" and 1003 "mix" leave 1001 and 1003 hidden.
void findHiddenSoils(sqlite3* connection, const QString& schema, const BundledDatabase& bundled,
                     OwnSoilsVerdict& verdict) {
    QSet<QString> taken;
    for (const auto& soil : bundled.soils)
        taken.insert(OwnSoilRules::nameKey(soil.name));
    SqliteStatement soils(connection,
                          QStringLiteral("SELECT SoilTypeNo, Name FROM %1.SoilTypeData ORDER BY "
                                         "SoilTypeNo")
                              .arg(quotedIdentifier(schema)),
                          Context);
    while (soils.next()) {
        const QString name = soils.value(1).toString();
        const QString key = OwnSoilRules::nameKey(name);
        if (taken.contains(key)) {
            // The two lists grow together, so the same position in each means the same soil.
            verdict.hiddenSoils << soils.value(0).toLongLong();
            verdict.hiddenNames << name;
        }
        // Own names are added too, so that a later own soil is compared with the earlier ones and
        // not just with the bundled soils.
        taken.insert(key);
    }
}

} // namespace

OwnSoilsVerdict OwnSoilsVerdict::check(sqlite3* connection, const QString& schema,
                                       const BundledDatabase& bundled) {
    OwnSoilsVerdict verdict;
    try {
        verdict.problem = soundness(connection, schema);
        // Each step runs only while no problem is known, which keeps the first one from being
        // overwritten.
        if (verdict.problem.isEmpty())
            verdict.problem = missingPart(connection, schema, verdict);
        if (verdict.problem.isEmpty())
            verdict.problem = differentLists(connection, schema, bundled);
        if (verdict.problem.isEmpty())
            verdict.problem = lowNumbers(connection, schema);
        if (verdict.problem.isEmpty())
            findHiddenSoils(connection, schema, bundled, verdict);
    } catch (const NumberedError& error) {
        // A query that fails with a NumberedError becomes a problem of this database instead of
        // reaching the caller; other exceptions pass through.
        verdict.problem = QCoreApplication::translate("OwnSoilsCheck", "cannot be read (%1)")
                              .arg(error.description());
    }
    return verdict;
}

QString OwnSoilsVerdict::notice(const QString& file) const {
    // Tested before the hidden names, which are gathered only when the earlier steps found no
    // problem.
    if (!usable())
        return QCoreApplication::translate(
                   "OwnSoilsCheck",
                   "The own soils database '%1' %2. Only the bundled soils are listed.")
            .arg(file, problem);
    if (!hiddenNames.isEmpty())
        return QCoreApplication::translate(
                   "OwnSoilsCheck",
                   "The own soils database '%1' holds soils whose names other soils "
                   "have already; they are left out: %2.")
            .arg(file, hiddenNames.join(QStringLiteral(", ")));
    return {};
}
