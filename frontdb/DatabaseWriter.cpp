/*
 * Writes a build into an SQLite database, as a file or as bytes in memory. One routine fills the
 * database for each of the entry points: lists first, then the empty tables, the cases in sorted
 * order and the provenance, all in one transaction. A file is built under a pending path and takes
 * its place by a commit after the database has been closed. Checking a target ahead runs the same
 * steps with a result that has a plan but no cases.
 */
#include "frontdb/DatabaseWriter.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/PendingFile.h"
#include "frontdb/Provenance.h"
#include "frontdb/SqliteFile.h"
#include "physics/Conductivity.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace {

// The UNIQUE on Name makes SQLite refuse a plan with two soils of the same name.
const char* const soilTable =
    "CREATE TABLE SoilTypeData (SoilTypeNo INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE, "
    "Texture TEXT NOT NULL, [Clay (%)] INTEGER NOT NULL, [Soil Classification] TEXT NOT NULL, "
    "ThetaR REAL NOT NULL, ThetaS REAL NOT NULL, AlphaPerCm REAL NOT NULL, N REAL NOT NULL, "
    "KsCmPerDay REAL NOT NULL)";
// DatabaseReader takes these columns by position, so a change of their order must be made there as
// well.
const char* const caseLogTable =
    "CREATE TABLE CaseLog (Placement TEXT NOT NULL, InitialState TEXT NOT NULL, "
    "SoilType INTEGER NOT NULL, FlowRate INTEGER NOT NULL, Threshold REAL NOT NULL, "
    "DomainRadius REAL NOT NULL, DomainDepth REAL NOT NULL, Cells INTEGER NOT NULL, "
    "Extensions INTEGER NOT NULL, TimeSteps INTEGER NOT NULL, Iterations INTEGER NOT NULL, "
    "MassBalanceError REAL NOT NULL, DrainedLitres REAL NOT NULL, Seconds REAL NOT NULL)";

// Front sizes to a tenth of a millimetre.
double metres(double v) {
    // 0.12346 m becomes 1234.6, is rounded to 1235 and stored as 0.1235. DatabaseReader allows for
    // this rounding when it compares sizes with the mesh.
    return std::round(v * 1e4) / 1e4;
}

// Every layer of every layered soil, numbered from 1 as in a profile: the surface soil's
// (named after the soil it is of) and those below it.
void writeLayers(SqliteFile& w, const BuildPlan& b, int firstSoilNumber) {
    // The table is made only if some soil has layers; soils without any get no rows in it.
    const bool layered = std::any_of(b.soils.begin(), b.soils.end(),
                                     [](const SoilRecord& soil) { return !soil.layers.empty(); });
    if (!layered)
        return;
    w.exec(DatabaseWriter::layerTable("main"));
    for (size_t s = 0; s < b.soils.size(); ++s) {
        const SoilRecord& soil = b.soils[s];
        if (soil.layers.empty())
            continue;
        // The surface soil is put in front as layer 1 with its top at 0, so a soil with two layers
        // below gets three rows.
        std::vector<SoilLayer> profile{{soil.surfaceSoil, soil.parameters, 0.0}};
        profile.insert(profile.end(), soil.layers.begin(), soil.layers.end());
        for (size_t l = 0; l < profile.size(); ++l) {
            const SoilLayer& layer = profile[l];
            const auto& p = layer.soil;
            // The top is turned from centimetres into metres, and the conductivity from per hour
            // into per day.
            w.insert("SoilLayers",
                     {firstSoilNumber + int(s), int(l + 1), layer.name, layer.top / 100.0, p.thetaR,
                      p.thetaS, p.alpha, p.n, Conductivity::cmPerDayFromCmPerHour(p.Ks)});
        }
    }
}

// The air-entry head chosen for each soil that has one; no table when none has.
void writeModels(SqliteFile& w, const BuildPlan& b, int firstSoilNumber) {
    const bool chosen = std::any_of(b.soils.begin(), b.soils.end(), [](const SoilRecord& soil) {
        return soil.airEntryHead.has_value();
    });
    if (!chosen)
        return;
    w.exec(DatabaseWriter::modelTable("main"));
    // The condition asks whether a head was chosen, not whether it differs from zero: a chosen 0
    // gets its row too.
    for (size_t s = 0; s < b.soils.size(); ++s)
        if (const std::optional<double> head = b.soils[s].airEntryHead)
            w.insert(DatabaseLayout::modelTable, {firstSoilNumber + int(s), *head});
}

void writeLists(SqliteFile& w, const BuildPlan& b, int firstSoilNumber) {
    w.exec(soilTable);
    for (size_t s = 0; s < b.soils.size(); ++s) {
        const SoilRecord& soil = b.soils[s];
        const auto& p = soil.parameters;
        // Soils are numbered on from firstSoilNumber: if that is 13, the plan's third soil is 15.
        // Each table that names a soil must use the same sum. The clay content is rounded to a
        // whole percent, so 12.5 is stored as 13.
        w.insert("SoilTypeData",
                 {firstSoilNumber + int(s), soil.name, soil.texture,
                  int(std::lround(soil.clayPercent)), soil.classification, p.thetaR, p.thetaS,
                  p.alpha, p.n, Conductivity::cmPerDayFromCmPerHour(p.Ks)});
    }
    writeLayers(w, b, firstSoilNumber);
    writeModels(w, b, firstSoilNumber);
    w.exec("CREATE TABLE FlowRateData (FlowRateNo INTEGER PRIMARY KEY, FlowRate REAL NOT NULL)");
    // Flow rates are numbered from 1 in the order of the layout; with the default rates, 2 L/h is
    // number 3. The case tables store this number, not the rate.
    for (size_t f = 0; f < b.layout.flowRates.size(); ++f)
        w.insert("FlowRateData", {int(f + 1), b.layout.flowRates[f]});
    w.exec("CREATE TABLE TimeData (ID INTEGER PRIMARY KEY, Time INTEGER NOT NULL)");
    // ID and hour are equal by design; DatabaseReader refuses a table where they differ.
    for (int t = 1; t <= b.layout.hours; ++t)
        w.insert("TimeData", {t, t});
}

void createDataTables(SqliteFile& w, const DatabaseLayout& layout) {
    for (const InitialState& state : layout.states)
        for (bool buried : {true, false}) {
            const QString table = DatabaseLayout::tableName(buried, state.suffix);
            // Surface tables have z before r, and writeCase() must give its values in this same
            // order, since its inserts name no columns.
            const QString values =
                buried ? "r REAL NOT NULL, zplus REAL NOT NULL, zminus REAL NOT NULL"
                       : "z REAL NOT NULL, r REAL NOT NULL";
            w.exec("CREATE TABLE [" + table +
                   "] (ID INTEGER PRIMARY KEY, SoilType INTEGER NOT NULL, "
                   "FlowRate INTEGER NOT NULL, Time INTEGER NOT NULL, " +
                   values + ")");
            // Makes SQLite refuse a second row for the same soil, flow rate and hour. Tables and
            // indexes share one set of names, hence the added word.
            w.exec("CREATE UNIQUE INDEX [" + table + " case] ON [" + table +
                   "] (SoilType, FlowRate, Time)");
        }
}

void writeCase(SqliteFile& w, const CaseKey& key, const CaseResult& result, const BuildResult& b) {
    const InitialState& state = b.plan.layout.states[key.state];
    const QString table = "[" + DatabaseLayout::tableName(key.buried, state.suffix) + "]";
    for (const HourResult& h : result.hours) {
        // The null ID lets SQLite number the rows as they are inserted, so the IDs depend on the
        // order in which the cases are written.
        QVariantList row{QVariant(), b.firstSoilNumber + key.soil, key.flow + 1, h.hour};
        if (key.buried)
            row << metres(h.r) << metres(h.zplus) << metres(h.zminus);
        else
            row << metres(h.zplus) << metres(h.r);
        w.insert(table, row);
    }
    const QString placement = key.buried ? "Buried" : "Surface";
    // Unlike the front sizes, these values are stored unrounded. PondedToEdge is 1 in the row of
    // the one hour the result names and 0 in the others.
    for (const HourResult& h : result.hours)
        w.insert(DatabaseLayout::deliveryTable,
                 {placement, state.name, b.firstSoilNumber + key.soil, key.flow + 1, h.hour,
                  h.delivered, h.emitterHead, int(h.hour == result.pondedToEdgeHour)});
    // CaseLog has room for one value per case, that of the last hour; a case without hours gets 0.
    const double drained = result.hours.empty() ? 0.0 : result.hours.back().drained;
    // The casts are needed because QVariant has no constructor for long.
    w.insert("CaseLog", {placement, state.name, b.firstSoilNumber + key.soil, key.flow + 1,
                         result.threshold, result.domainRadius, result.domainDepth, result.cells,
                         result.extensions, qlonglong(result.steps), qlonglong(result.iterations),
                         result.worstMassBalance, drained, result.seconds});
}

// Rows go in table order: by state, placement, soil and flow rate.
std::vector<size_t> caseOrder(const BuildResult& b) {
    // Sorts indices instead of the cases, so keys and results stay paired. Parts merged in another
    // order of paths thus give the same row order.
    std::vector<size_t> order(b.keys.size());
    std::iota(order.begin(), order.end(), 0);
    auto rank = [&](size_t i) {
        const CaseKey& k = b.keys[i];
        // false sorts before true, so the negation puts the buried cases of a state before its
        // surface cases, the order in which the tables are created.
        return std::tuple(k.state, !k.buried, k.soil, k.flow);
    };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t c) { return rank(a) < rank(c); });
    return order;
}

// The whole database: with no cases when it is written to check a build ahead.
void fill(SqliteFile& w, const BuildResult& build) {
    // The file is deleted on failure, never rolled back: keep the journal out of the folder.
    w.exec("PRAGMA journal_mode = MEMORY");
    w.exec("BEGIN");
    writeLists(w, build.plan, build.firstSoilNumber);
    createDataTables(w, build.plan.layout);
    w.exec(caseLogTable);
    // Has to exist before the cases, as writeCase() inserts into it.
    w.exec(DatabaseWriter::deliveryTable("main"));
    for (size_t i : caseOrder(build))
        writeCase(w, build.keys[i], build.results[i], build);
    w.exec("CREATE TABLE Provenance (Key TEXT PRIMARY KEY, Value TEXT NOT NULL)");
    for (const auto& [key, value] : Provenance::entries(build))
        w.insert("Provenance", {key, value});
    w.exec("COMMIT");
}

} // namespace

// The schema is SQLite's name for an open database: "main" is the file itself, another name an
// attached one. A table that is already there is left as it is.
QString DatabaseWriter::layerTable(const QString& schema) {
    return "CREATE TABLE IF NOT EXISTS " + schema +
           ".SoilLayers (SoilTypeNo INTEGER NOT NULL, Layer INTEGER NOT NULL, Name TEXT NOT "
           "NULL, TopM REAL NOT NULL, ThetaR REAL NOT NULL, ThetaS REAL NOT NULL, AlphaPerCm "
           "REAL NOT NULL, N REAL NOT NULL, KsCmPerDay REAL NOT NULL, PRIMARY KEY (SoilTypeNo, "
           "Layer))";
}

QString DatabaseWriter::modelTable(const QString& schema) {
    return "CREATE TABLE IF NOT EXISTS " + schema + "." + DatabaseLayout::modelTable +
           " (SoilTypeNo INTEGER PRIMARY KEY, AirEntryCm REAL NOT NULL)";
}

QString DatabaseWriter::deliveryTable(const QString& schema) {
    return "CREATE TABLE IF NOT EXISTS " + schema + "." + DatabaseLayout::deliveryTable +
           " (Placement TEXT NOT NULL, InitialState TEXT NOT NULL, SoilType INTEGER NOT NULL, "
           "FlowRate INTEGER NOT NULL, Time INTEGER NOT NULL, DeliveredLitres REAL NOT NULL, "
           "EmitterHeadM REAL NOT NULL, PondedToEdge INTEGER NOT NULL, PRIMARY KEY (Placement, "
           "InitialState, SoilType, FlowRate, Time))";
}

// Runs through the whole writing without cases, so that a bad target or a list SQLite refuses
// shows up before hours of computing. The pending file is not committed.
void DatabaseWriter::check(const QString& path, const BuildPlan& plan) {
    PendingFile::checkTarget(path);
    const PendingFile file(path);
    // Declared after the pending file and therefore destroyed before it, so the database is closed
    // first.
    SqliteFile w(file.path(), SqliteFile::Mode::Create);
    BuildResult empty;
    empty.plan = plan;
    fill(w, empty);
}

void DatabaseWriter::write(const QString& path, const BuildResult& build) {
    PendingFile::checkTarget(path);
    PendingFile file(path);
    {
        // The inner block closes the database before commit() puts the file in its place.
        SqliteFile w(file.path(), SqliteFile::Mode::Create);
        fill(w, build);
    }
    file.commit();
}

QByteArray DatabaseWriter::image(const BuildResult& build) {
    // This name makes SQLite keep the database in memory; it is gone when the connection closes,
    // so the bytes are taken while w is alive.
    SqliteFile w(QStringLiteral(":memory:"), SqliteFile::Mode::Create);
    fill(w, build);
    return w.image();
}
