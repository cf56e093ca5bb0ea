#pragma once

// Small inputs shared by the tests of the database build and its command line: catalogues, plans
// and built results whose numbers are made up (for the writer, reader and merge, which never look
// at the physics).
#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "frontdb/Provenance.h"
#include "frontdb/SqliteFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace fixtures {

inline const QByteArray header =
    "Name,Texture,ClayPercent,Classification,ThetaR,ThetaS,Alpha,N,Ks\n";
inline const QByteArray sand = "Sand,Coarse,3,USDA sand,0.045,0.43,0.145,2.68,712.8\n";
inline const QByteArray loamySand =
    "Loamy Sand,Coarse,6,USDA loamy sand,0.057,0.41,0.124,2.28,350.2\n";
inline const QByteArray source = "# Carsel and Parrish (1988), Table 3.\n";

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// Every file in the folder, by name.
inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

inline BuildPlan plan(const QString& catalogue, int hours, Shard shard = {}) {
    BuildPlan p;
    const SoilCatalogue c = SoilCatalogue::load(catalogue);
    p.soils = c.soils;
    p.soilSource = c.source;
    p.layout.hours = hours;
    p.shard = shard;
    return p;
}

// The plan's cases with made-up fronts that grow by the hour, not rounded to the database's
// tenth of a millimetre.
inline BuildResult madeUp(const BuildPlan& plan) {
    BuildResult b;
    b.plan = plan;
    b.keys = plan.cases();
    b.threads = 1;
    for (const CaseKey& k : b.keys) {
        CaseResult r;
        const double base = 0.01 * (1 + k.soil) + 0.003 * k.flow + 0.0007 * k.state;
        for (int h = 1; h <= plan.layout.hours; ++h)
            r.hours.push_back({h, base * h + 1.23456e-5, base * h * 1.5 + 7.7e-6,
                               k.buried ? base * h * 0.5 : 0.0, 1.0 * h, 0.9 * h, 0.1 * h, 1e-5});
        r.threshold = 0.01;
        r.worstMassBalance = 1e-5 * (1 + k.flow);
        r.domainRadius = 0.2 + k.soil;
        r.domainDepth = 0.3 + k.flow;
        r.cells = 100 + k.state;
        r.extensions = k.flow;
        r.steps = 1000 + k.soil;
        r.iterations = 5000 + k.flow;
        r.seconds = 1.5 + k.state;
        b.results.push_back(r);
        b.seconds += r.seconds;
    }
    return b;
}

// The rows of a table of a database file in their stored order, without the named columns.
inline QList<QVariantList> rowsOf(const QString& path, const QString& table,
                                  const QStringList& without = {}) {
    SqliteFile file(path, SqliteFile::Mode::Read);
    QStringList columns;
    for (const QVariantList& c : file.rows("PRAGMA table_info([" + table + "])"))
        if (!without.contains(c[1].toString()))
            columns << "[" + c[1].toString() + "]";
    return file.rows("SELECT " + columns.join(',') + " FROM [" + table + "] ORDER BY rowid");
}

// Every table of a written database, as rowsOf gives it; the provenance without the keys that
// say when and how fast the build ran, the case log without the time of each case.
inline QList<QVariantList> databaseRows(const QString& path) {
    QList<QVariantList> all;
    QStringList tables{"SoilTypeData", "FlowRateData", "TimeData"};
    for (const InitialState& state : DatabaseLayout().states)
        for (bool buried : {true, false})
            tables << DatabaseLayout::tableName(buried, state.suffix);
    for (const QString& table : tables)
        all << QVariantList{table} << rowsOf(path, table);
    all << QVariantList{"CaseLog"} << rowsOf(path, "CaseLog", {"Seconds"});
    for (const QVariantList& row : rowsOf(path, "Provenance"))
        if (!Provenance::runKeys().contains(row[0].toString()))
            all << row;
    return all;
}

} // namespace fixtures
