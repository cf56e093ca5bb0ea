#include "soils/BundledDatabase.h"

#include "physics/WetgenSettings.h"
#include "platform/database/DatabaseFile.h"
#include "soils/SqliteStatement.h"
#include "tools/wetgen/DatabaseWriter.h"

namespace {

QString context(const QString& file) {
    return QStringLiteral("reading the bundled database '%1'").arg(file);
}

QVariant column(const SqliteStatement& row, const QStringList& names, const QString& name) {
    const qsizetype at = names.indexOf(name);
    return at < 0 ? QVariant() : row.value(int(at));
}

std::vector<SoilRecord> readSoils(sqlite3* connection, const QStringList& names,
                                  const QString& file) {
    SqliteStatement rows(connection,
                         QStringLiteral("SELECT * FROM main.SoilTypeData ORDER BY SoilTypeNo"),
                         context(file));
    std::vector<SoilRecord> soils;
    while (rows.next()) {
        SoilRecord soil;
        soil.name = column(rows, names, QStringLiteral("Name")).toString();
        soil.texture = column(rows, names, QStringLiteral("Texture")).toString();
        soil.clayPercent = column(rows, names, QStringLiteral("Clay (%)")).toDouble();
        soil.classification = column(rows, names, QStringLiteral("Soil Classification")).toString();
        soil.parameters = {column(rows, names, QStringLiteral("ThetaR")).toDouble(),
                           column(rows, names, QStringLiteral("ThetaS")).toDouble(),
                           column(rows, names, QStringLiteral("AlphaPerCm")).toDouble(),
                           column(rows, names, QStringLiteral("N")).toDouble(),
                           column(rows, names, QStringLiteral("KsCmPerDay")).toDouble() / 24.0};
        soils.push_back(soil);
    }
    return soils;
}

template <typename Value>
std::vector<Value> readList(sqlite3* connection, const QString& sql, const QString& file) {
    SqliteStatement rows(connection, sql, context(file));
    std::vector<Value> values;
    while (rows.next())
        values.push_back(rows.value(0).value<Value>());
    return values;
}

} // namespace

QStringList BundledDatabase::dataTables() {
    QStringList tables;
    for (const InitialState& state : WetgenSettings().states)
        for (bool buried : {false, true})
            tables << DatabaseWriter::tableName(buried, state.suffix);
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
        if (!names.isEmpty())
            bundled.columns.insert(table, names);
    }
    const QStringList soilColumns = bundled.columns.value(QStringLiteral("SoilTypeData"));
    bundled.hasParameters = true;
    for (const char* parameter : {"ThetaR", "ThetaS", "AlphaPerCm", "N", "KsCmPerDay"})
        bundled.hasParameters =
            bundled.hasParameters && soilColumns.contains(QLatin1String(parameter));
    bundled.soils = readSoils(connection, soilColumns, file);
    bundled.flowRates = readList<double>(
        connection, QStringLiteral("SELECT FlowRate FROM main.FlowRateData ORDER BY FlowRateNo"),
        file);
    bundled.times = readList<int>(
        connection, QStringLiteral("SELECT Time FROM main.TimeData ORDER BY ID"), file);
    return bundled;
}

BundledDatabase BundledDatabase::open(const QString& path) {
    const SqliteHandle connection = openDatabaseFile(path);
    return read(connection.get(), path);
}

const SoilRecord* BundledDatabase::soil(const QString& name) const {
    for (const SoilRecord& s : soils)
        if (s.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
