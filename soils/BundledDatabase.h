#pragma once

#include "frontdb/SoilCatalogue.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class SqliteStatement;
struct sqlite3;

// What the user's own soils take from the bundled simulation database: its flow rates and
// times (an own soil has a case for each), its soils (whose names an own soil must not take,
// and whose hydraulic parameters a new soil may start from) and the columns of the tables
// that own soils add rows to.
struct BundledDatabase {
    std::vector<double> flowRates;      // FlowRateData, in FlowRateNo order
    std::vector<int> times;             // TimeData, in ID order
    std::vector<SoilRecord> soils;      // SoilTypeData, in SoilTypeNo order
    bool hasParameters = false;         // whether SoilTypeData holds the hydraulic parameters
    QMap<QString, QStringList> columns; // of each of soilTables() the database has
    // The dripper of its buried emitters as its Provenance records it (InletHeadM and
    // EmitterExponent); none for a database computed before the dripper was modelled.
    std::optional<double> inletHeadM, emitterExponent;
    // Its face conductivity as its Provenance records it ("" when none: computed before
    // Kirchhoff's mean, see WetgenSettings::discretiseAs).
    QString faceConductivity;

    // Reads the main database of an open connection; file names it in errors.
    static BundledDatabase read(sqlite3* connection, const QString& file);
    // Opens the database file (SQLite or Access) for reading and reads it. Raises a
    // NumberedError naming the file when it cannot be read.
    static BundledDatabase open(const QString& path);

    // The soil of that name, compared without regard to letter case; null when none.
    const SoilRecord* soil(const QString& name) const;

    // A row of SoilTypeData with the given columns as a record; the hydraulic parameters
    // are 0 where the table has no columns for them.
    static SoilRecord soilRecord(const SqliteStatement& row, const QStringList& columns);

    // SoilTypeData and the six data tables, the tables that hold one soil's rows.
    static QStringList soilTables();
    static QStringList dataTables();
};
