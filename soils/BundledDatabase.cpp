/*
 * Reads the soils, flow rates, times and origin data of a bundled SQLite database into a plain
 * value object. open makes the connection and passes it to read, which first records the columns
 * of the tables that exist and then uses them to interpret the soil rows. Columns and the
 * Provenance table may be absent, and the result shows what was found.
 */
#include "soils/BundledDatabase.h"

#include "frontdb/DatabaseLayout.h"
#include "physics/Conductivity.h"
#include "platform/database/DatabaseFile.h"
#include "soils/SqliteStatement.h"

namespace {

QString context(const QString& file) {
    return QStringLiteral("reading the bundled database '%1'").arg(file);
}

std::vector<SoilRecord> readSoils(sqlite3* connection, const QStringList& names,
                                  const QString& file) {
    // SELECT * accepts files with differing columns. Values are found by position, so names must
    // list the table's columns in their stored order.
    SqliteStatement rows(connection,
                         QStringLiteral("SELECT * FROM main.SoilTypeData ORDER BY SoilTypeNo"),
                         context(file));
    std::vector<SoilRecord> soils;
    while (rows.next())
        soils.push_back(BundledDatabase::soilRecord(rows, names));
    return soils;
}

// A number the Provenance table records under the key; none when it records none.
QString provenanceText(sqlite3* connection, const QString& key, const QString& file) {
    // The key goes into the SQL text as it is and must not contain a quote; the calls here pass
    // fixed words.
    const std::vector<QString> values = firstColumn<QString>(
        connection, QStringLiteral("SELECT Value FROM main.Provenance WHERE Key = '%1'").arg(key),
        context(file));
    return values.empty() ? QString() : values.front();
}

// Missing or non-numeric text gives no value, which keeps it apart from a recorded 0.
std::optional<double> provenanceNumber(sqlite3* connection, const QString& key,
                                       const QString& file) {
    bool number = false;
    const double value = provenanceText(connection, key, file).toDouble(&number);
    return number ? std::optional<double>(value) : std::nullopt;
}

} // namespace

SoilRecord BundledDatabase::soilRecord(const SqliteStatement& row, const QStringList& columns) {
    auto column = [&](const char* name) {
        // A missing column yields an invalid QVariant, which converts to an empty string or 0.
        // Zero parameters can therefore mean that the columns are absent, and hasParameters tells
        // the two apart.
        const qsizetype at = columns.indexOf(QLatin1String(name));
        return at < 0 ? QVariant() : row.value(int(at));
    };
    SoilRecord soil;
    soil.name = column("Name").toString();
    soil.texture = column("Texture").toString();
    soil.clayPercent = column("Clay (%)").toDouble();
    soil.classification = column("Soil Classification").toString();
    // The order must match the fields of parameters. Conductivity is stored per day and kept per
    // hour: 24 cm per day is 1 cm per hour.
    soil.parameters = {column("ThetaR").toDouble(), column("ThetaS").toDouble(),
                       column("AlphaPerCm").toDouble(), column("N").toDouble(),
                       Conductivity::cmPerHourFromCmPerDay(column("KsCmPerDay").toDouble())};
    return soil;
}

QStringList BundledDatabase::dataTables() {
    QStringList tables;
    // Each state gives two tables, the one for buried = false first, so three states would give
    // six names.
    for (const InitialState& state : DatabaseLayout().states)
        for (bool buried : {false, true})
            tables << DatabaseLayout::tableName(buried, state.suffix);
    return tables;
}

QStringList BundledDatabase::soilTables() {
    return QStringList{QStringLiteral("SoilTypeData")} + dataTables();
}

BundledDatabase BundledDatabase::read(sqlite3* connection, const QString& file) {
    BundledDatabase bundled;
    for (const QString& table : soilTables()) {
        const QStringList names =
            tableColumns(connection, QStringLiteral("main"), table, context(file));
        // Only tables with columns are entered, so a missing key in columns means that the table
        // is not in the file.
        if (!names.isEmpty())
            bundled.columns.insert(table, names);
    }
    const QStringList soilColumns = bundled.columns.value(QStringLiteral("SoilTypeData"));
    // Stays true only if all five parameter columns exist; a single missing one makes it false.
    bundled.hasParameters = true;
    for (const char* parameter : {"ThetaR", "ThetaS", "AlphaPerCm", "N", "KsCmPerDay"})
        bundled.hasParameters =
            bundled.hasParameters && soilColumns.contains(QLatin1String(parameter));
    bundled.soils = readSoils(connection, soilColumns, file);
    bundled.flowRates = firstColumn<double>(
        connection, QStringLiteral("SELECT FlowRate FROM main.FlowRateData ORDER BY FlowRateNo"),
        file);
    bundled.times = firstColumn<int>(
        connection, QStringLiteral("SELECT Time FROM main.TimeData ORDER BY ID"), context(file));
    // A query on a table that does not exist would fail, so the table is looked for first. Without
    // it, the three fields keep their initial values.
    if (!tableColumns(connection, QStringLiteral("main"), QStringLiteral("Provenance"),
                      context(file))
             .isEmpty()) {
        bundled.inletHeadM = provenanceNumber(connection, QStringLiteral("InletHeadM"), file);
        bundled.emitterExponent =
            provenanceNumber(connection, QStringLiteral("EmitterExponent"), file);
        bundled.faceConductivity =
            provenanceText(connection, QStringLiteral("FaceConductivity"), file);
    }
    return bundled;
}

BundledDatabase BundledDatabase::open(const QString& path) {
    // The handle has to stay alive until read has finished, because read works on the raw pointer.
    const SqliteHandle connection = openDatabaseFile(path);
    return read(connection.get(), path);
}

// Ignores case and spaces around the name asked for, so " loam " finds "Loam". The pointer refers
// into soils and is valid only while this object and that list stay unchanged; it is null when no
// name matches.
const SoilRecord* BundledDatabase::soil(const QString& name) const {
    for (const SoilRecord& s : soils)
        if (s.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
