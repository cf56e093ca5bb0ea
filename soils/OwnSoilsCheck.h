#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct BundledDatabase;
struct sqlite3;

// How an own-soils database fits the bundled database it joins: it must be a sound SQLite
// database with the tables and columns the program reads, computed for the bundled flow
// rates and times, its soils numbered from 1001. A soil whose name another soil has already
// (a bundled one, or an own one listed before it) is left out rather than listed twice.
struct OwnSoilsVerdict {
    QString problem;           // why the database cannot be used; "" when it can
    QList<qint64> hiddenSoils; // numbers of the soils left out
    QStringList hiddenNames;
    QMap<QString, QStringList> columns; // of each table the own soils' rows are read from

    bool usable() const { return problem.isEmpty(); }
    // What the user is told about the file: "" when there is nothing to tell.
    QString notice(const QString& file) const;

    // Checks the database attached to the connection as schema.
    static OwnSoilsVerdict check(sqlite3* connection, const QString& schema,
                                 const BundledDatabase& bundled);
};
